// Forms built from a control table and driven by control id as a user would: typed, committed and
// pasted text keeps the CP932 byte limit and the character rules, radio groups may have none
// checked, Tab walks the table, and handlers run for the user's actions only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/Cp932.h"
#include "platform/Form.h"
#include "platform/FormTesting.h"
#include "platform/NumberLineEdit.h"

namespace {

using platform::ControlKind;
using platform::FormTesting;

// Control ids of the sample form, numbered one after another from 1001 so that geometries can step
// from kName to kMarker and find a control for every id on the way; rows that nobody addresses,
// such as labels and the group box, use 0 instead.
enum Id {
    kName = 1001,
    kCode,
    kPass,
    kNote,
    kNoteReturn,
    kReadOnly,
    kDisabled,
    kHidden,
    kNoStop,
    kKindA,
    kKindB,
    kKindC,
    kChecked,
    kPrefecture,
    kSave,
    kTabs,
    kReport,
    kProgress,
    kMarker,
};

// Each row gives an id, a kind, a caption, a CP932 byte limit and flags; the tests below rely on
// the limits 10, 6, 8 and 20 and on the row order, which is also the Tab order.
std::vector<platform::ControlRow> sampleTable() {
    using namespace platform;
    // GroupStart on kKindA opens the radio group that radioGroup reports as the three radios;
    // kKindC's caption carries a line break of its own.
    return {
        {0, ControlKind::Label, "氏名（カナ）"},
        {kName, ControlKind::Edit, "", 10, SameLine},
        {0, ControlKind::Label, "番号", 0, 0},
        {kCode, ControlKind::DigitsEdit, "", 6, SameLine},
        {0, ControlKind::Label, "パスワード"},
        {kPass, ControlKind::PasswordEdit, "", 8, SameLine},
        {kNote, ControlKind::MultiLineEdit, "", 20},
        {kNoteReturn, ControlKind::MultiLineEdit, "", 20, WantReturn},
        {kReadOnly, ControlKind::Edit, "", 10, ReadOnly},
        {kDisabled, ControlKind::Edit, "", 10, Disabled | SameLine},
        {kHidden, ControlKind::Edit, "", 10, Hidden | SameLine},
        {kNoStop, ControlKind::Edit, "", 10, NoTabStop | SameLine},
        {0, ControlKind::GroupBox, "区分"},
        {kKindA, ControlKind::Radio, "個人", 0, GroupStart},
        {kKindB, ControlKind::Radio, "法人", 0, SameLine},
        {kKindC, ControlKind::Radio, "その他の団体\n（任意）", 0, SameLine},
        {kChecked, ControlKind::CheckBox, "確認済み"},
        {kPrefecture, ControlKind::DropDownList, "", 0, SameLine},
        {kSave, ControlKind::Button, "保存して次へ"},
        {kTabs, ControlKind::TabBar},
        {kReport, ControlKind::ReportList},
        {kProgress, ControlKind::ProgressBar},
        {kMarker, ControlKind::BottomMarker},
    };
}

// build must run first because setColumns, addTab and insertItem reach their controls by id; the
// column widths 60 and 180 and the three prefectures are what the report and list tests expect.
class SampleForm : public platform::Form {
  public:
    SampleForm() {
        build(sampleTable());
        setColumns(kReport, {{"番号", 60}, {"提出先の名称", 180}});
        addTab(kTabs, "基本情報");
        addTab(kTabs, "明細");
        // Index -1 appends, so the list keeps this order and "北海道" ends up as the shown text;
        // value() would throw std::bad_optional_access if a name had no CP932 form.
        for (const char* name : {"北海道", "青森県", "岩手県"})
            insertItem(kPrefecture, -1, platform::Cp932::fromUtf8(name).value());
    }
};

// Shows the form as the active window, so that the focus moves as it does for a user.
void showActive(QWidget& widget) {
    widget.show();
    widget.activateWindow();
    // A failed ASSERT in a helper only returns from the helper, so the calling test goes on; later
    // focus checks then fail on their own.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
}

// Each test gets a new SampleForm; tests declared with TEST build their own Form and do not get
// this TearDown.
class FormTest : public testing::Test {
  protected:
    // The handler guard is global and, in the throwing-handler test, refers to a vector local to
    // that test, so it is cleared before the next test can reach it.
    void TearDown() override { platform::setHandlerGuard(nullptr); }
    SampleForm form;
};

// For an edit, a password edit, a button caption and a multi-line edit, the same CP932 text
// written with setText comes back from text, CR LF included.
TEST_F(FormTest, TextGoesInAndOutAsCp932) {
    struct Case {
        int id;
        const char* utf8;
    } cases[] = {{kName, "ｶﾅ漢字"}, {kPass, "secret"}, {kSave, "保存"}, {kNote, "一行目\r\n二行目"}};
    for (const Case& c : cases) {
        form.setText(c.id, mb(c.utf8));
        EXPECT_EQ(form.text(c.id), mb(c.utf8)) << c.utf8;
    }
    // The widget itself holds only "\n", so the CR LF seen through text is added when reading and
    // removed when writing.
    EXPECT_EQ(form.controlAs<QPlainTextEdit>(kNote)->toPlainText(), QString::fromUtf8("一行目\n二行目"))
        << "Qt holds a plain line break inside";
    form.setCaption(kKindA, "個人（本人）");
    EXPECT_EQ(form.text(kKindA), mb("個人（本人）"));
    EXPECT_EQ(form.text(kPrefecture), mb("北海道"));
    // An unknown id is neither an error nor a crash: text gives an empty string and has gives
    // false.
    EXPECT_EQ(form.text(4711), "") << "an id the form does not hold";
    EXPECT_FALSE(form.has(4711));
    // idOf maps a widget back to the id that control used to find it.
    EXPECT_EQ(form.idOf(form.control(kSave)), kSave);
}

// kName allows 10 bytes, and each route of input (keys, input-method commit, paste) is cut at a
// character boundary within that limit.
TEST_F(FormTest, TypedCommittedAndPastedTextKeepsTheByteLimitCutAtAWholeCharacter) {
    QTest::keyClicks(form.control(kName), "abcdefghijkl");
    // Twelve ASCII keys are one byte each, so only the first ten land.
    EXPECT_EQ(form.text(kName), "abcdefghij");

    form.setText(kName, "abcdefghi");
    // Nine bytes plus a two-byte character would make eleven, so the character is refused whole.
    FormTesting::commitText(form, kName, "あ");
    EXPECT_EQ(form.text(kName), "abcdefghi") << "a double-byte character is never cut in half";

    form.setText(kName, "");
    FormTesting::commitText(form, kName, "あいうえおか");
    // Six kana at two bytes each make twelve; five of them fill the ten bytes exactly.
    EXPECT_EQ(form.text(kName), mb("あいうえお"));

    form.setText(kName, "");
    FormTesting::paste(form, kName, "12345678あい");
    // The eight digits take eight bytes, "あ" brings the count to ten, and "い" would make twelve.
    EXPECT_EQ(form.text(kName), mb("12345678あ"));

    // Replacing a selection frees its bytes first.
    form.setText(kName, mb("あいうえお"));
    // Selecting the first kana frees its two bytes, leaving eight in use; "xy" then adds two and
    // reaches exactly ten.
    form.controlAs<QLineEdit>(kName)->setSelection(0, 1);
    FormTesting::commitText(form, kName, "xy");
    EXPECT_EQ(form.text(kName), mb("xyいうえお"));
}

// The byte limit binds only what the user adds: the program may set a longer text, and a limit
// lowered below the current length does not shorten it.
TEST_F(FormTest, TextSetByTheProgramIsNeverCutAndALowerLimitKeepsIt) {
    const std::string long_ = mb("これは十バイトを超える文章");
    // The thirteen kana and kanji make 26 bytes, well over the 10-byte limit, and all of them are
    // kept.
    form.setText(kName, long_);
    EXPECT_EQ(form.text(kName), long_);
    QTest::keyClicks(form.control(kName), "z");
    EXPECT_EQ(form.text(kName), long_) << "no room left for typing";
    QTest::keyClick(form.control(kName), Qt::Key_Backspace);
    // Backspace still removes the last character, which leaves 24 bytes, still over the limit.
    EXPECT_EQ(form.text(kName), mb("これは十バイトを超える文"));

    form.setText(kName, "abcdef");
    form.setLimit(kName, 3);
    EXPECT_EQ(form.limit(kName), 3);
    EXPECT_EQ(form.text(kName), "abcdef");
    form.setLimit(kName, 8);
    QTest::keyClicks(form.control(kName), "ghijk");
    // With the limit raised to 8, the six bytes already there leave room for two more, so only
    // "gh" of "ghijk" lands.
    EXPECT_EQ(form.text(kName), "abcdefgh");
}

TEST_F(FormTest, CharactersAreCheckedAsTyped) {
    struct Case {
        int id;
        const char* typed;
        const char* expected;
        const char* why;
    } cases[] = {
        {kName,
         "a\xF0\x9F\x98\x80"
         "b☃c",
         "abc", "characters CP932 lacks are refused, the rest stays"},
        {kName, "〜", "\x81\x60", "the wave dash Linux input methods produce converts"},
        {kName, "a\nb", "ab", "a one-line edit takes no line break"},
    };
    // Each case runs twice, once committed and once pasted, and the field is emptied before each
    // run, so both routes must give the same result.
    for (const Case& c : cases) {
        form.setText(c.id, "");
        FormTesting::commitText(form, c.id, c.typed);
        EXPECT_EQ(form.text(c.id), c.expected) << c.why;
        form.setText(c.id, "");
        FormTesting::paste(form, c.id, c.typed);
        EXPECT_EQ(form.text(c.id), c.expected) << c.why << " (pasted)";
    }
    // The password edit masks its text with Qt's own Password echo mode.
    EXPECT_EQ(form.controlAs<QLineEdit>(kPass)->echoMode(), QLineEdit::Password);
}

// A path or a password is used exactly as given or refused by its screen: its field drops nothing,
// and takes an insertion over its limit not at all rather than cut.
TEST(WholeFields, KeepWhatIsTypedOrPastedWholeAndTellWhetherItCanBeUsed) {
    // The Form is built directly with no fixture, so the ids can start at 1; the path edit allows
    // 12 bytes, and the password row sets no limit.
    enum { kPath = 1, kPassword };
    platform::Form form;
    form.build({{kPath, ControlKind::PathEdit, "", 12}, {kPassword, ControlKind::PasswordEdit}});
    struct Case {
        const char* what;
        std::string given;  // UTF-8
        bool pathHeld;
        bool passwordHeld;
    };
    // A path is held only when every character has a CP932 form and none is a control character; a
    // password refuses only the control characters and keeps everything else.
    const Case cases[] = {
        {"ASCII", "/out/a", true, true},
        {"Japanese", "/出力/あ", true, true},
        {"an emoji", "/x\U0001F600y", false, true},
        {"a character outside the BMP", "/\U00020BB7", false, true},
        {"a zero-width space", "/x\u200By", false, true},
        {"the yen sign", "/\u00A5", false, true},
        {"the wave dash", "/a\u301C", false, true},
        {"NUL", std::string("/x\0y", 4), false, false},
        {"U+0001", "/x\x01y", false, false},
        {"a line break", "/x\ny", false, false},
        {"a C1 control", "/x\u0085y", false, false},
    };
    // Both fields are filled first by commit and then by paste, each time from empty, so the read
    // checks after the inner loops judge the pasted text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool pasted : {false, true}) {
            for (int id : {kPath, kPassword}) {
                form.setText(id, "");
                if (pasted) {
                    FormTesting::paste(form, id, c.given);
                } else {
                    FormTesting::commitText(form, id, c.given);
                }
            }
            // Whatever the field shows is what was given, not a shortened text.
            EXPECT_EQ(form.controlAs<QLineEdit>(kPath)->text(), QString::fromUtf8(c.given)) << pasted;
            EXPECT_EQ(form.controlAs<QLineEdit>(kPassword)->text(), QString::fromUtf8(c.given)) << pasted;
        }
        // pathText gives nullopt for text it cannot keep; when it gives a value, converting that
        // value back yields the original UTF-8.
        const std::optional<std::string> path = form.pathText(kPath);
        EXPECT_EQ(path.has_value(), c.pathHeld);
        if (path) {
            EXPECT_EQ(platform::Cp932::toUtf8(*path), c.given);
        }
        // The output starts as "left over" so the test shows that passwordText overwrites it: with
        // the whole UTF-8 text on success and with an empty string on failure.
        std::string password = "left over";
        EXPECT_EQ(form.passwordText(kPassword, password), c.passwordHeld);
        EXPECT_EQ(password, c.passwordHeld ? c.given : "") << "UTF-8, whole";
    }

    // Over the limit (12 CP932 bytes): nothing lands rather than a cut path.
    form.setText(kPath, "");
    // "/out/abcdefgh" is 13 ASCII bytes, one over the limit, so the paste is refused whole and the
    // field stays empty.
    FormTesting::paste(form, kPath, "/out/abcdefgh");
    EXPECT_EQ(form.text(kPath), "");
    // One slash, two kanji, one slash and three kana make 1 + 4 + 1 + 6 = 12 bytes, so this paste
    // fits exactly and leaves no room for the typed "x".
    FormTesting::paste(form, kPath, "/出力/あいう");
    EXPECT_EQ(form.text(kPath), mb("/出力/あいう"));
    QTest::keyClicks(form.control(kPath), "x");
    EXPECT_EQ(form.text(kPath), mb("/出力/あいう")) << "no room left for typing";
    // An unknown id gives nullopt instead of an empty path.
    EXPECT_FALSE(form.pathText(4711)) << "an id the form does not hold";
}

// A digits field filters what is typed; what is pasted goes in whole, within the byte limit, for the
// field's check to judge, or not at all when it holds what the program cannot keep: a paste is never
// made into another number by dropping characters.
TEST_F(FormTest, ADigitsFieldFiltersTypingAndTakesAPasteWholeOrNotAtAll) {
    // A committed text loses its letters and the full-width digit, so the ASCII digits 1, 2, 3 and
    // 5 remain.
    FormTesting::commitText(form, kCode, "12a3b４5");
    EXPECT_EQ(form.text(kCode), "1235") << "committed";
    form.setText(kCode, "");
    // Typed minus, "e" and space are filtered out one key at a time, which leaves "15".
    QTest::keyClicks(form.control(kCode), "-1e 5");
    EXPECT_EQ(form.text(kCode), "15") << "typed";
    EXPECT_TRUE(form.control(kCode)->inputMethodHints() & Qt::ImhDigitsOnly);

    int refusals = 0;
    // The refusal notice is static on NumberLineEdit and captures this test's locals, so it is
    // reset to nullptr at the end; EXPECT failures do not return early, so that reset is always
    // reached.
    platform::NumberLineEdit::setRefusalNotice([&](QWidget* edit) {
        EXPECT_EQ(edit, form.control(kCode));
        ++refusals;
    });
    // Each paste replaces a selected "7"; a refused paste therefore leaves "7" and calls the
    // notice once, while an accepted paste may be any text within six bytes, for the field's own
    // check to judge.
    struct Case {
        const char* pasted;
        std::string expected;
        bool refused;
    } cases[] = {
        {"-500", "-500", false},
        {"1e5", "1e5", false},
        {"１２３", mb("１２３"), false},
        {"－５００", mb("－５０"), false},  // cut at the six bytes like any paste
        {" 12 34", " 12 34", false},
        {"12\xF0\x9F\x98\x80"
         "3",
         "7", true},
        {"1\t2", "7", true},
        {"12\n34", "7", true},
        {"123456\r\n", "123456", false},  // the line end a copied cell brings is no part of it
    };
    // Resetting the text and the count before each paste keeps the cases from affecting one
    // another.
    for (const Case& c : cases) {
        form.setText(kCode, "7");
        form.controlAs<QLineEdit>(kCode)->selectAll();
        refusals = 0;
        FormTesting::paste(form, kCode, c.pasted);
        EXPECT_EQ(form.text(kCode), c.expected) << c.pasted;
        EXPECT_EQ(refusals, c.refused ? 1 : 0) << c.pasted;
    }
    platform::NumberLineEdit::setRefusalNotice(nullptr);
}

// Read-only and disabled fields both ignore a paste and a commit alike.
TEST_F(FormTest, NothingIsPastedIntoReadOnlyOrDisabledFields) {
    for (int id : {kReadOnly, kDisabled}) {
        FormTesting::paste(form, id, "abc");
        FormTesting::commitText(form, id, "def");
        EXPECT_EQ(form.text(id), "") << id;
    }
    // Once read-only is lifted, the same paste lands, which shows that read-only was the only
    // thing stopping it.
    form.setReadOnly(kReadOnly, false);
    FormTesting::paste(form, kReadOnly, "abc");
    EXPECT_EQ(form.text(kReadOnly), "abc");
}

// Every line break in a multi-line edit counts as two bytes against the limit, whether pasted or
// typed with Return.
TEST_F(FormTest, MultiLineEditsCountALineBreakAsCrLf) {
    // Ten digits plus a two-byte CR LF use twelve of the twenty bytes, so eight digits of the
    // second line fit.
    FormTesting::paste(form, kNote, "1234567890\r\n1234567890");
    EXPECT_EQ(form.text(kNote), "1234567890\r\n12345678");

    form.setText(kNoteReturn, "");
    // Nine kana make 18 bytes and the "x" one more, 19 in all; the Return would need two bytes and
    // is refused.
    FormTesting::commitText(form, kNoteReturn, "あいうえおかきくけx");
    QTest::keyClick(form.control(kNoteReturn), Qt::Key_Return);
    EXPECT_EQ(form.text(kNoteReturn), mb("あいうえおかきくけx")) << "one byte left: no room for CR LF";
    form.setText(kNoteReturn, "ab");
    // The cursor is moved to the end so that the Return goes in after "ab"; the result is "ab", CR
    // LF and "c", five bytes.
    form.controlAs<QPlainTextEdit>(kNoteReturn)->moveCursor(QTextCursor::End);
    QTest::keyClick(form.control(kNoteReturn), Qt::Key_Return);
    QTest::keyClicks(form.control(kNoteReturn), "c");
    EXPECT_EQ(form.text(kNoteReturn), "ab\r\nc");

    form.setText(kNote, "ab");
    // kNote has no WantReturn flag, so its Return key inserts nothing.
    QTest::keyClick(form.control(kNote), Qt::Key_Return);
    EXPECT_EQ(form.text(kNote), "ab") << "Return goes only into an edit that asks for it";
    form.controlAs<QPlainTextEdit>(kNote)->moveCursor(QTextCursor::End);
    // A character with no CP932 form is dropped in a multi-line edit as well, while the "x" after
    // it is kept.
    FormTesting::commitText(form, kNote, "\xF0\x9F\x98\x80x");
    EXPECT_EQ(form.text(kNote), "abx");
}

// radioValue is the index of the checked button in its group, found from any member, or
// NoSelection when none is checked; setChecked on one member clears the others.
TEST_F(FormTest, ARadioGroupMayHaveNoneChecked) {
    EXPECT_EQ(form.radioGroup(kKindA), (std::vector<int>{kKindA, kKindB, kKindC}));
    EXPECT_EQ(form.radioValue(kKindA), platform::NoSelection);
    form.setRadioValue(kKindA, 1);
    EXPECT_EQ(form.radioValue(kKindA), 1);
    EXPECT_TRUE(form.isChecked(kKindB));
    form.setChecked(kKindC, true);
    EXPECT_EQ(form.radioValue(kKindA), 2);
    EXPECT_FALSE(form.isChecked(kKindB));
    form.setRadioValue(kKindA, platform::NoSelection);
    EXPECT_EQ(form.radioValue(kKindA), platform::NoSelection);

    // A user click checks kKindB; a second click on it does not uncheck it, so only another button
    // can move the choice.
    FormTesting::click(form, kKindB);
    FormTesting::click(form, kKindB);
    EXPECT_EQ(form.radioValue(kKindA), 1) << "clicking the checked radio leaves it checked";
    FormTesting::click(form, kKindA);
    EXPECT_EQ(form.radioValue(kKindA), 0);
    EXPECT_FALSE(form.isChecked(kKindB));
}

// Twelve Tab presses from kName visit every stop once and come back to kName.
TEST_F(FormTest, TabWalksTheTableSkippingWhatCannotTakeTheFocus) {
    showActive(form);
    form.setRadioValue(kKindA, 1);
    form.setFocusTo(kName);
    std::vector<int> walked;
    // The walk skips the disabled, hidden and NoTabStop edits, kKindA and kKindC (the group stops
    // only at its checked kKindB), and the progress bar, labels, group box and marker.
    for (int i = 0; i < 12; ++i) {
        FormTesting::key(form, Qt::Key_Tab);
        walked.push_back(form.focusedId());
    }
    EXPECT_EQ(walked, (std::vector<int>{kCode, kPass, kNote, kNoteReturn, kReadOnly, kKindB, kChecked,
                                        kPrefecture, kSave, kTabs, kReport, kName}))
        << "a radio group is one stop: its checked button";

    // Backtab from the first stop wraps round to the last one, kReport.
    FormTesting::key(form, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.focusedId(), kReport);
    form.setFocusTo(kChecked);
    form.setRadioValue(kKindA, platform::NoSelection);
    form.setEnabled(kKindA, false);
    FormTesting::key(form, Qt::Key_Backtab, Qt::ShiftModifier);
    // With nothing checked and kKindA disabled, the group's stop falls to kKindB, the first button
    // that can take the focus.
    EXPECT_EQ(form.focusedId(), kKindB) << "none checked: the first button that can take the focus";

    // Once kDisabled and kHidden are enabled and shown, they become stops in table order right
    // after kReadOnly.
    form.setShown(kHidden, true);
    form.setEnabled(kDisabled, true);
    form.setFocusTo(kReadOnly);
    FormTesting::key(form, Qt::Key_Tab);
    EXPECT_EQ(form.focusedId(), kDisabled);
    FormTesting::key(form, Qt::Key_Tab);
    EXPECT_EQ(form.focusedId(), kHidden);
}

// Arrow keys move both the focus and the check, wrapping at the ends, and each move runs the click
// handler of the newly checked button, as a user click would.
TEST_F(FormTest, ArrowKeysCheckWithinARadioGroupAsTheUserDoes) {
    showActive(form);
    std::vector<int> clicked;
    for (int id : {kKindA, kKindB, kKindC})
        form.onClicked(id, "OnBnClickedKind", [&, id] { clicked.push_back(id); });
    // setRadioValue is a program action, so the kKindB it checks does not appear in clicked.
    form.setRadioValue(kKindA, 1);
    form.setFocusTo(kKindB);
    FormTesting::key(form, Qt::Key_Down);
    EXPECT_EQ(form.focusedId(), kKindC);
    EXPECT_EQ(form.radioValue(kKindA), 2);
    FormTesting::key(form, Qt::Key_Right);
    // Right from kKindC, the last button, wraps to kKindA; Up from kKindA then wraps back to
    // kKindC.
    EXPECT_EQ(form.radioValue(kKindA), 0) << "round the end";
    FormTesting::key(form, Qt::Key_Up);
    EXPECT_EQ(form.radioValue(kKindA), 2);
    EXPECT_EQ(clicked, (std::vector<int>{kKindC, kKindA, kKindC}));
}

// The key hook is asked about Tab, Backtab, Return and Escape before the form acts on them;
// returning true keeps the form from acting.
TEST_F(FormTest, TheKeyHookSeesNavigationKeysFirstAndMayTakeThem) {
    showActive(form);
    struct Seen {
        int key;
        int id;
        // The defaulted operator== (C++20) lets the whole vector be compared at once.
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    form.setKeyHook([&](int key, Qt::KeyboardModifiers, int id) {
        seen.push_back({key, id});
        // Only Tab on kName is taken; every other key the hook sees goes on to the form as usual.
        return key == Qt::Key_Tab && id == kName;
    });
    form.setFocusTo(kName);
    FormTesting::key(form, Qt::Key_Tab);
    EXPECT_EQ(form.focusedId(), kName) << "the hook took Tab";
    FormTesting::key(form, Qt::Key_Return);
    FormTesting::key(form, Qt::Key_Escape);
    FormTesting::key(form, Qt::Key_Backtab, Qt::ShiftModifier);
    // The Backtab the hook saw was recorded with kName, because the hook runs before the focus
    // moves; it then wraps to kReport.
    EXPECT_EQ(form.focusedId(), kReport);
    FormTesting::key(form, Qt::Key_A);
    // Key_A is not a navigation key, so it never reaches the hook.
    EXPECT_EQ(seen, (std::vector<Seen>{{Qt::Key_Tab, kName},
                                       {Qt::Key_Return, kName},
                                       {Qt::Key_Escape, kName},
                                       {Qt::Key_Backtab, kName}}));
}

// Each handler is registered together with a name; only user actions should run them.
TEST_F(FormTest, HandlersRunForTheUsersActionsOnly) {
    std::vector<std::string> ran;
    form.onClicked(kSave, "OnBnClickedSave", [&] { ran.push_back("save"); });
    form.onClicked(kChecked, "OnBnClickedChecked", [&] { ran.push_back("check"); });
    form.onClicked(kKindA, "OnBnClickedKindA", [&] { ran.push_back("radio"); });
    form.onSelChange(kPrefecture, "OnCbnSelchangePrefecture", [&] { ran.push_back("list"); });
    form.onTabChange(kTabs, "OnTcnSelchangeTabs", [&] { ran.push_back("tab"); });
    form.onFocusIn(kName, "OnEnSetfocusName", [&] { ran.push_back("focus"); });
    form.onFocusOut(kName, "OnEnKillfocusName", [&] { ran.push_back("leave"); });

    showActive(form);
    // Every program-side change, from checking, choosing and switching tabs to focusing kName and
    // refilling the list, must leave ran empty.
    form.setChecked(kChecked, true);
    form.setRadioValue(kKindA, 0);
    form.setCurrentIndex(kPrefecture, 2);
    form.setCurrentTab(kTabs, 1);
    form.setFocusTo(kName);
    form.clearList(kPrefecture);
    form.insertItem(kPrefecture, 0, mb("東京都"), 13);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(form.currentTab(kTabs), 1);

    FormTesting::click(form, kSave);
    FormTesting::click(form, kChecked);
    // kKindA is already checked by setRadioValue at this point, yet the user's click still runs
    // its handler.
    FormTesting::click(form, kKindA);
    FormTesting::choose(form, kPrefecture, 0);
    FormTesting::choose(form, kTabs, 0);
    // Taking the focus off kName by program runs neither handler; the following Tab wraps from
    // kReport to kName and runs "focus", and the next Tab leaves kName and runs "leave".
    form.setFocusTo(kReport);             // the program takes the focus from the name: no leave
    FormTesting::key(form, Qt::Key_Tab);  // round to the first stop
    FormTesting::key(form, Qt::Key_Tab);  // and on, out of the name
    EXPECT_EQ(ran, (std::vector<std::string>{"save", "check", "radio", "list", "tab", "focus", "leave"}));
    // kChecked was checked by the program, so the user's click toggled it off.
    EXPECT_FALSE(form.isChecked(kChecked));
    EXPECT_EQ(form.currentTab(kTabs), 0);

    ran.clear();
    form.setEnabled(kSave, false);
    EXPECT_FALSE(form.isEnabled(kSave));
    FormTesting::click(form, kSave);
    EXPECT_TRUE(ran.empty()) << "a disabled button cannot be clicked";
}

// Index -1 appends, 0 prepends, and a positive index inserts before the entry already there,
// returning where the new entry now stands.
TEST_F(FormTest, ListsHoldEntriesWithData) {
    form.clearList(kPrefecture);
    form.insertItem(kPrefecture, -1, mb("大阪府"), 27);
    // After these inserts the list is 東京都 (13), 京都府 (26), 大阪府 (27), which gives the index 2 and
    // the data 27 checked below.
    form.insertItem(kPrefecture, 0, mb("東京都"), 13);
    EXPECT_EQ(form.insertItem(kPrefecture, 1, mb("京都府"), 26), 1);
    EXPECT_EQ(form.itemCount(kPrefecture), 3);
    EXPECT_EQ(form.itemText(kPrefecture, 1), mb("京都府"));
    EXPECT_EQ(form.itemData(kPrefecture, 2), 27);
    form.setItemData(kPrefecture, 2, -5);
    EXPECT_EQ(form.itemData(kPrefecture, 2), -5);
    form.setCurrentIndex(kPrefecture, platform::NoSelection);
    EXPECT_EQ(form.currentIndex(kPrefecture), platform::NoSelection);
    // setText on a drop-down list selects the entry with that text, here index 1, and does not add
    // a new one.
    form.setText(kPrefecture, mb("京都府"));
    EXPECT_EQ(form.currentIndex(kPrefecture), 1);
}

// A handler exception never leaves the dispatch: with no guard it is dropped, and with a guard the
// guard gets the site name and the body to run.
TEST_F(FormTest, AThrowingHandlerReachesTheGuardAndNeverEscapes) {
    form.onClicked(kSave, "ZqCTest::OnBnClickedSave", [] { throw std::runtime_error("boom"); });
    form.onMessageNo(
        0x401, "ZqCTest::OnFocusErrorItem",
        [](platform::WPARAM, platform::LPARAM) -> platform::LRESULT { throw std::runtime_error("boom"); });
    // At this point the TearDown of the previous test has left no guard installed.
    EXPECT_NO_THROW(FormTesting::click(form, kSave)) << "no guard installed: dropped";

    std::vector<std::string> sites;
    platform::setHandlerGuard([&](const platform::HandlerSite& site, const std::function<void()>& body) {
        sites.push_back(site.name);
        try {
            body();
        } catch (const std::exception&) {
            sites.push_back("caught");
        }
    });
    EXPECT_NO_THROW(FormTesting::click(form, kSave));
    // The body the guard runs returns nothing, so once the handler has thrown, sendMessage gives
    // 0.
    EXPECT_EQ(platform::sendMessage(&form, 0x401, 0, 0), 0);
    // The order shows that each site name reaches the guard before the body runs and throws.
    EXPECT_EQ(sites, (std::vector<std::string>{"ZqCTest::OnBnClickedSave", "caught",
                                               "ZqCTest::OnFocusErrorItem", "caught"}));
}

TEST_F(FormTest, MessagesReachTheirHandlers) {
    form.onMessageNo(0x405, "OnExecute", [](platform::WPARAM w, platform::LPARAM l) {
        return static_cast<platform::LRESULT>(w) + l;
    });
    // The handler's result comes back through sendMessage: 2 + 40 = 42.
    EXPECT_EQ(platform::sendMessage(&form, 0x405, 2, 40), 42);
    // A message number with no handler gives 0.
    EXPECT_EQ(platform::sendMessage(&form, 0x406, 2, 40), 0) << "no handler";
}

// isShown reports the program's setting even before the window is shown, when no child widget is
// visible yet; after the form is hidden again, the setting is still there.
TEST_F(FormTest, ShownIsTheProgramsChoiceWhileTheFormIsHidden) {
    ASSERT_FALSE(form.isVisible());
    EXPECT_TRUE(form.isShown(kName));
    EXPECT_FALSE(form.isShown(kHidden));
    form.setShown(kHidden, true);
    form.setShown(kName, false);
    EXPECT_TRUE(form.isShown(kHidden));
    EXPECT_FALSE(form.isShown(kName));
    showActive(form);
    EXPECT_TRUE(form.control(kHidden)->isVisible());
    EXPECT_FALSE(form.control(kName)->isVisible());
    form.hide();
    EXPECT_TRUE(form.isShown(kHidden));
}

// The share of the control's pixels painted in the error colour.
double yellowShare(QWidget* control) {
    // grab paints the widget into an image, and only pixels that are exactly pure yellow are
    // counted, so blended edge pixels add nothing.
    const QImage image = control->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) yellow += image.pixel(x, y) == qRgb(255, 255, 0);
    return double(yellow) / (image.width() * image.height());
}

// A mark must cover more than 30% of the control's pixels both while it has the focus and after
// the focus has moved to kSave.
TEST_F(FormTest, ErrorMarksColourTheControlWhetherOrNotItHasTheFocus) {
    showActive(form);
    for (int id : {kName, kKindB, kChecked, kPrefecture, kNote}) {
        form.setErrorMark(id, true);
        EXPECT_TRUE(form.hasErrorMark(id));
        form.setFocusTo(id);
        EXPECT_GT(yellowShare(form.control(id)), 0.3) << id;
        form.setFocusTo(kSave);
        EXPECT_GT(yellowShare(form.control(id)), 0.3) << id;
    }
    // The unmarked kCode shows no yellow at all, so the other controls' colour comes from their
    // marks.
    EXPECT_EQ(yellowShare(form.control(kCode)), 0.0);
    form.clearErrorMarks();
    EXPECT_FALSE(form.hasErrorMark(kName));
    EXPECT_EQ(yellowShare(form.control(kName)), 0.0);
}

// A read-only field without a border is text on the window: no frame, no Tab stop, yet its text can
// be selected and copied; a read-only field with its border keeps it.
TEST(BorderlessFields, ShowTheirTextOnTheWindowOutOfTheTabOrderAndLetItBeCopied) {
    // Two borderless read-only fields, one single-line and one multi-line, are compared with a
    // framed read-only field; kAfter is an ordinary edit that gives the Tab walk a second stop.
    enum { kLine = 1, kLines, kFramed, kAfter };
    const unsigned text = platform::ReadOnly | platform::NoBorder | platform::NoTabStop;
    platform::Form form;
    form.build({{kLine, ControlKind::Edit, "", 0, text},
                {kLines, ControlKind::MultiLineEdit, "", 0, text},
                {kFramed, ControlKind::Edit, "", 0, platform::ReadOnly},
                {kAfter, ControlKind::Edit}});
    form.setText(kLine, mb("東京都千代田区"));
    form.setText(kLines, mb("所得税法第78条２項\r\n及び法人税法第37条"));
    form.setText(kFramed, mb("枠のある欄"));
    showActive(form);
    EXPECT_FALSE(form.controlAs<QLineEdit>(kLine)->hasFrame());
    EXPECT_EQ(form.controlAs<QPlainTextEdit>(kLines)->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(form.controlAs<QLineEdit>(kFramed)->hasFrame());
    // Beside the text, each borderless field shows the window's colour, the framed one its own.
    const QImage window = form.grab().toImage();
    const QColor background = form.palette().color(QPalette::Window);
    auto insideLeft = [&](int id) {
        const QWidget* control = form.control(id);
        // The sample is taken one pixel in from the left edge and two up from the bottom, where no
        // text is drawn, so it shows the control's background.
        return window.pixelColor(control->mapTo(&form, QPoint(1, control->height() - 2)));
    };
    EXPECT_EQ(insideLeft(kLine), background);
    EXPECT_EQ(insideLeft(kLines), background);
    EXPECT_NE(insideLeft(kFramed), background);

    // The borderless fields carry NoTabStop, so the first stop is kFramed; each entry is recorded
    // before its Tab, and four presses go round kFramed and kAfter twice.
    form.focusFirst();
    std::vector<int> stops;
    for (int i = 0; i < 4; ++i) {
        stops.push_back(form.focusedId());
        FormTesting::key(form, Qt::Key_Tab);
    }
    EXPECT_EQ(stops, (std::vector<int>{kFramed, kAfter, kFramed, kAfter}));

    for (int id : {kLine, kLines}) {
        auto* lines = form.controlAs<QPlainTextEdit>(id);
        // QPlainTextEdit takes mouse input on its viewport; for the single-line field controlAs
        // gives null and the click goes to the control itself.
        QTest::mouseClick(lines ? lines->viewport() : form.control(id), Qt::LeftButton);
        // A mouse click still gives the focus to a field that is out of the Tab order.
        EXPECT_EQ(form.focusedId(), id);
        // Clearing the clipboard first keeps an earlier copy from passing for this one.
        QApplication::clipboard()->clear();
        FormTesting::key(form, Qt::Key_A, Qt::ControlModifier);
        FormTesting::key(form, Qt::Key_C, Qt::ControlModifier);
        // The copied multi-line text has a bare "\n", because Qt's own copy takes the widget text;
        // value_or("") turns a failed conversion into a mismatch.
        EXPECT_EQ(platform::Cp932::fromQString(QApplication::clipboard()->text()).value_or(""),
                  id == kLine ? mb("東京都千代田区") : mb("所得税法第78条２項\n及び法人税法第37条"));
    }
    // A mark still shows on it, and goes again.
    form.setErrorMark(kLine, true);
    EXPECT_GT(yellowShare(form.control(kLine)), 0.3);
    form.setErrorMark(kLine, false);
    EXPECT_EQ(yellowShare(form.control(kLine)), 0.0);
}

// Where every control of the form stands and how large it is.
std::map<int, QRect> geometries(const platform::Form& form) {
    std::map<int, QRect> placed;
    // Positions are taken relative to the form, so moving the field inside the scroll area also
    // counts; every id in the range must exist in the form.
    for (int id = kName; id <= kMarker; ++id)
        placed[id] = QRect(form.control(id)->mapTo(&form, QPoint(0, 0)), form.control(id)->size());
    return placed;
}

// The controls that stand elsewhere or have another size now.
std::vector<int> moved(const platform::Form& form, const std::map<int, QRect>& before) {
    std::vector<int> ids;
    // at() would throw for an id missing from before, but both maps come from geometries over the
    // same range.
    for (const auto& [id, rect] : geometries(form))
        if (before.at(id) != rect) ids.push_back(id);
    return ids;
}

// Setting or clearing a mark on any kind of control must change only colours, never the position
// or size of any control in the form.
TEST_F(FormTest, MarkingAControlOfAnyKindChangesItsColourOnly) {
    form.setText(kName, mb("ﾔﾏﾀﾞ"));
    showActive(form);
    const std::map<int, QRect> unmarked = geometries(form);
    for (int id : {kName, kCode, kPass, kNote, kReadOnly, kKindB, kChecked, kPrefecture}) {
        form.setErrorMark(id, true);
        // processEvents lets any layout change caused by the mark happen before positions are
        // measured.
        QApplication::processEvents();
        EXPECT_GT(yellowShare(form.control(id)), 0.3) << id;
        EXPECT_EQ(moved(form, unmarked), std::vector<int>{}) << "marked " << id;
        form.setErrorMark(id, false);
        QApplication::processEvents();
        EXPECT_EQ(yellowShare(form.control(id)), 0.0) << id;
        EXPECT_EQ(moved(form, unmarked), std::vector<int>{}) << "unmarked " << id;
    }
}

TEST_F(FormTest, AMarkedListOpensWithItsUsualColours) {
    auto* list = form.controlAs<QComboBox>(kPrefecture);
    showActive(form);
    list->showPopup();
    // The popup is captured once before marking, so that the marked list's popup can be compared
    // pixel for pixel.
    const QImage usual = list->view()->grab().toImage();
    list->hidePopup();
    form.setErrorMark(kPrefecture, true);
    list->showPopup();
    // The mark colours only the closed list: its popup looks exactly as it did unmarked and
    // contains no yellow.
    EXPECT_EQ(list->view()->grab().toImage(), usual);
    EXPECT_EQ(yellowShare(list->view()), 0.0);
    list->hidePopup();
}

TEST_F(FormTest, AReportListHasFixedColumnsAndRows) {
    auto* list = form.controlAs<QTreeWidget>(kReport);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->headerItem()->text(1), QString::fromUtf8("提出先の名称"));
    form.addRow(kReport, {"1", mb("税務署")});
    form.addRow(kReport, {"2", mb("市役所")});
    EXPECT_EQ(form.rowCount(kReport), 2);
    EXPECT_EQ(form.cell(kReport, 1, 1), mb("市役所"));
    // A row past the end gives an empty cell instead of failing.
    EXPECT_EQ(form.cell(kReport, 5, 1), "");
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    form.clearRows(kReport);
    EXPECT_EQ(form.rowCount(kReport), 0);
}

TEST_F(FormTest, AReportListFillsItsLineAndACellCutShortShowsWholeInItsTooltip) {
    auto* list = form.controlAs<QTreeWidget>(kReport);
    // Six kanji repeated twelve times make 72 characters, far wider than the 180-pixel column.
    const QString longName = QString::fromUtf8("札幌中税務署").repeated(12);
    form.addRow(kReport, {"1", mb("税務署")});
    form.addRow(kReport, {"2", platform::Cp932::fromQString(longName).value()});
    form.resize(form.sizeHint());
    showActive(form);
    // At its size hint the list is at least as wide as the sum of its column widths, 60 + 180 =
    // 240.
    EXPECT_GE(list->width(), 60 + 180) << "at least as wide as its columns";

    // Wider: the list takes the line, and the last column what the first leaves.
    form.resize(form.sizeHint().width() + 300, form.height());
    QApplication::processEvents();
    // Once the form is wider, the list spans its parent minus 12 pixels on each side.
    EXPECT_EQ(list->width(), list->parentWidget()->width() - 2 * 12);
    EXPECT_EQ(list->columnWidth(0), 60);
    // The first column keeps its 60 pixels, and the last takes what remains of the viewport.
    EXPECT_EQ(list->columnWidth(1), list->viewport()->width() - 60);
    // The long name must really be cut for the tooltip check to mean anything, hence ASSERT.
    ASSERT_LT(list->columnWidth(1), list->fontMetrics().horizontalAdvance(longName));

    auto tooltipOf = [&](int row) {
        // Any tooltip still open is hidden, and the code waits up to two seconds for it to go, so
        // that a tooltip from an earlier row cannot be taken for this one.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        // A ToolTip help event at the centre of the row's second cell asks for the tooltip the way
        // hovering the mouse would.
        QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipOf(1), longName);
    // "税務署" fits in its column, so no tooltip appears.
    EXPECT_EQ(tooltipOf(0), QString());
}

TEST_F(FormTest, AProgressBarShowsAPositionOfAMaximumAndTakesNoFocus) {
    form.setProgress(kProgress, 3, 50);
    EXPECT_EQ(form.progressPosition(kProgress), 3);
    EXPECT_EQ(form.progressMaximum(kProgress), 50);
    // NoFocus is why the progress bar is skipped in the Tab walk.
    EXPECT_EQ(form.controlAs<QProgressBar>(kProgress)->focusPolicy(), Qt::NoFocus);
}

TEST_F(FormTest, TheBottomMarkerTellsWhereTheContentEnds) {
    // contentBottom(kMarker) is at or below the report list's bottom edge and at most
    // contentBottom with id 0; hiding the list moves the marker up.
    const int bottom = form.contentBottom(kMarker);
    const QWidget* report = form.control(kReport);
    EXPECT_GE(bottom, report->mapTo(&form, QPoint(0, report->height())).y());
    EXPECT_LE(bottom, form.contentBottom(0));
    form.setShown(kReport, false);
    EXPECT_LT(form.contentBottom(kMarker), bottom);
}

TEST_F(FormTest, AFormTallerThanItsFrameScrolls) {
    // At 300 by 150 pixels the content does not fit, so the form scrolls, and putting the focus on
    // kReport near the end moves the scroll bar away from 0.
    form.resize(300, 150);
    showActive(form);
    form.setFocusTo(kReport);
    // findChild finds the form's own QScrollArea, which holds the scrolling content.
    auto* area = form.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->value(), 0) << "the focused control is scrolled into view";
    form.scrollToTop();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

// A form longer than its window, ending in its finishing buttons.
class LongForm : public platform::Form {
  public:
    static constexpr int kFirstField = 3000;
    static constexpr int kFields = 40;
    static constexpr int kDone = 3100;
    static constexpr int kClose = 3101;
    LongForm() {
        using namespace platform;
        std::vector<ControlRow> rows;
        for (int i = 0; i < kFields; ++i) {
            rows.push_back({0, ControlKind::Label, "保険料"});
            rows.push_back({kFirstField + i, ControlKind::Edit, "", 10, SameLine});
        }
        rows.push_back({kClose, ControlKind::Button, "閉じる"});
        rows.push_back({kDone, ControlKind::Button, "入力完了", 0, SameLine});
        rows.push_back({kMarker, ControlKind::BottomMarker});
        build(rows);
    }
};


TEST(FormFooterTest, TheFinishingButtonsStayInViewWhileTheFieldsScrollToTheFocus) {
    LongForm form;
    form.resize(400, 300);
    showActive(form);
    auto* area = form.findChild<QScrollArea*>();
    // With forty fields in a 400 by 300 window the scroll range is above 0, and the last field
    // starts out of view.
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(FormTesting::inView(form.control(LongForm::kFirstField + LongForm::kFields - 1)));
    for (int button : {LongForm::kDone, LongForm::kClose}) {
        EXPECT_TRUE(FormTesting::inView(form.control(button))) << button;
        // The finishing buttons are not inside the scroll area, so they stay in view however far
        // it scrolls.
        EXPECT_FALSE(area->isAncestorOf(form.control(button))) << "the buttons never scroll";
    }
    // The focus comes however it comes: Tab, a failed check, the program's move, a screen's own.
    form.focusNext(true);
    EXPECT_EQ(form.focusedId(), LongForm::kDone);
    form.focusNext(true);
    EXPECT_EQ(form.focusedId(), LongForm::kClose);
    form.focusNext(true);
    EXPECT_EQ(form.focusedId(), LongForm::kFirstField + LongForm::kFields - 1);
    EXPECT_TRUE(FormTesting::inView(form.control(LongForm::kFirstField + LongForm::kFields - 1)));
    form.setFocusTo(LongForm::kFirstField);
    EXPECT_TRUE(FormTesting::inView(form.control(LongForm::kFirstField)));
    // Even a focus change made directly on the widget, bypassing the form's methods, brings the
    // field into view without hiding the buttons.
    form.control(LongForm::kFirstField + 30)->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(FormTesting::inView(form.control(LongForm::kFirstField + 30)));
    EXPECT_TRUE(FormTesting::inView(form.control(LongForm::kDone)));
}

TEST(FormFooterTest, AFormWithRoomShowsNoScrollBarAndItsButtonsFollowTheContent) {
    LongForm form;
    form.resize(form.sizeHint());
    showActive(form);
    auto* area = form.findChild<QScrollArea*>();
    // At its size hint everything fits, so neither scroll bar shows.
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    const int buttonsAt = form.control(LongForm::kDone)->mapTo(&form, QPoint(0, 0)).y();
    // Room to spare goes below the buttons.
    form.resize(form.width(), form.height() + 200);
    QApplication::processEvents();
    EXPECT_EQ(form.control(LongForm::kDone)->mapTo(&form, QPoint(0, 0)).y(), buttonsAt);
    // The marker that ends the buttons' lines is where the form ends, with nothing scrolled.
    EXPECT_EQ(form.contentBottom(kMarker), form.sizeHint().height());
    EXPECT_GE(form.contentBottom(kMarker), buttonsAt + form.control(LongForm::kDone)->height());
}

// SampleForm's table ends with a tab bar, a report list, a progress bar and the marker, not with
// its button, so kSave scrolls with everything else.
TEST_F(FormTest, AFormNotEndingInButtonsScrollsAsAWhole) {
    auto* area = form.findChild<QScrollArea*>();
    EXPECT_TRUE(area->isAncestorOf(form.control(kSave)));
    EXPECT_TRUE(area->isAncestorOf(form.control(kProgress)));
}

TEST_F(FormTest, AFormRendersToAPng) {
    form.setText(kName, mb("ﾔﾏﾀﾞ ﾀﾛｳ"));
    form.setText(kNote, mb("備考の一行目\r\n二行目"));
    form.setRadioValue(kKindA, 2);
    for (int id : {kCode, kKindB, kPrefecture}) form.setErrorMark(id, true);
    form.addRow(kReport, {"1", mb("札幌中税務署")});
    // The picture is written to a screens folder beside the test executable's directory.
    const std::filesystem::path file =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "screens" /
        "platform_SampleForm.png";
    ASSERT_TRUE(FormTesting::renderToPng(form, file));
    // More than 1000 bytes and a width no less than the size hint show that the whole form was
    // painted, not an empty image.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    const QImage image(QString::fromStdString(file.string()));
    EXPECT_GE(image.width(), form.sizeHint().width());
}

}  // namespace
