/*
 * Exercises the framework's Window through GUI tests that build a TestWindow with MakeTestWindow,
 * optionally changing it in a callback before construction runs, then check both the framework's
 * view (Visible, Title, log, IsClosed, ControlByName) and the Qt widgets under it (NativeWindow,
 * ContentWidget, findChild by object name). The window's log records its events in order, so a
 * test can assert which handlers ran and how often. GetImplicitWindow and OpenWindows expose the
 * registry of single instances, keyed by strings such as "TestWindow.TestWindow". Each
 * parameterised suite pairs a case struct with a PrintTo that prints its label and an
 * instantiation whose name generator reuses that label, so test names and failures read as the
 * case.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QtTest/QTest>
#include <optional>
#include <thread>
#include <type_traits>

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "framework/Application.h"
#include "framework/Label.h"
#include "framework/MenuBar.h"
#include "framework/PushButton.h"
#include "framework/Runtime.h"
#include "framework/RuntimeException.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "tests/framework/TestWindow.h"
#include "tests/support/GuiTest.h"

namespace {

// Adds nothing to GuiTest; it only gives the non-parameterised tests their suite name.
class WindowTest : public GuiTest {};

TEST_F(WindowTest, ConstructionEventsHaveRunWhenConstructorReturns) {
    // MakeTestWindow returns only after construction, so the log already holds the three
    // construction events in the order Layout, CreateControls, AddMenuHandlers; any change to that
    // order inside the window's construction breaks the equality below.
    auto window = MakeTestWindow();
    EXPECT_EQ(window->log,
              (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers"}));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Title(), "Test");
}

TEST_F(WindowTest, RecordDecidesWhetherTheNewWindowShows) {
    auto window = MakeTestWindow([](TestWindow& w) {
        // The record replaces the window's properties before construction; Visible false keeps it
        // hidden once its constructor returns, so only the later Show makes it visible.
        w.record = PropertyRecord{Int("Width", 100), Int("Height", 50), Bool("Visible", false)};
    });
    EXPECT_FALSE(window->Visible());
    window->Show();
    EXPECT_TRUE(window->Visible());
}

TEST_F(WindowTest, ShowBringsAMinimisedWindowBack) {
    auto window = MakeTestWindow();
    auto* qtWindow = window->NativeWindow();
    // Minimising through Qt directly, not through the framework, checks that Show restores the
    // window's state rather than only marking it visible.
    qtWindow->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(qtWindow->isMinimized());
    window->Show();
    EXPECT_FALSE(qtWindow->isMinimized());
    EXPECT_TRUE(window->Visible());
}

// The first placement centres the window on the screen's available area; one larger
// than that area keeps its top-left corner, with the title bar and menu bar, on it.
struct PlacementCase {
    const char* label;
    // Added to the available area's size on each axis: a negative value makes the window smaller
    // there, so it must be centred, and a positive one makes it larger, so only its top-left edge
    // is checked.
    int widthBeyondScreen, heightBeyondScreen;
};
// Lets the test framework print a failing case by its label instead of as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.label; }

class WindowPlacement : public GuiTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(WindowPlacement, CentresTheWindowAndKeepsItsTopLeftOnTheScreen) {
    // availableGeometry leaves out areas the desktop reserves, such as panels, so centring and the
    // top-left check are measured against the usable area, not the whole screen.
    const auto available = QGuiApplication::primaryScreen()->availableGeometry();
    const auto& c = GetParam();
    auto window = MakeTestWindow([&](TestWindow& w) {
        // Each dimension is the usable area's plus the case's offset; for example, a 1920x1040
        // area in the TooWide case gives a 2220x840 window.
        w.record = PropertyRecord{Int("Width", available.width() + c.widthBeyondScreen),
                                  Int("Height", available.height() + c.heightBeyondScreen),
                                  Bool("Resizeable", false), Bool("Visible", true)};
    });
    // frameGeometry includes the title bar, so checking its top-left against the available area
    // checks that the title bar itself lands on the screen.
    const auto frame = window->NativeWindow()->frameGeometry();
    EXPECT_GE(frame.left(), available.left());
    EXPECT_GE(frame.top(), available.top());
    if (c.widthBeyondScreen < 0) {
        // Centring is asserted only on an axis where the window fits; the 2-pixel tolerance
        // absorbs integer rounding of the halves, as when 199 spare pixels split into 99 and 100.
        EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 2);
    }
    if (c.heightBeyondScreen < 0) {
        EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 2);
    }
}

// The four cases cover fitting, too wide, too tall and both at once, so each axis is tested in
// both regimes independently.
INSTANTIATE_TEST_SUITE_P(Table, WindowPlacement,
                         testing::Values(PlacementCase{"Fits", -200, -200},
                                         PlacementCase{"TooWide", 300, -200},
                                         PlacementCase{"TooTall", -200, 300},
                                         PlacementCase{"TooLarge", 500, 500}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WindowTest, ContentAreaHasTheRecordsSizeAndAFixedWindowCannotResize) {
    auto window = MakeTestWindow([](TestWindow& w) {
        w.record = PropertyRecord{Int("Width", 600), Int("Height", 480), Bool("Resizeable", false),
                                  Bool("Visible", true)};
    });
    // The content widget, the area inside the frame and menu bar, must match the record's 600x480,
    // not the native window, whose size includes those parts.
    EXPECT_EQ(window->ContentWidget()->size(), QSize(600, 480));
    auto* qtWindow = window->NativeWindow();
    // Equal minimum and maximum sizes are how Qt pins a window's size; the maximise hint must also
    // be gone, since the button would otherwise still be offered.
    EXPECT_EQ(qtWindow->minimumSize(), qtWindow->maximumSize());
    EXPECT_FALSE(qtWindow->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(WindowTest, SingleInstanceSurvivesHideAndIsGoneAfterClose) {
    auto window = MakeTestWindow();
    // MakeTestWindow registers the window as the implicit instance of its class name; Hide keeps
    // that registration, and only Close removes it.
    EXPECT_EQ(GetImplicitWindow("TestWindow.TestWindow"), window);
    window->Hide();
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(GetImplicitWindow("TestWindow.TestWindow"), window);
    window->Close();
    EXPECT_EQ(GetImplicitWindow("TestWindow.TestWindow"), nullptr);
    EXPECT_TRUE(window->IsClosed());
    // A closed window rejects further use with NilObjectException rather than reopening.
    EXPECT_THROW(window->Show(), NilObjectException);
}

TEST_F(WindowTest, AFailingConstructionEventLeavesNoInstance) {
    // Throwing from CreateControls makes MakeTestWindow itself throw; the checks that follow show
    // the partly built window was neither registered nor left among the open windows.
    EXPECT_THROW(MakeTestWindow([](TestWindow& w) {
                     w.onCreateControls = [](TestWindow&) { throw RuntimeException("boom"); };
                 }),
                 RuntimeException);
    EXPECT_EQ(GetImplicitWindow("TestWindow.TestWindow"), nullptr);
    EXPECT_TRUE(OpenWindows().empty());
}

// An event raised while the window is being constructed closes it. Construction stops
// there: the closed window is neither registered nor shown, and the next instance of its
// class is a new window. With an application menu bar, construction would go on to
// install its shortcuts.
struct ClosedInConstructionCase {
    const char* label;
    // Applied to the window before construction; it installs a handler that closes the window
    // during one construction step.
    std::function<void(TestWindow&)> closeDuring;
    // When true, the test installs an application-level menu bar with a Cmd+Q shortcut before any
    // window is made.
    bool applicationMenuBar;
};
void PrintTo(const ClosedInConstructionCase& c, std::ostream* os) { *os << c.label; }

class WindowClosedInConstruction : public GuiTest,
                                   public testing::WithParamInterface<ClosedInConstructionCase> {};

TEST_P(WindowClosedInConstruction, StopsThereAndTheNextInstanceIsNew) {
    // The application and its menu bar are registered before the window is made, so the window
    // under test meets them during its own construction.
    if (GetParam().applicationMenuBar) {
        auto bar = std::make_shared<MenuBar>();
        auto menu = std::make_shared<MenuItem>();
        menu->Text("&File");
        auto item = std::make_shared<MenuItem>();
        item->Text("&Quit");
        item->Shortcut("Cmd+Q");
        menu->AddMenu(item);
        bar->AddMenu(menu);
        auto application = std::make_shared<Application>();
        application->MenuBar(bar);
        RuntimeRegisterAppObject(application);
    }
    // A window of another class stays open, giving OpenWindows one known entry to compare against
    // after the other window closes.
    auto keep = MakeTestWindow({}, "Other.Other");
    auto closed = MakeTestWindow(GetParam().closeDuring);
    EXPECT_TRUE(closed->IsClosed());
    EXPECT_FALSE(closed->Visible());
    EXPECT_EQ(GetImplicitWindow("TestWindow.TestWindow"), nullptr);
    EXPECT_EQ(OpenWindows(), std::vector<std::shared_ptr<Window>>{keep});
    // New on the closed window throws, so no control can be made for it after construction
    // stopped.
    EXPECT_THROW(closed->New<TextField>(), NilObjectException);

    // A fresh TestWindow is made because the closed one was never registered; this one is built
    // without the closing hook and shows normally.
    auto next = ImplicitInstance<TestWindow>("TestWindow.TestWindow");
    EXPECT_NE(next, closed);
    EXPECT_FALSE(next->IsClosed());
    EXPECT_TRUE(next->Visible());
}

// Each hook sets the handler of a different construction step to close the window, so the cases
// stop construction at different points.
const auto kCloseInLayout = [](TestWindow& w) {
    w.onLayout = [](TestWindow& self) { self.Close(); };
};
const auto kCloseInOpen = [](TestWindow& w) {
    w.onCreateControls = [](TestWindow& self) {
        // Only the first area's Open event closes the window; a second area is still added, so the
        // close happens with another control present.
        self.AddNewControl<TextArea>("area")->Open.Attach([&self](TextArea&) { self.Close(); });
        self.AddNewControl<TextArea>("later");
    };
};
const auto kCloseInMenuHandlers = [](TestWindow& w) {
    w.onAddMenuHandlers = [](Window& self) { self.Close(); };
};

// The AddMenuHandlers step is tried only with an application menu bar; the Layout and Open steps
// are each tried with and without one.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowClosedInConstruction,
    testing::Values(ClosedInConstructionCase{"Layout", kCloseInLayout, false},
                    ClosedInConstructionCase{"LayoutWithApplicationMenuBar", kCloseInLayout, true},
                    ClosedInConstructionCase{"ControlOpen", kCloseInOpen, false},
                    ClosedInConstructionCase{"ControlOpenWithApplicationMenuBar", kCloseInOpen,
                                             true},
                    ClosedInConstructionCase{"AddMenuHandlersWithApplicationMenuBar",
                                             kCloseInMenuHandlers, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WindowTest, CloseRaisesCloseOnceAndTheLastWindowEndsTheApplication) {
    auto first = MakeTestWindow({}, "First.First");
    auto second = MakeTestWindow({}, "Second.Second");
    // The second window is hidden, not closed, so after the first closes it is still one of the
    // application's windows.
    second->Hide();
    first->Close();
    // The second Close is repeated on purpose: the log must still hold a single Close entry.
    first->Close();
    EXPECT_EQ(std::count(first->log.begin(), first->log.end(), "Close"), 1);
    // A hidden window still counts as one of the application's windows.
    EXPECT_FALSE(IsQuitting());
    second->Close();
    EXPECT_TRUE(IsQuitting());
    // After the last window closes, the application's exit status is 0.
    EXPECT_EQ(RuntimeExit(), 0);
}

// The close box ends the window whatever its Close handler does: one that raises is
// reported, and the window still goes, with the application when it was the last.
struct CloseBoxCase {
    const char* label;
    // When true, the window's Close handler throws, which must be reported as a dialog but must
    // not stop the close.
    bool handlerRaises;
    // When false, a second window stays open, so closing this one must not start the application
    // quitting.
    bool lastWindow;
};

class CloseBox : public GuiTest, public testing::WithParamInterface<CloseBoxCase> {};

TEST_P(CloseBox, ClosesTheWindow) {
    // Captures the messages the framework shows, so the report of a raising Close handler is
    // counted as exactly one entry.
    DialogRecorder dialogs;
    auto window = MakeTestWindow([](TestWindow& w) {
        if (GetParam().handlerRaises) {
            w.onClose = [] { throw RuntimeException("close failed"); };
        }
    });
    auto keep = GetParam().lastWindow ? nullptr : MakeTestWindow({}, "Other.Other");
    // Calls Qt's own close() on the native window, the path the close box takes, instead of the
    // framework's Close.
    window->NativeWindow()->close();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(window->log.back(), "Close");
    EXPECT_EQ(GetImplicitWindow("TestWindow.TestWindow"), nullptr);
    // After the close the framework no longer holds a native window, so NativeWindow returns null.
    EXPECT_EQ(window->NativeWindow(), nullptr);
    EXPECT_EQ(dialogs.messages.size(), GetParam().handlerRaises ? 1u : 0u);
    EXPECT_EQ(IsQuitting(), GetParam().lastWindow);
}

INSTANTIATE_TEST_SUITE_P(Table, CloseBox,
                         testing::Values(CloseBoxCase{"HandlerReturns", false, false},
                                         CloseBoxCase{"HandlerRaises", true, false},
                                         CloseBoxCase{"LastWindowsHandlerRaises", true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// Only a window makes its controls: one made otherwise would never hear its widget.
static_assert(!std::is_default_constructible_v<ControlKey>);
// A TextField cannot be made from a window reference alone; the window's New, used in the tests
// below, is the way to create one.
static_assert(!std::is_constructible_v<TextField, Window&>);

TEST_F(WindowTest, ControlsAreFoundByNameWithACheckedClass) {
    auto window = MakeTestWindow([](TestWindow& w) {
        w.onCreateControls = [](TestWindow& self) {
            auto field = self.New<TextField>();
            // After New the test runs the field's Constructor itself, before AddControl registers
            // the field under the name kFld.
            field->Constructor();
            self.AddControl("kFld", field);
        };
    });
    auto field = window->ControlByName<TextField>("kFld");
    EXPECT_EQ(field->Name(), "kFld");
    EXPECT_EQ(field->ownerWindow(), window);
    // The untyped lookup returns null for an unknown name, while the typed lookup throws:
    // TypeCastException for a control of the wrong class and NilObjectException for a missing
    // name.
    EXPECT_EQ(window->ControlByName("missing"), nullptr);
    EXPECT_THROW(window->ControlByName<Label>("kFld"), TypeCastException);
    EXPECT_THROW(window->ControlByName<TextField>("missing"), NilObjectException);
}

TEST_F(WindowTest, ARecordOnAControlNamesItsWidgetForAccessibilityTools) {
    auto window = MakeTestWindow([](TestWindow& w) {
        w.onCreateControls = [](TestWindow& self) {
            auto field = self.New<TextField>();
            field->Constructor();
            self.AddControl("nFld", field);
            // SetProperties applies a record to an existing control; its Name entry becomes the Qt
            // object name that findChild searches for below.
            SetProperties(*field,
                          PropertyRecord{Text("Name", "nFld"), Int("Left", 5), Int("Top", 6),
                                         Int("Width", 80), Int("Height", 22), Text("Text", "42")});
        };
    });
    auto* edit = window->NativeWindow()->findChild<QLineEdit*>("nFld");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(5, 6, 80, 22));
    EXPECT_EQ(edit->text(), "42");
    // A property the TextField does not have, such as Caption, makes SetProperties throw instead
    // of being ignored.
    EXPECT_THROW(SetProperties(*window->ControlByName<TextField>("nFld"),
                               PropertyRecord{Text("Caption", "x")}),
                 RuntimeException);
}

// A screen reader announces a text field by its caption, the nearest label to its left on
// its row, in the caption's own words; after construction too, as controls are added,
// moved or retitled. A name given explicitly wins.
struct CaptionCase {
    const char* label;
    // Run on the finished window to add, move or retitle a control; empty when the names are
    // checked as construction left them.
    std::function<void(TestWindow&)> after;
    // Pairs of a field's control name and the accessible name expected for it.
    std::vector<std::pair<std::string, std::string>> names;
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.label; }

class FieldCaptions : public GuiTest, public testing::WithParamInterface<CaptionCase> {
  public:
    // Every control placed here is 22 pixels high, so rows are told apart by Top: 10 for the first
    // row and 50 for the second.
    static PropertyRecord Placed(const std::string& name, int left, int top, int width) {
        return PropertyRecord{Text("Name", name), Int("Left", left), Int("Top", top),
                              Int("Width", width), Int("Height", 22)};
    }
    static void AddLabel(Window& w, const std::string& name, int top, const std::string& text) {
        // Labels sit at Left 10 with Width 100, ending before the fields at 120 and 190, so each
        // label lies to the left of every field on its row.
        auto label = w.AddNewControl<Label>(name, Placed(name, 10, top, 100));
        SetProperties(*label, PropertyRecord{Text("Text", text)});
    }
};

TEST_P(FieldCaptions, NameEachFieldByTheCaptionOnItsRow) {
    auto window = MakeTestWindow([](TestWindow& w) {
        w.onCreateControls = [](TestWindow& self) {
            // The layout puts one caption and two fields on the row at Top 10, and a caption alone
            // on the row at 50, where the cases move or add fields.
            AddLabel(self, "saveLabel", 10, "Save & Go:");
            self.AddNewControl<TextField>("a", Placed("a", 120, 10, 60));
            self.AddNewControl<TextField>("b", Placed("b", 190, 10, 60));
            AddLabel(self, "otherLabel", 50, "Other:");
        };
    });
    if (GetParam().after) GetParam().after(*window);
    for (const auto& [field, name] : GetParam().names) {
        auto* widget = window->ControlByName<TextField>(field)->NativeWidget();
        // The name is read through Qt's accessibility interface, the one a screen reader queries,
        // rather than from the framework's own property.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
                  QString::fromStdString(name))
            << field;
    }
    // A caption is only text: no "&" mnemonic, no Alt+letter taken from the window.
    auto* caption = window->NativeWindow()->findChild<QLabel*>("saveLabel");
    EXPECT_EQ(caption->buddy(), nullptr);
}

// ANameInTheRecordWins sets AccessibleName only on a, and b keeps the caption, so the override
// applies per field.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldCaptions,
    testing::Values(CaptionCase{"TwoFieldsShareTheirRowsCaption",
                                {},
                                {{"a", "Save & Go:"}, {"b", "Save & Go:"}}},
                    CaptionCase{"AMovedFieldTakesItsNewRowsCaption",
                                [](TestWindow& w) {
                                    // Moving a to Top 50 puts it on the row captioned Other:,
                                    // while b stays on the first row.
                                    SetProperties(*w.ControlByName<TextField>("a"),
                                                  PropertyRecord{Int("Top", 50)});
                                },
                                {{"a", "Other:"}, {"b", "Save & Go:"}}},
                    CaptionCase{"ARetitledCaptionRenamesItsFields",
                                [](TestWindow& w) {
                                    SetProperties(*w.ControlByName<Label>("saveLabel"),
                                                  PropertyRecord{Text("Text", "Open:")});
                                },
                                {{"a", "Open:"}, {"b", "Open:"}}},
                    CaptionCase{"AFieldMadeLaterIsNamed",
                                [](TestWindow& w) {
                                    // A field made after construction, on the second row, must be
                                    // named just like the ones made during it.
                                    w.AddNewControl<TextField>(
                                        "c", FieldCaptions::Placed("c", 120, 50, 60));
                                },
                                {{"c", "Other:"}}},
                    CaptionCase{"ANameInTheRecordWins",
                                [](TestWindow& w) {
                                    SetProperties(*w.ControlByName<TextField>("a"),
                                                  PropertyRecord{Text("AccessibleName", "Amount")});
                                },
                                {{"a", "Amount"}, {"b", "Save & Go:"}}},
                    CaptionCase{"AnEmptyNameGivesTheFieldBackToItsCaption",
                                [](TestWindow& w) {
                                    auto field = w.ControlByName<TextField>("a");
                                    // Setting an empty name after a real one must hand the field
                                    // back to its caption, not leave it unnamed.
                                    field->AccessibleName("Amount");
                                    field->AccessibleName("");
                                },
                                {{"a", "Save & Go:"}}}),
    [](const auto& info) { return std::string(info.param.label); });

// A window's background colour reaches its controls, whose outlines the style draws from
// it, only when the window shows it, whichever of the two entries comes first. Otherwise
// they draw with the application's own palette: a palette of their own, even one of the
// same colours, would make the style cache a set of pixmaps for each window opened.
struct BackgroundCase {
    const char* label;
    PropertyRecord record;
    // The colour the controls must inherit, or empty when they must keep the application's
    // palette.
    std::optional<QColor> shown;
};
void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.label; }

class WindowBackground : public GuiTest, public testing::WithParamInterface<BackgroundCase> {};

// Shared by both colour suites; the expected QColor values below are built from its first three
// components.
constexpr Color kTeal{0x20, 0x80, 0x80, 0x00};

TEST_P(WindowBackground, ReachesTheControlsOnlyWhenTheWindowShowsIt) {
    const auto& c = GetParam();
    auto window = MakeTestWindow([&](TestWindow& w) {
        w.record = c.record;
        w.onCreateControls = [](TestWindow& self) {
            self.AddNewControl<TextField>("field", PropertyRecord{Text("Name", "field")});
        };
    });
    auto* field = window->ControlByName<TextField>("field")->NativeWidget();
    // autoFillBackground is how the content widget paints its colour, so it must be on exactly
    // when a colour is expected.
    EXPECT_EQ(window->ContentWidget()->autoFillBackground(), c.shown.has_value());
    if (c.shown) {
        EXPECT_EQ(field->palette().color(QPalette::Window), *c.shown);
    } else {
        // isCopyOf holds only when the field shares the application's palette data, not when it
        // merely has equal colours; that sharing is what keeps the style from caching per window.
        EXPECT_TRUE(field->palette().isCopyOf(QApplication::palette()));
    }
}

// ShownThenNoLonger checks that a later HasBackgroundColor false undoes an earlier true, even with
// the colour entry between them.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowBackground,
    testing::Values(
        BackgroundCase{"ShownColourFirst",
                       {Colour("BackgroundColor", kTeal), Bool("HasBackgroundColor", true)},
                       QColor(0x20, 0x80, 0x80)},
        BackgroundCase{"ShownColourLast",
                       {Bool("HasBackgroundColor", true), Colour("BackgroundColor", kTeal)},
                       QColor(0x20, 0x80, 0x80)},
        BackgroundCase{"UnshownColourFirst",
                       {Colour("BackgroundColor", kTeal), Bool("HasBackgroundColor", false)},
                       std::nullopt},
        BackgroundCase{"UnshownColourLast",
                       {Bool("HasBackgroundColor", false), Colour("BackgroundColor", kTeal)},
                       std::nullopt},
        BackgroundCase{"ShownThenNoLonger",
                       {Bool("HasBackgroundColor", true), Colour("BackgroundColor", kTeal),
                        Bool("HasBackgroundColor", false)},
                       std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// A control's text and field colours are drawn as its record gives them, in whichever
// order; the colours it has already, as the records' black text on white, make no palette
// of its own, for the reason above.
struct ControlColourCase {
    const char* label;
    PropertyRecord record;
    // Expected for the Text and WindowText roles, both from the record's TextColor, and for the
    // Base role, from its BackgroundColor.
    QColor text, base;
    bool asTheApplication = false;  // the colours the application draws with
};
void PrintTo(const ControlColourCase& c, std::ostream* os) { *os << c.label; }

class ControlColours : public GuiTest, public testing::WithParamInterface<ControlColourCase> {};

TEST_P(ControlColours, AreDrawnAsTheRecordGivesThem) {
    const auto& c = GetParam();
    auto window = MakeTestWindow([&](TestWindow& w) {
        w.onCreateControls = [&](TestWindow& self) {
            auto field =
                self.AddNewControl<TextField>("field", PropertyRecord{Text("Name", "field")});
            // The record is applied after the control exists, so its colours arrive through
            // SetProperties rather than at creation.
            SetProperties(*field, c.record);
        };
    });
    const auto palette = window->ControlByName<TextField>("field")->NativeWidget()->palette();
    EXPECT_EQ(palette.color(QPalette::Text), c.text);
    EXPECT_EQ(palette.color(QPalette::WindowText), c.text);
    EXPECT_EQ(palette.color(QPalette::Base), c.base);
    // Only the black-on-white case must share the application's palette; the others check just the
    // colour roles.
    if (c.asTheApplication) {
        EXPECT_TRUE(palette.isCopyOf(QApplication::palette()));
    }
}

// TealTextThenBlack sets the text colour twice, and the later entry wins, giving black text again.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlColours,
    testing::Values(
        ControlColourCase{"BlackOnWhite",
                          {Colour("BackgroundColor", kWhite), Colour("TextColor", kBlack)},
                          Qt::black,
                          Qt::white,
                          true},
        ControlColourCase{
            "TealText", {Colour("TextColor", kTeal)}, QColor(0x20, 0x80, 0x80), Qt::white},
        ControlColourCase{
            "TealField", {Colour("BackgroundColor", kTeal)}, Qt::black, QColor(0x20, 0x80, 0x80)},
        ControlColourCase{"TealTextThenBlack",
                          {Colour("TextColor", kTeal), Colour("TextColor", kBlack)},
                          Qt::black,
                          Qt::white}),
    [](const auto& info) { return std::string(info.param.label); });

// A caption too wide for its control in the control's own font, as the calculator's are in
// a desktop's font wider than the one their records were laid out for, is drawn whole in a
// smaller size of that font, never cut off.
struct CaptionFitCase {
    const char* label;
    bool button;  // a push button's caption, else a label's
    PropertyRecord record;
    // The size the record asks for; the shown font's pixel size must fall below it.
    int ownPixels;
};
void PrintTo(const CaptionFitCase& c, std::ostream* os) { *os << c.label; }

class CaptionFit : public GuiTest, public testing::WithParamInterface<CaptionFitCase> {};

TEST_P(CaptionFit, DrawsTheCaptionWholeInASmallerSizeOfItsFont) {
    const auto& c = GetParam();
    auto window = MakeTestWindow([&](TestWindow& w) {
        w.onCreateControls = [&](TestWindow& self) {
            // Both kinds of control get the object name caption, so findChild below finds
            // whichever one was made.
            const PropertyRecord named{Text("Name", "caption")};
            if (c.button) {
                SetProperties(*self.AddNewControl<PushButton>("caption", named), c.record);
            } else {
                SetProperties(*self.AddNewControl<Label>("caption", named), c.record);
            }
        };
    });
    auto* widget = window->NativeWindow()->findChild<QWidget*>("caption");
    const QFont shown = widget->font();
    // Fitting keeps the record's family and bold weight; only the size changes.
    EXPECT_EQ(shown.family(), "DejaVu Sans");
    EXPECT_TRUE(shown.bold());
    // The smaller pixel size shows the caption was fitted by shrinking the font, and the checks
    // below show the shrunk text really fits.
    EXPECT_LT(shown.pixelSize(), c.ownPixels);
    QRect room;
    QSize used;
    // For a label, the room is its contents rect, and the text is measured with the label's own
    // alignment and word-wrap flags, so a wrapped caption is measured across its lines.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        room = label->contentsRect();
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        used = QFontMetrics(shown)
                   .boundingRect(room, static_cast<int>(label->alignment()) | wrap, label->text())
                   .size();
    } else {
        // For a push button, the room is the style's contents rect for that button, which leaves
        // out the frame the style draws, and the caption is measured with & read as a mnemonic, as
        // the button draws it.
        auto* button = static_cast<QPushButton*>(widget);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        used = QFontMetrics(shown).size(Qt::TextShowMnemonic, button->text());
    }
    // Both axes must fit: a caption that fits its width by wrapping can still overflow its height.
    EXPECT_LE(used.width(), room.width());
    EXPECT_LE(used.height(), room.height());
}

// The cases cover a single-line label, a multiline label with a set alignment, and a button
// caption, each given a size too large for its box in this font.
INSTANTIATE_TEST_SUITE_P(
    Table, CaptionFit,
    testing::Values(CaptionFitCase{"LabelInAWiderFont",
                                   false,
                                   {Int("Width", 170), Int("Height", 20), Bool("Bold", true),
                                    Text("FontName", "DejaVu Sans"), Single("FontSize", 12.0f),
                                    Text("Text", "Number of Variables (2-99):")},
                                   12},
                    CaptionFitCase{"WrappedLabelInAWiderFont",
                                   false,
                                   {Int("Width", 229), Int("Height", 15), Bool("Multiline", true),
                                    Int("TextAlignment", 2), Bool("Bold", true),
                                    Text("FontName", "DejaVu Sans"), Single("FontSize", 12.0f),
                                    Text("Text", "\xC2\xA9 2021 the Veltranoquisenary authors")},
                                   12},
                    CaptionFitCase{"ButtonInAWiderFont",
                                   true,
                                   {Int("Width", 80), Int("Height", 40), Bool("Bold", true),
                                    Text("FontName", "DejaVu Sans"), Single("FontSize", 16.0f),
                                    Text("Caption", "Calculate")},
                                   16}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WindowTest, UiOperationsOffTheUiThreadRaise) {
    auto window = MakeTestWindow();
    bool raised = false;
    // Hide on a worker thread must throw ThreadAccessingUIException; raised is read only after
    // join, so the flag needs no other synchronisation.
    std::thread worker([&] {
        try {
            window->Hide();
        } catch (const ThreadAccessingUIException&) {
            raised = true;
        }
    });
    worker.join();
    EXPECT_TRUE(raised);
    // The refused call changes nothing: the window is still visible.
    EXPECT_TRUE(window->Visible());
}

TEST_F(WindowTest, MouseAndKeyPressesOnTheWindowReachItsEvents) {
    auto window = MakeTestWindow();
    // The press at 7,9 in content-widget coordinates must reach MouseDown with those same
    // coordinates, relative to the content area.
    QTest::mousePress(window->ContentWidget(), Qt::LeftButton, {}, QPoint(7, 9));
    EXPECT_EQ(window->log.back(), "MouseDown 7,9");
    QTest::keyClick(window->NativeWindow(), Qt::Key_X);
    // An unshifted X key reaches KeyDown as the lower-case character x.
    EXPECT_EQ(window->log.back(), "KeyDown x");
    // Key combinations with Ctrl are shortcuts, never key-downs.
    QTest::keyClick(window->NativeWindow(), Qt::Key_X, Qt::ControlModifier);
    // The last entry is still the plain x from before, so the Ctrl+X press added no entry.
    EXPECT_EQ(window->log.back(), "KeyDown x");
}

}  // namespace
