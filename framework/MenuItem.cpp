/*
 * Stores a menu entry's settings and its children, and searches the tree by name. Most calls check
 * the UI thread first. The default action hands the entry's own name to the edit commands, so an
 * entry named EditCopy copies and any other name does nothing.
 */
#include "framework/MenuItem.h"

#include "framework/EditCommands.h"
#include "framework/RuntimeException.h"
#include "framework/UiThread.h"

MenuItem::MenuItem() { CheckUIThread(); }
MenuItem::~MenuItem() = default;

void MenuItem::Constructor() { CheckUIThread(); }

void MenuItem::Name(const std::string& name) {
    CheckUIThread();
    name_ = name;
}

void MenuItem::AutoEnabled(bool autoEnabled) {
    CheckUIThread();
    autoEnabled_ = autoEnabled;
}

void MenuItem::Text(const std::string& text) {
    CheckUIThread();
    text_ = text;
}

void MenuItem::Visible(bool visible) {
    CheckUIThread();
    visible_ = visible;
}

void MenuItem::Shortcut(const std::string& shortcut) {
    CheckUIThread();
    shortcut_ = shortcut;
    // Marked as set even when the text is empty, so a shortcut cleared on purpose differs from one
    // never given.
    shortcutSet_ = true;
}

void MenuItem::AddMenu(std::shared_ptr<MenuItem> item) {
    CheckUIThread();
    // A null child is refused with an exception, since Child and FindByName dereference every
    // child.
    if (!item) {
        throw NilObjectException("No menu item to add");
    }
    children_.push_back(std::move(item));
}

std::shared_ptr<MenuItem> MenuItem::Child(std::string_view name) const {
    CheckUIThread();
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

std::shared_ptr<MenuItem> MenuItem::Item(std::size_t index) const {
    CheckUIThread();
    // Indexes count from zero; an unsigned index needs only this upper bound.
    if (index >= children_.size()) {
        throw RuntimeException("Menu item index out of bounds");
    }
    return children_[index];
}

// Depth first: the entry itself, then each child's subtree in order, so the first match in menu
// order wins.
std::shared_ptr<MenuItem> MenuItem::FindByName(std::string_view name) {
    CheckUIThread();
    if (name_ == name) {
        return shared_from_this();
    }
    for (const auto& child : children_) {
        if (auto found = child->FindByName(name)) {
            return found;
        }
    }
    return nullptr;
}

void MenuItem::DefaultAction() {
    CheckUIThread();
    RunEditCommand(name_);
}

bool MenuItem::DefaultActionApplies() const { return EditCommandApplies(name_); }
