// The controller's own rules: its factory and lookups, the current record, the donation-deduction
// page deletion, the converter error list, the progress callback, the result CSV and the
// delivery file names.
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "ControllerTestSupport.h"
#include "ConverterTestSupport.h"
#include "module/ZqCXMLConverterKGC.h"
#include "validator/ZqCDataValidatorSD00A010.h"
#include "validator/ZqCDataValidatorSD00A010DispForm.h"
#include "validator/ZqCDataValidatorSD00A011.h"
#include "validator/ZqCDataValidatorSD00A011DispForm.h"
#include "validator/ZqCDataValidatorSD00E070.h"
#include "validator/ZqCDataValidatorSD00E075.h"
#include "validator/ZqCDataValidatorSD00A010KGC.h"
#include "validator/ZqCDataValidatorSD00A010KYOUSAI_KIN.h"
#include "validator/ZqCDataValidatorSD00A010SH_KNH.h"
#include "validator/ZqCDataValidatorSD00A010_YEBLNC.h"
#include "validator/ZqCDataValidatorSD00D010.h"
#include "validator/ZqCDataValidatorSD00E010.h"
#include "validator/ZqCDataValidatorSD00E011.h"
#include "validator/ZqCDataValidatorSD00E020.h"
#include "validator/ZqCDataValidatorSD00E030.h"
#include "validator/ZqCDataValidatorSD00E035_1Page.h"
#include "validator/ZqCDataValidatorSD00E035_2Page.h"
#include "validator/ZqCDataValidatorSD00E080.h"
#include "validator/ZqCDataValidatorSD00E090.h"
#include "validator/ZqCDataValidatorSD00E100.h"
#include "validator/ZqCDataValidatorSD00E101.h"
#include "validator/ZqCDataValidatorSD00E102.h"
#include "validator/ZqCDataValidatorSD00E110.h"
#include "validator/ZqCDataValidatorSD00E111.h"
#include "controller/ZqCProgressCallback.h"
#include "controller/ZqCResultCSVWriter.h"
#include "controller/ZqCXMLFileNameMaker.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCXSLIniReader.h"

using namespace controller_test;
namespace fs = std::filesystem;

namespace {

// Adds nothing to ControllerTest, so these tests get its setup and teardown unchanged; the
// separate name only groups the controller's general rules under one suite.
class Controller : public ControllerTest {};

// Builds a fresh validator of the given type behind the base pointer, so each verify case can hold
// a plain function pointer and get a validator untouched by earlier cases.
template <typename Validator>
std::unique_ptr<ZqCDataValidator> make() {
    return std::make_unique<Validator>();
}

TEST_F(Controller, TheFactoryMakesTheControllerOfEachKind) {
    // Kinds 6 and 7 lie past the ones the factory builds, so they check that it returns null for
    // an unknown kind rather than some default controller.
    for (unsigned kind = 0; kind < 8; ++kind) {
        // The unique_ptr takes what create returns and deletes it at the end of each pass, so
        // every kind gets its own controller.
        std::unique_ptr<ZqCRezodeCtrl> ctrl(ZqCRezodeCtrlFactory::create(kind));
        EXPECT_EQ(ctrl != nullptr, kind <= 5) << kind;
        // Of the kinds tested, only kind 3 yields the KGC controller; kinds 0 to 2, 4 and 5 yield
        // a controller that fails this cast.
        EXPECT_EQ(dynamic_cast<ZqCRezodeCtrlKGC*>(ctrl.get()) != nullptr, kind == 3) << kind;
    }
}

TEST_F(Controller, LooksUpTheCertificateNumberAndContractorByType) {
    struct Case {
        int certType;
        const char* id;
        const char* name;
    };
    // Each value is a short marker, so a lookup that reads the wrong key shows up as a wrong
    // marker in the failure message.
    const DataKeyMap record = {{50, "L"},    {57, "LN"},  {118, "A"}, {119, "B"},  {120, "EN"},
                               {141, "D"},   {142, "DN"}, {875, "P"}, {876, "PN"}, {1094, "M"},
                               {1092, "MN"}, {421, "SN"}, {702, "YN"}};
    ZqCRezodeCtrl ctrl(0);
    // "keep" marks an output the lookup leaves untouched: type 3 sets neither value, and types 6
    // and 8 set only the name. Type 1 joins two keys with a hyphen, giving "A-B".
    for (const Case& c : std::vector<Case>{{0, "L", "LN"},
                                           {1, "A-B", "EN"},
                                           {2, "D", "DN"},
                                           {3, "keep", "keep"},
                                           {4, "P", "PN"},
                                           {5, "M", "MN"},
                                           {6, "keep", "SN"},
                                           {8, "keep", "YN"}}) {
        // Both outputs are reset on every pass, so a value from the previous type can't make an
        // untouched output look right.
        std::string id = "keep", name = "keep";
        ctrl.getCertificateID(c.certType, record, id);
        ctrl.getContractorName(c.certType, record, name);
        EXPECT_EQ(id, c.id) << c.certType;
        EXPECT_EQ(name, c.name) << c.certType;
    }
    std::string out;
    // With type 0 and an empty record, the missing key surfaces as std::out_of_range rather than
    // as an empty id.
    EXPECT_THROW(ctrl.getCertificateID(0, {}, out), std::out_of_range);

    // The KGC controller reads type 0 from keys of its own, and an empty contractor name comes
    // back as "-".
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
    // Era "4" gives version 1 for years 28 and 29, 0 for year 27 and 2 for year 30. Era "5" gives
    // 2 for year 1, 3 for years 2 and 3, 4 for year 4, and 5 for years 5 and 7. An empty year
    // gives 0.
    for (const Case& c : std::vector<Case>{{"4", "28", 1},
                                           {"4", "29", 1},
                                           {"4", "27", 0},
                                           {"4", "30", 2},
                                           {"5", "1", 2},
                                           {"5", "2", 3},
                                           {"5", "3", 3},
                                           {"5", "4", 4},
                                           {"5", "5", 5},
                                           {"5", "7", 5},
                                           {"5", "", 0}}) {
        // A new controller per case keeps the common data of one year from reaching the next.
        ZqCRezodeCtrlKGC slip(3);
        slip.setCommonData({{748, c.era}, {749, c.year}});
        EXPECT_EQ(slip.getFormVersion(), c.version) << c.era << "/" << c.year;
        // The screen's edition is the one the XML writer lays the slip out in.
        if (c.version > 0) {
            // Version v picks entry v-1 of SlipFormEditions, whose root tag is "TEG10" followed by
            // 3+v. For example, version 2 reads index 1 and expects "TEG105".
            EXPECT_EQ(std::string(SlipFormEditions()[static_cast<std::size_t>(c.version - 1)].rootTag),
                      "TEG10" + std::to_string(3 + c.version))
                << c.era << "/" << c.year;
        }
    }
    // A plain controller with no common data reports version 0.
    EXPECT_EQ(ZqCRezodeCtrl(0).getFormVersion(), 0);
}

TEST_F(Controller, ACommitThatFailsKeepsTheIndexWithoutABox) {
    ZqCRezodeCtrl ctrl(0);
    ctrl.setCommonData({{1, "KGC"}, {3, "0"}});  // a type without a form code
    // The commit fails because the type has no form code.
    EXPECT_FALSE(ctrl.commit(4));
    // After the failed commit, the requested index is still the current one.
    EXPECT_EQ(ctrl.getCurrentIndex(), 4);
    // The failure is silent: no message box is shown.
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
}

// Every screen kind with a validator reaches it: the controller's verdict on a page that breaks a
// rule is the one the screen's own validator gives. The three main screens that share their first
// rule are told apart by a page past it (screen input chosen).
TEST_F(Controller, VerifyReachesTheValidatorOfEachScreenKind) {
    // The validator field is a maker function, so each case can build a fresh validator of its own
    // for the direct call.
    struct Case {
        int kind;
        std::unique_ptr<ZqCDataValidator> (*validator)();
        DataKeyMap items;
    };
    // The items map is empty where a validator fails on its first rule. Otherwise it holds just
    // enough input to pass earlier rules and reach the one that tells that kind apart.
    const std::vector<Case> cases = {
        {0, make<ZqCDataValidatorSD00A010>, {}},
        {1, make<ZqCDataValidatorSD00A010DispForm>, {}},
        {2, make<ZqCDataValidatorSD00E010>, {}},
        {3, make<ZqCDataValidatorSD00E011>, {{88, "x"}}},
        {4, make<ZqCDataValidatorSD00E020>, {}},
        {5, make<ZqCDataValidatorSD00E030>, {}},
        {6, make<ZqCDataValidatorSD00E035_1Page>, {}},
        {7, make<ZqCDataValidatorSD00E035_2Page>, {}},
        {12, make<ZqCDataValidatorSD00D010>, {}},
        {17, make<ZqCDataValidatorSD00A011>, {{2, "0"}}},
        {18, make<ZqCDataValidatorSD00A011DispForm>, {{9, "/"}}},
        {19, make<ZqCDataValidatorSD00E070>, {}},
        {23, make<ZqCDataValidatorSD00E075>, {{417, "x"}, {418, "x"}}},
        {27, make<ZqCDataValidatorSD00A010_YEBLNC>, {{2, "0"}}},
        {28, make<ZqCDataValidatorSD00A010KGC>, {}},
        {29, make<ZqCDataValidatorSD00E080>, {}},
        {30, make<ZqCDataValidatorSD00E090>, {}},
        {31, make<ZqCDataValidatorSD00A010SH_KNH>, {{2, "0"}}},
        {32, make<ZqCDataValidatorSD00E100>, {}},
        {33, make<ZqCDataValidatorSD00E101>, {{890, "4"}}},
        {34, make<ZqCDataValidatorSD00E102>, {{908, "5"}}},
        {35, make<ZqCDataValidatorSD00A010KYOUSAI_KIN>, {{2, "0"}}},
        {36, make<ZqCDataValidatorSD00E110>, {}},
        {37, make<ZqCDataValidatorSD00E111>, {{1111, "x"}}},
    };
    // One controller serves every kind, so a verdict that matches here doesn't depend on a
    // controller built for that kind alone.
    ZqCRezodeCtrl ctrl(0);
    std::set<std::pair<DATA_KEY, int>> distinct;  // so that a validator of another kind would show
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The controller and the validator each get their own copy of the same input, so nothing
        // one call does to its map can change what the other sees.
        DataKeyMap items = c.items, direct = c.items;
        ErrorInfo error, expected;
        EXPECT_FALSE(ctrl.verifyDeductionData(c.kind, items, error));
        EXPECT_FALSE(c.validator()->verify(direct, expected));
        // A non-zero message number shows the validator really failed, so comparing the error
        // fields below is meaningful.
        EXPECT_NE(expected.msgNo, 0);
        EXPECT_EQ(error.itemKey, expected.itemKey);
        EXPECT_EQ(error.value, expected.value);
        EXPECT_EQ(error.msgNo, expected.msgNo);
        EXPECT_EQ(error.text, expected.text);
        EXPECT_EQ(error.rowIndex, expected.rowIndex);
        // insert returns false for a pair already seen. Two kinds giving the same item and message
        // would fail here, so routing to another kind's validator cannot go unnoticed.
        EXPECT_TRUE(distinct.insert({expected.itemKey, expected.msgNo}).second)
            << "another kind gives item " << expected.itemKey << " message " << expected.msgNo;
    }
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
}

TEST_F(Controller, AScreenKindWithoutAValidatorShowsTheFactorysLogicError) {
    // Every listed kind is outside the set handled in the previous test, including negative and
    // far-out values.
    for (int kind : {-1, 8, 9, 10, 11, 13, 14, 15, 16, 20, 21, 22, 24, 25, 26, 38, 99}) {
        SCOPED_TRACE(kind);
        // Error trace state, the message box script and the log folder are reset on every pass, so
        // the single box and the log lines checked below come from this kind alone.
        ResetErrorTraceState();
        platform::MessageBoxScript::start();
        std::filesystem::remove_all(platform::Folders::logFolder());
        EnableErrorLog();
        ZqCRezodeCtrl ctrl(0);
        DataKeyMap items = {{1, "x"}};
        ErrorInfo error;
        // A sentinel message number shows that the controller leaves the error record as it was
        // when it refuses a kind.
        error.msgNo = 12345;
        EXPECT_FALSE(ctrl.verifyDeductionData(kind, items, error));
        EXPECT_EQ(error.msgNo, 12345) << "the controller writes no error record";
        auto boxes = platform::MessageBoxScript::shown();
        ASSERT_EQ(boxes.size(), 1u);
        // The shown box carries the code "ZqCRezodeCtrl-A".
        EXPECT_NE(boxes[0].text.find("ZqCRezodeCtrl-A"), std::string::npos) << boxes[0].text;
        std::string log;
        // Every file in the log folder is read and joined, so the test needn't know what the log
        // file is called.
        for (const auto& entry : std::filesystem::directory_iterator(platform::Folders::logFolder()))
            log += testing_support::ReadFile(entry.path());
        // The log is UTF-8.
        EXPECT_NE(log.find("妥当性チェックの対象外の画面です。"), std::string::npos) << log;
        // Besides the message text, the log holds the error kind and the name of the method that
        // raised it.
        EXPECT_NE(log.find("エラー種別：エラー発生"), std::string::npos) << log;
        EXPECT_NE(log.find("ZqCRezodeCtrl::verifyDeductionData"), std::string::npos) << log;
    }
}

TEST_F(Controller, DeletingMovesTheCurrentIndex) {
    ZqCRezodeCtrl ctrl(0);
    ctrl.setCommonData({{1, "0"}, {3, "0"}});
    // Indices 0, 1 and 2 each append at the end, leaving three records with index 2 current.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ctrl.insertDeduclListData(i));
    // Index 5 lies beyond the three records, so the insert fails; the next check shows the current
    // index is still that of the last successful insert.
    EXPECT_FALSE(ctrl.insertDeduclListData(5));
    EXPECT_EQ(ctrl.getCurrentIndex(), 2);
    // Deleting the last record moves the current index back by one, to 1.
    ASSERT_TRUE(ctrl.deleteDeduclListData(2));
    EXPECT_EQ(ctrl.getCurrentIndex(), 1);
    // Deleting the first of the two remaining records leaves the current index at 0.
    ASSERT_TRUE(ctrl.deleteDeduclListData(0));
    EXPECT_EQ(ctrl.getCurrentIndex(), 0);
}

TEST_F(Controller, DeletingTheFirstDonationPageMovesTheSecondPageUp) {
    // Row r, column c maps to key 158 + 12r + c. For example, key(1, 0) = 170, key(10, 11) = 158 +
    // 120 + 11 = 289 and key(11, 11) = 158 + 132 + 11 = 301.
    auto key = [](int row, int column) { return 158 + 12 * row + column; };
    struct Case {
        const char* name;
        DataKeyMap second;
        int recordsLeft;
        DataKeyMap expectedSecond;
    };
    // If the second page fills only rows 1-10, deleting the first leaves one record. If it also
    // fills row 11, it splits in two, and the row 11 value "b" moves to row 1 of the new second
    // record. A lone "0" in row 11, column 11 does not count as content.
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
        // The first page holds its own row 1 value and key 149, so a leftover "old" after the
        // delete would show that the second page did not move up.
        ctrl.updateDeduclListData(0, {{key(1, 0), "old"}, {149, "donor"}});
        ctrl.updateDeduclListData(1, c.second);
        // Page 0 is deleted while page 1 still exists, so its contents have to move up into the
        // first position.
        ASSERT_TRUE(ctrl.deleteDeduclListData(0)) << c.name;
        // The record count read from the module shows whether the moved page was split or stayed
        // whole.
        ASSERT_EQ(ctrl.module().GetDeductionCertCount(), c.recordsLeft) << c.name;
        DataKeyMap first;
        ctrl.getDeduclListData(0, first);
        // Row 1 of the new first record holds the second page's row 1 value, or an empty string
        // when that page had none; "old" must be gone.
        EXPECT_EQ(first[key(1, 0)], c.second.contains(key(1, 0)) ? c.second.at(key(1, 0)) : "") << c.name;
        if (c.recordsLeft == 2) {
            DataKeyMap second;
            ctrl.getDeduclListData(1, second);
            for (const auto& [k, v] : c.expectedSecond) EXPECT_EQ(second[k], v) << c.name;
            // Once rows from 11 on have moved up, row 11 of the new second record is empty.
            EXPECT_EQ(second[key(11, 0)], "") << c.name;
        }
    }
}

TEST_F(Controller, TheContractorListPagesByTen) {
    ZqCRezodeCtrl ctrl(0);
    ctrl.setCommonData({{1, "0"}, {3, "1"}});
    // Thirteen contractors give a full first page of ten and a second page of three.
    for (int i = 0; i < 13; ++i) ASSERT_TRUE(ctrl.addContractor());
    std::vector<ContractorListEntry> page;
    // Reading from index 10 returns the three entries left after the first ten.
    ASSERT_TRUE(ctrl.getContractorList(10, page));
    EXPECT_EQ(page.size(), 3u);
    // Index 13 equals the contractor count, so there is no page to read.
    EXPECT_FALSE(ctrl.getContractorList(13, page));
    EXPECT_EQ(page.size(), 3u) << "a failed read leaves the page";
}

TEST_F(Controller, TheCertificateCountIsTheFlatListsOrTheSelectedContractors) {
    ZqCRezodeCtrl flat(0);
    // Common data 3 set to "0" gives the flat list, with no contractors.
    flat.setCommonData({{1, "0"}, {3, "0"}});
    EXPECT_EQ(flat.getDeduclListCount(), 0);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(flat.insertDeduclListData(i));
    EXPECT_EQ(flat.getDeduclListCount(), 3);

    ZqCRezodeCtrl byContractor(0);
    // Common data 3 set to "1" keeps certificates per contractor, so the count follows whichever
    // contractor is selected.
    byContractor.setCommonData({{1, "0"}, {3, "1"}});
    ASSERT_TRUE(byContractor.addContractor());
    ASSERT_TRUE(byContractor.addContractor());
    ASSERT_TRUE(byContractor.selectContractor(1));
    ASSERT_TRUE(byContractor.insertDeduclListData(0));
    ASSERT_TRUE(byContractor.insertDeduclListData(1));
    // The two inserts went to contractor 1, the one selected at the time.
    EXPECT_EQ(byContractor.getDeduclListCount(), 2);
    ASSERT_TRUE(byContractor.selectContractor(0));
    // Contractor 0 got no certificates, so selecting it brings the count back to 0.
    EXPECT_EQ(byContractor.getDeduclListCount(), 0);
}

TEST_F(Controller, ErrorEntriesBecomeLabelledCsvErrors) {
    // Leading zeros are dropped from the record number, and a leading space and trailing text are
    // ignored in the column number.
    EXPECT_EQ(ZqCRezodeCtrl::makeRecordLabel("007"), mb("7レコード目"));
    EXPECT_EQ(ZqCRezodeCtrl::makeColumnLabel(" 3x"), mb("3カラム目"));
    // Zero, negative, non-numeric and empty record parts all give "-" instead of a label.
    for (const char* part : {"0", "-1", "x", ""})
        EXPECT_EQ(ZqCRezodeCtrl::makeRecordLabel(part), "-") << part;

    ZqCRezodeCtrl ctrl(0);
    // Each entry is record-column-code, separated by commas. "15-0" has column 0, "1-2-HCD-6010E"
    // has four parts, and "NOPE1234" is not a known code.
    ctrl.SetBatchConvertionXMLError(u"1-2-HCD6010E,15-0-HCD6022E,1-2-HCD-6010E,9-9-NOPE1234");
    std::vector<CSVFileError> errors;
    ctrl.getBatchConvertionXMLError(errors);
    ASSERT_EQ(errors.size(), 3u) << "an entry of four parts is dropped";
    // The expected texts come from the message dictionary (numbers 65 and 77) rather than being
    // written out, so the test follows the dictionary's wording.
    std::string m65, m77;
    ZqCMsgDic::GetMsgString(65, m65);
    ZqCMsgDic::GetMsgString(77, m77);
    EXPECT_EQ(errors[0].recordLabel, mb("1レコード目"));
    EXPECT_EQ(errors[0].columnLabel, mb("2カラム目"));
    EXPECT_EQ(errors[0].message, m65);
    // Column 0 gives "-", the same as an unusable record number.
    EXPECT_EQ(errors[1].columnLabel, "-");
    EXPECT_EQ(errors[1].message, m77);
    EXPECT_EQ(errors[2].message, "") << "a code outside the table";
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());

    std::u16string many;
    // Twenty-one entries in one string, each with record numbers 1 to 21 and the same column and
    // code.
    for (int i = 1; i <= 21; ++i)
        many += (i > 1 ? u"," : u"") + platform::Cp932::toUtf16(std::to_string(i) + "-1-HCD6010E");
    ctrl.SetBatchConvertionXMLError(many);
    ctrl.getBatchConvertionXMLError(errors);
    // Twenty-one entries were set, but the list holds no more than twenty.
    EXPECT_EQ(errors.size(), 20u);
    EXPECT_EQ(ctrl.getBatchConvertionXMLErrorCount(), 24);
}

TEST_F(Controller, TheSystemErrorEntryShowsTheBoxAndCarriesItsCode) {
    // The harness wraps a controller of kind 5 together with a dialog that records every notice
    // sent to it.
    Harness<> h(5);
    h.ctrl->OnStopWarnedEnd();
    // OnStopWarnedEnd ends the progress with status 4, the same end notice a failed binding sends.
    EXPECT_EQ(h.dialog.notices, (std::vector<Notice>{{WM_PROGRESS_END, 4, 0}}));
    std::vector<CSVFileError> errors;
    h.ctrl->getBatchConvertionXMLError(errors);
    ASSERT_EQ(errors.size(), 1u);
    // The error record carries no record number, so its label is "-". Its code is HCD6000E, and
    // its message contains the text "ZqCRezodeCtrlConvert-A".
    EXPECT_EQ(errors[0].recordLabel, "-");
    EXPECT_EQ(errors[0].code, "HCD6000E");
    EXPECT_NE(errors[0].message.find("ZqCRezodeCtrlConvert-A"), std::string::npos) << errors[0].message;
    EXPECT_EQ(platform::MessageBoxScript::shown().size(), 1u);
}

TEST_F(Controller, TheCallbackTurnsNoticesIntoMessagesAndBoundsTheWait) {
    Harness<> h(0);
    // renew ties a new callback to this controller, and the static getProgress and waitForStop
    // calls below read that callback's state.
    auto callback = ZqCProgressCallback::renew(h.ctrl.get());
    callback->OnStartBinding();
    callback->OnProgress(3, 10);
    int status = 0, maximum = 0, progress = 0;
    ZqCProgressCallback::getProgress(status, maximum, progress);
    // After OnProgress(3, 10), the status is 2, the maximum is 10 and the progress is 3.
    EXPECT_EQ(std::vector<int>({status, maximum, progress}), std::vector<int>({2, 10, 3}));
    // With no stop notice yet, the wait gives up after its timeout and returns false rather than
    // blocking.
    EXPECT_FALSE(ZqCProgressCallback::waitForStop(std::chrono::milliseconds(20))) << "no stop notice came";
    callback->OnStopBinding(E_FAIL, u"");
    // Once OnStopBinding has run, even a zero wait returns true at once.
    EXPECT_TRUE(ZqCProgressCallback::waitForStop(std::chrono::milliseconds(0)));
    ZqCProgressCallback::getProgress(status, maximum, progress);
    EXPECT_EQ(status, PROGRESS_CALLBACK_FAILED);
    // The dialog gets exactly the start, progress (3 of 10) and end notices, in the order they
    // were raised.
    EXPECT_EQ(h.dialog.notices,
              (std::vector<Notice>{
                  {WM_PROGRESS_START, 0, 0}, {WM_PROGRESS_NOTIFY, 3, 10}, {WM_PROGRESS_END, 4, 0}}));

    ZqCProgressObserver observer;
    // The observer posts to the dialog through this handle; the notice count below shows whether
    // it sent anything.
    observer.m_hWnd = platform::TargetHandle(&h.dialog);
    observer.notify(7, 0, 0);
    EXPECT_EQ(h.dialog.notices.size(), 3u) << "a type outside 0-6 sends nothing";
}

TEST_F(Controller, CancelWithoutAComponentOnlySetsTheStatus) {
    ZqCRezodeCtrl ctrl(0);
    // A new controller starts with the idle status.
    EXPECT_EQ(ctrl.getProgressStatus(), PROGRESS_STATUS_IDLE);
    // With no component to stop, cancel changes only the status.
    ctrl.cancel();
    EXPECT_EQ(ctrl.getProgressStatus(), PROGRESS_STATUS_CANCEL);
}

// ---- remembered settings and the IC-card list

class Remembered : public ControllerTest {
  protected:
    // Both settings roots point at files in a per-test temporary folder, so stored paths and names
    // never come from, or leak into, other tests.
    void SetUp() override {
        ControllerTest::SetUp();
        platform::Settings::setFilePath(platform::SettingsRoot::CurrentUser, m_temp.path() / "user.ini");
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, m_temp.path() / "machine.ini");
    }
    void TearDown() override {
        // Clearing both paths before the base TearDown undoes the redirection in the reverse order
        // of SetUp.
        platform::Settings::setFilePath(platform::SettingsRoot::CurrentUser, {});
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, {});
        ControllerTest::TearDown();
    }
    testing_support::TempFolder m_temp;
};

TEST_F(Remembered, TheFolderFallsBackToDocumentsWhenNoneCanBeRead) {
    // The fallback is the documents folder as text; value() throws if the path can't be turned
    // into text.
    const std::string documents = platform::textPath(platform::Folders::documentsFolder()).value();
    std::string out = "unchanged";
    ZqCRezodeCtrl::getEntryFileDialogPath(out);
    EXPECT_EQ(out, documents);
    // The failed read is logged to the error trace but shown to no one.
    EXPECT_NE(PeekErrorTrace().find("ファイルパスのレジストリ取得に失敗。"_mb), std::string::npos);
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());

    const std::string folder = mb("/home/user/書類/控除");
    // Set and get round-trip through the user settings file, keeping a non-ASCII folder name byte
    // for byte.
    ZqCRezodeCtrl::setEntryFileDialogPath(folder);
    ZqCRezodeCtrl::getEntryFileDialogPath(out);
    EXPECT_EQ(out, folder);

    // A value longer than a setting may hold is not read.
    std::string ini = testing_support::ReadFile(m_temp.path() / "user.ini");
    // Finds the stored line in the file that setEntryFileDialogPath just wrote.
    std::string shortValue = "szCommonFile=";
    std::size_t at = ini.find(shortValue);
    ASSERT_NE(at, std::string::npos) << ini;
    // end is the newline that closes the value's line, so the replace rewrites only that line's
    // text.
    std::size_t end = ini.find('\n', at);
    // An 1100-character value is longer than the reader accepts, so the read fails and falls back
    // to documents again.
    ini.replace(at, end - at, shortValue + std::string(1100, 'a'));
    testing_support::WriteFile(m_temp.path() / "user.ini", ini);
    ZqCRezodeCtrl::getEntryFileDialogPath(out);
    EXPECT_EQ(out, documents);
}

TEST_F(Remembered, TheServiceNameIsEmptyUntilOneIsStored) {
    std::string out = "unchanged";
    // The name is set to an empty string, not left as it was, when nothing is stored.
    ZqCRezodeCtrl::getEntryCSPName(out);
    EXPECT_EQ(out, "");
    EXPECT_NE(PeekErrorTrace().find("署名付与CSP名のレジストリ取得に失敗。"_mb), std::string::npos);
    ZqCRezodeCtrl::setEntryCSPName(mb("テスト認証局"));
    ZqCRezodeCtrl::getEntryCSPName(out);
    EXPECT_EQ(out, mb("テスト認証局"));
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
}

TEST_F(Remembered, TheServiceListFollowsTheCatalogueAndAppends) {
    const std::string base = "Software/qxzRezud/qxzRezud/iccard/";
    // Three sections under the catalogue base path. The last part of each section name is the
    // entry's name, and "second" appears in two groups.
    testing_support::WriteFile(m_temp.path() / "machine.ini", "[" + base +
                                                                  "A/second]\nszKey=t/1\nszOrder=2\n[" +
                                                                  base + "A/first]\nszKey=t/2\nszOrder=1\n[" +
                                                                  base + "B/second]\nszKey=t/3\nszOrder=3\n");
    // The explicit permissions make the file readable regardless of the umask the test runs under.
    std::filesystem::permissions(m_temp.path() / "machine.ini", std::filesystem::perms(0644));
    std::vector<std::string> names = {"kept"};
    ZqCRezodeCtrl::getCSPNameList(names);
    // The names are appended after what the vector already held, and the same name from two groups
    // appears twice.
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "first", "second", "second"}));

    std::filesystem::remove(m_temp.path() / "machine.ini");
    names.clear();
    // Without the machine file the vector stays empty; the clear above shows the call adds
    // nothing.
    ZqCRezodeCtrl::getCSPNameList(names);
    EXPECT_TRUE(names.empty());
}

// ---- preview

class Preview : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Only the machine root is redirected, since preview reads no user settings.
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, m_temp.path() / "machine.ini");
        // A program folder of its own: the forms' files, and a catalogue with one more line whose
        // schema is missing.
        std::filesystem::create_directory_symlink(converter_test::propertyFolder(),
                                                  m_program.path() / "property");
        // The catalogue copy adds one line whose form points at a schema file that does not exist,
        // for the "schema missing" case below.
        testing_support::WriteFile(
            m_program.path() / "ReportCatalog.csv",
            testing_support::ReadFile(converter_test::propertyFolder() / "ReportCatalog.csv") +
                "NOXSD1,1.1,./property/CMLFI001-001.xsl,./property/missing.xsd\n");
        // The override points the program's folder at the temporary one, so the catalogue read
        // next picks up the extra line.
        platform::Folders::overrideExecutableFolder(m_program.path());
        // The catalogue has to be read again after the override; reading it before would keep the
        // one without the extra line.
        ASSERT_TRUE(ZqCXSLIniReader::getInstance().readReportCatalog());
    }
    void TearDown() override {
        // The override is cleared before the reread, so later tests get the catalogue from the
        // real program folder.
        platform::Folders::overrideExecutableFolder({});
        ZqCXSLIniReader::getInstance().readReportCatalog();
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, {});
        ControllerTest::TearDown();
    }
    // Writes the given bytes to a file in the temporary folder and returns its path, so each case
    // can build its input inline.
    std::string file(const std::string& name, const std::string& bytes) {
        testing_support::WriteFile(m_temp.path() / name, bytes);
        return (m_temp.path() / name).string();
    }
    testing_support::TempFolder m_temp;
    testing_support::TempFolder m_program;
};

// A delivery file as the engine writes it.
std::string lifeCertificateXml() {
    // Runs one life record through a real conversion with a harness and waits for its end notice.
    // It returns the first result's XML as UTF-8, or an empty string when the conversion produced
    // none.
    testing_support::TempFolder temp;
    testing_support::WriteFile(temp.path() / "in.csv",
                               converter_test::join(converter_test::lifeRecord()) + "\r\n");
    Harness<> h(REZODE_KIND_DEDUCTION);
    h.ctrl->setCommonData({{1, "0"}, {2, "1"}, {3, "0"}, {8, (temp.path() / "in.csv").string()}});
    EXPECT_TRUE(h.ctrl->convertCSVFileToSignedXML());
    EXPECT_TRUE(h.dialog.waitForEnd());
    std::vector<BatchConvertResult> results;
    h.ctrl->module().GetBatchConvertResult(results);
    if (results.empty() || !results[0].xml) return {};
    return platform::Cp932::toUtf8(*results[0].xml);
}

TEST_F(Preview, AValidFileOpensInTheBrowserAndEveryFailedStepGivesItsRecord) {
    const std::string xml = lifeCertificateXml();
    ASSERT_NE(xml.find("<LFI001 "), std::string::npos) << xml;
    std::string invalid = xml;
    // An unknown element inside the root keeps the file well-formed but fails its schema.
    invalid.replace(invalid.find("</LFI001>"), 9, "<Unknown/></LFI001>");
    std::string noSchema = xml;
    // Each replacement has the same length and turns the match into NOXSD1, so searching again
    // from the same position moves on to the next occurrence.
    for (std::size_t at = noSchema.find("LFI001"); at != std::string::npos; at = noSchema.find("LFI001", at))
        noSchema.replace(at, 6, "NOXSD1");
    // A root with a VR attribute but a form name the catalogue doesn't list.
    std::string unknown = "<ZZZ999 xmlns=\"urn:x\" VR=\"1.0\"/>";
    struct Case {
        const char* name;
        std::string path;
        int browserResult;
        int message;  // 0: opened
    };
    // A missing or unparsable file gives 33, no VR or an unknown form gives 35, a form without its
    // schema gives 3, a schema failure gives 4, and a browser that won't start gives 8.
    const std::vector<Case> cases = {
        {"valid", file("valid.xml", xml), platform::Browser::STARTED, 0},
        {"missing", (m_temp.path() / "none.xml").string(), platform::Browser::STARTED, 33},
        {"not xml", file("text.xml", "plain text"), platform::Browser::STARTED, 33},
        {"no VR", file("novr.xml", "<LFI001 xmlns=\"urn:x\"/>"), platform::Browser::STARTED, 35},
        {"unknown form", file("unknown.xml", unknown), platform::Browser::STARTED, 35},
        {"schema missing", file("noschema.xml", noSchema), platform::Browser::STARTED, 3},
        {"schema failure", file("invalid.xml", invalid), platform::Browser::STARTED, 4},
        {"no browser", file("valid2.xml", xml), platform::Browser::NO_HANDLER, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case scripts the browser's result, so "no browser" can be tested on a valid file.
        platform::BrowserScript::start({c.browserResult});
        ErrorInfo error;
        bool opened = ZqCRezodeCtrl::openXMLFileInIE(c.path, error);
        auto launched = platform::BrowserScript::launched();
        platform::BrowserScript::stop();
        EXPECT_EQ(opened, c.message == 0);
        EXPECT_EQ(error.msgNo, c.message);
        if (c.message) {
            // Every failure reports item 9 with an empty value and the dictionary text for its
            // message number.
            EXPECT_EQ(error.itemKey, 9);
            EXPECT_EQ(error.value, "");
            std::string text;
            ZqCMsgDic::GetMsgString(c.message, text);
            EXPECT_EQ(error.text, text);
        }
        // The browser is asked only for a file that passed its schema.
        EXPECT_EQ(launched.size(), c.message == 0 || c.message == 8 ? 1u : 0u);
        if (c.message == 0) {
            ASSERT_EQ(launched.size(), 1u);
            // The browser is handed a file URL, not a bare path.
            EXPECT_EQ(launched[0].url.rfind("file://", 0), 0u) << launched[0].url;
        }
        EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
        ResetErrorTraceState();
    }
}

// ---- result CSV

class ResultCsv : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // A fixed clock makes the result file's timestamp the same in every test, so each test can
        // expect one fixed file name.
        platform::Clock::setSource([] { return std::chrono::system_clock::from_time_t(1727740800); });
    }
    void TearDown() override {
        platform::Clock::setSource({});
        ControllerTest::TearDown();
    }
    // The trailing slash lets the writer append the file name straight to the folder.
    std::string folder() { return m_temp.path().string() + "/"; }
    testing_support::TempFolder m_temp;
};

TEST_F(ResultCsv, QuotesEveryFieldOfATypedInLine) {
    ZqCResultCSVWriterInputData writer;
    writer.setFolder(folder());
    writer.outputResult(7, "12-345", mb("山田"), "a.xml");
    // A comma and quotes inside a field stay within its quotes, and each quote is doubled.
    writer.outputResult(8, "", "a,\"b\"", "b.xml");
    // A number wider than five digits is written whole, not cut to five.
    writer.outputResult(123456, "x", "y", "c.xml");
    EXPECT_TRUE(writer.commitFile());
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
    EXPECT_TRUE(writer.commitFile());
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000.csv"), "1,a\r\n3\r\n");
}

TEST_F(ResultCsv, TwoRunsInOneSecondKeepBothFiles) {
    // Each writer commits within the same fixed second, so the second name would clash with the
    // first.
    for (const char* line : {"first", "second"}) {
        ZqCResultCSVWriterCSVFILE writer;
        writer.setFolder(folder());
        writer.setResultLines({line});
        writer.outputResult(1, "", "", "");
        EXPECT_TRUE(writer.commitFile());
    }
    // The first file keeps its content; the second gets the suffix _2 instead of overwriting it.
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000.csv"), "first\r\n");
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000_2.csv"), "second\r\n");
}

TEST_F(ResultCsv, DeleteRemovesOnlyWhatTheWriterCreated) {
    ZqCResultCSVWriterInputData writer;
    writer.setFolder(folder());
    // deleteFile before any output finds nothing of its own to remove.
    writer.deleteFile();
    // A file under the name the writer would use is already there.
    testing_support::WriteFile(m_temp.path() / "保存結果_20241001090000.csv", "someone else's");
    writer.outputResult(1, "a", "b", "c");
    EXPECT_FALSE(writer.failed());
    // Removes only the writer's own output: neither the other file nor a suffixed name is left
    // behind.
    writer.deleteFile();
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000.csv"), "someone else's");
    EXPECT_FALSE(fs::exists(m_temp.path() / "保存結果_20241001090000_2.csv"));
    // Exactly one entry remains, so no temporary file is left over either.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_temp.path()), fs::directory_iterator()), 1);
}

TEST_F(ResultCsv, LinesStayInATemporaryFileUntilTheCommit) {
    ZqCResultCSVWriterInputData writer;
    writer.setFolder(folder());
    writer.outputResult(1, "a", "b", "c.xml");
    // closeFile does not publish: the folder holds only the temporary file.
    writer.closeFile();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_temp.path())) names.push_back(entry.path().filename());
    ASSERT_EQ(names.size(), 1u);
    // The temporary name has a fixed prefix and the .tmp suffix.
    EXPECT_TRUE(names[0].starts_with("~qxzRezud-") && names[0].ends_with(".tmp")) << names[0];
    // commitFile moves the lines under the dated name and leaves no temporary file behind.
    EXPECT_TRUE(writer.commitFile());
    EXPECT_EQ(testing_support::ReadFile(m_temp.path() / "保存結果_20241001090000.csv"),
              "\"00001\",\"a\",\"b\",\"c.xml\"\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_temp.path()), fs::directory_iterator()), 1);
}

// ---- file names

TEST(FileNames, NameTheDocumentTheNumberAndTheCleanedId) {
    // certType picks the document title, the number is padded to five digits, and characters not
    // allowed in a file name are replaced or dropped.
    struct Case {
        int certType;
        int n;
        std::string id;
        std::string name;
    };
    // Slash, colon, asterisk and tab become underscores, CR and LF are dropped, and an empty id
    // leaves the name ending in an underscore.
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
        // The maker returns CP932, so the name is turned into UTF-8 before comparing it with the
        // expected text.
        EXPECT_EQ(platform::Cp932::toUtf8(out), c.name) << c.id;
    }
    ZqCXMLFileNameMakerInputData maker;
    // Kind 7 has no title, so setCertKind throws std::out_of_range.
    EXPECT_THROW(maker.setCertKind(7), std::out_of_range);
}

TEST(FileNames, OnlyOneComponentMayBeWritten) {
    // Rejected: empty, "." and "..", either path separator, a newline, and a 256-character name.
    for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                   std::string("a\\b"), std::string("a\nb"), std::string(256, 'x')})
        EXPECT_FALSE(ZqCRezodeCtrl::isSafeFileName(bad)) << bad;
    // A leading ".." followed by more text is an ordinary file name, not a step up.
    for (const std::string& good :
         {std::string("a.xml"), std::string("..a.xml"), std::string("\x83\x5C.xml")})
        EXPECT_TRUE(ZqCRezodeCtrl::isSafeFileName(good)) << good;
}

}  // namespace
