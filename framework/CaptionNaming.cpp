/*
 * Finds the caption that names a control from the captions' places.
 */
#include "framework/CaptionNaming.h"

std::string CaptionBeside(const QRect& place, const std::vector<CaptionAt>& captions) {
    const CaptionAt* nearest = nullptr;
    for (const auto& caption : captions) {
        const auto& at = caption.place;
        // Rows overlap when each top lies at or above the other's bottom, e.g. a caption at y
        // 10–20 beside a control at 18–30.
        const bool onTheRow = at.top() <= place.bottom() && place.top() <= at.bottom();
        if (onTheRow && at.right() < place.left() &&
            (nearest == nullptr || at.right() > nearest->place.right())) {
            nearest = &caption;
        }
    }
    return nearest != nullptr ? nearest->text : std::string();
}
