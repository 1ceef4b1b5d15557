// The sign-and-save screen in the running shell: what each visit shows by mode and caller, what
// Save checks and remembers, and the whole road from a CSV file to signed delivery files with a
// certificate file or an IC card.
#include <QTest>
#include <memory>

#include "ConverterTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FileDialogs.h"
#include "platform/FormTesting.h"
#include "platform/PasswordPrompt.h"
#include "support/UnheldPathCharacters.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCMsgDic.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCD010View.h"
#include "views/shell/SignAndSaveTestSupport.h"
#include "views/shell/ZqCDeductionApp.h"

using namespace shell_test;

namespace {

// Back buttons of the screen. Each visit in the kind-text test expects exactly the one named by
// the case's shown value to be visible, or none of them when that value is 0.
constexpr int kBackButtons[] = {1187, 1186, 1185, 1510};
// Two note texts for control 1511, each with one %0 that replaced fills with the mode's noun. The
// case table uses index 1 only for mode 3 and index 0 for every other mode.
const char* const kNotes[] = {
    "保存先フォルダには、XML形式の交付用ファイルのほか、CSV形式の保存結果ファイル（１ファイルのみ）を出力\n"
    "します。保存されたXML形式の交付用ファイルと画面（またはCSVファイル）入力した%0の内容の\n"
    "紐付けは保存結果ファイルをご参照ください。",
    "保存先フォルダには、XML形式の交付用ファイルのほか、CSV形式の保存結果ファイル（１ファイルのみ）を出力\n"
    "します。保存されたXML形式の交付用ファイルと画面入力した%0の内容の紐付けは保存結果\n"
    "ファイルをご参照ください。",
};

// The text must contain %0. Otherwise find returns npos and std::string::replace throws
// std::out_of_range. Only the first %0 is replaced.
std::string replaced(std::string text, const std::string& noun) {
    text.replace(text.find("%0"), 2, noun);
    return text;
}

// The chooser 1025 holds an empty entry followed by kServices in order, and the empty entry is
// selected. The IC card radio (value 0) is chosen, so the service chooser is the only enabled one
// of these fields, and focus is on the radio group.
TEST_F(SignAndSaveScreen, ListsTheServicesInCatalogueOrderAfterAnEmptyEntryAndStartsOnTheIcCard) {
    ZqCD010View& view = open(0, 141);
    std::vector<std::string> items;
    for (int i = 0; i < view.itemCount(1025); ++i) items.push_back(U8(view.itemText(1025, i)));
    std::vector<std::string> expected = {""};
    expected.insert(expected.end(), kServices.begin(), kServices.end());
    EXPECT_EQ(items, expected);
    EXPECT_EQ(view.currentIndex(1025), 0);
    EXPECT_EQ(view.limit(1012), 260);
    EXPECT_EQ(view.limit(1014), 0);
    EXPECT_EQ(view.limit(1015), 260);
    EXPECT_EQ(view.radioValue(1003), 0);
    EXPECT_TRUE(view.isEnabled(1025));
    for (int id : {1012, 1014, 1183}) EXPECT_FALSE(view.isEnabled(id)) << id;
    EXPECT_EQ(view.focusedId(), 1003);
}

// The catalogue index is one past the service's place in kServices, because of the leading empty
// entry. An empty name and a name the catalogue no longer lists both fall back to 0, the empty
// entry.
TEST_F(SignAndSaveScreen, AVisitSelectsTheRememberedServiceWhenTheCatalogueStillHasIt) {
    struct Case {
        const char* remembered;
        int selected;
    };
    for (const Case& c :
         {Case{"テスト認証局", 3}, Case{"アルファ認証局", 2}, Case{"", 0}, Case{"なくなった認証局", 0}}) {
        SCOPED_TRACE(c.remembered);
        ZqCRezodeCtrl::setEntryCSPName(Mb(c.remembered));
        ZqCD010View& view = open(0, 141);
        EXPECT_EQ(view.currentIndex(1025), c.selected);
        // The application is ended and released after each case, so the next open builds a new one
        // that reads the name set for that case.
        m_app->ExitInstance();
        m_app.reset();
    }
}

TEST_F(SignAndSaveScreen, KindTextsAndTheBackButtonFollowTheModeAndTheCaller) {
    struct Case {
        int mode;
        int fromView;
        int shown;  // 0: none
        const char* noun;
        int note;
    };
    // A case gives the mode, the calling view, the back button expected, the noun for the texts
    // and the note index. The same caller can get different buttons depending on the mode. For
    // example, from 154, mode 0 shows 1186 but mode 1 shows 1510, and mode 3 shows none.
    const std::vector<Case> cases = {
        {0, 141, 1187, "電子的控除証明書等", 0},     {0, 154, 1186, "電子的控除証明書等", 0},
        {0, 155, 1185, "電子的控除証明書等", 0},     {0, 136, 0, "電子的控除証明書等", 0},
        {1, 136, 1187, "特定口座年間取引報告書", 0}, {1, 156, 1187, "特定口座年間取引報告書", 0},
        {1, 154, 1510, "特定口座年間取引報告書", 0}, {1, 155, 0, "特定口座年間取引報告書", 0},
        {2, 162, 1187, "年末残高等証明書", 0},       {2, 154, 1186, "年末残高等証明書", 0},
        {3, 155, 1185, "給与所得の源泉徴収票", 1},   {3, 154, 0, "給与所得の源泉徴収票", 1},
        {4, 2439, 1187, "電子的控除証明書等", 0},    {4, 141, 1187, "電子的控除証明書等", 0},
        {5, 3040, 1187, "電子的控除証明書等", 0},    {5, 155, 1185, "電子的控除証明書等", 0},
    };
    // The cases come grouped by mode, so this check renders one image per mode, six in all, each
    // on the first case of that mode.
    int rendered = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " from " + std::to_string(c.fromView));
        ZqCD010View& view = open(c.mode, c.fromView);
        for (int id : kBackButtons) EXPECT_EQ(view.isShown(id), id == c.shown) << id;
        EXPECT_EQ(U8(view.text(1511)), replaced(kNotes[c.note], c.noun));
        EXPECT_EQ(U8(view.text(1186)), std::string(c.noun) + "作成一覧画面へ戻る");
        EXPECT_EQ(U8(view.text(1185)), std::string(c.noun) + "確認一覧画面へ戻る");
        EXPECT_EQ(m_app->GetMainFrame()->windowTitle().toStdString(),
                  "Sorvanta - 電子署名・データ保存：SD00D010");
        if (c.mode != rendered) {
            rendered = c.mode;
            // The whole screen, not the part the frame's height shows without scrolling.
            ZqCD010View whole;
            whole.SetControllers(m_vc, &ctrl());
            whole.OnInitialUpdate();
            whole.SetFromView(c.fromView);
            whole.InitView(-1);
            RenderScreen(whole, "shell_ZqCD010View_mode" + std::to_string(c.mode) + ".png",
                         c.mode == 0 ? "sign-and-save.png" : "");
        }
        m_app->ExitInstance();
        m_app.reset();
    }
}

// Clicking 1004 switches the fields: the service chooser is disabled, and the path, password and
// 1183 are enabled. Clicking 1003 restores the first state, and it does not clear what was
// committed.
TEST_F(SignAndSaveScreen, TheMediumEnablesItsFieldsAndKeepsWhatWasTyped) {
    ZqCD010View& view = open(0, 141);
    platform::FormTesting::click(view, 1004);
    EXPECT_FALSE(view.isEnabled(1025));
    for (int id : {1012, 1014, 1183}) EXPECT_TRUE(view.isEnabled(id)) << id;
    platform::FormTesting::commitText(view, 1012, "/tmp/card.p12");
    platform::FormTesting::commitText(view, 1014, "secret");
    platform::FormTesting::click(view, 1003);
    EXPECT_TRUE(view.isEnabled(1025));
    for (int id : {1012, 1014, 1183}) EXPECT_FALSE(view.isEnabled(id)) << id;
    EXPECT_EQ(view.text(1012), "/tmp/card.p12");
    EXPECT_EQ(view.text(1014), "secret");
}

TEST_F(SignAndSaveScreen, SaveShowsTheFirstProblemAndMarksItsField) {
    struct Case {
        const char* name;
        bool folder;  // the save folder entered
        std::string message;
        int marked;
    };
    // The folder is the only input in the first case, and it is marked even though the service is
    // also missing, which shows the folder check runs before the service check. That case does not
    // compare the message text.
    const std::vector<Case> cases = {
        {"nothing entered", false, "", 1015},
        {"IC card without a service", true, messageUtf8(11, {"認証局サービス名"}), 1025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A name the catalogue lacks leaves the chooser on the empty entry, so neither case has an
        // IC card service.
        ZqCRezodeCtrl::setEntryCSPName(Mb("なくなった認証局"));
        ZqCD010View& view = open(0, 141);
        if (c.folder) platform::FormTesting::commitText(view, 1015, m_out.string());
        // Drains the boxes from the visit, so that the count taken after the click covers only
        // Save.
        takeBoxes();
        const int dialogsBefore = platform::ModalRunnerScript::dialogsRun();
        platform::FormTesting::click(view, 1184);
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(U8(boxes[0].text), c.message);
        }
        EXPECT_EQ(U8(boxes[0].title), "Sorvanta - メッセージ表示：SD00C030");
        EXPECT_EQ(boxes[0].owner, &view);
        EXPECT_EQ(view.focusedId(), c.marked);
        EXPECT_TRUE(view.hasErrorMark(c.marked));
        // The IC card's choice is remembered before any check, an empty one too.
        std::string remembered = "?";
        ZqCRezodeCtrl::getEntryCSPName(remembered);
        EXPECT_EQ(remembered, "");
        EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), dialogsBefore) << "nothing is signed";
        m_app->ExitInstance();
        m_app.reset();
    }
}

TEST_F(SignAndSaveScreen, SaveWithACertificateFileWritesSignedFilesAndTheResultCsv) {
    // Fills the certificate file medium with the right password and the output folder, then saves.
    // No box appears, and the same view stays active with its path and password unchanged.
    ZqCD010View& view = openAfterConversion();
    FillCertificateFile(view, kPassword, m_out);
    Save(view);
    expectSignedLifeFiles(Materials().credential);
    EXPECT_TRUE(takeBoxes().empty());
    // The screen stays as it is, with its inputs.
    EXPECT_EQ(m_vc->GetActiveView(), &view);
    EXPECT_EQ(view.text(1015), m_out.string());
    EXPECT_EQ(view.text(1014), kPassword);
}

TEST_F(SignAndSaveScreen, AWrongPasswordLeavesThePasswordFocusedAndYellow) {
    ZqCD010View& view = openAfterConversion();
    FillCertificateFile(view, "Wrong-Secret-42", m_out);
    // Where every control stands: the mark changes none of it.
    auto placement = [&] {
        std::vector<QRect> placed;
        for (QWidget* w : view.findChildren<QWidget*>())
            if (w->isVisibleTo(&view)) placed.push_back(QRect(w->mapTo(&view, QPoint(0, 0)), w->size()));
        return placed;
    };
    QCoreApplication::processEvents();
    const std::vector<QRect> unmarked = placement();
    takeBoxes();
    // Collects only the log text added from here on, so the checks below see the failed run's
    // trace and nothing older.
    testing_support::LogWatch log;
    Save(view);
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(U8(boxes[0].text), messageUtf8(30));
    // The mark is polled for up to 10 seconds rather than read at once, since it can arrive after
    // the box is taken.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.hasErrorMark(1014); }, 10000));
    EXPECT_EQ(view.focusedId(), 1014);
    QCoreApplication::processEvents();
    EXPECT_TRUE(placement() == unmarked) << "the password field and those below it stay where they were";
    RenderScreen(*view.window(), "ZqCD010View_wrong_password.png");
    EXPECT_EQ(filesWritten(), 0);
    // The run's trace is in the log by now, without the password.
    const std::string logged = log.added();
    EXPECT_NE(logged.find("証明書のパスワードが正しくありません。"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Wrong-Secret-42"), std::string::npos);
    EXPECT_EQ(PeekErrorTrace().find("Wrong-Secret-42"), std::string::npos);
    // A pointer at an item outside the screen's table changes nothing.
    platform::postMessage(&view, WM_FOCUS_ERROR_ITEM, 999, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.hasErrorMark(1014));
}

// A path the program cannot hold exactly as text would name another folder or file: "…/x😀y"
// would be saved into "…/xy", replacing its files, or sign with "…/xy.p12". Typed, pasted or
// chosen in a dialog, such a path is refused on its field, and nothing is signed or written.
TEST_F(SignAndSaveScreen, APathThatCannotBeHeldExactlyIsRefusedOnItsFieldAndNothingIsWritten) {
    // "xy" is what "x?y" becomes if the inserted character is dropped. It holds a kept XML file
    // and xy.p12, so a save or signing through the shortened path would change the file, add a
    // third entry, or start a run.
    const fs::path lookAlike = m_temp.path() / "xy";
    fs::create_directories(lookAlike);
    testing_support::WriteFile(lookAlike / "生命保険料控除証明書_00001.xml", "kept");
    fs::copy_file(Materials().pkcs12, lookAlike / "xy.p12");
    ZqCD010View& view = openAfterConversion();
    struct Field {
        int id;
        fs::path folder;
        const char* extension;
    };
    // Both fields lead into the prepared folder when the character is lost. For example, the
    // folder field's temp/x😀y becomes temp/xy, and the certificate field's xy/x😀y.p12 becomes
    // xy/xy.p12.
    const Field fields[] = {{1015, m_temp.path(), ""}, {1012, lookAlike, ".p12"}};
    const int dialogsBefore = platform::ModalRunnerScript::dialogsRun();
    for (const auto& c : testing_support::UnheldPathCharacters()) {
        for (const Field& field : fields) {
            for (bool pasted : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + " in " + std::to_string(field.id) +
                             (pasted ? " pasted" : " typed"));
                // Refilling valid values and then blanking the field under test leaves that field
                // as the only bad input, so the refusal can only come from it.
                FillCertificateFile(view, kPassword, m_out);
                view.setText(field.id, "");
                const std::string path = field.folder.string() + "/x" + c.inserted + "y" + field.extension;
                if (pasted) {
                    platform::FormTesting::paste(view, field.id, path);
                } else {
                    platform::FormTesting::commitText(view, field.id, path);
                }
                takeBoxes();
                platform::FormTesting::click(view, 1184);
                auto boxes = takeBoxes();
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(U8(boxes[0].text), messageUtf8(14, {"指定されたファイル名又はパス名"}));
                EXPECT_EQ(view.focusedId(), field.id);
                EXPECT_TRUE(view.hasErrorMark(field.id));
                for (int id : {1012, 1014, 1015}) view.setText(id, "");
            }
        }
    }
    // The run counter is unchanged after every character, field and input way, so no signing
    // started.
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), dialogsBefore) << "nothing is signed";

    // The dialogs: the path is refused with the same message, the dialog shows again (and is
    // cancelled here), and the field keeps what it had.
    const fs::path emojiFolder = m_temp.path() / "x\U0001F600y";
    fs::create_directories(emojiFolder);
    for (const Field& field : fields) {
        SCOPED_TRACE(field.id);
        platform::FormTesting::commitText(view, field.id, "/kept");
        platform::FileDialogScript::start({field.id == 1015 ? emojiFolder : emojiFolder / "x.p12"});
        takeBoxes();
        platform::FormTesting::click(view, field.id == 1015 ? 1016 : 1183);
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(U8(boxes[0].text), messageUtf8(14, {"指定されたファイル名又はパス名"}));
        EXPECT_EQ(platform::FileDialogScript::shown().size(), 2u);
        EXPECT_EQ(view.text(field.id), "/kept");
    }

    // Afterwards the kept file is intact, the folder still has exactly its two entries, the emoji
    // folder is empty, and nothing was written.
    EXPECT_EQ(testing_support::ReadFile(lookAlike / "生命保険料控除証明書_00001.xml"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(lookAlike), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::is_empty(emojiFolder));
    EXPECT_EQ(filesWritten(), 0);
}

// The password reaches the certificate library whole, as UTF-8: a certificate file made with a
// password CP932 cannot hold opens with exactly that password, and with nothing cut short or
// longer; a control character, which no password typed into the field can mean, is refused on the
// field before anything runs.
TEST_F(SignAndSaveScreen, ThePasswordIsUsedWholeOrRefusedOnItsField) {
    // A kanji, an emoji, a character outside the Basic Multilingual Plane, a zero-width space and
    // "a". Per the comment above, CP932 keeps only 鍵a of it.
    const std::string password = "鍵\U0001F600\U00020BB7\u200Ba";
    const fs::path p12 =
        signing_test::MakePkcs12(m_temp.path(), "non-ascii", Materials().credential, password);
    enum class Outcome { Signs, WrongPassword, Refused };
    struct Case {
        const char* what;
        std::string typed;
        Outcome outcome;
    };
    // Each appended variant differs from the real password only at the end, so accepting any of
    // them would mean the password was cut short. Control characters are refused on the field with
    // message 14.
    const Case cases[] = {
        {"the whole password", password, Outcome::Signs},
        {"what CP932 keeps of it", "鍵a", Outcome::WrongPassword},
        {"with an emoji appended", password + "\U0001F600", Outcome::WrongPassword},
        {"with 𠮷 appended", password + "\U00020BB7", Outcome::WrongPassword},
        {"with a zero-width space appended", password + "\u200B", Outcome::WrongPassword},
        {"with NUL appended", password + std::string(1, '\0'), Outcome::Refused},
        {"with U+0001 appended", password + "\x01", Outcome::Refused},
        {"with a line break appended", password + "\n", Outcome::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The output folder is emptied for each case, so the signed files and filesWritten reflect
        // that case alone.
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        ZqCD010View& view = openAfterConversion();
        platform::FormTesting::click(view, 1004);
        platform::FormTesting::commitText(view, 1012, p12.string());
        platform::FormTesting::commitText(view, 1014, c.typed);
        platform::FormTesting::commitText(view, 1015, m_out.string());
        takeBoxes();
        const int dialogsBefore = platform::ModalRunnerScript::dialogsRun();
        // A refused password goes through a plain click on 1184. The run counter taken just before
        // it shows that nothing started.
        if (c.outcome == Outcome::Refused) {
            platform::FormTesting::click(view, 1184);
        } else {
            Save(view);
        }
        auto boxes = takeBoxes();
        switch (c.outcome) {
            case Outcome::Signs:
                expectSignedLifeFiles(Materials().credential);
                EXPECT_TRUE(boxes.empty());
                break;
            case Outcome::WrongPassword:
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(U8(boxes[0].text), messageUtf8(30));
                EXPECT_TRUE(QTest::qWaitFor([&] { return view.hasErrorMark(1014); }, 10000));
                EXPECT_EQ(filesWritten(), 0);
                break;
            case Outcome::Refused:
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(U8(boxes[0].text), messageUtf8(14, {"パスワード"}));
                EXPECT_EQ(view.focusedId(), 1014);
                EXPECT_TRUE(view.hasErrorMark(1014));
                EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), dialogsBefore) << "nothing runs";
                EXPECT_EQ(filesWritten(), 0);
                break;
        }
        m_app->ExitInstance();
        m_app.reset();
    }
}

TEST_F(SignAndSaveScreen, AnIcCardSignsWithThePinAskedOnTheUiThread) {
    struct Case {
        const char* pin;
        bool signs;
    };
    // Index 3 of the chooser is the service later read back as kCardService. The wrong PIN fails
    // the signing, and the mark then lands on the service chooser 1025, not the password.
    for (const Case& c : {Case{kPin, true}, Case{"9999", false}}) {
        SCOPED_TRACE(c.pin);
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        ZqCD010View& view = openAfterConversion();
        platform::FormTesting::choose(view, 1025, 3);
        platform::FormTesting::commitText(view, 1015, m_out.string());
        // One PIN answer is queued, and exactly one prompt is expected, shown on the UI thread.
        platform::PasswordPromptScript::start({std::string(c.pin)});
        takeBoxes();
        Save(view);
        auto prompts = platform::PasswordPromptScript::shown();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_TRUE(prompts[0].shownOnUiThread);
        std::string remembered;
        ZqCRezodeCtrl::getEntryCSPName(remembered);
        EXPECT_EQ(U8(remembered), kCardService);
        if (c.signs) {
            expectSignedLifeFiles(Materials().card);
            EXPECT_TRUE(takeBoxes().empty());
        } else {
            EXPECT_EQ(takeBoxes().size(), 1u);
            EXPECT_TRUE(QTest::qWaitFor([&] { return view.hasErrorMark(1025); }, 10000));
            EXPECT_EQ(view.focusedId(), 1025);
            EXPECT_EQ(filesWritten(), 0);
        }
        m_app->ExitInstance();
        m_app.reset();
    }
}

TEST_F(SignAndSaveScreen, TheMainScreenButtonAsksWithItsOwnIconAndNoun) {
    struct Case {
        int mode;
        int fromView;
        const char* noun;
    };
    // Mode 3 is absent from these cases; in the kind-text cases 1187 is never the button shown for
    // it.
    const std::vector<Case> cases = {
        {0, 141, "本控除証明書等"},  {1, 156, "本特定口座年間取引報告書"}, {2, 162, "本年末残高等証明書"},
        {4, 2439, "本控除証明書等"}, {5, 3040, "本控除証明書等"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ZqCD010View& view = open(c.mode, c.fromView);
        platform::FormTesting::commitText(view, 1015, m_out.string());
        takeBoxes();
        // The first click is answered No, which keeps the view and its folder text. The second is
        // answered Yes, which leaves for a main view and resets the view's caller to 0.
        platform::MessageBoxScript::start({platform::IDNO});
        platform::FormTesting::click(view, 1187);
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(U8(boxes[0].text), messageUtf8(44, {c.noun}));
        EXPECT_EQ(U8(boxes[0].title), "Sorvanta - 確認メッセージ表示：SD00C040");
        EXPECT_EQ(boxes[0].style, platform::MB_YESNO | platform::MB_ICONINFORMATION);
        EXPECT_EQ(boxes[0].owner, &view);
        EXPECT_EQ(m_vc->GetActiveView(), &view) << "No keeps the screen";
        EXPECT_EQ(view.text(1015), m_out.string());

        platform::MessageBoxScript::start({platform::IDYES});
        platform::FormTesting::click(view, 1187);
        ASSERT_NE(m_vc->GetActiveView(), nullptr);
        EXPECT_TRUE(ZqCViewController::IsMainView(m_vc->GetActiveView()->screenId()));
        EXPECT_EQ(view.GetFromView(), 0);
        m_app->ExitInstance();
        m_app.reset();
    }
}

// The Exit button 8 asks with the same message and noun as mode 0's main-screen button. The box is
// awaited because it may appear after the click returns, and No leaves the frame visible.
TEST_F(SignAndSaveScreen, TheExitButtonAsksTheFrameToClose) {
    ZqCD010View& view = open(0, 141);
    takeBoxes();
    platform::MessageBoxScript::start({platform::IDNO});
    platform::FormTesting::click(view, 8);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::MessageBoxScript::shown().empty(); }, 10000));
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(U8(boxes[0].text), messageUtf8(44, {"本控除証明書等"}));
    EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
}

}  // namespace
