/*
 * Drives a form's fields through pastes, typed keys and the page's own check, then reads the
 * scripted message boxes to judge what each field did. Each check restarts the message-box script
 * before it begins. After each step it collects what was shown and restarts the script again, so
 * each assertion sees only that step's boxes. Forms hold CP932 text while expectations are written
 * in UTF-8, so values pass through the Cp932 conversions in both directions.
 */
#include "views/shell/PastedNumbers.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/Cp932.h"
#include "platform/Form.h"
#include "platform/FormTesting.h"
#include "platform/MessageBox.h"
#include "platform/NumberLineEdit.h"
#include "platform/TextInputRules.h"
#include "utility/ZqCMsgDic.h"

namespace pasted_numbers {
namespace {

// Returns the boxes shown since the last start, in UTF-8, and restarts the script. A second call
// with no new boxes in between returns an empty list.
std::vector<std::string> boxTexts() {
    std::vector<std::string> texts;
    for (const platform::MessageBoxRecord& box : platform::MessageBoxScript::shown())
        texts.push_back(platform::Cp932::toUtf8(box.text));
    platform::MessageBoxScript::start();
    return texts;
}

// The dictionary text of message `msgNo`, converted to UTF-8. Here it is used for message 92, the
// refusal that a paste itself shows.
std::string messageText(int msgNo) {
    std::string text;
    ZqCMsgDic::GetMsgString(msgNo, text);
    return platform::Cp932::toUtf8(text);
}

}  // namespace

void PasteOver(platform::Form& form, int id, const std::string& utf8) {
    form.setFocusTo(id);
    // Only line edits get their text selected first; any other control receives the paste without
    // a selection.
    if (auto* edit = form.controlAs<QLineEdit>(id)) edit->selectAll();
    platform::FormTesting::paste(form, id, utf8);
}

void ExpectEveryNonNumberRefused(const Field& f) {
    platform::Form& form = *f.form;
    // `valid` must convert to CP932, since the form holds and compares CP932 text.
    const std::string valid = platform::Cp932::fromUtf8(f.valid).value();
    form.setText(f.id, valid);
    // Discards any boxes left from earlier steps so that the first case sees only its own.
    boxTexts();
    for (const Case& c : f.cases) {
        SCOPED_TRACE(c.pasted);
        PasteOver(form, f.id, c.pasted);
        // Whole, or as much as the field's limit takes, as with any paste.
        const QString landed = platform::TextInputRules::admit(QString::fromUtf8(c.pasted),
                                                               form.limit(f.id) > 0 ? form.limit(f.id) : -1,
                                                               platform::TextInputRules::Field::SingleLine);
        EXPECT_EQ(form.text(f.id), platform::Cp932::fromQString(landed).value());
        f.check();
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(form.hasErrorMark(f.id));
    }
    // Text the program cannot hold never gets in, not even in part.
    for (const char* pasted : {"12\xF0\x9F\x98\x80"
                               "3",
                               "1\xE2\x80\x8B"
                               "2",
                               "12\n34"}) {
        SCOPED_TRACE(pasted);
        form.setText(f.id, valid);
        PasteOver(form, f.id, pasted);
        EXPECT_EQ(boxTexts(), std::vector<std::string>{messageText(92)});
        EXPECT_EQ(form.text(f.id), valid);
    }
    // Last, an empty field takes the valid text by paste, in CP932, and the check then shows no
    // box.
    form.setText(f.id, "");
    PasteOver(form, f.id, f.valid);
    EXPECT_EQ(form.text(f.id), valid);
    f.check();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
}

void ExpectMinusZeroRefused(platform::Form& form, int id, const std::vector<std::function<void()>>& checks,
                            const std::string& message) {
    platform::MessageBoxScript::start();
    form.setText(id, "");
    // Committed text and typed keys both lose the minus sign and leave "0"; only a paste gets "-0"
    // in whole.
    platform::FormTesting::commitText(form, id, "-0");
    EXPECT_EQ(form.text(id), "0");
    form.setText(id, "");
    form.setFocusTo(id);
    QTest::keyClicks(form.control(id), "-0");
    EXPECT_EQ(form.text(id), "0");
    for (const auto& check : checks) {
        PasteOver(form, id, "-0");
        EXPECT_EQ(form.text(id), "-0");
        // Focus is cleared before each check, so the wait below sees the check itself put the
        // focus back on the field.
        form.control(id)->clearFocus();
        check();
        const std::vector<platform::MessageBoxRecord> boxes = platform::MessageBoxScript::shown();
        platform::MessageBoxScript::start();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(platform::Cp932::toUtf8(boxes[0].text), message);
        // The box must be the field's own, not the one titled エラー詳細表示.
        EXPECT_NE(platform::Cp932::toUtf8(boxes[0].title), "エラー詳細表示");
        EXPECT_TRUE(form.hasErrorMark(id));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.focusedId() == id; }, 2000));
        EXPECT_EQ(form.text(id), "-0");
    }
}

std::vector<int> EditsOf(const std::vector<ScreenItemDef>& items) {
    std::vector<int> ids;
    for (const ScreenItemDef& row : items)
        if (row.kind == ITEMKIND_EDIT && !row.controls.empty()) ids.push_back(row.controls.front());
    return ids;
}

void ExpectEveryNumberFieldRefusesALetter(platform::Form& form, const std::vector<int>& ids,
                                          const std::function<void()>& check, int& tried) {
    platform::MessageBoxScript::start();
    for (int id : ids) {
        // Controls that are not number edits, or are disabled or hidden, are skipped and not
        // counted in `tried`.
        if (!qobject_cast<platform::NumberLineEdit*>(form.control(id)) || !form.isEnabled(id) ||
            !form.isShown(id))
            continue;
        SCOPED_TRACE(id);
        ++tried;
        const std::string before = form.text(id);
        PasteOver(form, id, "a");
        EXPECT_EQ(form.text(id), "a");
        check();
        const std::vector<platform::MessageBoxRecord> boxes = platform::MessageBoxScript::shown();
        platform::MessageBoxScript::start();
        // The mark is read and the text restored before the ASSERT. Even when a failure ends the
        // loop early, the field is left with its earlier text.
        const bool marked = form.hasErrorMark(id);
        form.setText(id, before);
        ASSERT_EQ(boxes.size(), 1u) << "a letter got past the check";
        const std::string text = platform::Cp932::toUtf8(boxes[0].text);
        EXPECT_NE(platform::Cp932::toUtf8(boxes[0].title), "エラー詳細表示") << text;
        EXPECT_TRUE(marked) << text;
    }
}

}  // namespace pasted_numbers
