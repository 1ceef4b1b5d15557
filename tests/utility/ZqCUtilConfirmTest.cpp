/*
 * Tests ZqCUtil's confirmation box and input-mode helpers against scripted platform dialogs and
 * real Qt widgets. ShowConfirmMessage looks up a message, fills its placeholders and shows it
 * through MessageBoxScript, which records each box and returns the queued answer. SetImeMode sets
 * an input scope and a Latin preference on whichever control has focus. TearDown stops the script
 * and clears the main window, so one test's choice of owner does not carry into the next.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/Cp932.h"
#include "platform/InputModes.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCUtil.h"

using platform::MessageBoxScript;

namespace {

// Every box carries this fixed title, whatever the message number.
const std::string kTitle = "Sorvanta - 確認メッセージ表示：SD00C040"_mb;

class ZqCUtilConfirmTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetErrorTraceState(); }
    void TearDown() override {
        MessageBoxScript::stop();
        platform::Windows::setMainWindow(nullptr);
    }
};

}  // namespace

TEST_F(ZqCUtilConfirmTest, ShowsTheMessageWithTheCallersStyleAndReturnsTheAnswer) {
    struct Case {
        int msgNo;
        unsigned style;
        std::vector<std::string> params;
        int answer;
        std::string text;
    };
    // The caller's style is shown as given, even where it differs from the catalogue's. Message 42
    // has style 0x20 in the catalogue but is shown here with 0x44.
    const Case cases[] = {
        {42, 0x44, {}, platform::IDYES, "編集中のデータは破棄されます。よろしいですか？"_mb},
        {45, 0x24, {}, platform::IDNO, "処理を中止してよろしいですか。"_mb},
        {44,
         0x24,
         {"寄附金受領証明書"_mb},
         platform::IDYES,
         "寄附金受領証明書は破棄されます。よろしいですか？"_mb},
        {16, 0x10, {}, platform::IDOK, "指定されたファイル名又はパス名が長すぎます。"_mb},
        // A placeholder without a value stays as typed.
        {53, 0x44, {}, platform::IDNO, "表示している%1件目を削除します。よろしいですか？"_mb},
        // A number outside the catalogue still shows the box, empty.
        {99999, 0x44, {}, platform::IDYES, ""},
    };
    QWidget owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msgNo);
        MessageBoxScript::start({c.answer});
        EXPECT_EQ(ZqCUtil::ShowConfirmMessage(&owner, c.msgNo, c.style, c.params), c.answer);
        auto shown = MessageBoxScript::shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].title, kTitle);
        EXPECT_EQ(shown[0].style, c.style);
        EXPECT_EQ(shown[0].owner, &owner);
    }
}

TEST_F(ZqCUtilConfirmTest, WithoutOwnerTheMainWindowOwnsTheBoxElseTheActiveWindow) {
    QWidget active;
    active.show();
    active.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&active));

    MessageBoxScript::start();
    // No main window is set yet, so the active window owns this box. Once setMainWindow is called,
    // the main window owns the next box even though another window is active.
    ZqCUtil::ShowConfirmMessage(nullptr, 50, 0x24, {});
    QWidget mainWindow;
    platform::Windows::setMainWindow(&mainWindow);
    ZqCUtil::ShowConfirmMessage(nullptr, 42, 0x44, {});

    auto shown = MessageBoxScript::shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].owner, &active);
    EXPECT_EQ(shown[1].owner, &mainWindow);
}

TEST_F(ZqCUtilConfirmTest, InputModeIsRecordedOnTheFocusedControl) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* name = new QLineEdit;
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    layout->addWidget(name);
    layout->addWidget(password);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case {
        int mode;
        int scope;
        bool latin;
    };
    // Modes 0 to 4 map to the scopes listed, and only mode 0 prefers Latin input. Mode 0 comes
    // again last to check that the Latin hint returns after the other modes clear it.
    const Case cases[] = {
        {0, 30, true}, {1, 44, false}, {2, 46, false}, {3, 41, false}, {4, 45, false}, {0, 30, true},
    };
    for (QLineEdit* field : {name, password}) {
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
        // The field's hidden-text hint is kept, to show that SetImeMode changes only the scope and
        // the Latin hint.
        Qt::InputMethodHints own = field->inputMethodHints() & Qt::ImhHiddenText;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            ZqCUtil::SetImeMode(c.mode);
            EXPECT_EQ(platform::InputModes::inputScope(field), c.scope);
            EXPECT_EQ(field->inputMethodHints().testFlag(Qt::ImhPreferLatin), c.latin);
            // The control's own hints (a password field's) stay.
            EXPECT_EQ(field->inputMethodHints() & Qt::ImhHiddenText, own);
        }
    }
    EXPECT_TRUE(password->inputMethodHints().testFlag(Qt::ImhHiddenText));

    // A mode outside the table changes nothing; only the focused control is touched.
    ZqCUtil::SetImeMode(5);
    ZqCUtil::SetImeMode(-1);
    EXPECT_EQ(platform::InputModes::inputScope(password), 30);
    name->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }));
    ZqCUtil::SetImeMode(1);
    EXPECT_EQ(platform::InputModes::inputScope(name), 44);
    // Setting mode 1 on name after the focus moves leaves password's earlier scope untouched.
    EXPECT_EQ(platform::InputModes::inputScope(password), 30);
    EXPECT_EQ(PeekErrorTrace(), "");
}

TEST_F(ZqCUtilConfirmTest, InputModeWithoutAFocusedControlDoesNothing) {
    QLineEdit unfocused;
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    ZqCUtil::SetImeMode(1);
    // A field that never had focus never receives a scope, and no trace is written.
    EXPECT_FALSE(platform::InputModes::inputScope(&unfocused));
    EXPECT_EQ(PeekErrorTrace(), "");
}
