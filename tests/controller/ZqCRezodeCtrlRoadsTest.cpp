// The controller's roads with the real converter engine and a real signer: a CSV file converted
// and saved as signed delivery files with their result CSV, commits of typed-in certificates and
// salary slips, and the runs that must leave the output folder exactly as they found it.
#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <filesystem>

#include "ControllerTestSupport.h"
#include "ConverterTestSupport.h"
#include "SigningFixtures.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"
#include "utility/ConverterErrorTable.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCXMLValidator.h"

using namespace controller_test;
namespace fs = std::filesystem;

namespace {

// The shared signing fixture's issuer password. signParams passes it unless a case supplies
// another, such as the wrong password in the certificate test.
const char* const kPassword = signing_test::kIssuerPassword;
// Namespace of the delivery roots. Each signature check names the signed element as this
// namespace, a colon and the root, for example this text followed by ":LFI001".
const char* const kKyotsu = "http://www.pelmo.example/XSD/kyotsu";

// A converter kind as a CSV file: the controller kind and the main screen's document code that
// run it, a valid record, where its id, contractor and grouping code stand, and the files it gives.
struct CsvKind {
    // Label that SCOPED_TRACE shows, so a failure names the kind it happened in.
    const char* name;
    // The kind the Harness is built with. Two rows share the same file with different controller
    // kinds, and only the pension kind renames the files.
    int ctrlKind;
    // Passed by csvCommon as common item 1. Several kinds reuse one code, such as "385" for both
    // trade report forms.
    std::string item1;
    // Called again for each of the three records, so csvRun's edits to one record never reach
    // another.
    std::vector<std::string> (*record)();
    // Column that csvRun overwrites with idPrefix and the record number 1 to 3.
    std::size_t idField;
    const char* idPrefix;  // the ids are this text and the record's number
    // Root element that the signature verification expects to be signed.
    const char* root;
    // Schema under propertyFolder. It is used both by schemaProblems and by the Xerces validator.
    const char* schema;
    // outFile builds the expected file names from this, such as the name followed by "_00001.xml".
    const char* documentName;  // UTF-8
    // Column whose value is expected as the third field of the result CSV line.
    std::size_t contractorField;
    int groupingField;  // -1: the form has no grouping code; otherwise records 1 and 2 share one
    bool perHolder;     // every file is an account holder's, numbered "-"
};

// A name with a quote and a comma, so that a rebuilt result line must quote it properly.
std::vector<std::string> pensionRecord() {
    // Starts from the shared pension record and changes only the name, so conversion still
    // succeeds.
    auto fields = converter_test::nationalPensionRecord();
    // In the result CSV the embedded quote must be doubled and the whole field quoted, giving
    // "年金""花子,二" inside quotes.
    fields[6] = "年金\"花子,二"_mb;
    return fields;
}

// Built once as a function-local static and shared by every test. Index 0 is life insurance, which
// convertedLife and several tests rely on.
const std::vector<CsvKind>& csvKinds() {
    // Each row follows CsvKind's field order. For life insurance the id is column 3, the
    // contractor column 6 and the grouping code column 1.
    static const std::vector<CsvKind> kinds = {
        {"life insurance", REZODE_KIND_DEDUCTION, "0", converter_test::lifeRecord, 3, "ID", "LFI001",
         "LFI001-001.xsd", "生命保険料控除証明書", 6, 1, false},
        {"earthquake insurance", REZODE_KIND_DEDUCTION, "1", converter_test::earthquakeRecord, 2, "ID",
         "EQI002", "EQI002-001.xsd", "地震保険料控除証明書", 4, 1, false},
        {"donation receipt", REZODE_KIND_DEDUCTION, "2", converter_test::donationReceiptRecord, 2, "ID",
         "DNR003", "DNR003-001.xsd", "寄附金受領証明書", 3, 1, false},
        {"donation deduction", REZODE_KIND_DEDUCTION, "3", converter_test::donationDeductionRecord, 4, "ID",
         "DND004", "DND004-001.xsd", "寄附金控除に関する証明書", 2, 1, false},
        // The pension converter names its files after the old document name; the pension kind
        // renames them, any other kind keeps the names as they come.
        {"national pension", REZODE_KIND_NATIONAL_PENSION, "005", pensionRecord, 225, "ID", "NPI005",
         "NPI005-001.xsd", "社会保険料（国民年金保険料等）控除証明書", 6, -1, false},
        {"national pension file under the general kind", REZODE_KIND_DEDUCTION, "005", pensionRecord, 225,
         "ID", "NPI005", "NPI005-001.xsd", "国民年金保険料等控除証明書", 6, -1, false},
        {"mutual aid", REZODE_KIND_MUTUAL_AID, "006", converter_test::mutualAidRecord, 53, "ID", "MAI006",
         "MAI006-001.xsd", "小規模企業共済等掛金控除証明書", 4, -1, false},
        {"trade report", REZODE_KIND_SPECIFIED_ACCOUNT, "385", converter_test::tradeReportRecord, 14, "ID",
         "SPA385", "SPA385-001.xsd", "特定口座年間取引報告書", 14, -1, true},
        {"trade report second form", REZODE_KIND_SPECIFIED_ACCOUNT, "385",
         converter_test::tradeReportSecondRecord, 14, "ID", "SPB385", "SPB385-001.xsd",
         "特定口座年間取引報告書", 14, -1, true},
        {"loan balance", REZODE_KIND_YEAR_END_BALANCE, "001", converter_test::loanBalanceRecord, 45, "900",
         "YEB001", "YEB001-001.xsd", "年末残高等証明書", 3, 1, false},
    };
    return kinds;
}

// The records of a file of three, and what each delivery file of it is listed as.
struct CsvRun {
    // Three records in file order, before they are joined into CSV lines.
    std::vector<std::vector<std::string>> records;
    // One entry per expected delivery file in save order. Entry n becomes line n of the expected
    // result CSV.
    std::vector<std::pair<std::string, std::string>> files;  // id column, contractor (CP932)
};

// Gives each record the id prefix plus its number. If grouping is asked for and the kind has a
// grouping column, records 1 and 2 share the first id and the code "0001", giving two files: the
// grouped one listed as "-", then record 3's. For life insurance the ids are ID1, ID1, ID3 and the
// files are ("-", contractor 1) and ("ID3", contractor 3).
CsvRun csvRun(const CsvKind& kind, bool groupTheFirstTwo = true) {
    CsvRun run;
    for (int i = 0; i < 3; ++i) {
        auto fields = kind.record();
        // The prefix is joined as text, so the loan balance's "900" and record 2 give "9002".
        fields[kind.idField] = kind.idPrefix + std::to_string(i + 1);
        run.records.push_back(fields);
    }
    // Kinds whose grouping field is -1 fall through to one file per record even when grouping is
    // requested.
    if (groupTheFirstTwo && kind.groupingField >= 0) {
        // Records 1 and 2 make one contractor's file: a code of their own, the items of one file.
        run.records[1][kind.idField] = run.records[0][kind.idField];
        for (int i : {0, 1})
            run.records[static_cast<std::size_t>(i)][static_cast<std::size_t>(kind.groupingField)] = "0001";
        // The grouped file's id is expected as "-", while the ungrouped third file keeps its own
        // id.
        run.files = {{"-", run.records[0][kind.contractorField]},
                     {run.records[2][kind.idField], run.records[2][kind.contractorField]}};
        return run;
    }
    // Per-holder kinds list "-" for every file. Other kinds list each record's own id.
    for (const auto& fields : run.records)
        run.files.emplace_back(kind.perHolder ? "-" : fields[kind.idField], fields[kind.contractorField]);
    return run;
}

// Every line, including the last, ends in CRLF. No records give an empty string.
std::string csvFile(const std::vector<std::vector<std::string>>& records) {
    std::string bytes;
    for (const auto& fields : records) bytes += converter_test::join(fields) + "\r\n";
    return bytes;
}

// Builds the expected result line: each field in double quotes, inner quotes doubled, fields
// separated by commas, no line ending. {"00001", "a\"b"} gives "00001","a""b".
std::string quotedLine(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        // The first field opens with a bare quote, and every later field with a comma and then a
        // quote.
        line += line.empty() ? "\"" : ",\"";
        for (char c : field) line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line;
}

// The value is taken directly. Result files and screen items are compared as CP932 bytes built
// with this.
std::string cp932(const char* utf8) {
    return platform::Cp932::fromUtf8(utf8).value();
}
// Expected and actual texts are turned back into UTF-8 before comparison, so a failure prints
// readable text.
std::string utf8(const std::string& cp932Text) {
    return platform::Cp932::toUtf8(cp932Text);
}

// Whether a folder entry is a temporary file that a save run leaves after a crash.
bool isRunTemporary(const std::string& name) {
    // For example "~qxzRezud-1.tmp" matches and "f1.xml" does not. The tests use this to tell a
    // run's leftovers from real names.
    return name.starts_with("~qxzRezud-") && name.ends_with(".tmp");
}

// Root passes every permission check; threads started while this lives run without that power,
// as an ordinary user's would.
class WithoutPermissionOverride {
  public:
    // Reads the calling thread's capability sets, clears the DAC override, DAC read-search and
    // file-owner bits from the effective set only, and writes them back. All three bits are below
    // 32, so they sit in the first data word.
    WithoutPermissionOverride() {
        ::syscall(SYS_capget, &m_header, m_saved);
        // A copy, so m_saved stays intact for the destructor.
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        ::syscall(SYS_capset, &m_header, reduced);
    }
    // Restoring works because only the effective set was lowered and the permitted set still holds
    // the bits.
    ~WithoutPermissionOverride() { ::syscall(SYS_capset, &m_header, m_saved); }
    // Copying is deleted so the saved sets are restored exactly once.
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

  private:
    // Version 3 header with pid 0, which makes capget and capset act on the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 carries capabilities in two 32-bit data words.
    __user_cap_data_struct m_saved[2] = {};
};

// Each test gets its own temporary folder holding the machine settings file and the output folder
// "out", plus a fixed clock.
class Roads : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Machine-wide settings are read from a file in the test's own folder.
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, m_temp.path() / "machine.ini");
        // With a fixed time the result CSV always gets the same name, so tests can spell it out.
        platform::Clock::setSource([] { return std::chrono::system_clock::from_time_t(1727740800); });
        // The output folder must exist before any save is started.
        fs::create_directories(m_out);
    }
    void TearDown() override {
        // Clears the fixed clock before the base teardown, so no later test keeps it.
        platform::Clock::setSource({});
        ControllerTest::TearDown();
    }

    // Writes the bytes to input.csv and returns the common items: the kind's code as item 1, the
    // CSV path as item 8, and items 2 and 3 as "1" and "0".
    DataKeyMap csvCommon(const CsvKind& kind, const std::string& bytes) {
        fs::path csv = m_temp.path() / "input.csv";
        testing_support::WriteFile(csv, bytes);
        return {{1, kind.item1}, {2, "1"}, {3, "0"}, {8, csv.string()}};
    }

    // The shared issuer's PKCS#12 file goes under 412, the password under 413 and the output
    // folder under 414. The certificate test instead sets 410 to "0" and names a service under
    // 411.
    DataKeyMap signParams(const std::string& password = kPassword) {
        return {{410, "1"},
                {412, signing_test::SharedIssuer().pkcs12.string()},
                {413, password},
                {414, m_out.string()}};
    }

    // An ASSERT in a helper only returns from the helper, so a caller continues after a failed
    // start unless gtest's fatal failure is checked.
    template <typename H>
    void convert(H& h, const DataKeyMap& common) {
        h.ctrl->setCommonData(common);
        ASSERT_TRUE(h.ctrl->convertCSVFileToSignedXML());
        ASSERT_TRUE(h.dialog.waitForEnd());
    }

    // Clearing first means the save's notices are compared alone, without the conversion's. The
    // ErrorInfo filled here is dropped, and tests read errors through getLastError.
    template <typename H>
    void save(H& h, const DataKeyMap& params) {
        h.dialog.notices.clear();
        ErrorInfo unused;
        ASSERT_TRUE(h.ctrl->outputSignedXMLFile(params, unused));
        ASSERT_TRUE(h.dialog.waitForEnd());
    }

    // Three life-insurance certificates converted, ready to save.
    std::unique_ptr<Harness<>> convertedLife() {
        auto h = std::make_unique<Harness<>>(REZODE_KIND_DEDUCTION);
        convert(*h, csvCommon(csvKinds()[0], csvFile(csvRun(csvKinds()[0], false).records)));
        return h;
    }

    // A run of converted results f1.xml to f3.xml whose documents carry the tag in their ids.
    static void addResults(ZqCRezodeModule& module, const std::string& tag) {
        for (int n = 1; n <= 3; ++n) {
            std::string xml =
                "<LFI001 xmlns=\"" + std::string(kKyotsu) + "\" id=\"" + tag + std::to_string(n) + "\"/>";
            char line[128];
            // The line holds three short numbers and fixed text, well under 128 bytes.
            std::snprintf(line, sizeof line, "\"%05d\",\"P%d\",\"A\",\"f%d.xml\"", n, n, n);
            module.AddBatchConvertResult(xml, std::string(line));
        }
    }

    // Life insurance with n 1 gives 生命保険料控除証明書_00001.xml in the output folder.
    fs::path outFile(const CsvKind& kind, int n) {
        char number[8];
        std::snprintf(number, sizeof number, "%05d", n);
        return m_out / (std::string(kind.documentName) + "_" + number + ".xml");
    }

    // Declared before m_out, so it is built first and m_out's initializer can use its path.
    testing_support::TempFolder m_temp;
    fs::path m_out = m_temp.path() / "out";
};

// For each kind, a fresh folder gets a three-record file converted and then saved. Every file must
// verify, pass both schema checks and appear in the result CSV. The folder must end up holding
// only those files and the CSV.
TEST_F(Roads, ACsvFileOfEachKindConvertsAndSavesAsSignedFilesWithTheirResultCsv) {
    for (const CsvKind& kind : csvKinds()) {
        SCOPED_TRACE(kind.name);
        // Removing the folder drops the previous kind's files, so the final count sees only this
        // kind's.
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        Harness<> h(kind.ctrlKind);
        CsvRun run = csvRun(kind);
        convert(h, csvCommon(kind, csvFile(run.records)));
        ASSERT_FALSE(h.dialog.notices.empty());
        EXPECT_EQ(h.dialog.notices.front(), (Notice{WM_PROGRESS_START, 0, 0}));
        EXPECT_EQ(h.dialog.notices.back(), (Notice{WM_PROGRESS_END, 2, 0}));
        ASSERT_GE(h.dialog.notices.size(), 3u);
        // The last progress step counts records, 3 of 3, even for grouped kinds that make two
        // files.
        EXPECT_EQ(h.dialog.notices[h.dialog.notices.size() - 2], (Notice{WM_PROGRESS_NOTIFY, 3, 3}));
        std::vector<CSVFileError> errors;
        h.ctrl->getBatchConvertionXMLError(errors);
        EXPECT_TRUE(errors.empty());

        save(h, signParams());
        // 2 for kinds that group records 1 and 2, 3 otherwise. The save reports one step per file.
        const int total = static_cast<int>(run.files.size());
        std::vector<Notice> expectedNotices = {{WM_PROGRESS_START, 0, 0}};
        for (int n = 1; n <= total; ++n)
            expectedNotices.push_back({WM_PROGRESS_NOTIFY, static_cast<platform::WPARAM>(n), total});
        expectedNotices.push_back({WM_PROGRESS_END, 2, 0});
        EXPECT_EQ(h.dialog.notices, expectedNotices);
        h.ctrl.reset();  // joins the worker

        std::string expectedCsv;
        for (int n = 1; n <= total; ++n) {
            fs::path file = outFile(kind, n);
            ASSERT_TRUE(fs::exists(file)) << file;
            EXPECT_TRUE(signing_test::VerifiesWithXmlsec(file, signing_test::SharedIssuer().credential.cert,
                                                         std::string(kKyotsu) + ":" + kind.root));
            EXPECT_EQ(converter_test::schemaProblems(testing_support::ReadFile(file),
                                                     converter_test::propertyFolder() / kind.schema),
                      "");
            ZqCXMLValidator validator;
            EXPECT_EQ(validator.xercesSAX2Validate(
                          file.u16string(), (converter_test::propertyFolder() / kind.schema).u16string()),
                      ZqCXMLValidator::VALID);
            char number[16];
            std::snprintf(number, sizeof number, "%05d", n);
            const auto& [id, contractor] = run.files[static_cast<std::size_t>(n - 1)];
            // The file name is taken from the path, which is UTF-8 here, and turned into CP932
            // like the other fields.
            expectedCsv += quotedLine({number, id, contractor, cp932(file.filename().c_str())}) + "\r\n";
        }
        fs::path resultCsv = m_out / "保存結果_20241001090000.csv";
        ASSERT_TRUE(fs::exists(resultCsv));
        // Both sides go to UTF-8, so the CSV must match byte for byte after decoding.
        EXPECT_EQ(utf8(testing_support::ReadFile(resultCsv)), utf8(expectedCsv));
        // Files plus one result CSV and nothing more, so no temporary is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_out), fs::directory_iterator()), total + 1);
    }
}

// Only a four-field line whose file name begins with the old document name and "_" is renamed. The
// line is then rebuilt with every field quoted. Other names and a three-field line come back
// unchanged.
TEST_F(Roads, OnlyANationalPensionFileNameWithTheOldDocumentNameIsRenamed) {
    const std::string renamed = "社会保険料（国民年金保険料等）控除証明書_00001.xml";
    struct Case {
        std::string line;  // UTF-8
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"\"00001\",\"A\",\"B\",\"国民年金保険料等控除証明書_00001.xml\"",
         "\"00001\",\"A\",\"B\",\"" + renamed + "\""},
        {"00001,\"a\"\"b\",\"c,d\",国民年金保険料等控除証明書_00001.xml",
         "\"00001\",\"a\"\"b\",\"c,d\",\"" + renamed + "\""},
        {"\"00001\",\"A\",\"B\",\"国民年金_00001.xml\"", "\"00001\",\"A\",\"B\",\"国民年金_00001.xml\""},
        {"\"00001\",\"A\",\"B\",\"x国民年金保険料等控除証明書.xml\"",
         "\"00001\",\"A\",\"B\",\"x国民年金保険料等控除証明書.xml\""},
        {"\"00001\",\"A\",\"国民年金保険料等控除証明書.xml\"",
         "\"00001\",\"A\",\"国民年金保険料等控除証明書.xml\""},
    };
    for (const Case& c : cases) {
        // The function takes UTF-16, so each case goes UTF-8, then CP932, then UTF-16, and the
        // result comes back the same way.
        std::u16string line = platform::Cp932::toUtf16(cp932(c.line.c_str()));
        EXPECT_EQ(utf8(platform::Cp932::fromUtf16(ZqCRezodeCtrl::renamePensionResultLine(line)).value()),
                  c.expected)
            << c.line;
    }
}

TEST_F(Roads, AFileWithErrorsFillsTheCsvErrorList) {
    // Index 0 is life insurance, whose index 6 is the contractor.
    const CsvKind& life = csvKinds()[0];
    auto broken = life.record();
    // Index 6 is reported as "7カラム目" because the labels count from 1, and the record as the second
    // line.
    broken[6] = "";
    Harness<> h(REZODE_KIND_DEDUCTION);
    convert(h, csvCommon(life, converter_test::join(life.record()) + "\r\n" + converter_test::join(broken) +
                                   "\r\n"));
    // An error in the file ends the conversion with 4 instead of the 2 of a clean run.
    EXPECT_EQ(h.dialog.milestones(),
              (std::vector<Notice>{{WM_PROGRESS_START, 0, 0}, {WM_PROGRESS_END, 4, 0}}));

    std::vector<CSVFileError> errors;
    h.ctrl->getBatchConvertionXMLError(errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(utf8(errors[0].recordLabel), "2レコード目");
    EXPECT_EQ(utf8(errors[0].columnLabel), "7カラム目");
    EXPECT_EQ(errors[0].code, "HCD6034E");
    std::string message;
    // The expected text is the dictionary message for the error code's number, so the error list
    // carries the full message.
    ZqCMsgDic::GetMsgString(ConverterErrorMessage("HCD6034E").value(), message);
    EXPECT_EQ(errors[0].message, message);
    // Errors go to the list only; no message box is shown.
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
}

// Screen input of kind "2" is committed and saved. Screen-made files carry the certificate number
// after the sequence number, unlike CSV files.
TEST_F(Roads, ACommitOfScreenInputStoresItsXml) {
    Harness<> h(REZODE_KIND_DEDUCTION);
    h.ctrl->setCommonData({{1, "2"},
                           {2, "0"},
                           {3, "0"},
                           {10, cp932("サンプル市")},
                           {18, cp932("東京都千代田区１－１")},
                           {11, "2024"},
                           {12, "2"},
                           {13, "29"}});
    // A row must exist at index 0 before it can be updated and committed.
    ASSERT_TRUE(h.ctrl->insertDeduclListData(0));
    ASSERT_TRUE(h.ctrl->updateDeduclListData(
        0, {{141, "R-1"}, {142, cp932("佐藤花子")}, {143, "2"}, {146, "50000"}}));
    ASSERT_TRUE(h.ctrl->commit(0)) << PeekErrorTrace();
    EXPECT_EQ(h.ctrl->getCurrentIndex(), 0);
    std::vector<std::optional<std::string>> xmls;
    h.ctrl->module().GetAllXMLData(xmls);
    ASSERT_EQ(xmls.size(), 1u);
    ASSERT_TRUE(xmls[0]);
    EXPECT_NE(xmls[0]->find("<DNR003 "), std::string::npos) << *xmls[0];
    EXPECT_NE(xmls[0]->find("R-1"), std::string::npos);

    save(h, signParams());
    h.ctrl.reset();
    fs::path file = m_out / "寄附金受領証明書_00001_R-1.xml";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(signing_test::VerifiesWithXmlsec(file, signing_test::SharedIssuer().credential.cert,
                                                 std::string(kKyotsu) + ":DNR003"));
    // Compared as raw CP932 bytes, so the encoding and the CRLF ending are checked too.
    EXPECT_EQ(testing_support::ReadFile(m_out / "保存結果_20241001090000.csv"),
              cp932("\"00001\",\"R-1\",\"佐藤花子\",\"寄附金受領証明書_00001_R-1.xml\"\r\n"));
}

TEST_F(Roads, ACommitOfEachEncodedKindStoresItsXmlAndSavesIt) {
    struct CommitKind {
        int certKind;
        int ctrlKind;
        const char* item1;
        DATA_KEY idKey;  // 0: the kind lists no certificate number
        DATA_KEY nameKey;
        const char* root;
        const char* schema;
        const char* documentName;    // UTF-8
        DataKeyMap mainScreen = {};  // what the main screen adds to the common items
        DATA_KEY idSuffixKey = 0;    // a second part of the certificate number, after a hyphen
    };
    // The trade report's tax year on the main screen, 令和2 or later, chooses the second form.
    const DataKeyMap secondForm = {{19, cp932("令和")}, {21, "6"}};
    // Rows are found by certKind. An encoded kind without a row fails the ASSERT rather than being
    // skipped.
    const std::vector<CommitKind> kinds = {
        {0, REZODE_KIND_DEDUCTION, "0", 50, 57, "LFI001", "LFI001-001.xsd", "生命保険料控除証明書"},
        {1,
         REZODE_KIND_DEDUCTION,
         "1",
         118,
         120,
         "EQI002",
         "EQI002-001.xsd",
         "地震保険料控除証明書",
         {},
         119},
        {2, REZODE_KIND_DEDUCTION, "2", 141, 142, "DNR003", "DNR003-001.xsd", "寄附金受領証明書"},
        {3, REZODE_KIND_DEDUCTION, "3", 0, 0, "DND004", "DND004-001.xsd", "寄附金控除に関する証明書"},
        {4, REZODE_KIND_NATIONAL_PENSION, "005", 875, 876, "NPI005", "NPI005-001.xsd",
         "社会保険料（国民年金保険料等）控除証明書"},
        {5, REZODE_KIND_MUTUAL_AID, "006", 1094, 1092, "MAI006", "MAI006-001.xsd",
         "小規模企業共済等掛金控除証明書"},
        {6, REZODE_KIND_SPECIFIED_ACCOUNT, "385", 0, 421, "SPA385", "SPA385-001.xsd",
         "特定口座年間取引報告書"},
        {7, REZODE_KIND_SPECIFIED_ACCOUNT, "385", 0, 421, "SPB385", "SPB385-001.xsd",
         "特定口座年間取引報告書", secondForm},
        {8, REZODE_KIND_YEAR_END_BALANCE, "001", 0, 702, "YEB001", "YEB001-001.xsd", "年末残高等証明書"},
    };
    for (const converter_test::EncodedKind& encoded : converter_test::encodedKinds()) {
        SCOPED_TRACE(encoded.name);
        auto kind = std::find_if(kinds.begin(), kinds.end(),
                                 [&](const CommitKind& k) { return k.certKind == encoded.certKind; });
        ASSERT_NE(kind, kinds.end());
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        Harness<> h(kind->ctrlKind);
        DataKeyMap items = converter_test::certificateItems(encoded, encoded.record());
        // The main screen's items and the row's items overlap. Common data gets the row's values,
        // then the kind's main-screen values, then items 1 to 3.
        DataKeyMap common = items;
        for (const auto& [key, value] : kind->mainScreen) common[key] = value;
        common[1] = kind->item1;
        common[2] = "0";
        common[3] = "0";
        h.ctrl->setCommonData(common);
        ASSERT_TRUE(h.ctrl->insertDeduclListData(0));
        ASSERT_TRUE(h.ctrl->updateDeduclListData(0, items));
        ASSERT_TRUE(h.ctrl->commit(0)) << PeekErrorTrace();
        std::vector<std::optional<std::string>> xmls;
        h.ctrl->module().GetAllXMLData(xmls);
        ASSERT_EQ(xmls.size(), 1u);
        ASSERT_TRUE(xmls[0]);
        EXPECT_NE(xmls[0]->find("<" + std::string(kind->root) + " "), std::string::npos) << *xmls[0];

        save(h, signParams());
        EXPECT_EQ(h.dialog.notices,
                  (std::vector<Notice>{
                      {WM_PROGRESS_START, 0, 0}, {WM_PROGRESS_NOTIFY, 1, 1}, {WM_PROGRESS_END, 2, 0}}));
        h.ctrl.reset();
        // Kinds with no id key get an empty id, so the file ends in "_00001_.xml". The earthquake
        // kind joins items 118 and 119 with a hyphen.
        std::string id = kind->idKey ? items.at(kind->idKey) : "";
        if (kind->idSuffixKey) id += "-" + items.at(kind->idSuffixKey);
        // With no name key, the result line's third field is empty.
        std::string name = kind->nameKey ? items.at(kind->nameKey) : "";
        // Built from CP932 items and turned into UTF-8 only for the path, so the CSV comparison
        // uses the same CP932 name.
        std::string fileName = cp932(kind->documentName) + "_00001_" + id + ".xml";
        fs::path file = m_out / utf8(fileName);
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_TRUE(signing_test::VerifiesWithXmlsec(file, signing_test::SharedIssuer().credential.cert,
                                                     std::string(kKyotsu) + ":" + kind->root));
        EXPECT_EQ(converter_test::schemaProblems(testing_support::ReadFile(file),
                                                 converter_test::propertyFolder() / kind->schema),
                  "");
        EXPECT_EQ(utf8(testing_support::ReadFile(m_out / "保存結果_20241001090000.csv")),
                  utf8(quotedLine({"00001", id, name, fileName}) + "\r\n"));
    }
}

TEST_F(Roads, ASalarySlipCommitsInProcessAndSaves) {
    // The salary slip needs its own controller class, which the harness takes as a template
    // argument.
    Harness<ZqCRezodeCtrlKGC> h(REZODE_KIND_SALARY_SLIP);
    h.ctrl->setCommonData({{1, "KGC"}, {2, "0"}, {3, "0"}, {10, cp932("見本商事")}, {748, "5"}, {749, "6"}});
    ASSERT_TRUE(h.ctrl->insertDeduclListData(0));
    ASSERT_TRUE(h.ctrl->updateDeduclListData(0, {{750, cp932("東京都")},
                                                 {751, cp932("見本商事")},
                                                 {752, "03"},
                                                 {753, "1234"},
                                                 {754, "5678"},
                                                 {757, cp932("山田太郎")},
                                                 {760, "S-1"}}));
    ASSERT_TRUE(h.ctrl->commit(0)) << PeekErrorTrace();
    // The form version is read back after the commit.
    EXPECT_EQ(h.ctrl->getFormVersion(), 5);

    save(h, signParams());
    h.ctrl.reset();
    fs::path file = m_out / "給与所得の源泉徴収票_00001_S-1.xml";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(signing_test::VerifiesWithXmlsec(file, signing_test::SharedIssuer().credential.cert,
                                                 std::string(kKyotsu) + ":TEG108"));
    ZqCXMLValidator validator;
    // On failure the validator's schema error is printed through QString to make it readable.
    EXPECT_EQ(validator.xercesSAX2Validate(file.u16string(),
                                           (converter_test::propertyFolder() / "TEG/TEG108.xsd").u16string()),
              ZqCXMLValidator::VALID)
        << QString::fromStdU16String(validator.schemaError()).toStdString();
}

TEST_F(Roads, CancelDuringTheSecondItemLeavesTheFolderAsItWas) {
    // An older file sits at the first target with its own mode, so a rollback must restore both it
    // and its content.
    auto h = convertedLife();
    const CsvKind& life = csvKinds()[0];
    testing_support::WriteFile(outFile(life, 1), "an older file");
    ::chmod(outFile(life, 1).c_str(), 0640);
    FolderSnapshot before = Snapshot(m_out);

    // The hook runs as notice 1 arrives, after the first file is written, so the cancel lands
    // while the second is under way.
    h->dialog.hook = [&](const Notice& n) {
        if (n.msg == WM_PROGRESS_NOTIFY && n.wParam == 1) h->ctrl->cancel();
    };
    save(*h, signParams());
    // A cancelled run sends no further steps and ends with 5.
    EXPECT_EQ(h->dialog.notices,
              (std::vector<Notice>{
                  {WM_PROGRESS_START, 0, 0}, {WM_PROGRESS_NOTIFY, 1, 3}, {WM_PROGRESS_END, 5, 0}}));
    h->ctrl.reset();
    // The snapshot equals the one taken before, so the first file's new version is gone.
    EXPECT_EQ(Snapshot(m_out), before);
}

TEST_F(Roads, AWriteFailureOnTheSecondItemEndsWithTheSigningErrorAndLeavesTheFolderAsItWas) {
    struct Case {
        int kind;
        int message;
    };
    // The kind decides the message; the second item's target is a read-only file.
    const std::vector<Case> cases = {
        {REZODE_KIND_DEDUCTION, 38},        {REZODE_KIND_SPECIFIED_ACCOUNT, 54},
        {REZODE_KIND_YEAR_END_BALANCE, 55}, {REZODE_KIND_SALARY_SLIP, 38},
        {REZODE_KIND_NATIONAL_PENSION, 38}, {REZODE_KIND_MUTUAL_AID, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        Harness<> h(c.kind);
        auto& module = h.ctrl->module();
        // Results are added directly, with names f1 to f3. Only the file names matter for the
        // failure.
        for (int n = 1; n <= 3; ++n) {
            std::string xml =
                "<LFI001 xmlns=\"" + std::string(kKyotsu) + "\" id=\"LFI001-" + std::to_string(n) + "\"/>";
            char line[128];
            std::snprintf(line, sizeof line, "\"%05d\",\"P%d\",\"A\",\"f%d.xml\"", n, n, n);
            module.AddBatchConvertResult(xml, std::string(line));
        }
        // f1 exists so that a failure after it is written has an old file to restore.
        testing_support::WriteFile(m_out / "f1.xml", "replaced");
        testing_support::WriteFile(m_out / "f2.xml", "read-only");
        ::chmod((m_out / "f2.xml").c_str(), 0444);
        FolderSnapshot before = Snapshot(m_out);

        save(h, signParams());
        // The run stops after one step and ends with the signing error notice, not a progress end.
        EXPECT_EQ(h.dialog.notices,
                  (std::vector<Notice>{
                      {WM_PROGRESS_START, 0, 0}, {WM_PROGRESS_NOTIFY, 1, 3}, {WM_SIGN_ERROR_END, 6, 0}}));
        ErrorInfo error;
        h.ctrl->getLastError(error);
        EXPECT_EQ(error.msgNo, c.message);
        // Item key 0 means no screen item is pointed at.
        EXPECT_EQ(error.itemKey, 0);
        std::string text;
        ZqCMsgDic::GetMsgString(c.message, text);
        EXPECT_EQ(error.text, text);
        h.ctrl.reset();
        // f1 still holds "replaced", so nothing is swapped in before all files succeed.
        EXPECT_EQ(Snapshot(m_out), before);
    }
}

// A forked child runs the save and is killed with SIGKILL at each point. Every real name must then
// hold either the old content or the complete new content, and only a run killed after its end
// notice may show the new files.
TEST_F(Roads, ASaveRunKilledAtAnyPointLeavesTheOldFilesOrWholeNewOnes) {
    // Restores the starting folder: an older f1 and a file that is not the run's, which no outcome
    // may touch.
    auto prepare = [&] {
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        testing_support::WriteFile(m_out / "f1.xml", "an older file");
        testing_support::WriteFile(m_out / "notes.txt", "not the run's");
    };
    // What a whole run writes, to compare a killed run's files with.
    prepare();
    {
        Harness<> h(REZODE_KIND_DEDUCTION);
        addResults(h.ctrl->module(), "K");
        save(h, signParams());
        ASSERT_EQ(h.dialog.notices.back(), (Notice{WM_PROGRESS_END, 2, 0}));
    }
    // Reference for a finished run, taken from an unkilled save in the same starting folder.
    FolderSnapshot whole = Snapshot(m_out);
    prepare();
    const FolderSnapshot before = Snapshot(m_out);
    const DataKeyMap params = signParams();

    struct Point {
        const char* name;
        Notice at;
        // True only after the end notice, by which point the new files must all be in place.
        bool committed;
    };
    const std::vector<Point> points = {
        {"before the first file", {WM_PROGRESS_START, 0, 0}, false},
        {"after the first file", {WM_PROGRESS_NOTIFY, 1, 3}, false},
        {"after the last file", {WM_PROGRESS_NOTIFY, 3, 3}, false},
        {"after the commit", {WM_PROGRESS_END, 2, 0}, true},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.name);
        prepare();
        int reached[2];
        // The child writes one byte here when it reaches the point, so the parent kills it exactly
        // there.
        ASSERT_EQ(::pipe(reached), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Only the calling thread survives fork, so the child builds its own harness and the
        // save's worker starts inside the child.
        if (child == 0) {
            // The child runs the save and holds still at the point until it is killed.
            ::close(reached[0]);
            Harness<> h(REZODE_KIND_DEDUCTION);
            addResults(h.ctrl->module(), "K");
            h.dialog.hook = [&](const Notice& n) {
                if (!(n == point.at)) return;
                (void)!::write(reached[1], "k", 1);
                // Blocks the save's thread for good, so the child stays still until the kill.
                for (;;) ::pause();
            };
            ErrorInfo unused;
            // The result is ignored. The child only reaches its exit if the point never comes, and
            // the status check then fails.
            h.ctrl->outputSignedXMLFile(params, unused);
            h.dialog.waitForEnd();
            ::_exit(3);
        }
        ::close(reached[1]);
        char byte = 0;
        // The parent has closed its write end, so this returns 0 instead of blocking if the child
        // ends without writing.
        EXPECT_EQ(::read(reached[0], &byte, 1), 1) << "the run reached the point";
        ::close(reached[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Checks that the child died from the kill and did not exit by itself.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        FolderSnapshot after = Snapshot(m_out);
        for (const auto& [name, content] : after) {
            SCOPED_TRACE(name);
            // Temporaries may remain only from a run killed before its commit.
            if (isRunTemporary(name)) {
                EXPECT_FALSE(point.committed) << "a committed run leaves no temporary";
                continue;
            }
            // Every file under a real name is the old one or the whole new one.
            const FolderSnapshot& expected = point.committed ? whole : before;
            ASSERT_TRUE(expected.contains(name));
            EXPECT_EQ(content, expected.at(name));
        }
        // The reverse check: no expected file may be missing.
        for (const auto& [name, content] : point.committed ? whole : before)
            EXPECT_TRUE(after.contains(name)) << name;
    }
}

// Two runs write the same names into one folder. The one cancelled afterwards must not remove or
// restore over the other's finished files.
TEST_F(Roads, TwoRunsIntoOneFolderTakeOnlyTheirOwnFilesBack) {
    Harness<> cancelled(REZODE_KIND_DEDUCTION);
    Harness<> completed(REZODE_KIND_DEDUCTION);
    addResults(cancelled.ctrl->module(), "cancelled-");
    addResults(completed.ctrl->module(), "completed-");
    // The first run waits after its first file until the second has saved the same names, then
    // is cancelled.
    cancelled.dialog.hook = [&](const Notice& n) {
        if (n.msg != WM_PROGRESS_NOTIFY || n.wParam != 1) return;
        ErrorInfo unused;
        // Runs inside the first run's notice, so the whole second save happens while the first is
        // held after its first file.
        ASSERT_TRUE(completed.ctrl->outputSignedXMLFile(signParams(), unused));
        ASSERT_TRUE(completed.dialog.waitForEnd());
        cancelled.ctrl->cancel();
    };
    save(cancelled, signParams());
    EXPECT_EQ(cancelled.dialog.notices.back(), (Notice{WM_PROGRESS_END, 5, 0}));
    EXPECT_EQ(completed.dialog.notices.back(), (Notice{WM_PROGRESS_END, 2, 0}));
    cancelled.ctrl.reset();
    completed.ctrl.reset();
    FolderSnapshot after = Snapshot(m_out);
    // Four entries: the three f files and the result CSV, with no leftovers from the cancelled
    // run.
    ASSERT_EQ(after.size(), 4u) << "the completed run's three files and its result CSV";
    for (int n = 1; n <= 3; ++n) {
        std::string name = "f" + std::to_string(n) + ".xml";
        ASSERT_TRUE(after.contains(name));
        // Each file holds the completed run's document, identified by its id.
        EXPECT_NE(after.at(name).first.find("completed-" + std::to_string(n)), std::string::npos);
    }
    // The CSV's first line starts at offset 0, so the cancelled run wrote nothing in front of it.
    EXPECT_EQ(after.at("保存結果_20241001090000.csv").first.find("\"00001\""), 0u);
}

// The folder becomes read-only after the first file is written. The old files must survive
// unchanged, and each leftover temporary that could not be removed must be named in the error
// trace.
TEST_F(Roads, AFolderMadeReadOnlyDuringTheRunKeepsItsFilesAndTracesWhatStays) {
    testing_support::WriteFile(m_out / "f1.xml", "replaced");
    testing_support::WriteFile(m_out / "f2.xml", "also replaced");
    const FolderSnapshot before = Snapshot(m_out);
    Harness<> h(REZODE_KIND_DEDUCTION);
    addResults(h.ctrl->module(), "R");
    h.dialog.hook = [&](const Notice& n) {
        // After the first file the folder can no longer take new or removed entries for an
        // ordinary user.
        if (n.msg == WM_PROGRESS_NOTIFY && n.wParam == 1) ::chmod(m_out.c_str(), 0555);
    };
    {
        // The worker started by the save inherits the lowered capabilities, which are restored
        // when the block ends.
        WithoutPermissionOverride ordinaryUser;
        save(h, signParams());
    }
    EXPECT_EQ(h.dialog.notices.back(), (Notice{WM_SIGN_ERROR_END, 6, 0}));
    ErrorInfo error;
    h.ctrl->getLastError(error);
    EXPECT_EQ(error.msgNo, 38);
    h.ctrl.reset();
    FolderSnapshot after = Snapshot(m_out);
    ::chmod(m_out.c_str(), 0755);
    // The trace is read after the folder mode is restored. Each leftover is looked up by its full
    // path.
    const std::string trace = utf8(PeekErrorTrace());
    int left = 0;
    for (const auto& [name, content] : after) {
        SCOPED_TRACE(name);
        if (before.contains(name)) {
            // Files that existed before keep their content because the run failed before its
            // commit.
            EXPECT_EQ(content, before.at(name)) << "nothing is replaced before the commit";
            continue;
        }
        // The first file and the result CSV's first line could not be removed: both are named.
        ASSERT_TRUE(isRunTemporary(name));
        EXPECT_NE(trace.find((m_out / name).string()), std::string::npos);
        ++left;
    }
    // Exactly two temporaries are left.
    EXPECT_EQ(left, 2);
}

TEST_F(Roads, ASigningFailureEndsWithMessage39AndRollsBack) {
    Harness<> h(REZODE_KIND_DEDUCTION);
    // A well-formed document saved as one.xml.
    h.ctrl->module().AddBatchConvertResult(std::string("<A xmlns=\"x\" id=\"a\"/>"),
                                           std::string("\"1\",\"a\",\"b\",\"one.xml\""));
    // The second document is not XML, so signing fails on the second item.
    h.ctrl->module().AddBatchConvertResult(std::string("<not-xml"),
                                           std::string("\"2\",\"a\",\"b\",\"two.xml\""));
    save(h, signParams());
    EXPECT_EQ(h.dialog.notices.back(), (Notice{WM_SIGN_ERROR_END, 6, 0}));
    ErrorInfo error;
    h.ctrl->getLastError(error);
    // A signing failure gives message 39, unlike the write failures' 38.
    EXPECT_EQ(error.msgNo, 39);
    h.ctrl.reset();
    // The folder is empty, so the first file's output was removed too.
    EXPECT_TRUE(Snapshot(m_out).empty());
}

TEST_F(Roads, ARunWithADuplicateOrOutsideNameWritesNothing) {
    // Each run contains a name the save must refuse: a duplicate, a parent path, a subfolder,
    // "..", an empty name, a control character, and a 300-character name.
    const std::vector<std::vector<std::string>> runs = {
        {"a.xml", "a.xml"}, {"a.xml", "../escape.xml"},       {"sub/a.xml"}, {".."}, {""},
        {"a\x01.xml"},      {std::string(300, 'x') + ".xml"},
    };
    for (const auto& names : runs) {
        // The last name of each run is the offending one.
        SCOPED_TRACE(names.back());
        Harness<> h(REZODE_KIND_DEDUCTION);
        for (const std::string& name : names)
            h.ctrl->module().AddBatchConvertResult(std::string("<A xmlns=\"x\" id=\"a\"/>"),
                                                   "\"1\",\"a\",\"b\",\"" + name + "\"");
        ErrorInfo unused;
        EXPECT_FALSE(h.ctrl->outputSignedXMLFile(signParams(), unused));
        // A refused run sends only the end notice with 4 and no start.
        EXPECT_EQ(h.dialog.notices, (std::vector<Notice>{{WM_PROGRESS_END, 4, 0}}));
        EXPECT_NE(PeekErrorTrace(), "") << "the refusal is traced";
        h.ctrl.reset();
        EXPECT_TRUE(Snapshot(m_out).empty());
        // The "../escape.xml" case must not create a file beside the output folder.
        EXPECT_FALSE(fs::exists(m_temp.path() / "escape.xml"));
        // Clears the trace so the next case's check sees only its own.
        ResetErrorTraceState();
    }
}

// The trace of a certificate that cannot be opened is in the log by the time the run has ended,
// so that the user can read why before trying again; the password is nowhere in it.
TEST_F(Roads, ACertificateThatCannotBeOpenedEndsWithTheSignersRecordLoggedAndKeepsThePasswordSecret) {
    struct Case {
        const char* name;
        DataKeyMap params;
        int itemKey;
        int message;
        const char* logged;
    };
    // A distinctive password, so any copy of it in the log or trace can be searched for.
    DataKeyMap wrongPassword = signParams("Wrong-Secret-42");
    const std::vector<Case> cases = {
        {"wrong password", wrongPassword, 413, 30, "証明書のパスワードが正しくありません。"},
        {"service not in the catalogue",
         {{410, "0"}, {411, "NoSuchService"}, {414, m_out.string()}},
         411,
         11,
         "SYSTEMERROR: 「認証局サービス名の選択」に対応するCSP名が取得できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnableErrorLog();
        testing_support::LogWatch log;
        auto h = convertedLife();
        save(*h, c.params);
        // The run ends before any progress starts, with only the signing error notice.
        EXPECT_EQ(h->dialog.notices, (std::vector<Notice>{{WM_SIGN_ERROR_END, 6, 0}}));
        ErrorInfo error;
        h->ctrl->getLastError(error);
        // Each failure points at the screen item to correct: 413 for the password, 411 for the
        // service name.
        EXPECT_EQ(error.itemKey, c.itemKey);
        EXPECT_EQ(error.msgNo, c.message);
        // Only the lines added during this case are searched, so another case's entries cannot
        // satisfy it.
        const std::string logged = log.added();
        EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
        h->ctrl.reset();
        EXPECT_TRUE(Snapshot(m_out).empty());
        // Neither the log nor the error trace may contain the password given.
        EXPECT_EQ(logged.find("Wrong-Secret-42"), std::string::npos);
        EXPECT_EQ(PeekErrorTrace().find("Wrong-Secret-42"), std::string::npos);
        ResetErrorTraceState();
    }
}

TEST_F(Roads, AResultCsvThatCannotBeCreatedKeepsTheFilesAndTellsTheUser) {
    auto h = convertedLife();
    // Every name the result CSV could take is already a folder.
    fs::create_directories(m_out / "保存結果_20241001090000.csv");
    // The base name plus suffixes _2 to _1000 make 1000 candidates, all occupied by folders.
    for (int i = 2; i <= 1000; ++i)
        fs::create_directories(m_out / ("保存結果_20241001090000_" + std::to_string(i) + ".csv"));
    save(*h, signParams());
    // The run still ends as a finished one, with 2, because the signed files were kept.
    EXPECT_EQ(h->dialog.notices.back(), (Notice{WM_PROGRESS_END, 2, 0}));
    h->ctrl.reset();
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(fs::exists(outFile(csvKinds()[0], n)));
    auto boxes = platform::MessageBoxScript::shown();
    ASSERT_EQ(boxes.size(), 1u);
    std::string message7;
    ZqCMsgDic::GetMsgString(7, message7);
    // Exactly one message box, carrying message 7, tells the user the result CSV could not be
    // made.
    EXPECT_EQ(boxes[0].text, message7);
}

// Both calls refuse to start: "KGC" for the general controller, and 410 set to "2". Each still
// sends the end notice with 4, so a waiting dialog closes.
TEST_F(Roads, AConversionOrSaveThatCannotStartStillEnds) {
    Harness<> h(REZODE_KIND_DEDUCTION);
    h.ctrl->setCommonData({{1, "KGC"}, {2, "1"}});
    EXPECT_FALSE(h.ctrl->convertCSVFileToSignedXML());
    EXPECT_EQ(h.dialog.notices, (std::vector<Notice>{{WM_PROGRESS_END, 4, 0}}));
    // Cleared so that the save's single notice is compared alone.
    h.dialog.notices.clear();
    ErrorInfo unused;
    EXPECT_FALSE(h.ctrl->outputSignedXMLFile({{410, "2"}, {414, m_out.string()}}, unused));
    EXPECT_EQ(h.dialog.notices, (std::vector<Notice>{{WM_PROGRESS_END, 4, 0}}));
}

}  // namespace
