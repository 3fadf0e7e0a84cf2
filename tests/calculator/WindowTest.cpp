// The calculator window as it is built: one instance, its frame, its sixteen controls
// from their records, keyboard order, typing limits and room for every text.
#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <cstring>
#include <string>
#include <vector>

#include "calculator/ControlWndRecords.h"
#include "shell/LogoPictures.h"
#include "shell/MenuBar1.h"
#include "tests/calculator/CalculatorWindowTest.h"

namespace {

// ControlWnd() must hand back the fixture's own window rather than build a second one, and that
// single window holds the 16 controls from kLayout.
TEST_F(CalculatorWindowTest, EveryReferenceYieldsTheSameWindowBuiltOnce) {
    auto again = ControlWnd();
    EXPECT_EQ(again, window);
    EXPECT_EQ(window->Controls().size(), 16u);
    // findChildren searches the whole frame, so any extra line edit anywhere in the window would
    // break this count of six, one for each TextField.
    EXPECT_EQ(window->NativeWindow()->findChildren<QLineEdit*>().size(), 6);
    // The names are compared in order, so this also fixes the order in which the three handlers
    // are registered.
    EXPECT_EQ(window->MenuHandlerNames(),
              (std::vector<std::string>{"FileQuit", "InfoItem", "AboutItem"}));
}

TEST_F(CalculatorWindowTest, IsAFixedTitledWindowWithCloseAndMinimiseButtonsOnly) {
    QWidget* frame = window->NativeWindow();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(window->Title(), "Veltranoquisenary");
    EXPECT_EQ(frame->windowTitle(), "Veltranoquisenary");
    EXPECT_EQ(window->ContentWidget()->size(), QSize(600, 480));

    const auto flags = frame->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);

    // The frame is enlarged by 200 by 100 and the event loop is run; the content must still be 600
    // by 480 afterwards, whether the frame refuses the new size or the content ignores it.
    frame->resize(frame->width() + 200, frame->height() + 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->ContentWidget()->size(), QSize(600, 480));
}

TEST_F(CalculatorWindowTest, UsesTheSharedMenuBarAndTheKeptBanner) {
    EXPECT_EQ(window->MenuBar(), MenuBar1());
    EXPECT_EQ(window->FileQuit(), MenuBar1()->Child("FileMenu")->Child("FileQuit"));
    EXPECT_EQ(window->InfoItem(), MenuBar1()->Child("InfoMenu")->Child("InfoItem"));
    // Without this assert, a null backdrop would pass the next line if Veltr480() were also null;
    // asserting stops the test before that comparison can pass with no banner.
    ASSERT_NE(window->Canvas1()->Backdrop(), nullptr);
    EXPECT_EQ(window->Canvas1()->Backdrop(), Veltr480());
}

// Placement, size, tab order, visibility and text of each control on a new window, in
// the order the controls are created.
struct ControlLayout {
    // Used in the traces and compared with both Name() and the native widget's objectName.
    const char* name;
    const char* kind;
    QRect geometry;
    // Kept as std::int64_t so it compares directly with TabIndex().
    std::int64_t tabIndex;
    // Checked against both the control's own flag and the native widget's isVisible, so a hidden
    // record must also hide the widget.
    bool visible;
    const char* text;
};

// Row i must describe Controls()[i], and the records test further down pairs row i with the i-th
// record by name, so reordering rows breaks both tests. Geometry is in content-widget coordinates:
// RxxText runs from x 50 to 220, so kFld at 268 sits 48 pixels to its right. The H, df and p rows
// start hidden and are shown by ShowResults.
const ControlLayout kLayout[] = {
    {"kFld", "TextField", {268, 180, 80, 22}, 0, true, ""},
    {"RxxText", "Label", {50, 180, 170, 20}, 3, true, "Number of Variables (2-99):"},
    {"clearBtn", "PushButton", {268, 430, 80, 40}, 4, true, "Clear"},
    {"helpBtn", "PushButton", {500, 430, 80, 40}, 5, true, "?"},
    {"calcBtn", "PushButton", {20, 430, 80, 40}, 6, true, "Calculate"},
    {"RxxText1", "Label", {50, 210, 193, 20}, 7, true, "Number of Participants (> 30):"},
    {"nFld", "TextField", {268, 210, 80, 22}, 1, true, ""},
    {"RxxText2", "Label", {50, 240, 150, 20}, 10, true, "Determinant:"},
    {"detFld", "TextField", {268, 240, 80, 22}, 3, true, ""},
    {"hLabel", "Label", {50, 270, 150, 20}, 12, false, "H:"},
    {"hFld", "TextField", {268, 270, 80, 22}, 13, false, ""},
    {"dfLabel", "Label", {50, 300, 150, 20}, 14, false, "df:"},
    {"dfFld", "TextField", {268, 300, 80, 22}, 15, false, ""},
    {"pLabel", "Label", {50, 330, 150, 20}, 16, false, "p:"},
    {"pFld", "TextField", {268, 330, 80, 22}, 17, false, ""},
    {"Canvas1", "Canvas", {50, 10, 500, 87}, 18, true, ""},
};

// Returns the first of the four types the control casts to. A pointer dynamic_cast gives null
// instead of throwing, so a control of any other type yields "other" and fails the kind check
// cleanly.
std::string KindOf(const Control& control) {
    if (dynamic_cast<const TextField*>(&control)) return "TextField";
    if (dynamic_cast<const Label*>(&control)) return "Label";
    if (dynamic_cast<const PushButton*>(&control)) return "PushButton";
    if (dynamic_cast<const Canvas*>(&control)) return "Canvas";
    return "other";
}

// A Canvas, or any unlisted type, yields "", which matches the empty text given for Canvas1 in
// kLayout.
std::string TextOf(const Control& control) {
    if (auto* field = dynamic_cast<const TextField*>(&control)) return field->Text();
    if (auto* label = dynamic_cast<const Label*>(&control)) return label->Text();
    if (auto* button = dynamic_cast<const PushButton*>(&control)) return button->Caption();
    return "";
}

TEST_F(CalculatorWindowTest, ControlsAreCreatedInOrderAsTheirRecordsDescribe) {
    const auto& controls = window->Controls();
    // Asserting here lets the loop index kLayout with i without running past its end.
    ASSERT_EQ(controls.size(), std::size(kLayout));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& expected = kLayout[i];
        SCOPED_TRACE(expected.name);
        // A reference dynamic_cast throws std::bad_cast when a control is not a RectControl, and
        // gtest reports that as a failure of this test.
        auto& control = dynamic_cast<RectControl&>(*controls[i]);
        EXPECT_EQ(control.Name(), expected.name);
        EXPECT_EQ(KindOf(control), expected.kind);
        EXPECT_EQ(control.NativeWidget()->objectName().toStdString(), expected.name);
        // Every control sits directly on the content widget, which is why the expected geometries
        // are given in its coordinates.
        EXPECT_EQ(control.NativeWidget()->parentWidget(), window->ContentWidget());
        EXPECT_EQ(control.NativeWidget()->geometry(), expected.geometry);
        EXPECT_EQ(control.TabIndex(), expected.tabIndex);
        EXPECT_EQ(control.Visible(), expected.visible);
        // isVisible is true only when the widget and all its ancestors are shown, so this check
        // also needs the frame itself to be shown.
        EXPECT_EQ(control.NativeWidget()->isVisible(), expected.visible);
        EXPECT_EQ(TextOf(control), expected.text);
    }
}

// Each handler is bound after its control's record, which would otherwise have nothing
// to act on; the labels and the banner react to nothing.
TEST_F(CalculatorWindowTest, OnlyTheFieldsAndButtonsHaveHandlers) {
    for (const auto& control : window->Controls()) {
        SCOPED_TRACE(control->Name());
        if (auto field = std::dynamic_pointer_cast<TextField>(control)) {
            EXPECT_TRUE(field->KeyDown.IsAttached());
        } else if (auto button = std::dynamic_pointer_cast<PushButton>(control)) {
            EXPECT_TRUE(button->MouseDown.IsAttached());
        } else {
            // Any control that is neither a field nor a button must be a label or the canvas; a
            // control of a fifth type fails here.
            EXPECT_TRUE(std::dynamic_pointer_cast<Label>(control) ||
                        std::dynamic_pointer_cast<Canvas>(control));
        }
    }
}

// A press anywhere but on a field leaves the focus, and with it the next key, where
// the user had put it.
TEST_F(CalculatorWindowTest, CaptionsAndTheBannerReactToNothing) {
    for (const char* name : {"RxxText", "RxxText1", "RxxText2", "Canvas1"}) {
        SCOPED_TRACE(name);
        // Focus is put back on nFld on every pass, so each click is tested from the same starting
        // point.
        window->nFld()->SetFocus();
        QTest::mouseClick(Widget(name), Qt::LeftButton);
        EXPECT_EQ(FocusName(), "nFld");
    }
    // The digits arriving in nFld shows that the keyboard focus stayed there after all four
    // clicks.
    Type("42");
    EXPECT_EQ(Edit("nFld")->text(), "42");
}

// What a screen reader announces: each field by the caption beside it, the banner by
// a name of its own, and what the "?" button does.
TEST_F(CalculatorWindowTest, AScreenReaderNamesEveryFieldTheBannerAndTheHelpButton) {
    // Showing the results makes the H, df and p fields and their captions visible before their
    // accessible names are read.
    ShowResults();
    const std::pair<const char*, const char*> captions[] = {
        {"kFld", "RxxText"}, {"nFld", "RxxText1"}, {"detFld", "RxxText2"},
        {"hFld", "hLabel"},  {"dfFld", "dfLabel"}, {"pFld", "pLabel"}};
    for (const auto& [field, caption] : captions) {
        auto* accessible = QAccessible::queryAccessibleInterface(Edit(field));
        // The assert ends the whole test at the first field with no accessible interface, since
        // the text lookups below would otherwise dereference null.
        ASSERT_NE(accessible, nullptr) << field;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(),
                  window->ControlByName<Label>(caption)->Text())
            << field;
    }
    auto* banner = QAccessible::queryAccessibleInterface(Widget("Canvas1"));
    EXPECT_EQ(banner->role(), QAccessible::Graphic);
    EXPECT_FALSE(banner->text(QAccessible::Name).isEmpty());
    auto* help = QAccessible::queryAccessibleInterface(Button("helpBtn"));
    EXPECT_EQ(help->text(QAccessible::Name), "?");
    EXPECT_FALSE(help->text(QAccessible::Description).isEmpty());
}

TEST_F(CalculatorWindowTest, FieldsUseAFixedWidthFontAndCaptionsABoldOne) {
    for (const char* field : kTextFields) {
        EXPECT_TRUE(QFontInfo(Edit(field)->font()).fixedPitch()) << field;
        // Only the horizontal bits are compared, so any vertical alignment passes.
        EXPECT_EQ(Edit(field)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << field;
    }
    // 12 pixels, or smaller only where the desktop's font is too wide for that: a desktop
    // without the fonts drawn to Helvetica's widths draws a caption whole, smaller.
    const auto expectTwelvePixelsWhereTheyFit = [](const QWidget& widget, const QString& text,
                                                   const QRect& room) {
        QFont twelve = widget.font();
        twelve.setPixelSize(12);
        // The text is measured at 12 pixels inside the room it is given. With AlignLeft and no
        // wrap flag it stays on one line, so for example a caption that measures 200 pixels wide
        // does not fit RxxText1's 193-pixel room and must be drawn below 12.
        const auto used = QFontMetrics(twelve).boundingRect(room, Qt::AlignLeft, text).size();
        if (used.width() <= room.width() && used.height() <= room.height()) {
            EXPECT_EQ(widget.font().pixelSize(), 12) << widget.objectName().toStdString();
        } else {
            EXPECT_LT(widget.font().pixelSize(), 12) << widget.objectName().toStdString();
        }
    };
    for (const char* caption : {"RxxText", "RxxText1", "RxxText2", "hLabel", "dfLabel", "pLabel"}) {
        auto* label = qobject_cast<QLabel*>(Widget(caption));
        EXPECT_TRUE(label->font().bold()) << caption;
        expectTwelvePixelsWhereTheyFit(*label, label->text(), label->contentsRect());
    }
    EXPECT_TRUE(Button("helpBtn")->font().bold());
    EXPECT_FALSE(Button("calcBtn")->font().bold());
    // initFrom copies the button's state and style data, so subElementRect gives the area inside
    // the bevel where the caption is drawn.
    QStyleOptionButton option;
    option.initFrom(Button("calcBtn"));
    expectTwelvePixelsWhereTheyFit(*Button("calcBtn"), Button("calcBtn")->text(),
                                   Button("calcBtn")->style()->subElementRect(
                                       QStyle::SE_PushButtonContents, &option, Button("calcBtn")));
    // The "?" caption must be drawn larger than the Calculate caption.
    EXPECT_GT(Button("helpBtn")->font().pixelSize(), Button("calcBtn")->font().pixelSize());
}

// The byte form of the stored records: every control's opens with the same fourteen
// entries, and a text is stored as its byte count and its bytes.
TEST(ControlWndRecordsTest, EveryControlRecordOpensWithTheCommonEntries) {
    // Listed in the same order as kLayout, because the loop below takes each record's expected
    // name from kLayout[i].
    const PropertyRecord* records[] = {
        &ControlWndRecords::kFld(),     &ControlWndRecords::RxxText(),
        &ControlWndRecords::clearBtn(), &ControlWndRecords::helpBtn(),
        &ControlWndRecords::calcBtn(),  &ControlWndRecords::RxxText1(),
        &ControlWndRecords::nFld(),     &ControlWndRecords::RxxText2(),
        &ControlWndRecords::detFld(),   &ControlWndRecords::hLabel(),
        &ControlWndRecords::hFld(),     &ControlWndRecords::dfLabel(),
        &ControlWndRecords::dfFld(),    &ControlWndRecords::pLabel(),
        &ControlWndRecords::pFld(),     &ControlWndRecords::Canvas1()};
    // These are the fourteen entry names, in order, that must open every control record; only the
    // entries after them may differ between records.
    const std::vector<std::string> common = {"Name",      "Index",
                                             "Left",      "Top",
                                             "Width",     "Height",
                                             "LockLeft",  "LockTop",
                                             "LockRight", "LockBottom",
                                             "TabIndex",  "TabPanelIndex",
                                             "TabStop",   "AllowAutoDeactivate"};
    for (std::size_t i = 0; i < std::size(records); ++i) {
        SCOPED_TRACE(kLayout[i].name);
        // Decode turns the byte form into an ordered list of named entries whose values are held
        // in a variant.
        const auto entries = PropertyRecord::Decode(records[i]->Bytes());
        // The prefix loop and the fixed indexes below read up to entries[13], so a shorter record
        // must stop the test first.
        ASSERT_GE(entries.size(), common.size());
        for (std::size_t e = 0; e < common.size(); ++e) {
            EXPECT_EQ(entries[e].name, common[e]);
        }
        EXPECT_EQ(std::get<std::string>(entries[0].value), kLayout[i].name);
        // The Index entry holds the lowest 32-bit signed value in every record. std::get throws if
        // an entry holds another type, which catches a wrongly typed entry.
        EXPECT_EQ(std::get<std::int64_t>(entries[1].value), -2147483648LL);
        EXPECT_EQ(std::get<std::int64_t>(entries[11].value), 0);
        EXPECT_TRUE(std::get<bool>(entries[13].value));
        // LockLeft and LockTop, entries 6 and 7, are true for Canvas1 and false for every other
        // control.
        const bool canvas = std::string(kLayout[i].name) == "Canvas1";
        EXPECT_EQ(std::get<bool>(entries[6].value), canvas);
        EXPECT_EQ(std::get<bool>(entries[7].value), canvas);
        // The colours are checked only where a record has them, so a record with no colour entries
        // still passes.
        for (const auto& entry : entries) {
            if (entry.name == "BackgroundColor") {
                EXPECT_EQ(std::get<Color>(entry.value), kWhite);
            }
            if (entry.name == "TextColor") {
                EXPECT_EQ(std::get<Color>(entry.value), kBlack);
            }
        }
    }
}

TEST(ControlWndRecordsTest, WindowRecordStoresTheTitleAsCountAndBytes) {
    const std::string& bytes = ControlWndRecords::Window().Bytes();
    // The length constructor is needed because the literal holds zero bytes, and a plain C-string
    // constructor would stop at the first of them. Finding "Title " followed by these four count
    // bytes and then the title checks that the count is stored right before the text.
    const std::string title =
        std::string("Title ") + std::string("\x11\0\0\0", 4) + "Veltranoquisenary";
    EXPECT_NE(bytes.find(title), std::string::npos);
    // The window record holds 22 entries, starting with Width and ending with LiveResize.
    EXPECT_EQ(ControlWndRecords::Window().Count(), 22u);
    EXPECT_EQ(PropertyRecord::Decode(bytes).front().name, "Width");
    EXPECT_EQ(PropertyRecord::Decode(bytes).back().name, "LiveResize");
}

class TabOrderTest : public CalculatorWindowTest {
  protected:
    // Presses Tab the given number of times and records the name of the focused control after each
    // press.
    std::vector<std::string> FocusAfterTabs(int tabs) {
        std::vector<std::string> visited;
        for (int i = 0; i < tabs; ++i) {
            Tab();
            visited.push_back(FocusName());
        }
        return visited;
    }
};

TEST_F(TabOrderTest, WithResultsHiddenCyclesThroughTheInputsOnly) {
    window->kFld()->SetFocus();
    // With the results hidden, four Tabs from kFld go nFld, detFld, and back to kFld. The buttons
    // never appear in the sequence even though they have tab indexes.
    EXPECT_EQ(FocusAfterTabs(4), (std::vector<std::string>{"nFld", "detFld", "kFld", "nFld"}));
}

TEST_F(TabOrderTest, WithResultsShownGoesOnThroughTheResults) {
    ShowResults();
    window->kFld()->SetFocus();
    // Once the results are shown, the three result fields join the cycle after detFld, and the
    // sixth Tab wraps back to kFld.
    EXPECT_EQ(FocusAfterTabs(6),
              (std::vector<std::string>{"nFld", "detFld", "hFld", "dfFld", "pFld", "kFld"}));
}

class CharacterLimitTest : public CalculatorWindowTest,
                           public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(CharacterLimitTest, TypingStopsAtTheLimit) {
    const auto& [field, limit] = GetParam();
    // Shown so that the result fields can take focus. Each field is then emptied, because
    // ShowResults has just written values into them.
    ShowResults();
    window->ControlByName<TextField>(field)->Text("");
    window->ControlByName<TextField>(field)->SetFocus();

    Type("123456789012");

    // Twelve digits are typed and only the first `limit` are kept, for example "123456" in kFld
    // and "123456789" in detFld.
    EXPECT_EQ(Edit(field)->text(), QString("123456789012").left(limit));
}

TEST_P(CharacterLimitTest, PastingStaysWithinTheLimitAndBypassesTheKeyFilter) {
    const auto& [field, limit] = GetParam();
    ShowResults();
    auto control = window->ControlByName<TextField>(field);

    control->Text("");
    control->SetFocus();
    QGuiApplication::clipboard()->setText("123456789012");
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    // A 12-character paste may be cut short or refused; either way the field must not go past its
    // limit.
    EXPECT_LE(Edit(field)->text().size(), limit);

    // Letters and signs that no key could put there.
    control->Text("");
    // "-1e2" is four characters long, within every limit, so only the key filter could have
    // stopped it. Its arriving whole shows that pasting does not go through that filter.
    QGuiApplication::clipboard()->setText("-1e2");
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit(field)->text(), "-1e2");
}

INSTANTIATE_TEST_SUITE_P(EveryTextField, CharacterLimitTest,
                         testing::Values(std::tuple("kFld", 6), std::tuple("nFld", 6),
                                         std::tuple("detFld", 9), std::tuple("hFld", 6),
                                         std::tuple("dfFld", 6), std::tuple("pFld", 6)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

TEST_F(CalculatorWindowTest, ResultsAreWrittenWholePastTheTypingLimit) {
    ShowResults();
    // ".999999990" is 10 characters, past pFld's limit of 6: text written by the program is not
    // cut to the typing limit.
    EXPECT_EQ(Edit("pFld")->text(), ".999999990");
    EXPECT_EQ(Edit("hFld")->text(), "0.1923238");
    EXPECT_EQ(window->pFld()->MaximumCharactersAllowed(), 6);
}

// A double-click in the middle of any of the six fields selects its whole number, as it
// is shown: the first worked example's, and a small H written in a smaller font.
TEST_F(CalculatorWindowTest, ADoubleClickSelectsAFieldsWholeNumber) {
    ShowResults();
    const std::map<std::string, QString> shown{{"kFld", "10"},      {"nFld", "82"},
                                               {"detFld", ".0025"}, {"hFld", "0.1923238"},
                                               {"dfFld", "45"},     {"pFld", ".999999990"}};
    // map::at throws std::out_of_range if kTextFields ever names a field that is missing from the
    // shown map.
    for (const char* name : kTextFields) {
        ASSERT_EQ(Edit(name)->text(), shown.at(name)) << name;
        // With no position given, mouseDClick clicks the middle of the widget.
        QTest::mouseDClick(Edit(name), Qt::LeftButton);
        EXPECT_EQ(Edit(name)->selectedText(), shown.at(name)) << name;
    }
    // A value in exponent form must also be selected whole, with its '.', 'e' and '-', and not
    // only the part under the click.
    window->hFld()->Text("2.750001e-05");
    QTest::mouseDClick(Edit("hFld"), Qt::LeftButton);
    EXPECT_EQ(Edit("hFld")->selectedText(), "2.750001e-05");
}

// Width the line edit gives its text: its contents less the text margins and Qt's own
// two-pixel margin each side; the text scrolls once it and the one-pixel caret (plus
// one) no longer fit.
int RoomForText(const QLineEdit& edit) {
    // Builds the same frame style option that a line edit uses to paint, so the style reports the
    // same contents rectangle the widget uses.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    contents = contents.marginsRemoved(edit.textMargins());
    const int caret = edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, &edit);
    // For example, a contents width of 76 with no text margins and a 1-pixel caret leaves 76 - 4 -
    // 1 - 1 = 70 pixels.
    return contents.width() - 2 * 2 - caret - 1;
}

TEST_F(CalculatorWindowTest, EveryTextFitsItsControl) {
    ShowResults();
    for (const char* name : {"RxxText", "RxxText1", "RxxText2", "hLabel", "dfLabel", "pLabel"}) {
        auto* label = window->NativeWindow()->findChild<QLabel*>(name);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << name << ": " << label->text().toStdString();
    }
    for (const char* name : {"calcBtn", "clearBtn", "helpBtn"}) {
        QPushButton* button = Button(name);
        QStyleOptionButton option;
        option.initFrom(button);
        // The text is set so that a style which sizes its contents by the caption measures the
        // same caption being checked.
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), contents.width())
            << name;
    }
    for (const char* name : {"hFld", "dfFld", "pFld"}) {
        QLineEdit* edit = Edit(name);
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), RoomForText(*edit))
            << name << ": " << edit->text().toStdString();
    }
    // The longest texts the inputs take, as typed: a style that pads its fields gives
    // the padding up for them.
    for (const auto& [name, longest] : {std::pair{"kFld", "999999"}, {"detFld", ".99999999"}}) {
        QLineEdit* edit = Edit(name);
        edit->clear();
        QTest::keyClicks(edit, longest);
        // If the key filter dropped any character, the width check below would measure a shorter
        // text, so the test stops here instead.
        ASSERT_EQ(edit->text().toStdString(), longest);
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), RoomForText(*edit))
            << name;
    }
}

}  // namespace
