#pragma once

#include <string_view>

// The standard editing commands, known by the names of the Edit menu's items (EditUndo,
// EditCut, EditCopy, EditPaste, EditClear, EditSelectAll), on the text control they act
// on (EditTarget.h): a one-line field or a text area.

// Whether the command applies now. Asking changes nothing: it is asked each time a menu
// opens and whenever the focus moves.
bool EditCommandApplies(std::string_view name);

// Carries the command out where it applies; anywhere else does nothing.
void RunEditCommand(std::string_view name);
