#pragma once
// What the progress-dialog and sign-and-save tests share: signing materials made once (a PKCS#12
// file and a SoftHSM2 card listed in a catalogue of its own), CSV files of sample records, a
// progress dialog that lets a test act when it handles a notice, and the fixture that points every
// setting into a temporary folder.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "SigningFixtures.h"
#include "support/TestEnvironment.h"
#include "utility/DataKeyMap.h"
#include "views/framework/ZqCC010Dlg.h"

class ZqCD010View;
class ZqCDeductionApp;
class ZqCRezodeCtrl;
class ZqCViewController;

namespace shell_test {

namespace fs = std::filesystem;

inline const char* const kPassword = "Qz-7f!views";
inline const char* const kPin = "1234";
inline const char* const kKyotsu = "http://www.pelmo.example/XSD/kyotsu";
// The catalogue's services in their list order, which is not the order of their names (UTF-8).
inline const std::vector<std::string> kServices = {"ゼータ認証局", "アルファ認証局", "テスト認証局"};
inline const char* const kCardService = "テスト認証局";
inline constexpr int kSignAndSaveScreen = 135;

struct SigningMaterials {
    testing_support::TempFolder folder;
    signing_test::Credential credential;  // of the PKCS#12 file
    fs::path pkcs12;
    signing_test::Credential card;  // on the SoftHSM2 token
    std::unique_ptr<signing_test::SoftHsmToken> token;
    fs::path catalogue;
};
const SigningMaterials& Materials();

std::string U8(const std::string& cp932);
std::string Mb(const std::string& utf8);
// A message of the catalogue as a box shows it, its parameters given and returned in UTF-8.
std::string messageUtf8(int msgNo, const std::vector<std::string>& utf8Params = {});

// A life-insurance CSV of `count` valid records, numbered ID1, ID2...; the record numbered
// `broken` (from 1) misses its contractor name.
std::string LifeCsv(int count, int broken = 0);
// A trade-report CSV of one holder over more pages than a file holds: done with warnings.
std::string TradeReportOverLimitCsv();
// The main screen's common items that convert `csv` of certificate kind `item1`.
DataKeyMap CsvCommon(const std::string& item1, const fs::path& csv);

// The progress dialog, with a hook that runs after it has handled each message (the sender of a
// notice still waits meanwhile).
class ObservedDlg : public ZqCC010Dlg {
  public:
    using ZqCC010Dlg::ZqCC010Dlg;
    platform::LRESULT onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) override;
    QProgressBar& bar() const;
    std::string text8(int id) const { return U8(text(id)); }

    std::function<void(unsigned msg, platform::WPARAM wParam)> hook;
};

// Runs the dialog; `driver` acts once its loop runs.
int RunDialog(ZqCC010Dlg& dialog, std::function<void(ZqCC010Dlg&)> driver = nullptr);
// A driver: waits for the job's end and presses OK.
void PressOkWhenEnded(ZqCC010Dlg& dialog);

// On the sign-and-save screen: the certificate file of the materials with `password`, saving into `out`.
void FillCertificateFile(ZqCD010View& view, const std::string& password, const fs::path& out);
// Clicks Save and presses OK once the signing run has ended (a run that fails ends by itself).
void Save(ZqCD010View& view);

// Renders to build-test/screens/<name>, and to docs/screens/<docName> as well when
// QXZ_WRITE_DOC_SCREENS is set (the pictures the README shows).
void RenderScreen(QWidget& widget, const std::string& name, const std::string& docName = "");

// The shell's fixture, with the handler guard, the PIN prompt answered by script, the settings of
// the user and the IC-card catalogue in files of the test, and a pinned clock.
class SignAndSaveTest : public shell_testing::ShellTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    testing_support::TempFolder m_temp;
    fs::path m_out = m_temp.path() / "out";
};

// The sign-and-save screen in the running program.
class SignAndSaveScreen : public SignAndSaveTest {
  protected:
    void TearDown() override;

    // Starts the program in `mode` and switches from `fromView` to the screen.
    ZqCD010View& open(int mode, int fromView);
    // From the main screen: three life-insurance certificates converted in the progress dialog.
    ZqCD010View& openAfterConversion();

    ZqCRezodeCtrl& ctrl();
    long filesWritten();
    // The three delivery files in m_out verify with `signer`'s certificate and fit their schema;
    // the result CSV, named by the pinned clock unless given, lists them.
    void expectSignedLifeFiles(const signing_test::Credential& signer,
                               const std::string& resultCsv = "保存結果_20241001090000.csv");

    std::unique_ptr<ZqCDeductionApp> m_app;
    ZqCViewController* m_vc = nullptr;
};

}  // namespace shell_test
