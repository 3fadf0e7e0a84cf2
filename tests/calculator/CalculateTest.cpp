// "Calculate": the worked examples and every rejection, typed and pressed as a user would.
#include <ostream>
#include <string>
#include <vector>

#include "calculator/HaitovskyCalculation.h"
#include "tests/calculator/CalculatorWindowTest.h"

namespace {

// One case as the user types it: the three input texts and the exact texts expected in hFld, dfFld
// and pFld, compared as strings, so ".999999990" must match digit for digit.
struct WorkedExample {
    const char* name;
    const char* k;
    const char* n;
    const char* det;
    const char* h;
    const char* df;
    const char* p;
};

// googletest prints only the case name when a parameterised case fails, not the raw fields.
void PrintTo(const WorkedExample& example, std::ostream* out) { *out << example.name; }

class WorkedExampleTest : public CalculatorWindowTest,
                          public testing::WithParamInterface<WorkedExample> {};

// The press and the release are sent separately so that the button's pressed look can be checked
// between them; the results are read only after the release.
TEST_P(WorkedExampleTest, ShowsTheThreeResultsWithTheirCaptions) {
    const auto& example = GetParam();
    TypeInputs(example.k, example.n, example.det);
    QTest::mousePress(Button("calcBtn"), Qt::LeftButton);
    EXPECT_TRUE(Button("calcBtn")->isDown()) << "drawn pressed while the mouse button is held";
    QTest::mouseRelease(Button("calcBtn"), Qt::LeftButton);

    EXPECT_EQ(Edit("hFld")->text().toStdString(), example.h);
    EXPECT_EQ(Edit("dfFld")->text().toStdString(), example.df);
    EXPECT_EQ(Edit("pFld")->text().toStdString(), example.p);
    for (const char* control : kResultControls) {
        EXPECT_TRUE(Widget(control)->isVisible()) << control;
    }
    // The inputs are read, never changed, and the focus stays where the user left it.
    EXPECT_EQ(Edit("kFld")->text().toStdString(), example.k);
    EXPECT_EQ(Edit("nFld")->text().toStdString(), example.n);
    EXPECT_EQ(Edit("detFld")->text().toStdString(), example.det);
    // The press must leave the focus in detFld, the field the inputs were last typed into.
    EXPECT_EQ(FocusName(), "detFld");
}

// ShowResults puts results on screen first, so this checks that new inputs replace shown values
// and do not keep the old ones.
TEST_P(WorkedExampleTest, ASecondCalculationOverwritesTheFirst) {
    const auto& example = GetParam();
    ShowResults();
    Retype("kFld", example.k);
    Retype("nFld", example.n);
    Retype("detFld", example.det);
    Press("calcBtn");

    EXPECT_EQ(Edit("hFld")->text().toStdString(), example.h);
    EXPECT_EQ(Edit("dfFld")->text().toStdString(), example.df);
    EXPECT_EQ(Edit("pFld")->text().toStdString(), example.p);
}

// Each case is named by its name field, as in
// Calculate/WorkedExampleTest.ShowsTheThreeResultsWithTheirCaptions/TenVariables.
INSTANTIATE_TEST_SUITE_P(Calculate, WorkedExampleTest,
                         testing::Values(WorkedExample{"TenVariables", "10", "82", ".0025",
                                                       "0.1923238", "45", ".999999990"},
                                         WorkedExample{"NineVariables", "9", "120", ".101679",
                                                       "12.34907", "36", ".999918881"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Press of a screen reader or voice control calculates as the mouse's does: the
// results, or the message and the focus in the field to correct.
TEST_F(CalculatorWindowTest, AnAccessiblePressCalculatesAsAMousePressDoes) {
    // The first half must give the same h as the TenVariables case.
    TypeInputs("10", "82", ".0025");
    PressAccessibly("calcBtn");
    EXPECT_EQ(Edit("hFld")->text(), "0.1923238");
    EXPECT_TRUE(Widget("hFld")->isVisible());

    // k of 1 is rejected; the focus starts in nFld so that the move to kFld shows the rejection
    // placed it there.
    Retype("kFld", "1");
    window->nFld()->SetFocus();
    DialogRecorder dialogs;
    PressAccessibly("calcBtn");
    // The recorded message is the expected text followed by a newline.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{std::string(kVariablesMessage) + "\n"});
    EXPECT_EQ(FocusName(), "kFld");
}

// A rejected case: message is the dialog text expected, field is the control that must hold the
// focus afterwards.
struct RejectedInput {
    const char* name;
    const char* k;
    const char* n;
    const char* det;
    std::string_view message;
    const char* field;
};

void PrintTo(const RejectedInput& input, std::ostream* out) { *out << input.name; }

// Whether a rejection comes on a fresh window or after results were shown; both must leave results
// visible or hidden as they were.
enum class Before { NoResults, EarlierResults };

void PrintTo(Before before, std::ostream* out) {
    *out << (before == Before::NoResults ? "NoResults" : "EarlierResults");
}

class RejectionTest : public CalculatorWindowTest,
                      public testing::WithParamInterface<std::tuple<RejectedInput, Before>> {};

// Shows the message once and moves the focus to the offending field; every text and
// the visibility of the results stay as they were, whether results were shown or not.
TEST_P(RejectionTest, ShowsItsMessageAndFocusesItsFieldChangingNothingElse) {
    const auto& [input, before] = GetParam();
    if (before == Before::EarlierResults) {
        ShowResults();
        Retype("kFld", input.k);
        Retype("nFld", input.n);
        Retype("detFld", input.det);
    } else {
        TypeInputs(input.k, input.n, input.det);
    }
    // Start away from the field that the rejection must focus.
    window->ControlByName<TextField>(std::string(input.field) == "kFld" ? "nFld" : "kFld")
        ->SetFocus();
    // The snapshot is taken after the focus is placed, so comparing it afterwards catches any text
    // or visibility that the press changes.
    const auto state = State();

    DialogRecorder dialogs;
    Press("calcBtn");

    EXPECT_EQ(dialogs.messages, std::vector<std::string>{std::string(input.message) + "\n"});
    // A rejection shows its message without a beep.
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(FocusName(), input.field);
    EXPECT_EQ(State(), state);
}

// Combine pairs each of the 11 inputs with both starts, giving 22 cases.
INSTANTIATE_TEST_SUITE_P(
    Calculate, RejectionTest,
    testing::Combine(
        testing::Values(
            // k is checked first, whatever n and the determinant hold.
            RejectedInput{"KOneWithEverythingOutOfRange", "1", "29", "0", kVariablesMessage,
                          "kFld"},
            RejectedInput{"KHundred", "100", "82", ".0025", kVariablesMessage, "kFld"},
            RejectedInput{"KEmpty", "", "82", ".0025", kVariablesMessage, "kFld"},
            RejectedInput{"NTwentyNine", "10", "29", ".0025", kParticipantsMessage, "nFld"},
            RejectedInput{"NTenThousand", "10", "10000", ".0025", kParticipantsMessage, "nFld"},
            RejectedInput{"NEmptyBeforeABadDeterminant", "99", "", "", kParticipantsMessage,
                          "nFld"},
            RejectedInput{"DeterminantZero", "10", "82", "0", kDeterminantMessage, "detFld"},
            RejectedInput{"DeterminantOne", "2", "9999", "1", kDeterminantMessage, "detFld"},
            RejectedInput{"DeterminantEmpty", "10", "30", "", kDeterminantMessage, "detFld"},
            RejectedInput{"DeterminantBelowTheLowerBound", "10", "82", ".00000000",
                          kDeterminantMessage, "detFld"},
            // A slash ends the number: "1/2" reads as 1.
            RejectedInput{"DeterminantWithASlash", "10", "82", "1/2", kDeterminantMessage,
                          "detFld"}),
        testing::Values(Before::NoResults, Before::EarlierResults)),
    [](const auto& info) {
        // Names such as KHundred_EarlierResults.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Before::NoResults ? "_NoResults" : "_EarlierResults");
    });

// An input at the edge of what is accepted; only that results appear and hold text is checked, not
// their values.
struct AcceptedBound {
    const char* name;
    const char* k;
    const char* n;
    const char* det;
};

void PrintTo(const AcceptedBound& input, std::ostream* out) { *out << input.name; }

class AcceptedBoundTest : public CalculatorWindowTest,
                          public testing::WithParamInterface<AcceptedBound> {};

TEST_P(AcceptedBoundTest, ShowsResultsWithoutAMessage) {
    const auto& input = GetParam();
    TypeInputs(input.k, input.n, input.det);
    Press("calcBtn");

    for (const char* control : kResultControls) {
        EXPECT_TRUE(Widget(control)->isVisible()) << control;
    }
    for (const char* field : kResultFields) {
        EXPECT_FALSE(Edit(field)->text().isEmpty()) << field;
    }
}

// Together with the rejections, these fix the accepted range: k 2 to 99 passes where 1 and 100
// fail, n 30 to 9999 passes where 29 and 10000 fail.
INSTANTIATE_TEST_SUITE_P(
    Calculate, AcceptedBoundTest,
    testing::Values(AcceptedBound{"LowestKAndN", "2", "30", ".5"},
                    AcceptedBound{"HighestKAndN", "99", "9999", ".5"},
                    // The nine characters detFld takes reach no
                    // further towards its bounds.
                    AcceptedBound{"SmallestTypeableDeterminant", "10", "82", ".00000001"},
                    AcceptedBound{"LargestTypeableDeterminant", "10", "82", ".99999999"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
