/*
 * Tests the framework's menu layer. SmallBar builds a tree of named MenuItems, and
 * MakeWindowWithBar makes a TestWindow whose layout hook installs that tree and whose control hook
 * adds a text field named "field" and a text area named "area"; the tests then inspect the
 * QMenuBar and QActions built from the tree. Handlers are registered by exact name through the
 * onAddMenuHandlers hook. OpenMenu emits a menu's aboutToShow so that enabling is worked out as it
 * would be for an opening menu. The Edit menu rows run once opened from the mouse and once from
 * the keyboard.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <ostream>
#include <string_view>
#include <tuple>

#include "framework/Application.h"
#include "framework/MenuBar.h"
#include "framework/PrefsMenuItem.h"
#include "framework/QuitMenuItem.h"
#include "framework/Runtime.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "tests/framework/TestWindow.h"
#include "tests/support/GuiTest.h"

namespace {

// Constructor runs before any property is set. A "-" entry is a separator and gets no shortcut.
template <class T = MenuItem>
std::shared_ptr<T> Entry(const std::string& name, const std::string& text,
                         const std::string& shortcut = "") {
    auto item = std::make_shared<T>();
    item->Constructor();
    item->Name(name);
    item->AutoEnabled(true);
    item->Text(text);
    item->Visible(true);
    if (text != "-") item->Shortcut(shortcut);
    return item;
}

// Three menus: File holds a QuitMenuItem and a PrefsMenuItem, Edit holds Copy, a separator and
// Select All, and the menu named InfoMenu is titled "Window". Shortcuts are written with Cmd, and
// the tests expect Ctrl in the QActions built from them.
std::shared_ptr<MenuBar> SmallBar() {
    auto bar = std::make_shared<MenuBar>();
    bar->AddMenu(Entry("FileMenu", "&File"));
    bar->Child("FileMenu")->AddMenu(Entry<QuitMenuItem>("FileQuit", "&Quit", "Cmd+Q"));
    bar->Child("FileMenu")->AddMenu(Entry<PrefsMenuItem>("AboutItem", "About"));
    bar->AddMenu(Entry("EditMenu", "&Edit"));
    bar->Child("EditMenu")->AddMenu(Entry("EditCopy", "&Copy", "Cmd+C"));
    bar->Child("EditMenu")->AddMenu(Entry("UntitledMenu0", "-"));
    bar->Child("EditMenu")->AddMenu(Entry("EditSelectAll", "Select &All", "Cmd+A"));
    bar->AddMenu(Entry("InfoMenu", "Window"));
    bar->Child("InfoMenu")->AddMenu(Entry("InfoItem", "Info"));
    return bar;
}

// Returns the first action anywhere under the window whose text matches exactly, including any
// '&', or null when none matches.
QAction* ActionFor(Window& window, const QString& text) {
    for (auto* action : window.NativeWindow()->findChildren<QAction*>()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// As when the user opens the menu at that place in the window's menu bar.
void OpenMenu(Window& window, int index) {
    // Emitting aboutToShow runs the same updates an opening menu would, without showing a popup or
    // needing the event loop.
    emit static_cast<QMainWindow*>(window.NativeWindow())
        ->menuBar()
        ->actions()[index]
        ->menu()
        ->aboutToShow();
}

class MenuTest : public GuiTest {
  protected:
    std::shared_ptr<TestWindow> MakeWindowWithBar(std::function<void(Window&)> handlers = {}) {
        // The hooks capture this, so they read bar_ when the window is laid out. A test can
        // therefore replace or extend bar_ before calling this.
        return MakeTestWindow([this, handlers](TestWindow& w) {
            w.onLayout = [this](TestWindow& self) { self.MenuBar(bar_); };
            // The tests below look these two controls up by their names "field" and "area".
            w.onCreateControls = [](TestWindow& self) {
                auto field = self.New<TextField>();
                field->Constructor();
                self.AddControl("field", field);
                SetProperties(*field, PropertyRecord{Text("Name", "field"), Int("Width", 80),
                                                     Int("Height", 22), Bool("TabStop", true)});
                self.AddNewControl<TextArea>(
                    "area", PropertyRecord{Text("Name", "area"), Int("Top", 30), Int("Width", 200),
                                           Int("Height", 60), Bool("TabStop", true)});
            };
            w.onAddMenuHandlers = handlers;
        });
    }
    // Each test starts with a fresh tree, so additions made by one test never reach another.
    std::shared_ptr<MenuBar> bar_ = SmallBar();
};

TEST_F(MenuTest, TheTreeIsShownAsTheWindowsMenuBar) {
    auto window = MakeWindowWithBar();
    auto* qtBar = static_cast<QMainWindow*>(window->NativeWindow())->menuBar();
    auto menus = qtBar->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&File");
    // A title without an access key of its own gets its first letter that is free.
    EXPECT_EQ(menus[2]->text(), "&Window");
    // The item keeps its own text "Window"; only the Qt action carries the added access key.
    EXPECT_EQ(window->MenuItemByName<MenuItem>("InfoMenu")->Text(), "Window");
    auto edit = menus[1]->menu()->actions();
    ASSERT_EQ(edit.size(), 3);
    EXPECT_TRUE(edit[1]->isSeparator());
    // The Cmd+A shortcut given in SmallBar appears as Ctrl+A.
    EXPECT_EQ(edit[2]->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(menus[0]->menu()->actions()[0]->shortcut(), QKeySequence("Ctrl+Q"));
    // The About entry was given no shortcut, so its action has none.
    EXPECT_TRUE(menus[0]->menu()->actions()[1]->shortcut().isEmpty());
    EXPECT_EQ(window->MenuItemByName<QuitMenuItem>("FileQuit")->Text(), "&Quit");
    // MenuItemByName throws TypeCastException when the named item is not of the requested type.
    EXPECT_THROW(window->MenuItemByName<QuitMenuItem>("InfoItem"), TypeCastException);
}

// File takes F. Format's F is taken, so it gets its next free letter, o. Foo's letters F, o and o
// are all taken, so it gets no access key.
TEST_F(MenuTest, ATitleWhoseFirstLetterIsTakenGetsItsNextFreeOne) {
    bar_ = std::make_shared<MenuBar>();
    for (const auto& [name, title] :
         {std::pair{"FileMenu", "&File"}, {"FormatMenu", "Format"}, {"FooMenu", "Foo"}}) {
        bar_->AddMenu(Entry(name, title));
        bar_->Child(name)->AddMenu(Entry(std::string(name) + "Item", "Item"));
    }
    auto window = MakeWindowWithBar();
    auto menus = static_cast<QMainWindow*>(window->NativeWindow())->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "F&ormat");
    EXPECT_EQ(menus[2]->text(), "Foo");
}

TEST_F(MenuTest, ACommandReachesOnlyTheHandlerRegisteredUnderItsExactName) {
    std::vector<std::string> calls;
    // The three names differ only in case or by a trailing space, so exact matching is what
    // decides which one runs.
    auto window = MakeWindowWithBar([&calls](Window& w) {
        w.AddMenuHandler("InfoItem", [&calls] {
            calls.push_back("InfoItem");
            return true;
        });
        w.AddMenuHandler("infoitem", [&calls] {
            calls.push_back("infoitem");
            return true;
        });
        w.AddMenuHandler("InfoItem ", [&calls] {
            calls.push_back("InfoItem ");
            return true;
        });
    });
    ActionFor(*window, "Info")->trigger();
    EXPECT_EQ(calls, std::vector<std::string>{"InfoItem"});
    // All three registrations are kept, in the order they were made, even though only one of them
    // matches a menu item.
    EXPECT_EQ(window->MenuHandlerNames(),
              (std::vector<std::string>{"InfoItem", "infoitem", "InfoItem "}));
}

TEST_F(MenuTest, AutoEnablingFollowsHandlersAndDefaults) {
    auto window =
        MakeWindowWithBar([](Window& w) { w.AddMenuHandler("InfoItem", [] { return true; }); });
    // The checks below read each item's enabled state after the File menu has been opened.
    OpenMenu(*window, 0);
    EXPECT_TRUE(ActionFor(*window, "Info")->isEnabled()) << "has a handler";
    EXPECT_TRUE(ActionFor(*window, "&Quit")->isEnabled()) << "quits by default";
    EXPECT_FALSE(ActionFor(*window, "About")->isEnabled()) << "no handler, no default";
    EXPECT_FALSE(ActionFor(*window, "&Copy")->isEnabled()) << "nothing selected";
}

// The Edit menu, opened with the mouse (the field keeps the focus) or with Alt+E (the
// menu bar takes it), offers and does the same to the field or text area that had the
// focus. Asking which items to offer changes nothing.
enum class OpenedBy { Mouse, Keyboard };
enum class Target { Field, TextArea };

// Each row describes one Edit menu command: the text and selection before it runs, and the text,
// selection and clipboard expected after.
struct EditRow {
    const char* name;
    const char* text;
    int selectFrom;  // with selectLength, what is selected before the menu opens
    int selectLength;
    const char* item;
    const char* textAfter;
    const char* selectedAfter;
    const char* clipboardAfter;  // the clipboard holds "clip" before
    Target target = Target::Field;
};

// For example, CopySelection selects "23" out of "123", and Copy puts "23" on the clipboard and
// leaves the text as it was. PasteOverSelection replaces all of ".0025" with "clip", leaving
// nothing selected.
const EditRow kEditRows[] = {
    {"SelectAll", "123", 0, 0, "Select &All", "123", "123", "clip"},
    {"CopySelection", "123", 1, 2, "&Copy", "123", "23", "23"},
    {"CutSelection", "123", 0, 3, "Cu&t", "", "", "123"},
    {"DeleteSelection", "123", 0, 3, "&Delete", "", "", "clip"},
    {"PasteOverSelection", ".0025", 0, 5, "&Paste", "clip", "", "clip"},
    {"UndoAfterTyping", "", 0, 0, "&Undo", "", "", "clip"},
    // As in the help window: the text with part of it selected, where any of Cut, Paste
    // or Delete run while the menu opens would show, and so would Select All deleting.
    {"SelectAllOverASelectionInATextArea", "123", 1, 1, "Select &All", "123", "123", "clip",
     Target::TextArea},
};

// Lets gtest print a row by its name instead of by its raw bytes.
void PrintTo(const EditRow& row, std::ostream* out) { *out << row.name; }

class EditMenuTest : public MenuTest,
                     public testing::WithParamInterface<std::tuple<EditRow, OpenedBy>> {};

TEST_P(EditMenuTest, ActsOnTheFieldAsFromTheMouse) {
    const auto& [row, openedBy] = GetParam();
    for (const auto& [name, text] : {std::pair{"EditUndo", "&Undo"},
                                     {"EditCut", "Cu&t"},
                                     {"EditPaste", "&Paste"},
                                     {"EditClear", "&Delete"}}) {
        // These items must be added before the window is made, because the bar is installed when
        // the window is laid out.
        bar_->Child("EditMenu")->AddMenu(Entry(name, text));
    }
    auto window = MakeWindowWithBar();
    auto* field = window->NativeWindow()->findChild<QLineEdit*>("field");
    auto* area = window->NativeWindow()->findChild<QTextEdit*>("area");
    QWidget* edit = row.target == Target::Field ? static_cast<QWidget*>(field) : area;
    // Qt gives focus only to widgets in the active window, so activating it first lets setFocus
    // take effect; the assert confirms that it did.
    QApplication::setActiveWindow(window->NativeWindow());
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QApplication::clipboard()->setText("clip");
    if (std::string_view(row.item) == "&Undo") {
        // The Undo row types its text instead of setting it, because setText clears a QLineEdit's
        // undo history and would leave nothing to undo.
        QTest::keyClicks(edit, "12");
    } else if (row.target == Target::Field) {
        field->setText(row.text);
        field->setSelection(row.selectFrom, row.selectLength);
    } else {
        area->setPlainText(row.text);
        QTextCursor cursor(area->document());
        cursor.setPosition(row.selectFrom);
        // The anchor stays at selectFrom and the position moves to the end of the selection, so
        // the cursor selects exactly selectLength characters.
        cursor.setPosition(row.selectFrom + row.selectLength, QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);
    }
    if (openedBy == OpenedBy::Keyboard) {
        // What Alt does: the menu bar takes the focus until the menu closes.
        auto* qtBar = static_cast<QMainWindow*>(window->NativeWindow())->menuBar();
        // With the bar holding the focus, the command must still act on the field or area that had
        // the focus before.
        qtBar->setFocus(Qt::MenuBarFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), qtBar);
    }
    OpenMenu(*window, 1);
    auto* action = ActionFor(*window, row.item);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << "offered with the mouse, so from the keyboard too";
    action->trigger();
    const bool inField = row.target == Target::Field;
    EXPECT_EQ((inField ? field->text() : area->toPlainText()).toStdString(), row.textAfter);
    EXPECT_EQ((inField ? field->selectedText() : area->textCursor().selectedText()).toStdString(),
              row.selectedAfter);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), row.clipboardAfter);
    // Clears the clipboard so the next case starts without this row's leftover text.
    QApplication::clipboard()->clear();
}

// Every row runs with both ways of opening, seven rows making fourteen cases, each named by its
// row plus the way it was opened.
INSTANTIATE_TEST_SUITE_P(Rows, EditMenuTest,
                         testing::Combine(testing::ValuesIn(kEditRows),
                                          testing::Values(OpenedBy::Mouse, OpenedBy::Keyboard)),
                         [](const testing::TestParamInfo<EditMenuTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == OpenedBy::Mouse
                                         ? "FromTheMouse"
                                         : "FromTheKeyboard");
                         });

// Counts every look at its contents, as a clipboard owned by another program would
// answer them: slowly, or never when that program has stopped.
class WatchedClipboardData : public QMimeData {
  public:
    // The count is shared because the clipboard takes ownership of this object; the test keeps its
    // own handle to the counter.
    explicit WatchedClipboardData(std::shared_ptr<int> reads) : reads_(std::move(reads)) {
        setText("5");
    }

  protected:
    QStringList formats() const override {
        ++*reads_;
        return QMimeData::formats();
    }
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        ++*reads_;
        return QMimeData::retrieveData(mimeType, type);
    }

  private:
    std::shared_ptr<int> reads_;
};

// Opening the Edit menu and moving focus must not read the clipboard at all, yet Paste is still
// offered and still pastes the "5" it holds.
TEST_F(MenuTest, PasteIsOfferedWithoutReadingTheClipboardAndStillPastes) {
    bar_->Child("EditMenu")->AddMenu(Entry("EditPaste", "&Paste", "Cmd+V"));
    auto window = MakeWindowWithBar();
    auto* edit = window->NativeWindow()->findChild<QLineEdit*>("field");
    auto reads = std::make_shared<int>(0);
    // setMimeData takes ownership of the new object, so the test does not delete it.
    QApplication::clipboard()->setMimeData(new WatchedClipboardData(reads));
    QApplication::setActiveWindow(window->NativeWindow());
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    OpenMenu(*window, 1);
    EXPECT_EQ(*reads, 0) << "a focus change or an opening menu read the clipboard";
    auto* paste = ActionFor(*window, "&Paste");
    EXPECT_TRUE(paste->isEnabled());
    paste->trigger();
    EXPECT_EQ(edit->text(), "5");
    QApplication::clipboard()->clear();
}

TEST_F(MenuTest, AnUnhandledHandlerFallsBackToTheDefault) {
    auto window =
        MakeWindowWithBar([](Window& w) { w.AddMenuHandler("FileQuit", [] { return false; }); });
    ActionFor(*window, "&Quit")->trigger();
    EXPECT_TRUE(IsQuitting());
}

TEST_F(MenuTest, TheQuitDefaultEndsTheEventLoopWithStatusZero) {
    auto window = MakeWindowWithBar();
    // The single-shot timer fires only once RuntimeRun has started the event loop. Quit must then
    // end that loop, so that RuntimeRun returns.
    QTimer::singleShot(0, [&] { ActionFor(*window, "&Quit")->trigger(); });
    RuntimeRun();
    EXPECT_TRUE(IsQuitting());
    EXPECT_EQ(RuntimeExit(), 0);
}

TEST_F(MenuTest, AWindowWithoutMenuBarStillTakesTheApplicationsShortcuts) {
    // Only the application object has the bar; the test window below is made with no bar of its
    // own.
    auto application = std::make_shared<Application>();
    application->MenuBar(bar_);
    RuntimeRegisterAppObject(application);
    auto window = MakeTestWindow();
    auto* quit = ActionFor(*window, "&Quit");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence("Ctrl+Q"));
    quit->trigger();
    EXPECT_TRUE(IsQuitting());
}

}  // namespace
