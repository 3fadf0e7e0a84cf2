#pragma once

#include <QRect>
#include <string>
#include <vector>

// A caption on a window's content area: its place and its text.
struct CaptionAt {
    QRect place;
    std::string text;
};

// The caption that names the control at the place, as a sighted user reads the window:
// of the captions whose rows overlap the control's and that end left of it, the nearest;
// the empty text when none stands there.
std::string CaptionBeside(const QRect& place, const std::vector<CaptionAt>& captions);
