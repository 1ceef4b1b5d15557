// A save run whose documents are signed side by side: the files, the result lines and the progress
// stay in the documents' order whatever order the signatures finish in, a long run's progress is
// coalesced to the latest count, and a document that cannot be signed ends the run in its turn.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "ControllerTestSupport.h"
#include "SigningFixtures.h"
#include "controller/ZqCSigningPool.h"
#include "platform/Clock.h"
#include "support/TestEnvironment.h"

using namespace controller_test;
namespace fs = std::filesystem;

namespace {

// Passed to save together with the shared issuer's PKCS#12 path.
const char* const kPassword = signing_test::kIssuerPassword;
// Namespace of every LFI001 document built below; the same string also prefixes the element name
// that xmlsec is asked to verify in the first test.
const char* const kKyotsu = "http://www.pelmo.example/XSD/kyotsu";

// Each test gets a fixed clock and a fresh output folder inside its own temporary folder.
class SigningPool : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The fixed clock makes the timestamp in the result CSV's name predictable, and the first
        // test reads that file by its exact name.
        platform::Clock::setSource([] { return std::chrono::system_clock::from_time_t(1727740800); });
        // Created up front so that the second test can put an older f1.xml in the folder before
        // saving.
        fs::create_directories(m_out);
    }
    void TearDown() override {
        // Clears the fixed source set in SetUp so that it does not outlive this test.
        platform::Clock::setSource({});
        ControllerTest::TearDown();
    }

    // Documents f1.xml ... fN.xml with ids P1 ... PN; the first is far larger than the rest, so
    // that the documents after it are signed before it. `unsignable` (1-based) is not XML.
    std::vector<std::string> addResults(ZqCRezodeModule& module, int count, int unsignable = 0) {
        std::vector<std::string> lines;
        for (int n = 1; n <= count; ++n) {
            // Example: n=1 gets 400000 x's, n=3 gets 900, and n=7, 14, ... get none. Only the
            // first document is large, so its signature tends to finish after later ones, and that
            // is what puts the ordering to the test.
            std::string padding(n == 1 ? 400000 : static_cast<std::size_t>(n % 7) * 300, 'x');
            // The unsignable document is an unterminated start tag, so it cannot be parsed as XML.
            std::string xml = n == unsignable
                                  ? std::string("<LFI001")
                                  : "<LFI001 xmlns=\"" + std::string(kKyotsu) + "\" id=\"P" +
                                        std::to_string(n) + "\"><BIKO>" + padding + "</BIKO></LFI001>";
            char line[128];
            // For n=12 the line is "00012","P12","A","f12.xml", and its last field is the file
            // name that the tests look for in m_out.
            std::snprintf(line, sizeof line, "\"%05d\",\"P%d\",\"A\",\"f%d.xml\"", n, n, n);
            module.AddBatchConvertResult(xml, std::string(line));
            // Returned so that the first test can build the expected result CSV in the order the
            // documents were added.
            lines.push_back(line);
        }
        return lines;
    }

    void save(Harness<>& h) {
        ErrorInfo unused;
        // A failing ASSERT here only returns from save, and the calling test goes on. The error
        // out-parameter is thrown away, so the second test reads the error through getLastError
        // instead.
        ASSERT_TRUE(h.ctrl->outputSignedXMLFile({{410, "1"},
                                                 {412, signing_test::SharedIssuer().pkcs12.string()},
                                                 {413, kPassword},
                                                 {414, m_out.string()}},
                                                unused));
        // Waits for the dialog's end, so that the notices and files are complete before the test
        // inspects them.
        ASSERT_TRUE(h.dialog.waitForEnd());
    }

    testing_support::TempFolder m_temp;
    // Declared after m_temp because members are built in declaration order; if the two were
    // swapped, this would read m_temp before it exists.
    fs::path m_out = m_temp.path() / "out";
};

TEST_F(SigningPool, FilesResultLinesAndProgressKeepTheDocumentsOrder) {
    constexpr int kCount = 300;
    Harness<> h(REZODE_KIND_DEDUCTION);
    std::vector<std::string> lines = addResults(h.ctrl->module(), kCount);
    // Timing the save feeds the bound below, where the number of progress notices allowed grows
    // with how long the run took.
    auto started = std::chrono::steady_clock::now();
    save(h);
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    h.ctrl.reset();

    const std::vector<Notice>& notices = h.dialog.notices;
    ASSERT_GE(notices.size(), 3u);
    EXPECT_EQ(notices.front(), (Notice{WM_PROGRESS_START, 0, 0}));
    EXPECT_EQ(notices.back(), (Notice{WM_PROGRESS_END, 2, 0}));
    EXPECT_EQ(notices[notices.size() - 2], (Notice{WM_PROGRESS_NOTIFY, kCount, kCount}))
        << "n of n before the end";
    platform::WPARAM last = 0;
    // Only the middle notices are checked. Each must be a progress notice carrying the total, with
    // a strictly rising count, so coalescing may skip counts but never repeats one or goes back.
    for (std::size_t i = 1; i + 1 < notices.size(); ++i) {
        EXPECT_EQ(notices[i].msg, WM_PROGRESS_NOTIFY);
        EXPECT_EQ(notices[i].lParam, kCount);
        EXPECT_GT(notices[i].wParam, last) << "counts only grow";
        last = notices[i].wParam;
    }
    // A hundredth of the run, and the latest count at least every 100 ms: nothing near one per file.
    const std::size_t progress = notices.size() - 2;
    // Example: a 2.5 s run allows 100 + 25 + 1 = 126 progress notices; the +1 absorbs the
    // truncation of seconds*10.
    EXPECT_LE(progress, 100u + static_cast<std::size_t>(seconds * 10) + 1) << seconds << " s";
    // With 300 documents, fewer than 300 notices shows that counts were coalesced.
    EXPECT_LT(progress, static_cast<std::size_t>(kCount));

    std::string expectedCsv;
    for (int n = 1; n <= kCount; ++n) {
        fs::path file = m_out / ("f" + std::to_string(n) + ".xml");
        ASSERT_TRUE(fs::exists(file)) << file;
        // Each file must carry its own id, so a file holding another document's signed output
        // fails here.
        EXPECT_NE(testing_support::ReadFile(file).find("id=\"P" + std::to_string(n) + "\""),
                  std::string::npos)
            << file;
        // The expected CSV is the result lines in the order they were added, each ending in CRLF.
        expectedCsv += lines[static_cast<std::size_t>(n - 1)] + "\r\n";
    }
    EXPECT_EQ(testing_support::ReadFile(m_out / "保存結果_20241001090000.csv"), expectedCsv);
    // Runs xmlsec on the large first document, the second, a middle one and the last, not on all
    // 300.
    for (int n : {1, 2, kCount / 2, kCount}) {
        EXPECT_TRUE(signing_test::VerifiesWithXmlsec(m_out / ("f" + std::to_string(n) + ".xml"),
                                                     signing_test::SharedIssuer().credential.cert,
                                                     std::string(kKyotsu) + ":LFI001"))
            << n;
    }
}

TEST_F(SigningPool, ADocumentThatCannotBeSignedEndsTheRunInItsTurnAndLeavesNothing) {
    constexpr int kCount = 200;
    // Document 120 lies well after the large first one, so many earlier documents can be signed
    // before the failure is met.
    constexpr int kUnsignable = 120;
    Harness<> h(REZODE_KIND_DEDUCTION);
    addResults(h.ctrl->module(), kCount, kUnsignable);
    // A file already exists under a name the run would write; the snapshot comparison at the end
    // shows it is left as it was.
    testing_support::WriteFile(m_out / "f1.xml", "an older file");
    const FolderSnapshot before = Snapshot(m_out);
    save(h);
    ErrorInfo error;
    // The error is read before the controller is reset.
    h.ctrl->getLastError(error);
    EXPECT_EQ(error.msgNo, 39);
    h.ctrl.reset();

    const std::vector<Notice>& notices = h.dialog.notices;
    ASSERT_GE(notices.size(), 2u);
    EXPECT_EQ(notices.front(), (Notice{WM_PROGRESS_START, 0, 0}));
    // The run ends with the sign-error notice instead of the progress end notice.
    EXPECT_EQ(notices.back(), (Notice{WM_SIGN_ERROR_END, 6, 0}));
    for (std::size_t i = 1; i + 1 < notices.size(); ++i) {
        EXPECT_EQ(notices[i].msg, WM_PROGRESS_NOTIFY);
        // Counts stay below 120, so at most the 119 documents before the failing one are ever
        // reported as done.
        EXPECT_LT(notices[i].wParam, static_cast<platform::WPARAM>(kUnsignable))
            << "no count past the failure";
    }
    // An unchanged folder means no signed file from the run remains and the older f1.xml was not
    // overwritten.
    EXPECT_EQ(Snapshot(m_out), before);
}

}  // namespace
