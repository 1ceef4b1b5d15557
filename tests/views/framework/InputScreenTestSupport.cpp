/*
 * Helpers for tests that drive the deduction program through its input screens. SetUp runs the
 * base fixture, starts a ZqCDeductionApp in m_mode, and clears the modal script and the record of
 * message boxes, so each test sees only what it causes; TearDown undoes this in reverse order.
 * Screens are reached through the view controller: startScreenInput fills the main form by hand,
 * while setCommon writes the same values straight into the controller. After signAndSave has
 * driven the signing screen and its dialog, deliveryFiles, expectSignedAndValid and resultCsv8
 * read what landed in m_out.
 */
#include "InputScreenTestSupport.h"

#include <QApplication>
#include <QTest>
#include <algorithm>

#include "ConverterTestSupport.h"
#include "SigningFixtures.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/Dialog.h"
#include "platform/FormTesting.h"
#include "support/TestEnvironment.h"
#include "utility/ZqCMsgDic.h"
#include "views/framework/ZqCC010Dlg.h"
#include "views/framework/ZqCViewController.h"
#include "views/shell/ShellTestSupport.h"

namespace input_test {

using platform::FormTesting;

void InputScreenTest::SetUp() {
    SignAndSaveTest::SetUp();
    m_app = std::make_unique<ZqCDeductionApp>();
    ASSERT_TRUE(startApp(*m_app, m_mode));
    // Stopped, and the boxes read at once, so that neither a script nor a box left over from
    // startup counts against the test.
    platform::ModalRunnerScript::stop();
    boxesShown();
}

void InputScreenTest::TearDown() {
    // The script stops before the program exits, so no scripted step acts on a dialog that is
    // closing.
    platform::ModalRunnerScript::stop();
    if (m_app) m_app->ExitInstance();
    m_app.reset();
    SignAndSaveTest::TearDown();
}

// Like the three accessors below, this one is valid only between SetUp and TearDown, while m_app
// holds a started program.
ZqCViewController& InputScreenTest::vc() const {
    return *m_app->GetViewController();
}
ZqCRezodeCtrl& InputScreenTest::ctrl() const {
    return *vc().GetRezodeCtrl();
}
platform::Form& InputScreenTest::view(int screenId) const {
    return *vc().GetView(screenId);
}
int InputScreenTest::activeScreen() const {
    return vc().GetActiveView()->screenId();
}

// The typed values match those setCommon writes, so a test can reach the same state either through
// the main screen or directly.
void InputScreenTest::startScreenInput(int kindRadio, int unitRadio) {
    platform::Form& main = view(141);
    FormTesting::click(main, kindRadio);
    FormTesting::click(main, 1006);
    type(main, 1002, "サンプル保険株式会社");
    type(main, 1018, "8");
    type(main, 1003, "7001");
    type(main, 1020, "1000");
    type(main, 1021, "5901");
    type(main, 1004, "2024");
    type(main, 1007, "10");
    type(main, 1008, "15");
    FormTesting::click(main, unitRadio);
    FormTesting::click(main, 1012);
}

void InputScreenTest::setCommon(const std::string& kind, const std::string& unit) {
    ctrl().setCommonData({{1, kind},
                          {2, "0"},
                          {3, unit},
                          {4, "8"},
                          {5, "7001"},
                          {6, "1000"},
                          {7, "5901"},
                          {10, shell_test::Mb("サンプル保険株式会社")},
                          {11, "2024"},
                          {12, "10"},
                          {13, "15"}});
    // std::stoi throws on a kind or unit that is not a number, so both must be decimal strings.
    vc().SetKind(std::stoi(kind));
    vc().SetFileUnit(std::stoi(unit));
}

// Appends after the existing rows: with 3 rows and a count of 2, rows 3 and 4 are inserted; empty
// items leave them as inserted.
void InputScreenTest::fillCertificates(int count, const DataKeyMap& items) {
    const int first = ctrl().getDeduclListCount();
    for (int i = first; i < first + count; ++i) {
        ASSERT_TRUE(ctrl().insertDeduclListData(i));
        if (!items.empty()) {
            ASSERT_TRUE(ctrl().updateDeduclListData(i, items));
        }
    }
}

// Returns the boxes recorded since the last start, as UTF-8, then restarts the record so the next
// call sees only newer ones.
std::vector<platform::MessageBoxRecord> InputScreenTest::boxesShown() {
    std::vector<platform::MessageBoxRecord> boxes = platform::MessageBoxScript::shown();
    for (auto& box : boxes) {
        box.text = shell_test::U8(box.text);
        box.title = shell_test::U8(box.title);
    }
    platform::MessageBoxScript::start();
    return boxes;
}

// The parameters go into the dictionary in the program's multibyte text and the formatted message
// comes back as UTF-8.
std::string InputScreenTest::message8(int msgNo, const std::vector<std::string>& paramsUtf8) {
    std::vector<std::string> params;
    for (const std::string& p : paramsUtf8) params.push_back(shell_test::Mb(p));
    std::string text;
    ZqCMsgDic::GetFormatMsgString(msgNo, params, text);
    return shell_test::U8(text);
}

std::string InputScreenTest::text8(const platform::Form& form, int id) {
    return shell_test::U8(form.text(id));
}

void InputScreenTest::type(platform::Form& form, int id, const std::string& utf8) {
    // Emptied first so that the committed text becomes the whole content of the field.
    form.setText(id, "");
    FormTesting::commitText(form, id, utf8);
}

void InputScreenTest::signAndSave(int listScreen, int signButton) {
    FormTesting::click(view(listScreen), signButton);
    ASSERT_EQ(activeScreen(), 135);
    platform::Form& sign = view(135);
    FormTesting::click(sign, 1004);
    FormTesting::commitText(sign, 1012, shell_test::Materials().pkcs12.string());
    FormTesting::commitText(sign, 1014, shell_test::kPassword);
    FormTesting::commitText(sign, 1015, m_out.string());
    // The script runs when the click on 1184 opens the modal dialog. It waits up to 120000 ms,
    // that is two minutes, for 1013 to become enabled or for the dialog to stop running, and
    // clicks 1013 only if the dialog is still running.
    platform::ModalRunnerScript::start({[](platform::Dialog& d) {
        auto& dialog = static_cast<ZqCC010Dlg&>(d);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isEnabled(1013) || !dialog.isRunning(); }, 120000));
        if (dialog.isRunning()) FormTesting::click(dialog, 1013);
    }});
    FormTesting::click(sign, 1184);
    platform::ModalRunnerScript::stop();
    // Lets queued work from the closing dialog finish before the test looks at the output.
    QCoreApplication::processEvents();
}

std::vector<fs::path> InputScreenTest::deliveryFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(m_out))
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    // Sorted so that tests can compare files in a fixed order.
    std::sort(files.begin(), files.end());
    return files;
}

void InputScreenTest::expectSignedAndValid(const std::vector<fs::path>& files, const std::string& rootCode,
                                           const std::string& schemaFile) const {
    for (const fs::path& file : files) {
        EXPECT_TRUE(signing_test::VerifiesWithXmlsec(file, shell_test::Materials().credential.cert,
                                                     std::string(shell_test::kKyotsu) + ":" + rootCode))
            << file;
        // An empty string means the schema check found no problem.
        EXPECT_EQ(converter_test::schemaProblems(testing_support::ReadFile(file),
                                                 converter_test::propertyFolder() / schemaFile),
                  "")
            << file;
    }
}

std::string InputScreenTest::resultCsv8() const {
    return shell_test::U8(testing_support::ReadFile(m_out / "保存結果_20241001090000.csv"));
}

// WA_DontShowOnScreen keeps the form off the screen while it still lays out and paints for the
// capture.
void InputScreenTest::render(platform::Form& form, const std::string& name) {
    form.setAttribute(Qt::WA_DontShowOnScreen, true);
    form.show();
    // Once more after the layout has settled, so that no scroll bar takes room from the content.
    form.resize(form.sizeHint());
    QApplication::processEvents();
    form.resize(form.sizeHint());
    QApplication::processEvents();
    shell_test::RenderScreen(form, name);
}

}  // namespace input_test
