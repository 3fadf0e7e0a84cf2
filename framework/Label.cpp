#include "framework/Label.h"

#include <QFontMetrics>
#include <QLabel>

#include "framework/TextStyle.h"
#include "framework/WholeCaption.h"

namespace {

// A caption drawn whole: in its own font, or where the desktop's font is wider than the
// one its record was laid out for, in the largest smaller size that fits, fitted again
// when its text, font or size changes.
class CaptionLabel : public WholeCaption<QLabel> {
  protected:
    // Whether the text, laid out as QLabel lays it out (wrapped at words where the label
    // wraps), fits inside the label's margins.
    bool Fits(const QFont& font) const override {
        const QRect room =
            contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
        const int wrap = wordWrap() ? Qt::TextWordWrap : 0;
        const QSize used = QFontMetrics(font)
                               .boundingRect(room, static_cast<int>(alignment()) | wrap, text())
                               .size();
        return used.width() <= room.width() && used.height() <= room.height();
    }
};

}  // namespace

Label::Label(ControlKey key, Window& owner) : RectControl(key, owner, new CaptionLabel) {}
Label::~Label() = default;

QLabel& Label::label() const { return static_cast<QLabel&>(widget()); }

std::string Label::Text() const { return label().text().toStdString(); }

bool Label::ApplyProperty(std::string_view name, const PropertyValue& value) {
    auto& caption = static_cast<CaptionLabel&>(label());
    if (IsFontProperty(name)) {
        caption.ApplyFontProperty(name, value);
        return true;
    }
    if (ApplyTextStyle(caption, name, value)) {
        return true;
    }
    if (name == "Text") {
        caption.setText(QString::fromStdString(std::get<std::string>(value)));
        caption.Fit();
        LayoutChanged();
    } else if (name == "Multiline") {
        caption.setWordWrap(std::get<bool>(value));
        caption.Fit();
    } else if (name == "Selectable") {
        caption.setTextInteractionFlags(std::get<bool>(value) ? Qt::TextSelectableByMouse
                                                              : Qt::NoTextInteraction);
    } else {
        return RectControl::ApplyProperty(name, value);
    }
    return true;
}

void Label::UpdateFocusPolicy() { widget().setFocusPolicy(Qt::NoFocus); }
