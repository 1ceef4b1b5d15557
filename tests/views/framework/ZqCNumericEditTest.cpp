/*
 * Checks the numeric edit. Typed keys and committed input-method text are filtered to digits, plus
 * a minus sign where the result stays a number. Pastes from the keyboard or the context menu go in
 * unfiltered but within the length limit, or are refused whole with a notice. SetLimit sets the
 * length limit and whether a minus is allowed; a limit of 0 changes only the sign choice. The last
 * three tests cover the text helpers TrimString, GetTrimmedText and NormalizeNumber.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <string>

#include "platform/Cp932.h"
#include "views/framework/ZqCNumericEdit.h"

namespace {

// QString::toStdString yields UTF-8, so expectations can be written as plain or UTF-8 literals.
std::string utf8Of(const QLineEdit& edit) {
    return edit.text().toStdString();
}

// The caret at `start` when `length` is 0, else that run selected.
void place(QLineEdit& edit, const char* text, int start, int length) {
    edit.setText(text);
    if (length > 0) {
        edit.setSelection(start, length);
    } else {
        edit.setCursorPosition(start);
    }
}

}  // namespace

TEST(ZqCNumericEdit, TypedDigitsAndMinusGoInOnlyWhereTheyMakeANumber) {
    struct Case {
        const char* why;
        bool allowMinus;
        const char* text;
        int start;
        int length;
        const char* typed;
        const char* expected;
    };
    // A minus goes in only at the very front and only when no other minus stays in the text; a
    // digit goes in only behind any sign. A selection is replaced, so typing over the sign removes
    // it: "-5" with the sign selected and 7 typed gives "75". When the minus is not allowed, a
    // minus already in the text refuses every digit, even one typed over that minus.
    const Case cases[] = {
        {"minus in front of a digit", true, "5", 0, 0, "-", "-5"},
        {"minus after a digit", true, "5", 1, 0, "-", "5"},
        {"minus over the whole text", true, "5", 0, 1, "-", "-"},
        {"minus inside the number", true, "12", 1, 0, "-", "12"},
        {"digit in front of the sign", true, "-5", 0, 0, "7", "-5"},
        {"digit over the sign", true, "-5", 0, 1, "7", "75"},
        {"digit after the sign", true, "-", 1, 0, "5", "-5"},
        {"second minus in front", true, "-5", 0, 0, "-", "-5"},
        {"second minus while a later one stays", true, "5-5", 0, 1, "-", "5-5"},
        {"minus over the sign", true, "-5", 0, 1, "-", "-5"},
        {"digit while a sign stands inside", true, "5-", 2, 0, "3", "5-"},
        {"digits one after another", true, "", 0, 0, "-120", "-120"},
        {"anything but digits and minus", true, "", 0, 0, "1a2.3 4+", "1234"},
        {"minus not allowed", false, "", 0, 0, "-12-", "12"},
        {"pasted minus blocks digits at the end", false, "5-", 2, 0, "3", "5-"},
        {"pasted minus blocks digits in front", false, "-5", 0, 1, "3", "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ZqCNumericEdit edit;
        // A limit of 0 sets only the sign choice; the limit the edit starts with leaves room for
        // every case here.
        edit.SetLimit(0, c.allowMinus);
        place(edit, c.text, c.start, c.length);
        // keyClicks sends one key event per character, so each character of a string like "1a2.3
        // 4+" is judged on its own against the text so far.
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(utf8Of(edit), c.expected);
    }
}

TEST(ZqCNumericEdit, ASignThatIsNotAllowedBlocksDigitsUntilRemoved) {
    ZqCNumericEdit edit;
    edit.SetLimit(10, false);
    // setText bypasses the filter and leaves the caret at the end, behind the sign that is not
    // allowed.
    edit.setText("5-");
    QTest::keyClick(&edit, Qt::Key_3);
    EXPECT_EQ(utf8Of(edit), "5-");
    // Backspace deletes the '-', after which the 3 is accepted.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(utf8Of(edit), "53");
}

TEST(ZqCNumericEdit, KeysThatTypeNothingReachTheControl) {
    ZqCNumericEdit edit;
    edit.setText("1234");
    // The caret starts at the end of "1234"; two Lefts put it between 2 and 3. Delete then removes
    // the 3, Backspace removes the 2, and Home lets the minus in at the front.
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(utf8Of(edit), "124");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(utf8Of(edit), "14");
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "-");
    EXPECT_EQ(utf8Of(edit), "-14");
}

TEST(ZqCNumericEdit, TheLimitCountsTypedAndPastedCharactersButNeverCutsTheText) {
    ZqCNumericEdit edit;
    edit.SetLimit(3, true);
    // Only the first three typed characters fit under limit 3.
    QTest::keyClicks(&edit, "12345");
    EXPECT_EQ(utf8Of(edit), "123");

    // A limit of 0 keeps the one there and still takes the choice about the sign.
    edit.SetLimit(0, false);
    // The limit stays 3 and the minus is now refused, so the '-' is dropped and the next three
    // digits fill the text.
    edit.clear();
    QTest::keyClicks(&edit, "-98765");
    EXPECT_EQ(utf8Of(edit), "987");

    edit.setText("1");
    QApplication::clipboard()->setText("4567");
    // One character is already there, so only two of the four pasted ones fit.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(utf8Of(edit), "145");

    // Text set by the program is not cut to the limit, but typing past it is refused while
    // Backspace still works.
    edit.setText("123456");
    EXPECT_EQ(utf8Of(edit), "123456");
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(utf8Of(edit), "123456");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(utf8Of(edit), "12345");
}

TEST(ZqCNumericEdit, CtrlShortcutsSelectCopyPasteCutAndUndo) {
    ZqCNumericEdit edit;
    edit.setText("-42");
    edit.setCursorPosition(1);
    // Ctrl+A selects the whole text wherever the caret is.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "-42");
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "-42");

    // Cut moves the selected text to the clipboard and empties the edit; undo brings it back.
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(utf8Of(edit), "");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(utf8Of(edit), "-42");

    // Pasted text is not filtered.
    QApplication::clipboard()->setText("1.5x-");
    // Position 3 is the end of "-42"; the paste is appended as is, with its '.', 'x' and trailing
    // '-'.
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(utf8Of(edit), "-421.5x-");

    // While read-only, cut and paste leave the text as it was.
    edit.setReadOnly(true);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(utf8Of(edit), "-421.5x-");
}

TEST(ZqCNumericEdit, TheContextMenusPasteKeepsTheLimit) {
    ZqCNumericEdit edit;
    edit.SetLimit(2, true);
    // Shown so the edit has a screen position for the menu.
    edit.show();
    QApplication::clipboard()->setText("a987");
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
    // The menu opens as a popup without blocking, so the test waits until it becomes the active
    // popup widget.
    QApplication::sendEvent(&edit, &request);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    // The paste action is picked by the shortcut text at the end of its label, which does not
    // depend on the label's language.
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(pasteKey)) paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    // The menu's paste is unfiltered, like Ctrl+V, yet cut to limit 2, so "a987" becomes "a9".
    EXPECT_EQ(utf8Of(edit), "a9");
}

// A paste is not filtered: it goes in whole at the selection, for the page's check to judge, or, when
// it holds what the program cannot keep, not at all, with the refusal notice. It never becomes another
// number by losing characters.
TEST(ZqCNumericEdit, APasteGoesInWholeOrIsRefusedWhole) {
    int refusals = 0;
    // The notice hook is set on the class and counts each refusal; it refers to this test's local
    // counter, so it is cleared at the end.
    platform::NumberLineEdit::setRefusalNotice([&](QWidget*) { ++refusals; });
    struct Case {
        const char* pasted;
        const char* expected;
        bool refused;
    };
    // Each paste goes in at the caret between 1 and 2, so "-500" gives "1-5002" even though a
    // minus is not allowed. Full-width digits and blanks go in as they are. The two byte-escaped
    // pastes are refused whole and count one notice each. "9\r\n" goes in without its line end and
    // counts no refusal.
    const Case cases[] = {
        {"-500", "1-5002", false},
        {"1e5", "11e52", false},
        {"１２３４５", "1１２３４５2", false},
        {"－５００", "1－５００2", false},
        {" 12 34", "1 12 342", false},
        {"12\xF0\x9F\x98\x80"
         "3",
         "12", true},
        {"\xE2\x80\x8B"
         "5",
         "12", true},  // a zero-width space
        {"9\r\n", "192", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        ZqCNumericEdit edit;
        // Limit 13 leaves room for the longest paste, so no case is cut by length.
        edit.SetLimit(13, false);
        place(edit, "12", 1, 0);
        refusals = 0;
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(utf8Of(edit), c.expected);
        EXPECT_EQ(refusals, c.refused ? 1 : 0);
        // Typing keeps its filter whatever was pasted.
        edit.setText("");
        QTest::keyClicks(&edit, "1a-");
        // The letter and a minus behind a digit are still refused after any paste.
        EXPECT_EQ(utf8Of(edit), "1");
    }
    platform::NumberLineEdit::setRefusalNotice(nullptr);
}

// An input method's result is typed text: full-width digits and kana are not digits.
TEST(ZqCNumericEdit, CommittedInputIsFilteredLikeTyping) {
    ZqCNumericEdit edit;
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("１2あ-3"));
    // The whole commit arrives as one event. The full-width one and the kana are dropped, and the
    // minus, coming behind the 2, is refused.
    QApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(utf8Of(edit), "23");
}

TEST(TextUtilities, TrimStringRemovesTheSystemsWhiteSpace) {
    struct Case {
        const char* why;
        std::string text;
        std::string expected;
    };
    // Only the ends are trimmed, and full-width blanks count as white space there. The embedded
    // NUL ends the text, so " 34" after it is dropped.
    const Case cases[] = {
        {"blanks and tabs", " \t12 \t", "12"},
        {"line ends, vertical tab and form feed", "\r\n12\v\f", "12"},
        {"inner white space stays", " 1 2 ", "1 2"},
        {"full-width blanks", "　１２　　"_mb, "１２"_mb},
        {"only full-width blanks", "　　　"_mb, ""},
        {"empty", "", ""},
        {"stops at a NUL", std::string(" 12\0 34", 7), "12"},
        // ＝ is 0x81 0x81: its trail byte and the '@' after it are no full-width blank (0x81 0x40).
        {"character boundaries", "＝@"_mb, "＝@"_mb},
        {"a character ending in 0x40 (院)", "　院　"_mb, "院"_mb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TrimString(c.text), c.expected);
    }
}

TEST(TextUtilities, GetTrimmedTextTrimsTheEditsText) {
    struct Case {
        const char* text;
        std::string expected;
    };
    // GetTrimmedText converts the edit's text to the multibyte encoding and trims it, overwriting
    // out even when the result is empty. Inner blanks, as in 令和 元年, stay.
    const Case cases[] = {
        {"　　　", ""}, {"　 ５００ \t", "５００"_mb}, {"", ""}, {"令和 元年", "令和 元年"_mb}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ZqCNumericEdit edit;
        edit.setText(QString::fromUtf8(c.text));
        std::string out = "stale";
        GetTrimmedText(&edit, out);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(TextUtilities, NormalizeNumberGivesTheCanonicalInteger) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // A single optional sign followed by digits loses its leading zeros and any plus, and a
    // negative zero becomes "0": for example, "-0012" gives "-12" and "-000" gives "0". Anything
    // else comes back unchanged: empty text, a lone sign, two signs, inner or trailing signs,
    // blanks, letters or a decimal point.
    const Case cases[] = {
        {"-0012", "-12"}, {"+0012", "12"}, {"000", "0"},   {"-000", "0"},  {"007", "7"}, {"-0", "0"},
        {"+7", "7"},      {"12", "12"},    {"-5", "-5"},   {"0", "0"},     {"", ""},     {"12a", "12a"},
        {"1-2", "1-2"},   {"--5", "--5"},  {"+-5", "+-5"}, {"-+5", "-+5"}, {"-", "-"},   {"+", "+"},
        {" 12", " 12"},   {"5-", "5-"},    {"1.0", "1.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeNumber(c.text), c.expected) << '"' << c.text << '"';
}
