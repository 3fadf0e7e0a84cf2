#pragma once

#include <QFont>
#include <functional>
#include <optional>
#include <string_view>

#include "framework/PropertyRecord.h"

class QWidget;

// The font that a text control's properties give it, its own, and the font it shows: the
// own one, or where a text does not fit the control in that, the largest smaller size of
// it that does. The one place that knows how a text is made to fit its control.
class FontFit {
  public:
    explicit FontFit(QWidget& widget) : widget_(widget) {}

    // The font that the control's properties give it, whichever size it shows.
    QFont Own() const;
    // Applies a font property to the own font and shows that; the control fits its text
    // again after.
    void ApplyFontProperty(std::string_view name, const PropertyValue& value);
    // Shows the own font where fits holds for it, else the largest smaller size of it for
    // which it does, down to the smallest size still worth reading.
    void Shrink(const std::function<bool(const QFont&)>& fits);
    void ShowOwn() { Show(Own()); }

  private:
    void Show(const QFont& font);

    QWidget& widget_;
    // The own font while the control shows a smaller copy of it.
    std::optional<QFont> own_;
};
