/*
 * Maps each Edit command name to a test and an action for a one-line field and another pair for a
 * text area, then dispatches on the widget that EditTarget gives. EditCommandApplies finds the
 * entry and asks the matching test. RunEditCommand asks that same question first, so an action
 * only ever runs where its test holds.
 */
#include "framework/EditCommands.h"

#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>
#include <iterator>

#include "framework/EditTarget.h"

namespace {

// A command's test sees its control as const, so that a test cannot act by mistake.
// Paste applies wherever text can be pasted: whether the clipboard holds any is for its
// owner, another program, to answer, and one that has stopped would hold up every focus
// change and every opening menu for seconds. Pasting nothing does nothing.
struct EditCommand {
    std::string_view name;
    // Each member is a captureless lambda converted to a plain function pointer, which lets the
    // table below be constexpr.
    bool (*appliesToField)(const QLineEdit&);
    void (*runOnField)(QLineEdit&);
    bool (*appliesToArea)(const QTextEdit&);
    void (*runOnArea)(QTextEdit&);
};

bool Editable(const QLineEdit& field) { return !field.isReadOnly(); }
bool Editable(const QTextEdit& area) { return !area.isReadOnly(); }
bool Selection(const QTextEdit& area) { return area.textCursor().hasSelection(); }

// Lookup takes the first entry whose name matches, so each name must appear only once.
constexpr EditCommand kEditCommands[] = {
    {"EditUndo", [](const QLineEdit& f) { return Editable(f) && f.isUndoAvailable(); },
     [](QLineEdit& f) { f.undo(); },
     [](const QTextEdit& a) { return Editable(a) && a.document()->isUndoAvailable(); },
     [](QTextEdit& a) { a.undo(); }},
    {"EditCut", [](const QLineEdit& f) { return Editable(f) && f.hasSelectedText(); },
     [](QLineEdit& f) { f.cut(); }, [](const QTextEdit& a) { return Editable(a) && Selection(a); },
     [](QTextEdit& a) { a.cut(); }},
    {"EditCopy", [](const QLineEdit& f) { return f.hasSelectedText(); },
     [](QLineEdit& f) { f.copy(); }, [](const QTextEdit& a) { return Selection(a); },
     [](QTextEdit& a) { a.copy(); }},
    {"EditPaste", [](const QLineEdit& f) { return Editable(f); }, [](QLineEdit& f) { f.paste(); },
     [](const QTextEdit& a) { return Editable(a); }, [](QTextEdit& a) { a.paste(); }},
    {"EditClear", [](const QLineEdit& f) { return Editable(f) && f.hasSelectedText(); },
     [](QLineEdit& f) { f.del(); }, [](const QTextEdit& a) { return Editable(a) && Selection(a); },
     [](QTextEdit& a) { a.textCursor().removeSelectedText(); }},
    {"EditSelectAll", [](const QLineEdit& f) { return !f.text().isEmpty(); },
     [](QLineEdit& f) { f.selectAll(); },
     [](const QTextEdit& a) { return !a.document()->isEmpty(); },
     [](QTextEdit& a) { a.selectAll(); }},
};

// Linear search; null for any name outside the table, such as an ordinary menu item's, which then
// never applies.
const EditCommand* CommandNamed(std::string_view name) {
    const auto* command = std::find_if(std::begin(kEditCommands), std::end(kEditCommands),
                                       [name](const EditCommand& c) { return c.name == name; });
    return command != std::end(kEditCommands) ? command : nullptr;
}

}  // namespace

bool EditCommandApplies(std::string_view name) {
    const auto* command = CommandNamed(name);
    const QWidget* target = EditTarget();
    // An unknown name, or no widget to act on, makes every command not apply.
    if (command == nullptr || target == nullptr) {
        return false;
    }
    // A field is tried before an area; any other widget, such as a button, gets false.
    if (const auto* field = qobject_cast<const QLineEdit*>(target)) {
        return command->appliesToField(*field);
    }
    if (const auto* area = qobject_cast<const QTextEdit*>(target)) {
        return command->appliesToArea(*area);
    }
    return false;
}

void RunEditCommand(std::string_view name) {
    if (!EditCommandApplies(name)) {
        return;
    }
    // EditCommandApplies has already proved that the command exists and that the target is a field
    // or an area.
    const auto* command = CommandNamed(name);
    auto* target = EditTarget();
    if (auto* field = qobject_cast<QLineEdit*>(target)) {
        command->runOnField(*field);
    } else if (auto* area = qobject_cast<QTextEdit*>(target)) {
        command->runOnArea(*area);
    }
}
