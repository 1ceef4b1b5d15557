/*
 * Builds the signing materials once per process and supplies the helpers that the sign-and-save
 * tests use: CP932/UTF-8 conversion, sample CSV text and common items, modal runs of the progress
 * dialog with scripted drivers, and entry on the sign-and-save screen. SignAndSaveTest adds the
 * PIN prompt script, per-test settings files and a pinned clock on top of ShellTest.
 * SignAndSaveScreen adds a running program; open must run before ctrl, because ctrl reads the
 * controller that open stores. Teardown runs in reverse of setup, and the program exits before the
 * shared scripts and settings are reset.
 */
#include "SignAndSaveTestSupport.h"

#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <cstdlib>

#include "ConverterTestSupport.h"
#include "SampleRecords.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Dialog.h"
#include "platform/FormTesting.h"
#include "platform/MessageBox.h"
#include "platform/PasswordPrompt.h"
#include "platform/Settings.h"
#include "views/framework/HandlerGuard.h"
#include "utility/ZqCMsgDic.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCD010View.h"
#include "views/shell/ZqCDeductionApp.h"

namespace shell_test {

namespace {

SigningMaterials* makeMaterials() {
    auto* m = new SigningMaterials;
    const fs::path& dir = m->folder.path();
    // Valid over the pinned date of the tests as well as today.
    m->credential = signing_test::MakeCredential(dir, "issuer", signing_test::KeyKind::Rsa, -3650, 3650);
    m->pkcs12 = signing_test::MakePkcs12(dir, "issuer", m->credential, kPassword);
    m->card = signing_test::MakeCredential(dir, "card", signing_test::KeyKind::Rsa, -3650, 3650);
    // A second credential, separate from the PKCS#12 one, goes onto a SoftHSM2 token and is
    // imported as sign-key.
    m->token = std::make_unique<signing_test::SoftHsmToken>(dir / "hsm", "qxz-card", kPin);
    m->token->Import(m->card, "sign-key", 1);

    m->catalogue = dir / "machine.ini";
    // The catalogue is written with the module path, and Settings is pointed at it before the
    // per-service entries below are written into it.
    testing_support::WriteFile(m->catalogue, "[Software/qxzRezud/qxzRezud/iccard/SoftHSM]\nmodule=" +
                                                 std::string(signing_test::kSoftHsmModule) + "\n");
    fs::permissions(m->catalogue, fs::perms(0644));
    platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, m->catalogue);
    // Every service gets the same token key, and its order counts from 1 in list order, so the
    // first service in kServices gets 1 and the third gets 3.
    int order = 1;
    for (const std::string& service : kServices) {
        const std::string key = "Software\\qxzRezud\\qxzRezud\\iccard\\SoftHSM\\" + Mb(service);
        platform::Settings::writeString(platform::SettingsRoot::LocalMachine, key, "szKey",
                                        "qxz-card/sign-key");
        platform::Settings::writeString(platform::SettingsRoot::LocalMachine, key, "szOrder",
                                        std::to_string(order++));
    }
    fs::permissions(m->catalogue, fs::perms(0644));
    return m;
}

}  // namespace

const SigningMaterials& Materials() {
    // Built on the first call and kept for the rest of the process, so every test shares one
    // folder, token and catalogue.
    static SigningMaterials* materials = makeMaterials();
    return *materials;
}

std::string U8(const std::string& cp932) {
    return platform::Cp932::toUtf8(cp932);
}
std::string Mb(const std::string& utf8) {
    return platform::Cp932::fromUtf8(utf8).value();
}

std::string messageUtf8(int msgNo, const std::vector<std::string>& utf8Params) {
    std::vector<std::string> params;
    // Parameters reach the catalogue in CP932, and the formatted text comes back converted to
    // UTF-8.
    for (const std::string& p : utf8Params) params.push_back(Mb(p));
    std::string text;
    ZqCMsgDic::GetFormatMsgString(msgNo, params, text);
    return U8(text);
}

std::string LifeCsv(int count, int broken) {
    std::string bytes;
    // Records are numbered from 1, so broken 0 breaks none. With count 3 and broken 2, the text is
    // ID1, then ID2 with field 6 emptied, then ID3, each line ending in CR LF.
    for (int i = 1; i <= count; ++i) {
        auto fields = converter_test::lifeRecord();
        fields[3] = "ID" + std::to_string(i);
        if (i == broken) fields[6] = "";
        bytes += converter_test::join(fields) + "\r\n";
    }
    return bytes;
}

std::string TradeReportOverLimitCsv() {
    std::string bytes;
    // i runs from 0 to 50, so the text holds 51 copies of the same trade-report record.
    for (int i = 0; i <= 50; ++i) bytes += converter_test::join(converter_test::tradeReportRecord()) + "\r\n";
    return bytes;
}

DataKeyMap CsvCommon(const std::string& item1, const fs::path& csv) {
    // Key 1 takes the kind and key 8 the CSV path, while keys 2 and 3 are fixed at "1" and "0".
    return {{1, item1}, {2, "1"}, {3, "0"}, {8, csv.string()}};
}

platform::LRESULT ObservedDlg::onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) {
    // The base handles the message first, so the hook sees the dialog's state after it; the base's
    // result is returned unchanged.
    platform::LRESULT result = ZqCC010Dlg::onMessage(msg, wParam, lParam);
    if (hook) hook(msg, wParam);
    return result;
}

QProgressBar& ObservedDlg::bar() const {
    return *controlAs<QProgressBar>(1189);
}

int RunDialog(ZqCC010Dlg& dialog, std::function<void(ZqCC010Dlg&)> driver) {
    std::vector<platform::ModalRunnerScript::Driver> drivers;
    // The driver is wrapped so that it receives the dialog as a ZqCC010Dlg. With no driver the
    // list stays empty and the run gets no scripted answer.
    if (driver) drivers.push_back([driver](platform::Dialog& d) { driver(static_cast<ZqCC010Dlg&>(d)); });
    platform::ModalRunnerScript::start(drivers);
    int result = platform::ModalRunner::run(dialog);
    // Reset to no drivers once the run returns, so a later modal in the same test does not meet
    // this driver again.
    platform::ModalRunnerScript::start({});
    return result;
}

void PressOkWhenEnded(ZqCC010Dlg& dialog) {
    // Waits up to 120000 ms for control 1013 to become enabled. If the wait fails, the assertion
    // returns before the click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isEnabled(1013); }, 120000));
    platform::FormTesting::click(dialog, 1013);
}

void FillCertificateFile(ZqCD010View& view, const std::string& password, const fs::path& out) {
    // Control 1004 is clicked before the three entries are committed: the materials' PKCS#12 path,
    // the password and the output path.
    platform::FormTesting::click(view, 1004);
    platform::FormTesting::commitText(view, 1012, Materials().pkcs12.string());
    platform::FormTesting::commitText(view, 1014, password);
    platform::FormTesting::commitText(view, 1015, out.string());
}

void Save(ZqCD010View& view) {
    platform::ModalRunnerScript::start({[](platform::Dialog& d) {
        auto& dialog = static_cast<ZqCC010Dlg&>(d);
        // The wait ends when control 1013 is enabled or when the run has stopped. The control is
        // clicked only while the run is still going, since a failed run ends by itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isEnabled(1013) || !dialog.isRunning(); }, 120000));
        if (dialog.isRunning()) platform::FormTesting::click(dialog, 1013);
    }});
    // Clicking control 1184 meets the dialog through the driver installed above.
    platform::FormTesting::click(view, 1184);
    QCoreApplication::processEvents();  // the dialog's posted pointer at the erroneous item
}

void RenderScreen(QWidget& widget, const std::string& name, const std::string& docName) {
    fs::create_directories(shell_testing::ScreensFolder());
    EXPECT_TRUE(platform::FormTesting::renderToPng(widget, shell_testing::ScreensFolder() / name));
    // The copy in the build's screens folder is always written. The docs copy is written only when
    // docName is given and QXZ_WRITE_DOC_SCREENS is set.
    if (docName.empty() || !std::getenv("QXZ_WRITE_DOC_SCREENS")) return;
    // The docs folder sits two levels above the test data directory.
    fs::path docs = fs::path(QXZ_TEST_DATA_DIR).parent_path().parent_path() / "docs" / "screens";
    fs::create_directories(docs);
    EXPECT_TRUE(platform::FormTesting::renderToPng(widget, docs / docName));
}

void SignAndSaveTest::SetUp() {
    shell_testing::ShellTest::SetUp();
    // Building the materials points the machine settings at the catalogue only once per process,
    // so the path is set again below for every test after an earlier TearDown cleared it.
    Materials();
    InstallHandlerGuard();
    platform::PasswordPromptScript::start();
    platform::Settings::setFilePath(platform::SettingsRoot::CurrentUser, m_temp.path() / "user.ini");
    platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, Materials().catalogue);
    // Every test reads the same fixed time from the clock.
    platform::Clock::setSource([] { return std::chrono::system_clock::from_time_t(1727740800); });
    fs::create_directories(m_out);
}

void SignAndSaveTest::TearDown() {
    platform::PasswordPromptScript::stop();
    platform::Settings::setFilePath(platform::SettingsRoot::CurrentUser, {});
    platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, {});
    platform::Clock::setSource({});
    shell_testing::ShellTest::TearDown();
}

void SignAndSaveScreen::TearDown() {
    // The program exits and is released before the base TearDown stops the scripts and clears the
    // settings and screen makers.
    if (m_app) m_app->ExitInstance();
    m_app.reset();
    SignAndSaveTest::TearDown();
}

ZqCD010View& SignAndSaveScreen::open(int mode, int fromView) {
    m_app = std::make_unique<ZqCDeductionApp>();
    EXPECT_TRUE(startApp(*m_app, mode));
    m_vc = m_app->GetViewController();
    // The switch to the screen is made from fromView, and then the main frame is activated and
    // awaited.
    m_vc->SwitchView(kSignAndSaveScreen, fromView, -1);
    auto* view = dynamic_cast<ZqCD010View*>(m_vc->GetView(kSignAndSaveScreen));
    EXPECT_NE(view, nullptr);
    m_app->GetMainFrame()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_app->GetMainFrame()));
    return *view;
}

ZqCD010View& SignAndSaveScreen::openAfterConversion() {
    ZqCD010View& view = open(0, 141);
    fs::path csv = m_temp.path() / "input.csv";
    // The conversion runs over a three-record life CSV with kind "0". The dialog must end with
    // result 1 once PressOkWhenEnded presses control 1013, and then the screen is switched to
    // again from 141.
    testing_support::WriteFile(csv, LifeCsv(3));
    ctrl().setCommonData(CsvCommon("0", csv));
    ZqCC010Dlg dialog(nullptr);
    dialog.SetControllers(m_vc, &ctrl());
    dialog.SetFromView(141);
    EXPECT_EQ(RunDialog(dialog, PressOkWhenEnded), 1);
    m_vc->SwitchView(kSignAndSaveScreen, 141, -1);
    return view;
}

ZqCRezodeCtrl& SignAndSaveScreen::ctrl() {
    return *m_vc->GetRezodeCtrl();
}

long SignAndSaveScreen::filesWritten() {
    // Counts every entry directly inside m_out, without looking into subfolders.
    return std::distance(fs::directory_iterator(m_out), fs::directory_iterator());
}

void SignAndSaveScreen::expectSignedLifeFiles(const signing_test::Credential& signer,
                                              const std::string& resultCsv) {
    for (int n = 1; n <= 3; ++n) {
        // n has a single digit, so the names run from ..._00001.xml to ..._00003.xml.
        fs::path file = m_out / ("生命保険料控除証明書_0000" + std::to_string(n) + ".xml");
        ASSERT_TRUE(fs::exists(file)) << file;
        // Each file must verify with xmlsec against the signer's certificate, given kKyotsu
        // followed by ":LFI001", and must show no problems against the LFI001-001 schema.
        EXPECT_TRUE(signing_test::VerifiesWithXmlsec(file, signer.cert, std::string(kKyotsu) + ":LFI001"));
        EXPECT_EQ(converter_test::schemaProblems(testing_support::ReadFile(file),
                                                 converter_test::propertyFolder() / "LFI001-001.xsd"),
                  "");
    }
    ASSERT_TRUE(fs::exists(m_out / resultCsv)) << resultCsv;
    // The result CSV, read back as UTF-8, must contain the quoted pair "00003","ID3".
    EXPECT_NE(U8(testing_support::ReadFile(m_out / resultCsv)).find("\"00003\",\"ID3\""), std::string::npos);
}

}  // namespace shell_test
