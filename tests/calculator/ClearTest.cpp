// "Clear": from every state back to an empty window with the results hidden.
#include <functional>
#include <ostream>
#include <string>

#include "tests/calculator/CalculatorWindowTest.h"

namespace {

// Declared ahead so that StartState can take a ClearTest& before the class is complete.
class ClearTest;

// reach drives a fresh window into the state from which Clear is pressed.
struct StartState {
    const char* name;
    std::function<void(ClearTest&)> reach;
};

void PrintTo(const StartState& state, std::ostream* out) { *out << state.name; }

// The using declarations make these helpers public so that the lambdas of the instantiation table,
// which are not members, can call them.
class ClearTest : public CalculatorWindowTest, public testing::WithParamInterface<StartState> {
  public:
    // The fixture's helpers, for the table of start states.
    using CalculatorWindowTest::Edit;
    using CalculatorWindowTest::Press;
    using CalculatorWindowTest::Retype;
    using CalculatorWindowTest::ShowResults;
    using CalculatorWindowTest::Type;
    using CalculatorWindowTest::TypeInputs;

    // Result controls are checked both as Qt widgets and through the framework's Visible, so the
    // two must agree.
    void ExpectCleared() {
        for (const char* field : kTextFields) {
            EXPECT_EQ(Edit(field)->text(), "") << field;
        }
        for (const char* control : kResultControls) {
            EXPECT_FALSE(Widget(control)->isVisible()) << control;
            EXPECT_FALSE(window->ControlByName<RectControl>(control)->Visible()) << control;
        }
        // Clear hides the results but leaves these three captions shown.
        for (const char* caption : {"RxxText", "RxxText1", "RxxText2"}) {
            EXPECT_TRUE(Widget(caption)->isVisible()) << caption;
        }
        EXPECT_EQ(FocusName(), "kFld");
    }
};

// Checked twice: once while the button is held, since the press clears, and again after a release
// outside it at (5, 5) of the content, which must change nothing.
TEST_P(ClearTest, EmptiesEveryFieldHidesTheResultsAndFocusesK) {
    GetParam().reach(*this);

    DialogRecorder dialogs;
    // The window is cleared by the press itself; the release comes outside the button.
    QTest::mousePress(Button("clearBtn"), Qt::LeftButton);
    ExpectCleared();
    EXPECT_TRUE(Button("clearBtn")->isDown()) << "drawn pressed while the mouse button is held";
    QTest::mouseRelease(window->ContentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    ExpectCleared();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.beeps, 0);

    // The next key goes into kFld, through its filter.
    Type("7");
    // Proves the focus is really in kFld and its key filter takes digits.
    EXPECT_EQ(Edit("kFld")->text(), "7");
}

// AlreadyCleared checks that a second Clear from an empty window gives the same result.
INSTANTIATE_TEST_SUITE_P(
    FromEveryState, ClearTest,
    testing::Values(StartState{"NewWindow", [](ClearTest&) {}},
                    StartState{"InputsTyped",
                               [](ClearTest& t) { t.TypeInputs("10", "82", ".0025"); }},
                    StartState{"ResultsShown", [](ClearTest& t) { t.ShowResults(); }},
                    StartState{"AfterARejection",
                               [](ClearTest& t) {
                                   t.ShowResults();
                                   t.Retype("nFld", "12");
                                   DialogRecorder dialogs;
                                   t.Press("calcBtn");
                                   // n of 12 is below the accepted 30, so exactly one message is
                                   // expected; a failed ASSERT returns only from this lambda.
                                   ASSERT_EQ(dialogs.messages.size(), 1u);
                               }},
                    StartState{"ResultFieldEditedByTheUser",
                               [](ClearTest& t) {
                                   t.ShowResults();
                                   // dfFld takes typing while results are shown, and Clear must
                                   // empty it too.
                                   t.Retype("dfFld", "123");
                               }},
                    StartState{"AlreadyCleared",
                               [](ClearTest& t) {
                                   t.ShowResults();
                                   t.Press("clearBtn");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Apart from the focus, an accessible press must give the fresh window's exact state.
TEST_F(CalculatorWindowTest, AnAccessiblePressClearsAsAMousePressDoes) {
    const auto fresh = State();
    ShowResults();
    PressAccessibly("clearBtn");
    EXPECT_EQ(State(), fresh);
    EXPECT_EQ(FocusName(), "kFld");
}

// The inputs and results are those of the NineVariables case, typed field by field with Tab.
TEST_F(CalculatorWindowTest, CalculateAfterClearShowsTheResultsAgain) {
    ShowResults();
    Press("clearBtn");
    Type("9");
    Tab();
    Type("120");
    Tab();
    Type(".101679");
    Press("calcBtn");

    EXPECT_EQ(Edit("hFld")->text(), "12.34907");
    EXPECT_EQ(Edit("dfFld")->text(), "36");
    EXPECT_EQ(Edit("pFld")->text(), ".999918881");
    for (const char* control : kResultControls) {
        EXPECT_TRUE(Widget(control)->isVisible()) << control;
    }
}

}  // namespace
