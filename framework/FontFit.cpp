/*
 * Keeps a text control's own font apart from a smaller copy that it may show. Shrink steps the own
 * font down until the fit test holds, and Show records the own font in own_ only while a different
 * one is shown.
 */
#include "framework/FontFit.h"

#include <QWidget>
#include <utility>

#include "framework/TextStyle.h"

namespace {

// One step smaller, down to the smallest size still worth reading.
bool Smaller(QFont& font) {
    constexpr int kSmallestPixels = 6;
    // Pixel sizes step down by one pixel and point sizes by half a point, both stopping at 6: an
    // 8pt font goes 7.5, 7, 6.5, 6.
    if (font.pixelSize() > 0) {
        if (font.pixelSize() <= kSmallestPixels) return false;
        font.setPixelSize(font.pixelSize() - 1);
        return true;
    }
    if (font.pointSizeF() <= kSmallestPixels) return false;
    font.setPointSizeF(font.pointSizeF() - 0.5);
    return true;
}

}  // namespace

QFont FontFit::Own() const { return own_.value_or(widget_.font()); }

void FontFit::ApplyFontProperty(std::string_view name, const PropertyValue& value) {
    if (own_) {
        // The shrunk font is put back to the own one first, so the property changes the own font
        // and not its smaller copy.
        widget_.setFont(*std::exchange(own_, std::nullopt));
    }
    ApplyTextStyle(widget_, name, value);
}

void FontFit::Shrink(const std::function<bool(const QFont&)>& fits) {
    QFont font = Own();
    while (!fits(font) && Smaller(font)) {
    }
    Show(font);
}

void FontFit::Show(const QFont& font) {
    const QFont own = Own();
    // Equal to the own font means nothing is shrunk, so own_ empties.
    own_ = font == own ? std::nullopt : std::optional(own);
    if (font != widget_.font()) widget_.setFont(font);
}
