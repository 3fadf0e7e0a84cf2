#include "framework/EditTarget.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>

namespace {

// Notes which widget held the focus before the menu bar took it. A child of the Qt
// application, so it goes with it, and a new application gets a follower of its own.
class FocusFollower : public QObject {
  public:
    explicit FocusFollower(QApplication& application) : QObject(&application) {
        connect(&application, &QApplication::focusChanged, this,
                [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });
    }

    QWidget* BeforeMenuBar() const { return beforeMenuBar_.data(); }

  private:
    void FocusChanged(QWidget* old, QWidget* now) {
        if (qobject_cast<QMenuBar*>(now) == nullptr) {
            beforeMenuBar_ = nullptr;
        } else if (qobject_cast<QMenuBar*>(old) == nullptr) {
            beforeMenuBar_ = old;
        }
    }

    QPointer<QWidget> beforeMenuBar_;
};

// Never destroyed: it must not be touched after QApplication has gone.
QPointer<FocusFollower>& Follower() {
    static auto* follower = new QPointer<FocusFollower>;
    return *follower;
}

}  // namespace

void FollowFocusForEditTarget() {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (Follower().isNull() && application != nullptr) {
        Follower() = new FocusFollower(*application);
    }
}

QWidget* EditTarget() {
    auto* focus = QApplication::focusWidget();
    if (qobject_cast<QMenuBar*>(focus) == nullptr) {
        return focus;
    }
    return Follower() ? Follower()->BeforeMenuBar() : nullptr;
}
