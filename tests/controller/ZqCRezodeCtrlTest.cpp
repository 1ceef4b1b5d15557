// The controller's own rules: its factory and lookups, the current record, the donation-deduction
// page deletion, the converter error list, the progress callback, the result CSV and the
// delivery file names.
#include <sys/stat.h>

#include <filesystem>

#include "ControllerTestSupport.h"
#include "controller/ZqCProgressCallback.h"
#include "controller/ZqCResultCSVWriter.h"
#include "controller/ZqCXMLFileNameMaker.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"
#include "utility/ZqCMsgDic.h"

using namespace controller_test;
namespace fs = std::filesystem;

namespace {

std::string mb(const char* utf8) {
    return platform::Cp932::fromUtf8(utf8).value();
}

class Controller : public ControllerTest {};

TEST_F(Controller, TheFactoryMakesTheControllerOfEachKind) {
    for (unsigned kind = 0; kind < 8; ++kind) {
        std::unique_ptr<ZqCRezodeCtrl> ctrl(ZqCRezodeCtrlFactory::create(kind));
        EXPECT_EQ(ctrl != nullptr, kind <= 5) << kind;
        EXPECT_EQ(dynamic_cast<ZqCRezodeCtrlKGC*>(ctrl.get()) != nullptr, kind == 3) << kind;
    }
}

TEST_F(Controller, LooksUpTheCertificateNumberAndContractorByType) {
    struct Case {
        int certType;
        const char* id;
        const char* name;
    };
    const DataKeyMap record = {{50, "L"},    {57, "LN"},  {118, "A"}, {119, "B"},  {120, "EN"},
                               {141, "D"},   {142, "DN"}, {875, "P"}, {876, "PN"}, {1094, "M"},
                               {1092, "MN"}, {421, "SN"}, {702, "YN"}};
    ZqCRezodeCtrl ctrl(0);
    for (const Case& c : std::vector<Case>{{0, "L", "LN"},
                                           {1, "A-B", "EN"},
                                           {2, "D", "DN"},
                                           {3, "keep", "keep"},
                                           {4, "P", "PN"},
                                           {5, "M", "MN"},
                                           {6, "keep", "SN"},
                                           {8, "keep", "YN"}}) {
        std::string id = "keep", name = "keep";
        ctrl.getCertificateID(c.certType, record, id);
        ctrl.getContractorName(c.certType, record, name);
        EXPECT_EQ(id, c.id) << c.certType;
        EXPECT_EQ(name, c.name) << c.certType;
    }
    std::string out;
    EXPECT_THROW(ctrl.getCertificateID(0, {}, out), std::out_of_range);

    ZqCRezodeCtrlKGC slip(3);
    slip.getCertificateID(0, {{760, "S"}}, out);
    EXPECT_EQ(out, "S");
    slip.getContractorName(0, {{757, ""}}, out);
    EXPECT_EQ(out, "-");
    EXPECT_THROW(slip.getContractorName(0, {}, out), std::out_of_range);
}

TEST_F(Controller, TheSlipsFormVersionFollowsTheTaxYear) {
    struct Case {
        const char* era;
        const char* year;
        int version;
    };
    for (const Case& c : std::vector<Case>{{"4", "28", 1},
                                           {"4", "27", 0},
                                           {"5", "1", 2},
                                           {"5", "3", 3},
                                           {"5", "4", 4},
                                           {"5", "7", 5},
                                           {"5", "", 0}}) {
        ZqCRezodeCtrlKGC slip(3);
        slip.setCommonData({{748, c.era}, {749, c.year}});
        EXPECT_EQ(slip.getFormVersion(), c.version) << c.era << "/" << c.year;
    }
    EXPECT_EQ(ZqCRezodeCtrl(0).getFormVersion(), 0);
}

TEST_F(Controller, ACommitThatFailsKeepsTheIndexWithoutABox) {
    ZqCRezodeCtrl ctrl(0);
    ctrl.setCommonData({{1, "KGC"}, {3, "0"}});  // a type without a form code
    EXPECT_FALSE(ctrl.commit(4));
    EXPECT_EQ(ctrl.getCurrentIndex(), 4);
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
}

TEST_F(Controller, AScreenWithoutAValidatorShowsTheSystemError) {
    ZqCRezodeCtrl ctrl(0);
    DataKeyMap items;
    ErrorInfo error;
    EXPECT_FALSE(ctrl.verifyDeductionData(99, items, error));
    ASSERT_EQ(platform::MessageBoxScript::shown().size(), 1u);
    EXPECT_EQ(error.msgNo, 0);
}

TEST_F(Controller, DeletingMovesTheCurrentIndex) {
    ZqCRezodeCtrl ctrl(0);
    ctrl.setCommonData({{1, "0"}, {3, "0"}});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ctrl.insertDeduclListData(i));
    EXPECT_FALSE(ctrl.insertDeduclListData(5));
    EXPECT_EQ(ctrl.getCurrentIndex(), 2);
    ASSERT_TRUE(ctrl.deleteDeduclListData(2));
    EXPECT_EQ(ctrl.getCurrentIndex(), 1);
    ASSERT_TRUE(ctrl.deleteDeduclListData(0));
    EXPECT_EQ(ctrl.getCurrentIndex(), 0);
}

TEST_F(Controller, DeletingTheFirstDonationPageMovesTheSecondPageUp) {
    auto key = [](int row, int column) { return 158 + 12 * row + column; };
    struct Case {
        const char* name;
        DataKeyMap second;
        int recordsLeft;
        DataKeyMap expectedSecond;
    };
    const std::vector<Case> cases = {
        {"rows 1-10 only", {{key(1, 0), "a"}, {key(10, 11), "1"}}, 1, {}},
        {"rows 11-20 too", {{key(1, 0), "a"}, {key(11, 0), "b"}}, 2, {{key(1, 0), "b"}}},
        {"only a zero flag left", {{key(11, 11), "0"}}, 1, {}},
    };
    for (const Case& c : cases) {
        Testable<ZqCRezodeCtrl> ctrl(0);
        ctrl.setCommonData({{1, "3"}, {3, "0"}});
        ctrl.insertDeduclListData(0);
        ctrl.insertDeduclListData(1);
        ctrl.updateDeduclListData(0, {{key(1, 0), "old"}, {149, "donor"}});
        ctrl.updateDeduclListData(1, c.second);
        ASSERT_TRUE(ctrl.deleteDeduclListData(0)) << c.name;
        ASSERT_EQ(ctrl.module().GetDeductionCertCount(), c.recordsLeft) << c.name;
        DataKeyMap first;
        ctrl.getDeduclListData(0, first);
        EXPECT_EQ(first[key(1, 0)], c.second.contains(key(1, 0)) ? c.second.at(key(1, 0)) : "") << c.name;
        if (c.recordsLeft == 2) {
            DataKeyMap second;
            ctrl.getDeduclListData(1, second);
            for (const auto& [k, v] : c.expectedSecond) EXPECT_EQ(second[k], v) << c.name;
            EXPECT_EQ(second[key(11, 0)], "") << c.name;
        }
    }
}

TEST_F(Controller, TheContractorListPagesByTen) {
    ZqCRezodeCtrl ctrl(0);
    ctrl.setCommonData({{1, "0"}, {3, "1"}});
    for (int i = 0; i < 13; ++i) ASSERT_TRUE(ctrl.addContractor());
    std::vector<ContractorListEntry> page;
    ASSERT_TRUE(ctrl.getContractorList(10, page));
    EXPECT_EQ(page.size(), 3u);
    EXPECT_FALSE(ctrl.getContractorList(13, page));
    EXPECT_EQ(page.size(), 3u) << "a failed read leaves the page";
}

TEST_F(Controller, ErrorEntriesBecomeLabelledCsvErrors) {
    EXPECT_EQ(ZqCRezodeCtrl::makeRecordLabel("007"), mb("7レコード目"));
    EXPECT_EQ(ZqCRezodeCtrl::makeColumnLabel(" 3x"), mb("3カラム目"));
    for (const char* part : {"0", "-1", "x", ""})
        EXPECT_EQ(ZqCRezodeCtrl::makeRecordLabel(part), "-") << part;

    ZqCRezodeCtrl ctrl(0);
    ctrl.SetBatchConvertionXMLError(u"1-2-HCD6010E,15-0-HCD6022E,1-2-HCD-6010E,9-9-NOPE1234");
    std::vector<CSVFileError> errors;
    ctrl.getBatchConvertionXMLError(errors);
    ASSERT_EQ(errors.size(), 3u) << "an entry of four parts is dropped";
    std::string m65, m77;
    ZqCMsgDic::GetMsgString(65, m65);
    ZqCMsgDic::GetMsgString(77, m77);
    EXPECT_EQ(errors[0].recordLabel, mb("1レコード目"));
    EXPECT_EQ(errors[0].columnLabel, mb("2カラム目"));
    EXPECT_EQ(errors[0].message, m65);
    EXPECT_EQ(errors[1].columnLabel, "-");
    EXPECT_EQ(errors[1].message, m77);
    EXPECT_EQ(errors[2].message, "") << "a code outside the table";
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());

    std::u16string many;
    for (int i = 1; i <= 21; ++i)
        many += (i > 1 ? u"," : u"") + platform::Cp932::toUtf16(std::to_string(i) + "-1-HCD6010E");
    ctrl.SetBatchConvertionXMLError(many);
    ctrl.getBatchConvertionXMLError(errors);
    EXPECT_EQ(errors.size(), 20u);
    EXPECT_EQ(ctrl.getBatchConvertionXMLErrorCount(), 24);
}

TEST_F(Controller, TheSystemErrorEntryShowsTheBoxAndCarriesItsCode) {
    Harness<> h(5);
    h.ctrl->OnStopWarnedEnd();
    EXPECT_EQ(h.dialog.notices, (std::vector<Notice>{{WM_PROGRESS_END, 4, 0}}));
    std::vector<CSVFileError> errors;
    h.ctrl->getBatchConvertionXMLError(errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].recordLabel, "-");
    EXPECT_EQ(errors[0].code, "HCD6000E");
    EXPECT_NE(errors[0].message.find("ZqCRezodeCtrlConvert-A"), std::string::npos) << errors[0].message;
    EXPECT_EQ(platform::MessageBoxScript::shown().size(), 1u);
}

TEST_F(Controller, TheCallbackTurnsNoticesIntoMessagesAndBoundsTheWait) {
    Harness<> h(0);
    auto callback = ZqCProgressCallback::renew(h.ctrl.get());
    callback->OnStartBinding();
    callback->OnProgress(3, 10);
    int status = 0, maximum = 0, progress = 0;
    ZqCProgressCallback::getProgress(status, maximum, progress);
    EXPECT_EQ(std::vector<int>({status, maximum, progress}), std::vector<int>({2, 10, 3}));
    EXPECT_FALSE(ZqCProgressCallback::waitForStop(std::chrono::milliseconds(20))) << "no stop notice came";
    callback->OnStopBinding(E_FAIL, u"");
    EXPECT_TRUE(ZqCProgressCallback::waitForStop(std::chrono::milliseconds(0)));
    ZqCProgressCallback::getProgress(status, maximum, progress);
    EXPECT_EQ(status, PROGRESS_CALLBACK_FAILED);
    EXPECT_EQ(h.dialog.notices,
              (std::vector<Notice>{
                  {WM_PROGRESS_START, 0, 0}, {WM_PROGRESS_NOTIFY, 3, 10}, {WM_PROGRESS_END, 4, 0}}));

    ZqCProgressObserver observer;
    observer.m_hWnd = &h.dialog;
    observer.notify(7, 0, 0);
    EXPECT_EQ(h.dialog.notices.size(), 3u) << "a type outside 0-6 sends nothing";
}

TEST_F(Controller, CancelWithoutAComponentOnlySetsTheStatus) {
    ZqCRezodeCtrl ctrl(0);
    EXPECT_EQ(ctrl.getProgressStatus(), PROGRESS_STATUS_IDLE);
    ctrl.cancel();
    EXPECT_EQ(ctrl.getProgressStatus(), PROGRESS_STATUS_CANCEL);
}

// ---- result CSV

class ResultCsv : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        platform::Clock::setSource([] { return std::chrono::system_clock::from_time_t(1727740800); });
    }
    void TearDown() override {
        platform::Clock::setSource({});
        ControllerTest::TearDown();
    }
    std::string folder() { return m_temp.path().string() + "/"; }
    testing_support::TempFolder m_temp;
};

TEST_F(ResultCsv, QuotesEveryFieldOfATypedInLine) {
    ZqCResultCSVWriterInputData writer;
    writer.setFolder(folder());
    writer.outputResult(7, "12-345", mb("山田"), "a.xml");
    writer.outputResult(8, "", "a,\"b\"", "b.xml");
    writer.outputResult(123456, "x", "y", "c.xml");
    writer.closeFile();
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000.csv"),
              mb("\"00007\",\"12-345\",\"山田\",\"a.xml\"\r\n") +
                  "\"00008\",\"\",\"a,\"\"b\"\"\",\"b.xml\"\r\n" + "\"123456\",\"x\",\"y\",\"c.xml\"\r\n");
}

TEST_F(ResultCsv, WritesTheConvertersLinesAsTheyAre) {
    ZqCResultCSVWriterCSVFILE writer;
    writer.setFolder(folder());
    writer.setResultLines({"1,a", "\"2\",b", "3"});
    writer.outputResult(1, "", "", "");
    writer.outputResult(3, "", "", "");
    writer.closeFile();
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000.csv"), "1,a\r\n3\r\n");
}

TEST_F(ResultCsv, TwoRunsInOneSecondKeepBothFiles) {
    for (const char* line : {"first", "second"}) {
        ZqCResultCSVWriterCSVFILE writer;
        writer.setFolder(folder());
        writer.setResultLines({line});
        writer.outputResult(1, "", "", "");
    }
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000.csv"), "first\r\n");
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000_2.csv"), "second\r\n");
}

TEST_F(ResultCsv, DeleteRemovesOnlyWhatTheWriterCreated) {
    ZqCResultCSVWriterInputData writer;
    writer.setFolder(folder());
    writer.deleteFile();
    testing_support::WriteFile(m_temp.path() / "保存結果_20241001090000.csv", "someone else's");
    writer.outputResult(1, "a", "b", "c");
    EXPECT_FALSE(writer.failed());
    writer.deleteFile();
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000.csv"), "someone else's");
    EXPECT_FALSE(fs::exists(m_temp.path() / "保存結果_20241001090000_2.csv"));
}

// ---- file names

TEST(FileNames, NameTheDocumentTheNumberAndTheCleanedId) {
    struct Case {
        int certType;
        int n;
        std::string id;
        std::string name;
    };
    const std::vector<Case> cases = {
        {1, 12, "2024-001", "地震保険料控除証明書_00012_2024-001.xml"},
        {0, 3, "", "生命保険料控除証明書_00003_.xml"},
        {0, 100, "a/b:c*d\te", "生命保険料控除証明書_00100_a_b_c_d_e.xml"},
        {0, 1, "a\r\nb", "生命保険料控除証明書_00001_ab.xml"},
        {0, 1, "\x83\x5C|", "生命保険料控除証明書_00001_ソ_.xml"},
        {9, 123456, "x", "給与所得の源泉徴収票_123456_x.xml"},
    };
    for (const Case& c : cases) {
        ZqCXMLFileNameMakerInputData maker;
        maker.setCertKind(c.certType);
        std::string out;
        maker.makeFileName(c.n, c.id, out);
        EXPECT_EQ(platform::Cp932::toUtf8(out), c.name) << c.id;
    }
    ZqCXMLFileNameMakerInputData maker;
    EXPECT_THROW(maker.setCertKind(7), std::out_of_range);
}

TEST(FileNames, OnlyOneComponentMayBeWritten) {
    for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                   std::string("a\\b"), std::string("a\nb"), std::string(256, 'x')})
        EXPECT_FALSE(ZqCRezodeCtrl::isSafeFileName(bad)) << bad;
    for (const std::string& good :
         {std::string("a.xml"), std::string("..a.xml"), std::string("\x83\x5C.xml")})
        EXPECT_TRUE(ZqCRezodeCtrl::isSafeFileName(good)) << good;
}

}  // namespace
