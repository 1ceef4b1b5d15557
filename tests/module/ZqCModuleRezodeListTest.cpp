/*
 * Tests the three list types behind ZqIModuleDataList: the certificate vector
 * ZqCModuleRezodeDataList, the flat ZqCModuleRezodeList with one implicit contractor and a backup
 * copy, and ZqCModuleNullList, which refuses every call. The tests check return values, output
 * arguments and the error trace, read through TraceRecordCount and TraceHolds. The factory test
 * links them: Create(0) yields the flat list and 2, 7 and -1 yield the null list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ModuleTestSupport.h"
#include "module/ZqCModuleNullList.h"
#include "module/ZqCModuleRezodeDataList.h"
#include "module/ZqCModuleRezodeList.h"
#include "module/ZqIModuleDataList.h"

using module_testing::TraceHolds;
using module_testing::TraceRecordCount;

namespace {

class CertificateVector : public module_testing::TraceTest {
  protected:
    // Certificates whose item 1 tells them apart: "a", "b", "c"...
    void fill(const std::vector<std::string>& names) {
        // Appending at GetCount() uses the one index past the end that AddDeduction accepts. An
        // ASSERT inside a void helper only returns from the helper, so the calling test keeps
        // running after a failed fill.
        for (const auto& name : names) ASSERT_TRUE(list.AddDeduction(list.GetCount(), {{1, name}}));
    }
    std::string nameAt(int index) {
        DataKeyMap items;
        EXPECT_TRUE(list.GetDeduction(index, items));
        // operator[] inserts an empty string when key 1 is absent, so a certificate without a name
        // reads as "".
        return items[1];
    }
    ZqCModuleRezodeDataList list;
};

TEST_F(CertificateVector, InsertsAppendsAndRefusesPastTheEnd) {
    EXPECT_TRUE(list.AddDeduction(0, {{1, "a"}}));
    // Index 2 is past a count of 1, so the call fails, the count stays 1, and the trace holds both
    // the message and the method name.
    EXPECT_FALSE(list.AddDeduction(2, {{1, "x"}}));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(TraceHolds("控除証明書新規追加に失敗しました。 index=2"));
    EXPECT_TRUE(TraceHolds("ZqCModuleRezodeDataList::AddDeduction"));
    // The list is now a, c, d. Inserting at 1 shifts c and d up, giving a, b, c, d and a count of
    // 4.
    fill({"c", "d"});
    EXPECT_TRUE(list.AddDeduction(1, {{1, "b"}}));
    EXPECT_EQ(nameAt(1), "b");
    EXPECT_EQ(nameAt(2), "c");
    EXPECT_FALSE(list.AddDeduction(-1, {{1, "x"}}));
    EXPECT_EQ(list.GetCount(), 4);
}

TEST_F(CertificateVector, UpdateKeepsItemsItDoesNotName) {
    ASSERT_TRUE(list.AddDeduction(0, {{1, "a"}, {2, "x"}}));
    // Update merges: key 2 is overwritten, key 3 is added and key 1 is kept.
    EXPECT_TRUE(list.UpdateDeduction(0, {{2, "y"}, {3, "z"}}));
    // The stale key 99 is gone afterwards, so GetDeduction replaces the output map rather than
    // merging into it.
    DataKeyMap out = {{99, "stale"}};
    EXPECT_TRUE(list.GetDeduction(0, out));
    EXPECT_EQ(out, (DataKeyMap{{1, "a"}, {2, "y"}, {3, "z"}}));
}

TEST_F(CertificateVector, DeleteMovesLaterEntriesDown) {
    fill({"a", "b", "c"});
    EXPECT_TRUE(list.DeleteDeduction(1));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(nameAt(1), "c");
}

TEST_F(CertificateVector, OutOfRangeIndexesFailWithTheirOwnRecordAndChangeNothing) {
    fill({"a"});
    DataKeyMap out = {{5, "kept"}};
    // The sentinel values in out and xml show that failed calls leave their output arguments
    // untouched.
    std::optional<std::string> xml = "kept";
    const struct {
        std::function<bool()> call;
        const char* message;
    } cases[] = {
        {[&] { return list.GetDeduction(1, out); }, "控除証明書取得に失敗しました。 index=1"},
        {[&] {
             return list.UpdateDeduction(1, {{1, "x"}});
         },
         "控除証明書更新に失敗しました。 index=1"},
        {[&] { return list.DeleteDeduction(-1); }, "控除証明書削除に失敗しました。 index=-1"},
        {[&] { return list.UpsertXML(3, "x", "y"); }, "XMLの登録に失敗しました。 index=3"},
        {[&] { return list.GetXML(1, xml); }, "XMLの取得に失敗しました。 index=1"},
    };
    for (const auto& c : cases) {
        // The trace is reset for each case, so the single record can only come from that case's
        // call.
        ResetErrorTraceState();
        EXPECT_FALSE(c.call()) << c.message;
        EXPECT_EQ(TraceRecordCount(), 1) << c.message;
        EXPECT_TRUE(TraceHolds(c.message)) << c.message;
    }
    EXPECT_EQ(out, (DataKeyMap{{5, "kept"}}));
    EXPECT_EQ(xml, "kept");
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(nameAt(0), "a");
}

TEST_F(CertificateVector, XmlIsNullUntilStoredAndEndsAtItsFirstNullCharacter) {
    fill({"a"});
    std::optional<std::string> xml = "old";
    // A certificate whose XML was never stored reads as nullopt, which overwrites "old".
    EXPECT_TRUE(list.GetXML(0, xml));
    EXPECT_FALSE(xml.has_value());
    EXPECT_TRUE(list.UpsertXML(0, std::string("<a/>\0tail", 9), "line"));
    // The second upsert replaces both values. CopyTo shows that a nullopt result line is stored as
    // null, not as empty.
    EXPECT_TRUE(list.UpsertXML(0, "<b/>", std::nullopt));
    EXPECT_TRUE(list.GetXML(0, xml));
    EXPECT_EQ(xml, "<b/>");
    std::vector<DeductionEntry> entries;
    list.CopyTo(entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].resultLine.has_value());
    // The 9-byte value holds a NUL after "<a/>". Only the text before that first NUL is kept.
    EXPECT_TRUE(list.UpsertXML(0, std::string("<a/>\0tail", 9), ""));
    EXPECT_TRUE(list.GetXML(0, xml));
    EXPECT_EQ(xml, "<a/>");
    // Storing empty XML reads back as "", which differs from the nullopt of XML never stored.
    EXPECT_TRUE(list.UpsertXML(0, "", ""));
    EXPECT_TRUE(list.GetXML(0, xml));
    EXPECT_EQ(xml, "");
}

class FlatList : public module_testing::TraceTest {
  protected:
    // Collects item 1 of every certificate in order and ignores GetDeduction's result.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetDeductionListCount(); ++i) {
            DataKeyMap items;
            list.GetDeduction(i, items);
            out.push_back(items[1]);
        }
        return out;
    }
    ZqCModuleRezodeList list;
};

// The flat list reports no contractor until it holds a certificate, then exactly one, at index 0.
// SelectContractor(0) succeeds even while the list is empty. Every contractor edit and
// contractor-indexed read fails without leaving a trace record.
TEST_F(FlatList, HasOneImplicitContractorOnceItHoldsACertificate) {
    EXPECT_EQ(list.GetContractorCount(), 0);
    EXPECT_TRUE(list.SelectContractor(0));
    EXPECT_FALSE(list.SelectContractor(1));
    list.AddDeduction(0, {{1, "a"}});
    list.AddDeduction(1, {{1, "b"}});
    EXPECT_EQ(list.GetContractorCount(), 1);
    EXPECT_EQ(list.GetSelectedContractorIndex(), 0);
    std::string name;
    EXPECT_FALSE(list.AddContractor());
    EXPECT_FALSE(list.GetContractor(0, name));
    EXPECT_FALSE(list.UpdateContractorName(0, "x"));
    EXPECT_FALSE(list.DeleteContractor(0));
    DataKeyMap out;
    EXPECT_FALSE(list.GetDeduction(0, 0, out));
    EXPECT_EQ(list.GetDeductionListCount(0), 0);
    EXPECT_EQ(TraceRecordCount(), 0);
}

// Each Backup replaces the previous one, so after three edits Restore returns a, b from the second
// backup.
TEST_F(FlatList, RestoreBringsBackTheLastBackup) {
    list.AddDeduction(0, {{1, "a"}});
    list.Backup();
    list.AddDeduction(1, {{1, "b"}});
    list.Backup();
    list.UpdateDeduction(0, {{1, "A"}});
    list.DeleteDeduction(1);
    list.AddDeduction(0, {{1, "z"}});
    list.Restore();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(FlatList, BackupCarriesTheXml) {
    list.AddDeduction(0, {{1, "a"}});
    list.UpsertXML(0, "<a/>", "line");
    list.Backup();
    list.UpsertXML(0, "<changed/>", "line");
    list.Restore();
    std::optional<std::string> xml;
    EXPECT_TRUE(list.GetXML(0, xml));
    EXPECT_EQ(xml, "<a/>");
}

// A Restore uses up its backup. The first Restore leaves no record. The second finds no backup,
// keeps a, c and adds one record. DiscardBackup likewise leaves nothing to restore.
TEST_F(FlatList, RestoreWithoutBackupKeepsTheListAndLeavesATrace) {
    list.AddDeduction(0, {{1, "a"}});
    list.Backup();
    list.AddDeduction(1, {{1, "b"}});
    list.Restore();
    EXPECT_EQ(TraceRecordCount(), 0);
    list.AddDeduction(1, {{1, "c"}});
    list.Restore();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(TraceRecordCount(), 1);
    list.Backup();
    list.DiscardBackup();
    list.Restore();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(TraceRecordCount(), 2);
}

// Clear also drops the backup, so the later Restore keeps "b".
TEST_F(FlatList, ClearDropsCertificatesAndTheCopy) {
    list.AddDeduction(0, {{1, "a"}});
    list.Backup();
    list.Clear();
    EXPECT_EQ(list.GetDeductionListCount(), 0);
    list.AddDeduction(0, {{1, "b"}});
    list.Restore();
    EXPECT_EQ(names(), (std::vector<std::string>{"b"}));
}

TEST(ModuleDataListFactory, MakesTheListOfEachOutputType) {
    EXPECT_NE(dynamic_cast<ZqCModuleRezodeList*>(ZqIModuleDataList::Create(0).get()), nullptr);
    // Type 1 is checked only to be something other than the flat list.
    EXPECT_EQ(dynamic_cast<ZqCModuleRezodeList*>(ZqIModuleDataList::Create(1).get()), nullptr);
    for (int type : {2, 7, -1})
        EXPECT_NE(dynamic_cast<ZqCModuleNullList*>(ZqIModuleDataList::Create(type).get()), nullptr);
}

using NullList = module_testing::TraceTest;

// Every bool call returns false, every count and index is 0, and the void calls leave no trace
// record.
TEST_F(NullList, RefusesEverything) {
    ZqCModuleNullList null;
    DataKeyMap out;
    std::string name;
    std::optional<std::string> xml;
    EXPECT_FALSE(null.AddContractor());
    EXPECT_FALSE(null.UpdateContractorName(0, "x"));
    EXPECT_FALSE(null.GetContractor(0, name));
    EXPECT_FALSE(null.DeleteContractor(0));
    EXPECT_FALSE(null.SelectContractor(0));
    EXPECT_EQ(null.GetSelectedContractorIndex(), 0);
    EXPECT_EQ(null.GetContractorCount(), 0);
    EXPECT_FALSE(null.AddDeduction(0, {{1, "a"}}));
    EXPECT_FALSE(null.GetDeduction(0, 0, out));
    EXPECT_FALSE(null.GetDeduction(0, out));
    EXPECT_FALSE(null.UpdateDeduction(0, {{1, "a"}}));
    EXPECT_FALSE(null.DeleteDeduction(0));
    EXPECT_EQ(null.GetDeductionListCount(0), 0);
    EXPECT_EQ(null.GetDeductionListCount(), 0);
    EXPECT_FALSE(null.UpsertXML(0, "x", "y"));
    EXPECT_FALSE(null.GetXML(0, xml));
    null.Backup();
    null.Restore();
    null.DiscardBackup();
    null.Clear();
    EXPECT_EQ(TraceRecordCount(), 0);
}

}  // namespace
