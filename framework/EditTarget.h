#pragma once

class QWidget;

// The widget that the Edit menu's commands act on: the focused one or, while the menu
// bar holds the keyboard focus (the user pressed Alt to open a menu), the one that held
// it before.
QWidget* EditTarget();

// Follows the application's focus from now on, for EditTarget to know what held it before
// the menu bar; once for each Qt application, however often it is asked. Every window
// asks as it is made, before its menu bar can take the focus.
void FollowFocusForEditTarget();
