// The CSV road of every main screen as far as the signed files: a file of sample records picked
// through "参照", converted by "次へ" in the real progress dialog, signed with a certificate file on
// the sign-and-save screen; every delivery file verifies with xmlsec1 and passes the schema the form
// catalogue gives for it, and the result CSV lists each one. A trade report with warnings only gets
// there through the error list. A delivery file of such a run then goes to the browser through the
// main screen's "帳票表示".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <array>

#include "ConverterTestSupport.h"
#include "MainScreenTestSupport.h"
#include "SampleRecords.h"
#include "platform/Browser.h"
#include "platform/Dialog.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/FormTesting.h"
#include "utility/ZqCXMLValidator.h"
#include "utility/ZqCXSLIniReader.h"
#include "views/framework/ZqCMainScreen.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCA010View.h"
#include "views/main/ZqCD010View.h"

namespace {

namespace fs = std::filesystem;
using main_test::MainScreenTest;
using platform::FormTesting;
using shell_test::U8;

enum Id {
    LIFE = 1000,
    EARTHQUAKE = 1001,
    RECEIPT = 1005,
    DONATION = 1022,
    CSV = 1011,
    CSV_REF = 1010,
    NEXT = 1012,
    PREVIEW_REF = 1013,
    PREVIEW_PATH = 1016,
    PREVIEW = 1017,
    TRADE_CSV = 1301,
    TRADE_CSV_REF = 1327,
    TRADE_NEXT = 1328,
    ERROR_LIST_SIGN = 2200,
    SIGN_AND_SAVE_MAIN = 1187,
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return out;
}

class SigningRoad : public MainScreenTest {
  protected:
    explicit SigningRoad(int mode) : MainScreenTest(mode) {}

    // Signs on the sign-and-save screen with the certificate file into the output folder.
    void signAndSave() {
        ASSERT_EQ(activeScreen(), 135);
        auto& view = static_cast<ZqCD010View&>(*vc().GetView(135));
        shell_test::FillCertificateFile(view, shell_test::kPassword, m_out);
        shell_test::Save(view);
        EXPECT_TRUE(boxesShown().empty());
        EXPECT_EQ(activeScreen(), 135);
    }

    std::vector<fs::path> deliveryFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_out))
            if (entry.path().extension() == ".xml") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    // Every delivery file is of form `root`, signed by the certificate file and valid against the
    // schema the catalogue names for its form; the result CSV numbers them in its lines.
    void expectSignedFiles(const std::string& root, std::size_t count) {
        const std::vector<fs::path> files = deliveryFiles();
        ASSERT_EQ(files.size(), count);
        ASSERT_TRUE(ZqCXSLIniReader::getInstance().readReportCatalog());
        for (const fs::path& file : files) {
            SCOPED_TRACE(file.filename().string());
            ZqCXMLValidator validator;
            ASSERT_TRUE(validator.load(file.u16string()));
            std::string rootName, vr;
            ASSERT_TRUE(validator.getRootTagData(rootName, vr));
            EXPECT_EQ(rootName, root);
            std::array<std::string, 4> report;
            ASSERT_TRUE(ZqCXSLIniReader::getInstance().getReportInfo(rootName, vr, report)) << vr;
            EXPECT_TRUE(signing_test::VerifiesWithXmlsec(file, shell_test::Materials().credential.cert,
                                                         std::string(shell_test::kKyotsu) + ":" + rootName));
            EXPECT_EQ(converter_test::schemaProblems(testing_support::ReadFile(file),
                                                     platform::Folders::executableFolder() / report[3]),
                      "");
        }

        const fs::path resultCsv = m_out / "保存結果_20241001090000.csv";
        ASSERT_TRUE(fs::exists(resultCsv));
        const std::vector<std::string> listed = lines(U8(testing_support::ReadFile(resultCsv)));
        ASSERT_EQ(listed.size(), files.size());
        std::vector<std::string> names;
        for (std::size_t n = 0; n < listed.size(); ++n) {
            char number[32];
            std::snprintf(number, sizeof number, "\"%05zu\",", n + 1);
            EXPECT_TRUE(listed[n].starts_with(number)) << listed[n];
            names.push_back(listed[n].substr(listed[n].rfind(",\"") + 2));
            names.back().pop_back();
        }
        std::sort(names.begin(), names.end());
        std::vector<std::string> written;
        for (const fs::path& file : files) written.push_back(file.filename().string());
        EXPECT_EQ(names, written);
    }
};

// A form as its main screen converts it: the kind radio (141 only), the CSV method radio, its
// "参照" and "次へ", the sample record written twice, and the delivery files that gives: one a
// record, but one a holder for the trade report.
struct Road {
    const char* name;
    int mode;
    int kindRadio;
    std::vector<std::string> (*record)();
    int csvRadio, csvRef, next;
    const char* root;
    std::size_t files;
};

std::ostream& operator<<(std::ostream& out, const Road& road) {
    return out << road.name;
}

class CsvSigningRoadTest : public SigningRoad, public testing::WithParamInterface<Road> {
  protected:
    CsvSigningRoadTest() : SigningRoad(GetParam().mode) {}
};

TEST_P(CsvSigningRoadTest, SampleRecordsBecomeSignedValidDeliveryFilesAndTheResultCsv) {
    const Road& road = GetParam();
    if (road.kindRadio) FormTesting::click(mainScreen(), road.kindRadio);
    FormTesting::click(mainScreen(), road.csvRadio);
    const std::string line = converter_test::join(road.record()) + "\r\n";
    convertThroughNext(writeCsv(std::string(road.name) + ".csv", line + line), road.csvRef, road.next);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 1);
    signAndSave();
    expectSignedFiles(road.root, road.files);
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, CsvSigningRoadTest,
    testing::Values(
        Road{"life", 0, LIFE, converter_test::lifeRecord, CSV, CSV_REF, NEXT, "LFI001", 2},
        Road{"earthquake", 0, EARTHQUAKE, converter_test::earthquakeRecord, CSV, CSV_REF, NEXT, "EQI002", 2},
        Road{"receipt", 0, RECEIPT, converter_test::donationReceiptRecord, CSV, CSV_REF, NEXT, "DNR003", 2},
        Road{"donation", 0, DONATION, converter_test::donationDeductionRecord, CSV, CSV_REF, NEXT, "DND004",
             2},
        Road{"trade_first", 1, 0, converter_test::tradeReportRecord, TRADE_CSV, TRADE_CSV_REF, TRADE_NEXT,
             "SPA385", 1},
        Road{"trade_second", 1, 0, converter_test::tradeReportSecondRecord, TRADE_CSV, TRADE_CSV_REF,
             TRADE_NEXT, "SPB385", 1},
        Road{"loan", 2, 0, converter_test::loanBalanceRecord, 2301, 2315, 2316, "YEB001", 2},
        Road{"pension", 4, 0, converter_test::nationalPensionRecord, 2786, 2777, 2776, "NPI005", 2},
        Road{"mutual_aid", 5, 0, converter_test::mutualAidRecord, 3037, 3046, 3092, "MAI006", 2}),
    [](const auto& info) { return std::string(info.param.name); });

class TradeWarningsRoadTest : public SigningRoad {
  protected:
    TradeWarningsRoadTest() : SigningRoad(1) {}
};

TEST_F(TradeWarningsRoadTest, WarningsOnlyGoThroughTheErrorListToSignedFiles) {
    FormTesting::click(mainScreen(), TRADE_CSV);
    convertThroughNext(writeCsv("over.csv", shell_test::TradeReportOverLimitCsv()), TRADE_CSV_REF,
                       TRADE_NEXT);
    ASSERT_EQ(activeScreen(), 136);
    EXPECT_EQ(vc().GetConvertResult(), 2);

    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(*vc().GetActiveView(), ERROR_LIST_SIGN);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(49));
    ASSERT_EQ(activeScreen(), 135);

    signAndSave();
    // One holder, one file.
    expectSignedFiles("SPA385", 1);
}

class PreviewRoadTest : public SigningRoad {
  protected:
    PreviewRoadTest() : SigningRoad(0) {}
    void SetUp() override {
        SigningRoad::SetUp();
        platform::BrowserScript::start();
    }
    void TearDown() override {
        platform::BrowserScript::stop();
        SigningRoad::TearDown();
    }
    // A delivery file signed in a run from this main screen, which the test is back on.
    fs::path signedDeliveryFile() {
        FormTesting::click(mainView(), LIFE);
        FormTesting::click(mainView(), CSV);
        convertThroughNext(writeCsv("life.csv", main_test::LifeCsvWithBroken(1, {})));
        signAndSave();
        const std::vector<fs::path> files = deliveryFiles();
        EXPECT_EQ(files.size(), 1u);
        platform::MessageBoxScript::start({platform::IDYES});
        FormTesting::click(*vc().GetView(135), SIGN_AND_SAVE_MAIN);
        boxesShown();
        EXPECT_EQ(activeScreen(), 141);
        return files.empty() ? fs::path() : files.front();
    }
};

TEST_F(PreviewRoadTest, ADeliveryFileOfTheRunOpensInTheBrowserAsAFileUrl) {
    const fs::path file = signedDeliveryFile();
    ASSERT_FALSE(file.empty());
    ZqCA010View& view = mainView();
    platform::FileDialogScript::start({file});
    FormTesting::click(view, PREVIEW_REF);
    EXPECT_EQ(U8(view.text(PREVIEW_PATH)), file.string());

    FormTesting::click(view, PREVIEW);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_FALSE(view.hasErrorMark(PREVIEW_PATH));
    const auto launched = platform::BrowserScript::launched();
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].program, "");
    const std::string prefix = "file://" + platform::Folders::previewFolder().string() + "/";
    ASSERT_TRUE(launched[0].url.starts_with(prefix)) << launched[0].url;
    const fs::path html = launched[0].url.substr(std::string("file://").size());
    EXPECT_EQ(html.extension(), ".html");
    // The page shows the certificate of the record.
    EXPECT_NE(testing_support::ReadFile(html).find("山田太郎"), std::string::npos);
}

TEST_F(PreviewRoadTest, ABrowserThatFailsGivesMessage8WithoutFocusOrColour) {
    const fs::path file = signedDeliveryFile();
    ASSERT_FALSE(file.empty());
    ZqCA010View& view = mainView();
    view.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.window()));
    // A failed check first, so that the colour it left is seen to go.
    FormTesting::click(view, PREVIEW);
    boxesShown();
    ASSERT_TRUE(view.hasErrorMark(PREVIEW_PATH));

    view.setText(PREVIEW_PATH, shell_test::Mb(file.string()));
    view.setFocusTo(LIFE);
    platform::BrowserScript::start({platform::Browser::NO_HANDLER});
    FormTesting::click(view, PREVIEW);
    QCoreApplication::processEvents();
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(8));
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
    EXPECT_FALSE(view.hasErrorMark(PREVIEW_PATH));
    EXPECT_TRUE(view.ErrorHighlight().empty());
    EXPECT_EQ(view.focusedId(), LIFE);
    EXPECT_EQ(platform::BrowserScript::launched().size(), 1u);
}

}  // namespace
