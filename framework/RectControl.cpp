/*
 * Places each visible control's Qt widget on its window's content area and passes the common
 * properties (geometry, focus, visibility, accessible names) on to it. The widget is held through
 * a guard pointer that goes null once Qt deletes the widget with the window. From then on
 * NativeWidget returns none and widget() throws. A concrete control calls LinkWidget after it is
 * built, to connect the widget's events and apply its own focus rule. The window calls
 * NameFieldsByCaptions to name unnamed fields after their captions, and LayoutChanged tells the
 * window when that must run again.
 */
#include "framework/RectControl.h"

#include <QPointer>
#include <QWidget>

#include "framework/CaptionNaming.h"
#include "framework/ControlLink.h"
#include "framework/RuntimeException.h"
#include "framework/UiThread.h"
#include "framework/Window.h"

// QPointer clears itself when the widget is destroyed, whoever destroys it.
struct RectControl::WidgetGuard {
    QPointer<QWidget> widget;
};

// The content widget becomes the widget's Qt parent and deletes it along with the window; show is
// needed because a child added to a parent that is already shown stays hidden until shown.
RectControl::RectControl(ControlKey key, Window& owner, QWidget* widget)
    : Control(key, owner), guard_(std::make_unique<WidgetGuard>()) {
    guard_->widget = widget;
    widget->setParent(owner.ContentWidget());
    widget->show();
}

// Must run once the control is held by a shared_ptr: before that, weak_from_this is empty and the
// widget would link to nothing.
void RectControl::LinkWidget() {
    if (auto* link = dynamic_cast<ControlLink*>(&widget())) {
        link->Link(weak_from_this());
    }
    // From the constructor this would reach only the base's rule, whatever the kind.
    UpdateFocusPolicy();
}

RectControl::~RectControl() {
    // The window's content widget may already have taken the widget with it, and the
    // control may be ending inside one of its widget's own events.
    if (auto* widget = guard_->widget.data()) {
        // The widget is hidden at once, and deleteLater frees it only back in the event loop,
        // after any of its events that are still running.
        widget->hide();
        widget->deleteLater();
    }
}

QWidget* RectControl::NativeWidget() const { return guard_->widget.data(); }

QWidget& RectControl::widget() const {
    // Any operation that reaches the widget after the window took it ends in NilObjectException,
    // not in a dangling access.
    if (guard_->widget.isNull()) {
        throw NilObjectException("The control's window has closed");
    }
    return *guard_->widget;
}

void RectControl::Visible(bool visible) {
    CheckUIThread();
    // Kept apart from the widget because Qt's isVisible is also false while the window itself is
    // hidden; Visible() answers with what was asked.
    visible_ = visible;
    widget().setVisible(visible);
}

bool RectControl::Visible() const { return visible_; }

void RectControl::SetFocus() {
    CheckUIThread();
    widget().setFocus(Qt::OtherFocusReason);
}

void RectControl::AccessibleName(const std::string& name) {
    CheckUIThread();
    widget().setAccessibleName(QString::fromStdString(name));
    // Only a non-empty name counts as the control's own. Clearing it asks the window to name the
    // control by its caption again, which NameAfterCaption then no longer blocks.
    ownAccessibleName_ = !name.empty();
    if (!ownAccessibleName_) {
        LayoutChanged();
    }
}

void RectControl::NameFieldsByCaptions(const std::vector<std::shared_ptr<Control>>& controls) {
    std::vector<CaptionAt> captions;
    std::vector<RectControl*> fields;
    for (const auto& control : controls) {
        auto* rect = dynamic_cast<RectControl*>(control.get());
        // Controls with no widget, or whose widget is gone, are neither captions nor fields.
        if (rect == nullptr || rect->NativeWidget() == nullptr) {
            continue;
        }
        // All captions are gathered before any field is named, so a caption listed after its field
        // still counts; one control can be both a caption and a field.
        if (auto text = rect->CaptionText()) {
            captions.push_back({rect->NativeWidget()->geometry(), std::move(*text)});
        }
        if (rect->NamedByCaption()) {
            fields.push_back(rect);
        }
    }
    for (auto* field : fields) {
        field->NameAfterCaption(CaptionBeside(field->NativeWidget()->geometry(), captions));
    }
}

void RectControl::NameAfterCaption(const std::string& caption) {
    // Never through QLabel::setBuddy: that would make an "&" in the caption a keyboard
    // mnemonic, and a label can be the buddy of one field only.
    if (!ownAccessibleName_) {
        widget().setAccessibleName(QString::fromStdString(caption));
    }
}

void RectControl::LayoutChanged() {
    // With no window left there is nothing to rename.
    if (auto window = ownerWindow()) {
        window->ControlsChanged();
    }
}

void RectControl::AccessibleDescription(const std::string& description) {
    CheckUIThread();
    widget().setAccessibleDescription(QString::fromStdString(description));
}

bool RectControl::HasFocus() const { return widget().hasFocus(); }

bool RectControl::Enabled() const { return widget().isEnabled(); }

void RectControl::UpdateFocusPolicy() {
    // StrongFocus takes the focus by Tab and by click, while ClickFocus takes it only by click,
    // which leaves the control out of the tab chain.
    widget().setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RectControl::ApplyProperty(std::string_view name, const PropertyValue& value) {
    if (name == "Name") {
        // Also passed on, so Control records the name as well.
        widget().setObjectName(QString::fromStdString(std::get<std::string>(value)));
        return Control::ApplyProperty(name, value);
    }
    if (name == "Left" || name == "Top" || name == "Width" || name == "Height") {
        const auto number = std::get<std::int64_t>(value);
        (name == "Left"    ? left_
         : name == "Top"   ? top_
         : name == "Width" ? width_
                           : height_) = number;
        // The whole rectangle is set again from the four stored values: after Left 10 and Width 80
        // alone, the widget sits at (10, 0) and is 80 by 0.
        widget().setGeometry(static_cast<int>(left_), static_cast<int>(top_),
                             static_cast<int>(width_), static_cast<int>(height_));
        LayoutChanged();
        return true;
    }
    if (name == "TabIndex") {
        // Only stored; the order is not applied to the widget here.
        tabIndex_ = std::get<std::int64_t>(value);
        return true;
    }
    if (name == "TabStop") {
        tabStop_ = std::get<bool>(value);
        UpdateFocusPolicy();
        return true;
    }
    if (name == "Visible") {
        Visible(std::get<bool>(value));
        return true;
    }
    if (name == "Enabled") {
        widget().setEnabled(std::get<bool>(value));
        return true;
    }
    if (name == "AccessibleName") {
        AccessibleName(std::get<std::string>(value));
        return true;
    }
    if (name == "Tooltip") {
        widget().setToolTip(QString::fromStdString(std::get<std::string>(value)));
        return true;
    }
    // Resizing with the window, tab panels, focus rings, transparency and deactivated
    // looks are drawn by the desktop's own style here.
    if (name == "LockLeft" || name == "LockTop" || name == "LockRight" || name == "LockBottom" ||
        name == "TabPanelIndex" || name == "AllowAutoDeactivate" || name == "AllowFocusRing" ||
        name == "Transparent") {
        // Reported as handled, with no effect.
        return true;
    }
    return Control::ApplyProperty(name, value);
}
