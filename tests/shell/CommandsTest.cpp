/*
 * Drives the calculator shell's commands through its Qt widgets and actions: the help button, the
 * Info, About, Control and Quit menu entries, and the close box. Each test first brings the
 * program to its usual post-start-up state, then presses widgets, triggers QActions found by
 * caption or calls menu handlers by name. It then checks which windows exist or show, what the
 * fields hold and whether the application is quitting. Tests check Existing before calling
 * helpWnd, so a help window is known to come from the action itself.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "calculator/ControlWnd.h"
#include "framework/Runtime.h"
#include "shell/AboutWnd.h"
#include "shell/Startup.h"
#include "shell/helpWnd.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/GuiTest.h"

using namespace shelltest;

namespace {

// The window's menu entry with that caption.
QAction* MenuAction(const Window& window, const QString& caption) {
    // Searches every QAction under the native window, menus included, and returns the first whose
    // text matches exactly, & included; null when none matches.
    for (auto* action : window.NativeWindow()->findChildren<QAction*>()) {
        if (action->text() == caption) {
            return action;
        }
    }
    return nullptr;
}

class CalculatorCommands : public GuiTest {
  protected:
    // The usual state once start-up is over: the About window hidden, the calculator
    // in front.
    std::shared_ptr<class ControlWnd> AfterStartUp() {
        // MakeDefaultView opens the program as it starts, a press in the About window dismisses
        // it, and ProcessEvents lets the hide take effect before it is checked.
        MakeDefaultView();
        PressMouseIn(*AboutWnd());
        ProcessEvents();
        EXPECT_FALSE(AboutWnd()->Visible());
        // ControlWnd here is the global function returning the calculator window; elsewhere the
        // type is written as class ControlWnd because this function's name hides it.
        return ::ControlWnd();
    }
};

TEST_F(CalculatorCommands, RegistersItsThreeHandlersInOrder) {
    auto calculator = ::ControlWnd();
    EXPECT_EQ(calculator->MenuHandlerNames(),
              (std::vector<std::string>{"FileQuit", "InfoItem", "AboutItem"}));
}

TEST_F(CalculatorCommands, RegisteringForAnotherWindowClassRegistersNothing) {
    auto calculator = ::ControlWnd();
    auto help = helpWnd();
    // AddMenuHandlers checks the window's class and throws for the help window; the count staying
    // at three shows nothing was added before the throw.
    EXPECT_THROW(calculator->AddMenuHandlers(*help), TypeCastException);
    EXPECT_EQ(calculator->MenuHandlerNames().size(), 3u);
}

TEST_F(CalculatorCommands, HelpButtonShowsTheHelpWindowOnPressAndTouchesNothingElse) {
    auto calculator = AfterStartUp();
    calculator->kFld()->Text("10");
    calculator->nFld()->Text("82");
    calculator->detFld()->Text(".0025");
    calculator->hFld()->Text("0.1923238");
    calculator->hFld()->Visible(true);
    // The fields are filled and the focus set so the test can show that pressing Help changes none
    // of them.
    calculator->nFld()->SetFocus();

    auto* button = qobject_cast<QPushButton*>(calculator->helpBtn()->NativeWidget());
    ASSERT_NE(button, nullptr);
    // Only the press is sent first: the help window must exist before the release, while the
    // button is still down.
    QTest::mousePress(button, Qt::LeftButton);
    ASSERT_NE(Existing("helpWnd.helpWnd"), nullptr) << "shown on the press";
    EXPECT_TRUE(button->isDown()) << "the press goes on to the button";
    auto help = helpWnd();
    EXPECT_TRUE(help->Visible());
    QTest::mouseRelease(button, Qt::LeftButton);

    EXPECT_EQ(calculator->kFld()->Text(), "10");
    EXPECT_EQ(calculator->nFld()->Text(), "82");
    EXPECT_EQ(calculator->detFld()->Text(), ".0025");
    EXPECT_EQ(calculator->hFld()->Text(), "0.1923238");
    EXPECT_TRUE(calculator->hFld()->Visible());
    // The press must not reveal dfFld or pFld either.
    EXPECT_FALSE(calculator->dfFld()->Visible());
    EXPECT_FALSE(calculator->pFld()->Visible());

    QTest::mouseClick(calculator->helpBtn()->NativeWidget(), Qt::LeftButton);
    EXPECT_EQ(helpWnd(), help) << "a second press brings back the same window";
}

TEST_F(CalculatorCommands, HelpButtonShowsTheHelpWindowOnAnAccessiblePress) {
    auto calculator = AfterStartUp();
    // Presses through the accessibility action, the path a screen reader uses; ProcessEvents lets
    // anything the action posts run before the check.
    QAccessible::queryAccessibleInterface(calculator->helpBtn()->NativeWidget())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ProcessEvents();
    ASSERT_NE(Existing("helpWnd.helpWnd"), nullptr);
    EXPECT_TRUE(helpWnd()->Visible());
}

TEST_F(CalculatorCommands, HelpButtonAfterCloseOpensANewHelpWindow) {
    auto calculator = AfterStartUp();
    QTest::mouseClick(calculator->helpBtn()->NativeWidget(), Qt::LeftButton);
    auto first = helpWnd();
    // The close box ends the first help window, so the next press must create a new instance
    // rather than reuse it.
    CloseBox(*first);
    QTest::mouseClick(calculator->helpBtn()->NativeWidget(), Qt::LeftButton);
    auto second = Existing("helpWnd.helpWnd");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->Visible());
}

TEST_F(CalculatorCommands, InfoAndAboutComeFromTheMenuBar) {
    auto calculator = AfterStartUp();
    QAction* info = MenuAction(*calculator, "Info");
    QAction* about = MenuAction(*calculator, "About Veltranoquisenary");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(about, nullptr);

    // Control is the help window's command alone: greyed here, wherever the focus is.
    QAction* control = MenuAction(*calculator, "Control");
    ASSERT_NE(control, nullptr);
    auto* bar = calculator->NativeWindow()->findChild<QMenuBar*>();
    // Emitting aboutToShow on the bar's third menu runs what opening that menu would, which sets
    // the entries' enabled state.
    const auto openWindowMenu = [bar] { emit bar->actions()[2]->menu()->aboutToShow(); };
    // The calculator is made active so the focus changes below move Qt's focus widget.
    QApplication::setActiveWindow(calculator->NativeWindow());
    calculator->detFld()->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), calculator->detFld()->NativeWidget());
    openWindowMenu();
    EXPECT_FALSE(control->isEnabled()) << "with the focus in a field";
    bar->setFocus(Qt::MenuBarFocusReason);  // what Alt does
    ASSERT_EQ(QApplication::focusWidget(), bar);
    openWindowMenu();
    EXPECT_FALSE(control->isEnabled()) << "with the focus on the menu bar";
    bar->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    openWindowMenu();
    EXPECT_FALSE(control->isEnabled()) << "with the focus nowhere";
    EXPECT_TRUE(info->isEnabled());

    // trigger runs the action as choosing it from the menu would; ProcessEvents lets the resulting
    // window show.
    info->trigger();
    ProcessEvents();
    ASSERT_NE(Existing("helpWnd.helpWnd"), nullptr);
    EXPECT_TRUE(helpWnd()->Visible());

    about->trigger();
    ProcessEvents();
    EXPECT_TRUE(AboutWnd()->Visible());
    EXPECT_TRUE(calculator->Visible()) << "the calculator stays open";
    EXPECT_EQ(QApplication::activeWindow(), AboutWnd()->NativeWindow());
}

TEST_F(CalculatorCommands, ClosingHelpOrAboutWindowDoesNotQuit) {
    auto calculator = AfterStartUp();
    calculator->InvokeMenuHandler("InfoItem");
    CloseBox(*helpWnd());
    EXPECT_FALSE(IsQuitting());
    calculator->InvokeMenuHandler("AboutItem");
    CloseBox(*AboutWnd());
    EXPECT_FALSE(IsQuitting());
    // After both secondary windows close, the calculator is the only open window.
    EXPECT_EQ(OpenWindows().size(), 1u);
    EXPECT_TRUE(calculator->Visible());
}

// The two ways to end the program, each with and without the help window open.
struct Ending {
    const char* name;
    std::function<void(class ControlWnd&)> end;
    // Whether the help window is opened first, to show that an open help window does not keep the
    // program running.
    bool helpOpen;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class ProgramEnding : public CalculatorCommands, public testing::WithParamInterface<Ending> {};

TEST_P(ProgramEnding, EndsWithStatusZero) {
    auto calculator = AfterStartUp();
    if (GetParam().helpOpen) {
        calculator->InvokeMenuHandler("InfoItem");
        ASSERT_TRUE(helpWnd()->Visible());
    }
    ASSERT_FALSE(IsQuitting());
    GetParam().end(*calculator);
    EXPECT_TRUE(IsQuitting());
    EXPECT_EQ(RuntimeExit(), 0);
}

void ChooseQuit(class ControlWnd& calculator) {
    QAction* quit = MenuAction(calculator, "&Quit");
    ASSERT_NE(quit, nullptr);
    // The shortcut is checked before triggering, so a missing keyboard path also fails this case.
    EXPECT_EQ(quit->shortcut(), QKeySequence("Ctrl+Q"));
    quit->trigger();
}

void UseCloseBox(class ControlWnd& calculator) { CloseBox(calculator); }

INSTANTIATE_TEST_SUITE_P(QuitAndClose, ProgramEnding,
                         testing::Values(Ending{"Quit", ChooseQuit, false},
                                         Ending{"QuitWithHelpOpen", ChooseQuit, true},
                                         Ending{"Close", UseCloseBox, false},
                                         Ending{"CloseWithHelpOpen", UseCloseBox, true}),
                         [](const testing::TestParamInfo<Ending>& info) {
                             return info.param.name;
                         });

TEST_F(CalculatorCommands, QuitMenuHandlerReportsHandled) {
    auto calculator = AfterStartUp();
    // InvokeMenuHandler returns whether the handler dealt with the command; FileQuit must report
    // it did and start the application quitting.
    EXPECT_TRUE(calculator->InvokeMenuHandler("FileQuit"));
    EXPECT_TRUE(IsQuitting());
    // Quitting may close the calculator, which asks to quit once more.
    calculator->Close();
    // The exit status is still 0 after the second quit request that the close makes.
    EXPECT_EQ(RuntimeExit(), 0);
}

}  // namespace
