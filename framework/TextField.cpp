#include "framework/TextField.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QtMath>
#include <algorithm>
#include <memory>
#include <optional>

#include "framework/ControlLink.h"
#include "framework/FontFit.h"
#include "framework/KeyMapping.h"
#include "framework/Runtime.h"
#include "framework/TextStyle.h"
#include "framework/UiThread.h"

namespace {

// Where a number lies in a text: its first character and the one after its last.
struct Span {
    int start;
    int end;
};

// Whether the character at i is part of a number: a digit, a letter (an exponent's e,
// "NaN", "inf"), a point or a comma; or a sign that begins a number, after no such
// character, or begins an exponent, after an e that follows a digit.
bool InNumber(const QString& text, qsizetype i) {
    const auto written = [](QChar c) { return c.isLetterOrNumber() || c == '.' || c == ','; };
    const QChar c = text[i];
    if (written(c)) return true;
    if (c != '+' && c != '-') return false;
    if (i == 0 || !written(text[i - 1])) return true;
    const QChar before = text[i - 1];
    return (before == 'e' || before == 'E') && i >= 2 && text[i - 2].isDigit();
}

// The number that the caret position touches: the one whose character follows the
// position, else the one whose character precedes it; none where neither is part of a
// number. A sign, a slash or a space between two numbers ends each: in "12/5" the one
// is 12 and the other 5, and 12 is also what the calculation reads of the text.
std::optional<Span> NumberAt(const QString& text, int position) {
    int i = position;
    if (i >= text.size() || !InNumber(text, i)) {
        i = position - 1;
        if (i < 0 || i >= text.size() || !InNumber(text, i)) return std::nullopt;
    }
    Span number{i, i + 1};
    while (number.start > 0 && InNumber(text, number.start - 1)) --number.start;
    while (number.end < text.size() && InNumber(text, number.end)) ++number.end;
    return number;
}

// Hands every character that typing would insert, and every editing key, to the
// field's KeyDown handler before Qt acts on it, whatever route it takes: a key press
// (Tab included, which Qt would otherwise use to move the focus before the handler
// saw it) or text that an input method commits, as a dead key or a compose sequence
// does. Pasting is not typing and is not filtered.
class FilteredLineEdit : public QLineEdit, public ControlLink {
  public:
    FilteredLineEdit() {
        // The user's editing makes the text the user's: it is never shrunk, so what the
        // user types scrolls as in any field, but a shrunk text that the user shortens
        // gets the field's own font back as soon as it fits in it.
        connect(this, &QLineEdit::textEdited, this, [this] {
            written_ = false;
            Fit();
        });
    }

    // Shows text that the program wrote whole, from its first character, as a native
    // field does: in the field's own font, or where that is too wide for the field, in
    // the largest smaller size that fits, for as long as the text stays. Qt would scroll
    // to the caret at the end and cut off the start, and "2.750001e-05" would read as
    // "750001e-05".
    void ShowWhole() {
        written_ = true;
        Fit();
        setCursorPosition(0);
    }

    // A font property changes the field's own font, never the smaller copy that a written
    // text is shown in, and the text is fitted again in the new font.
    void ApplyFontProperty(std::string_view name, const PropertyValue& value) {
        fit_.ApplyFontProperty(name, value);
        Fit();
    }

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
            // The style has just polished the field, which is where it gives the text
            // margins of its own.
            const bool result = QLineEdit::event(event);
            styleMargins_ = textMargins();
            Fit();
            return result;
        }
        if (event->type() != QEvent::KeyPress) {
            return QLineEdit::event(event);
        }
        auto& key = *static_cast<QKeyEvent*>(event);
        if (const auto command = EditingCommandFor(key)) {
            // Shift+Insert, Ctrl+Insert and Shift+Delete take the route of Ctrl+V, C and
            // X, which every platform theme binds; a paste still meets the character limit.
            return ForwardAs(key, *command);
        }
        if (key.modifiers() & Qt::ControlModifier) {
            // A command, never typing: Qt would still insert the text of, say, Ctrl+Alt+x.
            return ForwardWithText(key, QString());
        }
        const auto keyText = KeyTextFor(key);
        if (!keyText) {
            return QLineEdit::event(event);
        }
        if (*keyText != key.text().toStdString()) {
            // An editing or navigation key, delivered as its code.
            if (!LetThrough(*keyText)) {
                event->accept();
                return true;
            }
            return QLineEdit::event(event);
        }
        // Typed text; should one key bring several characters, each is judged alone.
        const auto accepted = AcceptedCharacters(key.text());
        if (!accepted) {
            event->accept();
            return true;
        }
        return *accepted == key.text() ? QLineEdit::event(event) : ForwardWithText(key, *accepted);
    }

    // A double-click selects the whole number at the pointer, where Qt's word would stop
    // at the point and a copy of ".999999990" would paste "999999990"; where there is no
    // number, Qt's word. A third click still selects everything, as Qt's timer for it
    // runs as before.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        if (event->button() != Qt::LeftButton || echoMode() != QLineEdit::Normal) return;
        clickedNumber_ = NumberAt(text(), cursorPositionAt(event->position().toPoint()));
        if (clickedNumber_) {
            setSelection(clickedNumber_->start, clickedNumber_->end - clickedNumber_->start);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        clickedNumber_.reset();
        QLineEdit::mousePressEvent(event);
    }

    // Dragging on from a double-click keeps the number selected and reaches on, character
    // by character, to the pointer, to either side; Qt would hold the selection at the
    // number's start and drop the number when dragged to its left.
    void mouseMoveEvent(QMouseEvent* event) override {
        QLineEdit::mouseMoveEvent(event);
        if (!clickedNumber_ || !(event->buttons() & Qt::LeftButton)) return;
        const auto [start, end] = *clickedNumber_;
        const int caret = cursorPosition();
        if (caret < start) {
            setSelection(end, caret - end);
        } else {
            setSelection(start, std::max(caret, end) - start);
        }
    }

    // Qt keeps a field's selection when a menu opened with the mouse takes the focus,
    // but drops it when the menu bar takes it for a menu opened from the keyboard (Alt),
    // and the Edit menu's commands act on that selection: both must find it.
    void focusOutEvent(QFocusEvent* event) override {
        if (event->reason() != Qt::MenuBarFocusReason) {
            QLineEdit::focusOutEvent(event);
            return;
        }
        QFocusEvent asForAPopup(event->type(), Qt::PopupFocusReason);
        QLineEdit::focusOutEvent(&asForAPopup);
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        if (event->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        const auto accepted = AcceptedCharacters(event->commitString());
        if (!accepted && Released()) {
            event->accept();
            return;
        }
        // The preedit text is only shown while composing; the committed text is what
        // would be typed into the field.
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(accepted.value_or(QString()), event->replacementStart(),
                                 event->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
        event->setAccepted(filtered.isAccepted());
    }

  private:
    // True when the key goes on: the handler let it through and the field is still there.
    bool LetThrough(const std::string& key) {
        bool consumed = true;
        if (auto field = Linked<TextField>()) {
            CallSystemCode([&] { consumed = field->RaiseKeyDown(key); });
        }
        return !consumed && !Released();
    }

    // The characters of the text that KeyDown lets through, or none when it lets none
    // through. Once the field has been released the rest is not judged.
    std::optional<QString> AcceptedCharacters(const QString& text) {
        QString accepted;
        for (const char32_t character : text.toUcs4()) {
            const auto one = QString::fromUcs4(&character, 1);
            if (LetThrough(one.toStdString())) {
                accepted += one;
            } else if (Released()) {
                break;
            }
        }
        if (accepted.isEmpty()) {
            return std::nullopt;
        }
        return accepted;
    }

    bool ForwardAs(QKeyEvent& key, QKeyCombination command) {
        QKeyEvent copy(key.type(), command.key(), command.keyboardModifiers(), QString(),
                       key.isAutoRepeat(), static_cast<quint16>(key.count()));
        return Forward(key, copy);
    }

    bool ForwardWithText(QKeyEvent& key, const QString& text) {
        QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                       key.nativeVirtualKey(), key.nativeModifiers(), text, key.isAutoRepeat(),
                       static_cast<quint16>(key.count()), key.device());
        return Forward(key, copy);
    }

    // Qt handles the copy in the key's place; the key is accepted as the copy was.
    bool Forward(QKeyEvent& key, QKeyEvent& copy) {
        const bool result = QLineEdit::event(&copy);
        key.setAccepted(copy.isAccepted());
        return result;
    }

    // Whether the text fits between the given text margins, measured as QLineEdit lays it
    // out: its contents rectangle less those margins and its own margin each side, and
    // room for the caret and for its end glyphs where they reach past their advance. The
    // font's own extremes would not do: DejaVu Sans Mono has a glyph reaching 7 pixels
    // left of its advance at 12 pixels, which no result holds.
    bool Fits(const QString& text, const QFont& font, const QMargins& margins) const {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const auto room = style()
                              ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                              .marginsRemoved(margins)
                              .width() -
                          2 * kLineEditMargin;
        if (text.isEmpty()) return true;
        const QFontMetricsF metrics(font);
        const qreal overhang = std::max(0.0, -metrics.leftBearing(text.front())) +
                               std::max(0.0, -metrics.rightBearing(text.back()));
        return qCeil(metrics.horizontalAdvance(text) + overhang) + 1 <= room;
    }

    // A wider or narrower field fits its text again.
    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        Fit();
    }

    // Shows a written text in the field's own font or the largest smaller size of it that
    // fits, and a text the user has edited in the own font once it fits in it. Before the
    // font gets smaller, the text takes the whole width inside the field's frame: the
    // style's padding at its sides gives way, and so does QLineEdit's own margin. Adwaita
    // pads the text by 8 pixels each side, a fifth of an 80-pixel field, which alone took
    // results down from 10 or 12 pixels to 7 or 8; and a frame wider than Fusion's, as
    // Adwaita's and Windows' are, leaves a ten-digit p a pixel or more short of 12.
    void Fit() {
        const QString shown = text();
        if (Fits(shown, fit_.Own(), styleMargins_)) {
            SetTextMargins(styleMargins_);
            fit_.ShowOwn();
            return;
        }
        const QMargins whole(-kLineEditMargin, styleMargins_.top(), -kLineEditMargin,
                             styleMargins_.bottom());
        SetTextMargins(whole);
        const auto fits = [&](const QFont& font) { return Fits(shown, font, whole); };
        if (written_) {
            fit_.Shrink(fits);
        } else if (fits(fit_.Own())) {
            fit_.ShowOwn();
        }
    }

    void SetTextMargins(const QMargins& margins) {
        if (margins != textMargins()) setTextMargins(margins);
    }

    // The margin that QLineEdit keeps inside the text margins at each side.
    static constexpr int kLineEditMargin = 2;

    FontFit fit_{*this};
    QMargins styleMargins_;  // the text margins that the style gave the field
    bool written_ = false;   // the text is the program's, not edited by the user since
    // The number that the last double-click selected, until the next press: a drag
    // from it keeps it.
    std::optional<Span> clickedNumber_;
};

// Limits what the user types and pastes. Text written by the program is not checked,
// so a field can show more than the user could type; the user can still shorten it.
class CharacterLimit : public QValidator {
  public:
    CharacterLimit(QLineEdit& edit, qsizetype limit)
        : QValidator(&edit), limit_(limit), acceptedLength_(edit.text().size()) {
        // The field already holds the edited text while it asks; remember the last one.
        connect(&edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { acceptedLength_ = text.size(); });
    }

    State validate(QString& input, int&) const override {
        const bool tooLong = input.size() > limit_ && input.size() > acceptedLength_;
        return tooLong && !programWriting_ ? Invalid : Acceptable;
    }

    // Qt validates text that the program sets too; that text is never limited.
    void SetProgramWriting(bool writing) { programWriting_ = writing; }

  private:
    bool programWriting_ = false;
    qsizetype limit_;
    qsizetype acceptedLength_;
};

}  // namespace

TextField::TextField(ControlKey key, Window& owner)
    : RectControl(key, owner, new FilteredLineEdit) {}

TextField::~TextField() = default;

QLineEdit& TextField::edit() const { return static_cast<QLineEdit&>(widget()); }

std::string TextField::Text() const { return edit().text().toStdString(); }

void TextField::Text(const std::string& text) {
    CheckUIThread();
    auto* limit = dynamic_cast<CharacterLimit*>(const_cast<QValidator*>(edit().validator()));
    if (limit != nullptr) limit->SetProgramWriting(true);
    edit().setText(QString::fromStdString(text));
    if (limit != nullptr) limit->SetProgramWriting(false);
    static_cast<FilteredLineEdit&>(edit()).ShowWhole();
}

bool TextField::RaiseKeyDown(const std::string& key) {
    // The handler may close the window and with it drop the last reference.
    auto keepAlive = shared_from_this();
    return KeyDown.Raise(*this, key);
}

bool TextField::ApplyProperty(std::string_view name, const PropertyValue& value) {
    if (IsFontProperty(name)) {
        static_cast<FilteredLineEdit&>(edit()).ApplyFontProperty(name, value);
        return true;
    }
    // Colours and alignment leave the font, and so the fit, as they are.
    if (ApplyTextStyle(edit(), name, value)) {
        return true;
    }
    if (name == "Text") {
        Text(std::get<std::string>(value));
    } else if (name == "MaximumCharactersAllowed") {
        maximumCharacters_ = std::get<std::int64_t>(value);
        delete edit().validator();
        if (maximumCharacters_ > 0) {
            edit().setValidator(new CharacterLimit(edit(), maximumCharacters_));
        }
    } else if (name == "HasBorder") {
        edit().setFrame(std::get<bool>(value));
    } else if (name == "Password") {
        edit().setEchoMode(std::get<bool>(value) ? QLineEdit::Password : QLineEdit::Normal);
    } else if (name == "Hint") {
        edit().setPlaceholderText(QString::fromStdString(std::get<std::string>(value)));
    } else if (name == "ReadOnly") {
        edit().setReadOnly(std::get<bool>(value));
    } else if (name == "Format" || name == "ValidationMask" || name == "AllowTabs" ||
               name == "AllowSpellChecking") {
        // Display formats, input masks, tab characters and spell checking: none of the
        // fields uses them.
    } else {
        return RectControl::ApplyProperty(name, value);
    }
    return true;
}
