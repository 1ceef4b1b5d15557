/*
 * Tests ZqCRezodeModule, which stores common data, derives an output type and a certificate type
 * from it, and passes certificate and contractor calls to the list that output type selects. Item
 * 3 set to "0" chooses per-certificate output and "1" chooses per-contractor output; each such
 * store starts a new list. Until one is chosen, the count is zero and inserts fail. The tests
 * cover range checks and their trace messages, paging, renaming contractors from certificate
 * items, backup and restore, CSV encoding, XML handoff, and batch results that survive Reset. They
 * also cover the CSV error file written by saveCSVFileError, including its error codes,
 * permissions and behaviour when a write fails.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "ModuleTestSupport.h"
#include "module/ZqCRezodeModule.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"

using module_testing::SplitFields;
using module_testing::TraceHolds;
using module_testing::TraceRecordCount;

namespace {

class RezodeModule : public module_testing::TraceTest {
  protected:
    // A flat run of life-insurance certificates whose item 50 tells them apart.
    void startFlatRun(int certificates) {
        // Item 3 "0" selects per-certificate output. Each certificate gets key 50 equal to its
        // index and key 57 equal to "n".
        module.SetCommonData({{1, "0"}, {3, "0"}});
        for (int i = 0; i < certificates; ++i)
            ASSERT_TRUE(
                module.InsertDeductionCert(static_cast<unsigned>(i), {{50, std::to_string(i)}, {57, "n"}}));
    }
    // A per-contractor run of loan certificates: contractors "c0", "c1"... with `certificates` each.
    void startContractorRun(int contractors, int certificates) {
        module.SetCommonData({{1, "001"}, {3, "1"}});
        module.SetContractorDataKeys({701, 702, 738, 739, 740, 741, 742, 743, 744, 745, 746});
        for (int c = 0; c < contractors; ++c) {
            // Each contractor is added and selected before inserting, because inserts go to the
            // selected contractor. Key 702 repeats the contractor's name and key 704 holds the
            // certificate index.
            ASSERT_TRUE(module.AddContractor());
            ASSERT_TRUE(module.SelectCurrentContractor(static_cast<unsigned>(c)));
            module.dataList()->UpdateContractorName(c, "c" + std::to_string(c));
            for (int i = 0; i < certificates; ++i)
                ASSERT_TRUE(module.InsertDeductionCert(
                    static_cast<unsigned>(i),
                    {{701, "address"}, {702, "c" + std::to_string(c)}, {704, std::to_string(i)}}));
        }
    }
    std::string errorCode() {
        std::string code;
        MakeErrorCode(code);
        return code;
    }
    ZqCRezodeModule module;
};

TEST_F(RezodeModule, BeforeTheOutputTypeIsChosenEverythingIsEmpty) {
    EXPECT_EQ(module.GetOutputType(), OUTPUTTYPE_NOT_CHOSEN);
    EXPECT_EQ(module.GetDeductionCertCount(), 0);
    DataKeyMap out;
    EXPECT_FALSE(module.GetDeductionCert(0, out));
    // One failed get leaves exactly one record, which reports listCnt 0.
    EXPECT_EQ(TraceRecordCount(), 1);
    EXPECT_TRUE(TraceHolds(
        "控除証明書データ1件取得が失敗しました。登録控除証明書リストの範囲外を指定 : listCnt= 0, index=0"));
    EXPECT_TRUE(TraceHolds("ZqCRezodeModule::GetDeductionCert"));
    EXPECT_FALSE(module.InsertDeductionCert(0, {{1, "a"}}));
}

TEST_F(RezodeModule, StoringTheOutputTypeAlwaysStartsANewList) {
    startContractorRun(2, 1);
    // Storing item 3 again, even with the same "1", starts a new list, so the two contractors are
    // gone.
    module.SetCommonData({{3, "1"}, {10, "issuer"}});
    EXPECT_EQ(module.GetOutputType(), OUTPUTTYPE_PER_CONTRACTOR);
    EXPECT_EQ(module.GetContractorCount(), 0);
    module.SetCommonData({{3, "0"}});
    EXPECT_EQ(module.GetOutputType(), OUTPUTTYPE_PER_CERTIFICATE);
    module.InsertDeductionCert(0, {{50, "x"}});

    // An empty item 3 keeps the per-certificate type and its one certificate. Common data merges:
    // items 1 and 10 survive from earlier calls while item 3 is overwritten.
    module.SetCommonData({{3, ""}, {4, "1"}});
    EXPECT_EQ(module.GetOutputType(), OUTPUTTYPE_PER_CERTIFICATE);
    EXPECT_EQ(module.GetDeductionCertCount(), 1);
    DataKeyMap common;
    module.GetCommonData(common);
    EXPECT_EQ(common, (DataKeyMap{{1, "001"}, {3, ""}, {4, "1"}, {10, "issuer"}}));

    // Reset clears the common data, output type and certificates together.
    module.Reset();
    module.GetCommonData(common);
    EXPECT_TRUE(common.empty());
    EXPECT_EQ(module.GetOutputType(), OUTPUTTYPE_NOT_CHOSEN);
    EXPECT_EQ(module.GetDeductionCertCount(), 0);
}

// For kind "385", era item 19 and year item 21 decide between 6 and 7. 令和 with year 2, or " 12th",
// gives 7. 令和 1 or 平成 31 gives 6. A missing era or year gives 6 with one record. Kind "4", or no
// item 1, gives 10 with one record.
TEST_F(RezodeModule, DerivesTheCertificateType) {
    const struct {
        DataKeyMap items;
        int type;
        int records;
    } cases[] = {
        {{{1, "0"}}, 0, 0},
        {{{1, "1"}}, 1, 0},
        {{{1, "2"}}, 2, 0},
        {{{1, "3"}}, 3, 0},
        {{{1, "005"}}, 4, 0},
        {{{1, "006"}}, 5, 0},
        {{{1, "001"}}, 8, 0},
        {{{1, "KGC"}}, 9, 0},
        {{{1, "385"}, {19, "令和"_mb}, {21, "2"}}, 7, 0},
        {{{1, "385"}, {19, "令和"_mb}, {21, " 12th"}}, 7, 0},
        {{{1, "385"}, {19, "令和"_mb}, {21, "1"}}, 6, 0},
        {{{1, "385"}, {19, "平成"_mb}, {21, "31"}}, 6, 0},
        {{{1, "385"}, {21, "2"}}, 6, 1},
        {{{1, "385"}, {19, "令和"_mb}}, 6, 1},
        {{{1, "4"}}, 10, 1},
        {{{3, "0"}}, 10, 1},
    };
    for (const auto& c : cases) {
        ResetErrorTraceState();
        // A fresh module for each case, since SetCommonData merges into earlier items.
        ZqCRezodeModule fresh;
        fresh.SetCommonData(c.items);
        EXPECT_EQ(fresh.getCertType(), c.type) << c.items.begin()->second;
        EXPECT_EQ(TraceRecordCount(), c.records) << c.type;
        EXPECT_EQ(TraceHolds("作成する電子的控除証明書などの種類を取得に失敗しました。"), c.records == 1);
    }
    // isSpAc2Form can be called without an instance. It throws std::out_of_range when item 21 is
    // absent and returns false for other kinds.
    EXPECT_THROW(ZqCRezodeModule::isSpAc2Form({{1, "385"}, {19, "令和"_mb}}), std::out_of_range);
    EXPECT_FALSE(ZqCRezodeModule::isSpAc2Form({{1, "001"}}));
}

TEST_F(RezodeModule, InsertsUpToTheCount) {
    startFlatRun(2);
    // Position 2 equals the count, so this appends. Position 4 then exceeds the new count of 3.
    EXPECT_TRUE(module.InsertDeductionCert(2, {{50, "end"}}));
    EXPECT_FALSE(module.InsertDeductionCert(4, {{50, "x"}}));
    EXPECT_TRUE(TraceHolds("データ入力の指定位置が控除証明書リストの範囲を超えました。リスト数:3, 位置4"));
    EXPECT_EQ(module.GetDeductionCertCount(), 3);
    DataKeyMap out;
    EXPECT_TRUE(module.GetDeductionCert(2, out));
    EXPECT_EQ(out[50], "end");
}

// In a flat run the contractor calls see one implicit contractor, so index 1 is out of range for
// them too, with a list count of 1.
TEST_F(RezodeModule, IndexesOutOfRangeFailWithTheirRecords) {
    startFlatRun(1);
    DataKeyMap out;
    std::string name;
    const struct {
        std::function<bool()> call;
        const char* message;
    } cases[] = {
        {[&] {
             return module.UpdateDeductionCert(1, {{50, "x"}});
         },
         "控除証明書更新に失敗しました。指定位置が控除証明書リストの範囲を超えました。リスト数:1, 位置1"},
        {[&] { return module.DeleteDeductionCert(1); },
         "控除証明書削除に失敗しました。指定位置が控除証明書リストの範囲を超えました。リスト数:1, 位置1"},
        {[&] { return module.GetContractor(1, name); },
         "契約者名取得に失敗しました。指定位置が契約者リストの範囲を超えました。リスト数:1, 位置1"},
        {[&] { return module.DeleteContractor(1); },
         "契約者削除に失敗しました。指定位置が契約者リストの範囲を超えました。リスト数:1, 位置1"},
        {[&] { return module.SelectCurrentContractor(1); },
         "契約者選択に失敗しました。指定位置が契約者リストの範囲を超えました。リスト数:1, 位置1"},
    };
    for (const auto& c : cases) {
        ResetErrorTraceState();
        EXPECT_FALSE(c.call()) << c.message;
        EXPECT_EQ(TraceRecordCount(), 1) << c.message;
        EXPECT_TRUE(TraceHolds(c.message)) << c.message;
    }
    EXPECT_EQ(module.GetDeductionCertCount(), 1);
}

// Pages hold at most ten. Start 23 equals the count, so the call fails and the page is untouched,
// while the message reports count=10 for a passed 0. Start 20 returns 20 to 22 and start 5 returns
// 5 to 14. Each page replaces the vector and carries only the requested keys.
TEST_F(RezodeModule, ListsPagesOfTen) {
    startFlatRun(23);
    std::vector<DataKeyMap> page = {{{1, "stale"}}};
    EXPECT_FALSE(module.GetDeductionCertList({50}, 23, 0, page));
    EXPECT_TRUE(
        TraceHolds("控除証明書データ項目指定範囲取得が失敗しました。登録控除証明書リストの範囲外を指定 : "
                   "listCnt= 23, start=23, count=10"));
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0][1], "stale");

    EXPECT_TRUE(module.GetDeductionCertList({57, 50}, 20, 0, page));
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0], (DataKeyMap{{50, "20"}, {57, "n"}}));
    EXPECT_EQ(page[2][50], "22");

    EXPECT_TRUE(module.GetDeductionCertList({50}, 5, 0, page));
    ASSERT_EQ(page.size(), 10u);
    EXPECT_EQ(page.front()[50], "5");
    EXPECT_EQ(page.back()[50], "14");
}

// Key 58 exists only on certificate 1, so the whole call fails with an empty page rather than
// returning partial rows.
TEST_F(RezodeModule, AKeyMissingFromOneCertificateEmptiesThePage) {
    startFlatRun(3);
    module.UpdateDeductionCert(1, {{58, "insured"}});
    std::vector<DataKeyMap> page;
    EXPECT_FALSE(module.GetDeductionCertList({50, 58}, 0, 0, page));
    EXPECT_TRUE(page.empty());
    EXPECT_TRUE(
        TraceHolds("指定された取得項目が格納されている控除証明書リストに見つかりません。: データKeyNo.58"));
}

// Common item 1 changes kind without touching item 3, so the list stays. Updating key 57 on
// certificate 1 renames contractor 0 and also writes 57 into its certificate 0. Contractor 1 keeps
// "c1".
TEST_F(RezodeModule, ANewNameOnACertificateRenamesItsContractor) {
    startContractorRun(2, 2);
    module.SelectCurrentContractor(0);
    module.SetContractorDataKeys({});
    module.SetCommonData({{1, "0"}});
    EXPECT_TRUE(module.UpdateDeductionCert(1, {{57, "new"}, {50, "p"}}));
    std::string name;
    module.GetContractor(0, name);
    EXPECT_EQ(name, "new");
    DataKeyMap out;
    module.GetDeductionCert(0, out);
    EXPECT_EQ(out[57], "new");
    module.GetDeductionCert(1, out);
    EXPECT_EQ(out[50], "p");
    module.GetContractor(1, name);
    EXPECT_EQ(name, "c1");
    EXPECT_EQ(TraceRecordCount(), 0);
}

// Kind "005" gets the update but leaves one record saying the contractor name could not be set.
TEST_F(RezodeModule, AKindWithoutANameItemStillUpdates) {
    module.SetCommonData({{1, "005"}, {3, "1"}});
    module.AddContractor();
    module.SelectCurrentContractor(0);
    module.InsertDeductionCert(0, {{873, "1"}});
    EXPECT_TRUE(module.UpdateDeductionCert(0, {{873, "2"}}));
    EXPECT_EQ(TraceRecordCount(), 1);
    EXPECT_TRUE(TraceHolds("契約者名設定に失敗しました。"));
    DataKeyMap out;
    module.GetDeductionCert(0, out);
    EXPECT_EQ(out[873], "2");
}

// AddContractor leaves the selection at 0, and the new contractor 2 holds no certificates. In a
// flat run the count ignores the index, so 7 still yields 4.
TEST_F(RezodeModule, CountsCertificatesOfAContractorByTheOutputType) {
    startContractorRun(2, 3);
    module.SelectCurrentContractor(0);
    module.AddContractor();
    EXPECT_EQ(module.GetContractorDeductionCertCount(2), 0);
    EXPECT_EQ(module.GetContractorDeductionCertCount(1), 3);
    EXPECT_EQ(module.GetCurrentContractorIndex(), 0);
    DataKeyMap out;
    EXPECT_TRUE(module.GetContractorDeductionCert(1, 2, out));
    EXPECT_EQ(out[702], "c1");
    startFlatRun(4);
    EXPECT_EQ(module.GetContractorDeductionCertCount(7), 4);
}

TEST_F(RezodeModule, EditingCopyOfBothListsThroughTheFacade) {
    startFlatRun(1);
    module.Backup();
    module.InsertDeductionCert(1, {{50, "x"}});
    module.Restore();
    EXPECT_EQ(module.GetDeductionCertCount(), 1);

    startContractorRun(1, 1);
    module.Backup();
    // After DiscardBackup, Restore has nothing to return, so the deletion stays and one record is
    // left.
    module.DeleteDeductionCert(0);
    module.DiscardBackup();
    module.Restore();
    EXPECT_EQ(module.GetDeductionCertCount(), 0);
    EXPECT_EQ(TraceRecordCount(), 1);
}

TEST_F(RezodeModule, EncodesOneCertificatePerLineOrEveryCertificateOfTheContractor) {
    startFlatRun(2);
    module.SetCommonData({{10, "insurer"}});
    std::vector<std::string> lines = {"kept"};
    // Encodes only certificate 1 and appends after "kept". The line has 69 fields, with common
    // item 10 in field 48.
    module.MakeCSVData(1, lines);
    ASSERT_EQ(lines.size(), 2u);
    auto fields = SplitFields(lines[1]);
    ASSERT_EQ(fields.size(), 69u);
    EXPECT_EQ(fields[0], "001");
    EXPECT_EQ(fields[1], "");
    EXPECT_EQ(fields[3], "1");
    EXPECT_EQ(fields[48], "insurer");

    startContractorRun(3, 2);
    module.SelectCurrentContractor(2);
    lines.clear();
    // With per-contractor output, one 48-field line is written for each certificate of contractor
    // 2. Field 3 holds key 702 and field 5 holds key 704.
    module.MakeCSVData(2, lines);
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        fields = SplitFields(lines[i]);
        ASSERT_EQ(fields.size(), 48u);
        EXPECT_EQ(fields[0], "001");
        EXPECT_EQ(fields[1], "0002");
        EXPECT_EQ(fields[2], "address");
        EXPECT_EQ(fields[3], "c2");
        EXPECT_EQ(fields[5], std::to_string(i));
    }
}

TEST_F(RezodeModule, EncodingRefusesKindsWithoutEncoderAndAnUnchosenOutputType) {
    module.SetCommonData({{1, "KGC"}, {3, "0"}});
    std::vector<std::string> lines;
    // Kind "KGC" has no encoder and throws std::logic_error. After Reset, an unchosen output type
    // throws as well and adds no lines.
    EXPECT_THROW(module.MakeCSVData(0, lines), std::logic_error);
    module.Reset();
    module.SetCommonData({{1, "0"}});
    EXPECT_THROW(module.MakeCSVData(0, lines), std::logic_error);
    EXPECT_TRUE(lines.empty());
}

TEST_F(RezodeModule, HandsOutEveryXmlWithNullsWhereThereIsNone) {
    startFlatRun(3);
    module.UpsertXML(0, "<a/>", "line a");
    module.UpsertXML(2, "", "line c");
    std::vector<std::optional<std::string>> xml = {"kept"};
    // One entry per certificate is appended after "kept". The never-stored certificate gives
    // nullopt, while stored "" stays "".
    module.GetAllXMLData(xml);
    EXPECT_EQ(xml, (std::vector<std::optional<std::string>>{"kept", "<a/>", std::nullopt, ""}));

    startContractorRun(2, 1);
    module.SelectCurrentContractor(1);
    module.UpsertXML(0, "<c1/>", std::nullopt);
    xml.clear();
    module.GetAllXMLData(xml);
    EXPECT_EQ(xml, (std::vector<std::optional<std::string>>{std::nullopt, "<c1/>"}));

    module.Reset();
    // With no output type the call throws, traces the unexpected type and sets an error code
    // containing -00002.
    EXPECT_THROW(module.GetAllXMLData(xml), std::logic_error);
    EXPECT_TRUE(TraceHolds("想定外のOUTPUTTYPEが指定された。"));
    EXPECT_NE(errorCode().find("-00002"), std::string::npos);
}

TEST_F(RezodeModule, KeepsBatchResultsByteForByteUntilCleared) {
    const std::string xml("<a>\0b</a>", 9);
    // The 9-byte XML holds a NUL and is returned whole. Results survive Reset and are emptied only
    // by ClearBatchData.
    module.AddBatchConvertResult(xml, std::nullopt);
    module.AddBatchConvertResult(std::nullopt, "");
    module.Reset();
    std::vector<BatchConvertResult> results;
    module.GetBatchConvertResult(results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].xml, xml);
    EXPECT_FALSE(results[0].resultLine.has_value());
    EXPECT_FALSE(results[1].xml.has_value());
    EXPECT_EQ(results[1].resultLine, "");
    module.ClearBatchData();
    module.GetBatchConvertResult(results);
    EXPECT_TRUE(results.empty());
}

class CSVErrorFile : public RezodeModule {
  protected:
    // Builds each error from a record label, a "-" column, a code and a numbered message.
    void addErrors(int count) {
        for (int i = 1; i <= count; ++i)
            module.AddCSVFileError(
                {std::to_string(i) + "レコード目"_mb, "-", "HCD6000E", "メッセージ"_mb + std::to_string(i)});
    }
    std::string pathText(const std::filesystem::path& path) {
        // saveCSVFileError takes the path as CP932 text, so the UTF-8 path is converted first.
        return platform::Cp932::fromUtf8(path.string()).value();
    }
    testing_support::TempFolder folder;
};

TEST_F(CSVErrorFile, ScreensSeeTwentyAndTheFileHoldsAll) {
    addErrors(21);
    std::vector<CSVFileError> list = {{"x", "x", "x", "x"}};
    module.GetCSVFileErrorList(list);
    // Screens get the first 20 errors, which replace the vector, while the count and the file keep
    // all 21. File lines carry a running number and leave out the code.
    EXPECT_EQ(list.size(), 20u);
    EXPECT_EQ(list.front().recordLabel, "1レコード目"_mb);
    EXPECT_EQ(module.GetCSVFileErrorCount(), 21);
    const auto path = folder.path() / "errors.csv";
    ASSERT_TRUE(module.saveCSVFileError(pathText(path)));
    std::string bytes = testing_support::ReadFile(path);
    EXPECT_EQ(bytes.substr(bytes.rfind("21,")), "21,21レコード目,-,メッセージ21\r\n"_mb);
}

TEST_F(CSVErrorFile, WritesNumberedCp932LinesWithCrLfAndQuotesOnlyWhereNeeded) {
    module.AddCSVFileError({"1レコード目"_mb, "3カラム目"_mb, "HCD6010E", "値が不正です。"_mb});
    module.AddCSVFileError({"-", "-", "HCD6000E", "一行目,続き\n二行目\"引用\""_mb});
    module.AddCSVFileError({"2レコード目"_mb, "-", "HCD6020E", " 先頭が空白"_mb});
    const auto path = folder.path() / "エラー一覧.csv";
    ASSERT_TRUE(module.saveCSVFileError(pathText(path)));
    // Fields holding a comma, newline or quote are quoted, with inner quotes doubled. A leading
    // space is not quoted. Lines end in CRLF.
    EXPECT_EQ(testing_support::ReadFile(path),
              "1,1レコード目,3カラム目,値が不正です。\r\n"
              "2,-,-,\"一行目,続き\n二行目\"\"引用\"\"\"\r\n"
              "3,2レコード目,-, 先頭が空白\r\n"_mb);
    EXPECT_EQ(TraceRecordCount(), 0);
    // The output file is the folder's only entry afterwards.
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path())->path(), path);
}

TEST_F(CSVErrorFile, AnEmptyListWritesAnEmptyFile) {
    const auto path = folder.path() / "errors.csv";
    testing_support::WriteFile(path, "old");
    // An empty error list still succeeds and truncates the old file to nothing.
    ASSERT_TRUE(module.saveCSVFileError(pathText(path)));
    EXPECT_EQ(testing_support::ReadFile(path), "");
}

TEST_F(CSVErrorFile, ReplacingAFileKeepsItsPermissions) {
    addErrors(1);
    const auto path = folder.path() / "errors.csv";
    testing_support::WriteFile(path, "old contents that are longer than the new ones");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // The new contents are shorter, yet no old bytes remain, and mode 0640 is kept.
    ASSERT_TRUE(module.saveCSVFileError(pathText(path)));
    EXPECT_EQ(testing_support::ReadFile(path), "1,1レコード目,-,メッセージ1\r\n"_mb);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(CSVErrorFile, AReadOnlyFileStaysAsItWas) {
    addErrors(1);
    const auto path = folder.path() / "errors.csv";
    testing_support::WriteFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // A read-only target fails with one record and code -00013, and its contents are unchanged.
    EXPECT_FALSE(module.saveCSVFileError(pathText(path)));
    EXPECT_EQ(TraceRecordCount(), 1);
    EXPECT_TRUE(TraceHolds("ファイルの作成が失敗しました。"));
    EXPECT_NE(errorCode().find("-00013"), std::string::npos);
    EXPECT_EQ(testing_support::ReadFile(path), "old");
}

TEST_F(CSVErrorFile, AMissingFolderFails) {
    addErrors(1);
    EXPECT_FALSE(module.saveCSVFileError(pathText(folder.path() / "missing" / "errors.csv")));
    EXPECT_TRUE(TraceHolds("ファイルの作成が失敗しました。"));
    // A missing parent folder gives code -00002.
    EXPECT_NE(errorCode().find("-00002"), std::string::npos);
}

TEST_F(CSVErrorFile, AFailedWriteLeavesNoHalfWrittenFile) {
    addErrors(50);
    const auto path = folder.path() / "errors.csv";
    testing_support::WriteFile(path, "old");
    // Files may not grow past 16 bytes while the module writes.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, exceeding the 16-byte limit makes the write fail instead of ending the
    // process. Both settings are restored before any EXPECT runs.
    auto handler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved_ok = module.saveCSVFileError(pathText(path));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, handler);
    EXPECT_FALSE(saved_ok);
    EXPECT_TRUE(TraceHolds("ファイルへの出力が失敗しました。"));
    EXPECT_EQ(testing_support::ReadFile(path), "old");
    int files = 0;
    // Counting folder entries shows the failed save leaves no second file next to "old".
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace
