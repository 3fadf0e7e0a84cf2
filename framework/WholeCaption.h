#pragma once

#include <QFont>
#include <QResizeEvent>
#include <string_view>

#include "framework/FontFit.h"
#include "framework/PropertyRecord.h"

// A Qt widget that draws its caption whole: in its own font, or where that is too wide
// for its room, in the largest smaller size that fits (FontFit); fitted again when its
// font or size changes, and by whoever changes its text, through Fit.
template <class Widget>
class WholeCaption : public Widget {
  public:
    void ApplyFontProperty(std::string_view name, const PropertyValue& value) {
        fit_.ApplyFontProperty(name, value);
        Fit();
    }

    void Fit() {
        fit_.Shrink([this](const QFont& font) { return Fits(font); });
    }

  protected:
    // Whether the caption, drawn in the font, fits the widget's room.
    virtual bool Fits(const QFont& font) const = 0;

    void resizeEvent(QResizeEvent* event) override {
        Widget::resizeEvent(event);
        Fit();
    }

  private:
    FontFit fit_{*this};
};
