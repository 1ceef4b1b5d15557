/*
 * Exercises a contractor list in which each contractor has a name, a list of certificates held as
 * key-to-text maps, and XML entries. Certificate calls without an explicit contractor index
 * address the contractor chosen by SelectContractor; index 0 also reads back when nothing is
 * selected. Keys passed to SetContractorDataKeys are stored once per contractor and shown in each
 * of its certificates. Backup and Restore copy and bring back the selected contractor. Failing
 * calls return false and leave trace records, whose count and text the tests check.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ModuleTestSupport.h"
#include "module/ZqCModuleContractorList.h"

using module_testing::TraceHolds;
using module_testing::TraceRecordCount;

namespace {

class ContractorList : public module_testing::TraceTest {
  protected:
    // Contractors named "c0", "c1"... each holding one certificate with its name in item 703.
    void addNamed(int count) {
        for (int i = 0; i < count; ++i) {
            int index = list.GetContractorCount();
            ASSERT_TRUE(list.AddContractor());
            ASSERT_TRUE(list.UpdateContractorName(index, "c" + std::to_string(index)));
            ASSERT_TRUE(list.SelectContractor(index));
            ASSERT_TRUE(list.AddDeduction(0, {{703, "c" + std::to_string(index)}}));
        }
    }
    std::string selectedName() {
        std::string name;
        list.GetContractor(list.GetSelectedContractorIndex(), name);
        return name;
    }
    ZqCModuleContractorList list;
};

TEST_F(ContractorList, NewListHasNothingSelected) {
    EXPECT_EQ(list.GetContractorCount(), 0);
    EXPECT_EQ(list.GetSelectedContractorIndex(), 0);
    DataKeyMap out;
    // With no selection, index 0 is reported as unset; the certificate count then fails with two
    // trace records, one for the list lookup and one for the count.
    EXPECT_FALSE(list.GetDeduction(0, out));
    EXPECT_EQ(TraceRecordCount(), 1);
    EXPECT_TRUE(
        TraceHolds("SYSTEMERROR: 控除証明書取得に失敗しました。選択契約者Indexが未設定です。 index=0"));
    ResetErrorTraceState();
    EXPECT_EQ(list.GetDeductionListCount(), 0);
    EXPECT_EQ(TraceRecordCount(), 2);
    EXPECT_TRUE(
        TraceHolds("SYSTEMERROR: 指定位置のリストデータの取得に失敗しました。 リストサイズ=0, 指定index=0"));
    EXPECT_TRUE(TraceHolds("SYSTEMERROR: 控除証明書リスト件数の取得に失敗しました。"));
}

TEST_F(ContractorList, CertificateOperationsAddressTheSelectedContractor) {
    list.AddContractor();
    list.AddContractor();
    ASSERT_TRUE(list.SelectContractor(1));
    EXPECT_TRUE(list.AddDeduction(0, {}));
    // The explicit-index overload counts a given contractor; the no-argument form counts the
    // selected one.
    EXPECT_EQ(list.GetDeductionListCount(1), 1);
    EXPECT_EQ(list.GetDeductionListCount(0), 0);
    EXPECT_EQ(list.GetDeductionListCount(), 1);
    EXPECT_TRUE(list.AddDeduction(1, {{703, "x"}}));
    DataKeyMap out;
    // The three-argument form reads certificate 1 of contractor 1 without relying on the
    // selection.
    EXPECT_TRUE(list.GetDeduction(1, 1, out));
    EXPECT_EQ(out, (DataKeyMap{{703, "x"}}));
    EXPECT_EQ(TraceRecordCount(), 0);
}

TEST_F(ContractorList, WithoutSelectionCertificateOperationsRefuse) {
    list.AddContractor();
    const struct {
        std::function<bool()> call;
        const char* message;
    } cases[] = {
        {[&] {
             return list.AddDeduction(0, {{1, "a"}});
         },
         "SYSTEMERROR: 控除証明書新規追加に失敗しました。選択契約者Indexが未設定です。 index=0"},
        {[&] {
             return list.UpdateDeduction(0, {{1, "a"}});
         },
         "SYSTEMERROR: 控除証明書更新に失敗しました。選択契約者Indexが未設定です。 index=0"},
        {[&] { return list.DeleteDeduction(0); },
         "SYSTEMERROR: 控除証明書削除に失敗しました。選択契約者Indexが未設定です。 index=0"},
    };
    for (const auto& c : cases) {
        ResetErrorTraceState();
        // AddContractor alone selects nothing, so each call fails with exactly one trace record
        // and adds no certificate.
        EXPECT_FALSE(c.call()) << c.message;
        EXPECT_EQ(TraceRecordCount(), 1) << c.message;
        EXPECT_TRUE(TraceHolds(c.message)) << c.message;
    }
    EXPECT_EQ(list.GetDeductionListCount(0), 0);
}

TEST_F(ContractorList, ContractorLevelItemsLiveWithTheContractor) {
    list.SetContractorDataKeys({701, 702});
    list.AddContractor();
    list.SelectContractor(0);
    list.AddDeduction(0, {{703, "first"}});
    list.AddDeduction(1, {{703, "second"}});
    // Updating certificate 0 with keys 701 and 702 stores them on the contractor, so certificate 1
    // shows them too.
    EXPECT_TRUE(list.UpdateDeduction(0, {{701, "a"}, {702, "b"}, {703, "c"}}));
    DataKeyMap out;
    ASSERT_TRUE(list.GetDeduction(0, out));
    EXPECT_EQ(out, (DataKeyMap{{701, "a"}, {702, "b"}, {703, "c"}}));
    ASSERT_TRUE(list.GetDeduction(1, out));
    EXPECT_EQ(out, (DataKeyMap{{701, "a"}, {702, "b"}, {703, "second"}}));
    // An update without any contractor-level key leaves the stored ones alone.
    EXPECT_TRUE(list.UpdateDeduction(0, {{703, "d"}}));
    ASSERT_TRUE(list.GetDeduction(0, out));
    EXPECT_EQ(out, (DataKeyMap{{701, "a"}, {702, "b"}, {703, "d"}}));

    // An update carrying 702 alone replaces the whole contractor-level set, so 701 disappears.
    EXPECT_TRUE(list.UpdateDeduction(0, {{702, "e"}}));
    ASSERT_TRUE(list.GetDeduction(0, out));
    EXPECT_EQ(out, (DataKeyMap{{702, "e"}, {703, "d"}}));
    // The certificate itself holds none of them.
    list.SetContractorDataKeys({});
    ASSERT_TRUE(list.GetDeduction(0, out));
    EXPECT_EQ(out, (DataKeyMap{{703, "d"}}));
}

TEST_F(ContractorList, AddReplacesTheContractorLevelItemsAndDeletingTheLastCertificateEmptiesThem) {
    list.SetContractorDataKeys({701, 702});
    list.AddContractor();
    list.SelectContractor(0);
    // Adding certificate 1 without contractor-level keys empties the set that certificate 0's add
    // stored; adding certificate 2 with 701 stores only 701.
    list.AddDeduction(0, {{701, "a"}, {702, "b"}, {703, "c"}});
    list.AddDeduction(1, {{703, "only"}});
    DataKeyMap out;
    ASSERT_TRUE(list.GetDeduction(0, out));
    EXPECT_EQ(out, (DataKeyMap{{703, "c"}}));
    list.AddDeduction(2, {{701, "x"}, {703, "third"}});
    ASSERT_TRUE(list.GetDeduction(0, out));
    EXPECT_EQ(out, (DataKeyMap{{701, "x"}, {703, "c"}}));
    list.DeleteDeduction(2);
    list.DeleteDeduction(1);
    ASSERT_TRUE(list.GetDeduction(0, out));
    EXPECT_EQ(out.count(701), 1u);
    // Deleting the last certificate empties the contractor-level items, so a fresh empty
    // certificate shows none.
    list.DeleteDeduction(0);
    list.AddDeduction(0, {});
    ASSERT_TRUE(list.GetDeduction(0, out));
    EXPECT_TRUE(out.empty());
}

TEST_F(ContractorList, DeletingAContractorMovesTheSelection) {
    const struct {
        int selected;
        unsigned deleted;
        int expectedIndex;
        const char* expectedName;
    } cases[] = {
        {2, 0, 1, "c2"},  // the selected contractor moved down
        {2, 2, 1, "c1"},  // the selected last contractor is gone
        {1, 1, 1, "c2"},  // the selection now names the contractor that followed
        {0, 2, 0, "c0"},  // a later contractor leaves the selection alone
    };
    for (const auto& c : cases) {
        ZqCModuleContractorList fresh;
        // Assigning a fresh list resets the fixture, so each case starts from three contractors c0
        // to c2. Each contractor's certificate 0 holds its own name, so GetDeduction confirms the
        // selection reaches the right data.
        list = fresh;
        addNamed(3);
        ASSERT_TRUE(list.SelectContractor(c.selected));
        EXPECT_TRUE(list.DeleteContractor(c.deleted));
        EXPECT_EQ(list.GetContractorCount(), 2);
        EXPECT_EQ(list.GetSelectedContractorIndex(), c.expectedIndex) << c.selected << "/" << c.deleted;
        EXPECT_EQ(selectedName(), c.expectedName) << c.selected << "/" << c.deleted;
        DataKeyMap out;
        EXPECT_TRUE(list.GetDeduction(0, out));
        EXPECT_EQ(out[703], c.expectedName);
    }
}

TEST_F(ContractorList, DeletingTheOnlyContractorClearsTheSelection) {
    addNamed(1);
    EXPECT_TRUE(list.DeleteContractor(0));
    // Selection falls back to 0, read as unset, so certificate reads fail.
    EXPECT_EQ(list.GetSelectedContractorIndex(), 0);
    DataKeyMap out;
    EXPECT_FALSE(list.GetDeduction(0, out));
    EXPECT_TRUE(TraceHolds("選択契約者Indexが未設定です。"));
}

TEST_F(ContractorList, DeletingWithoutSelectionOrOutOfRange) {
    list.AddContractor();
    list.AddContractor();
    // With no selection, deleting contractor 0 succeeds and the index stays 0; deleting index 4
    // fails with two trace records and leaves one contractor.
    EXPECT_TRUE(list.DeleteContractor(0));
    EXPECT_EQ(list.GetSelectedContractorIndex(), 0);
    EXPECT_FALSE(list.DeleteContractor(4));
    EXPECT_EQ(TraceRecordCount(), 2);
    EXPECT_TRUE(TraceHolds("SYSTEMERROR: 契約者リストから指定Indexの項目削除に失敗しました。 index=4"));
    EXPECT_EQ(list.GetContractorCount(), 1);
}

TEST_F(ContractorList, AFailedSelectionClearsTheSelection) {
    addNamed(3);
    ResetErrorTraceState();
    // Selecting index 5 of three fails with two trace records and also clears the previous
    // selection.
    EXPECT_FALSE(list.SelectContractor(5));
    EXPECT_EQ(TraceRecordCount(), 2);
    EXPECT_TRUE(TraceHolds("リストサイズ=3, 指定index=5"));
    EXPECT_TRUE(TraceHolds("SYSTEMERROR: 編集対象の契約者選択に失敗しました。 index=5"));
    EXPECT_EQ(list.GetSelectedContractorIndex(), 0);
    DataKeyMap out;
    EXPECT_FALSE(list.GetDeduction(0, out));
    EXPECT_TRUE(
        TraceHolds("SYSTEMERROR: 控除証明書取得に失敗しました。選択契約者Indexが未設定です。 index=0"));
}

TEST_F(ContractorList, OutOfRangeContractorsLeaveTwoRecords) {
    addNamed(1);
    std::string name = "kept";
    DataKeyMap out;
    std::optional<std::string> xml;
    const struct {
        std::function<bool()> call;
        const char* message;
    } cases[] = {
        {[&] { return list.UpdateContractorName(3, "x"); },
         "SYSTEMERROR: 契約者名更新に失敗しました。 index=3, name=x"},
        {[&] { return list.GetContractor(3, name); }, "SYSTEMERROR: 契約者名取得に失敗しました。 index=3"},
        {[&] { return list.GetDeduction(3, 0, out); },
         "SYSTEMERROR: 控除証明書取得に失敗しました。contractorIndex=3 index=0"},
        {[&] { return list.GetXML(3, xml); },
         "SYSTEMERROR: 控除証明書データ取得(XMLデータ)に失敗しました。 index=3"},
        {[&] { return list.GetDeductionListCount(3) != 0; },
         "SYSTEMERROR: 控除証明書リスト件数の取得に失敗しました。"},
    };
    for (const auto& c : cases) {
        ResetErrorTraceState();
        EXPECT_FALSE(c.call()) << c.message;
        // Each call names contractor 3 of one, fails, and leaves two trace records; a failed
        // GetContractor leaves `name` untouched.
        EXPECT_EQ(TraceRecordCount(), 2) << c.message;
        EXPECT_TRUE(TraceHolds(c.message)) << c.message;
    }
    EXPECT_EQ(name, "kept");
}

TEST_F(ContractorList, XmlBelongsToTheSelectedContractor) {
    addNamed(2);
    list.SelectContractor(0);
    // The first argument is not the contractor index: GetXML(0) later finds this entry under
    // contractor 0, the selection at the time of the call.
    EXPECT_TRUE(list.UpsertXML(7, "<zero/>", "line"));
    list.SelectContractor(1);
    EXPECT_TRUE(list.UpsertXML(0, "<one/>", std::nullopt));
    std::optional<std::string> xml;
    EXPECT_TRUE(list.GetXML(0, xml));
    EXPECT_EQ(xml, "<zero/>");
    EXPECT_TRUE(list.GetXML(1, xml));
    EXPECT_EQ(xml, "<one/>");
    list.AddContractor();
    // A contractor with no stored XML reads back as an empty optional.
    EXPECT_TRUE(list.GetXML(2, xml));
    EXPECT_FALSE(xml.has_value());
}

TEST_F(ContractorList, TheFirstBackupWins) {
    addNamed(2);
    list.SelectContractor(1);
    list.Backup();
    list.UpdateContractorName(1, "renamed");
    list.UpdateDeduction(0, {{703, "changed"}});
    list.AddDeduction(1, {{703, "added"}});
    list.UpsertXML(0, "<x/>", "");
    // A second Backup while a copy is held keeps the first copy, so Restore brings back the name,
    // certificates and XML from before the changes.
    list.Backup();
    list.Restore();
    EXPECT_EQ(selectedName(), "c1");
    EXPECT_EQ(list.GetDeductionListCount(), 1);
    DataKeyMap out;
    list.GetDeduction(0, out);
    EXPECT_EQ(out[703], "c1");
    std::optional<std::string> xml;
    list.GetXML(1, xml);
    EXPECT_FALSE(xml.has_value());
    EXPECT_EQ(TraceRecordCount(), 0);
}

TEST_F(ContractorList, BackupAfterDiscardTakesANewCopy) {
    addNamed(1);
    list.Backup();
    list.UpdateContractorName(0, "first");
    list.DiscardBackup();
    // After DiscardBackup, Backup takes a new copy, so Restore returns to "first".
    list.Backup();
    list.UpdateContractorName(0, "second");
    list.Restore();
    EXPECT_EQ(selectedName(), "first");
}

TEST_F(ContractorList, RestoreWithoutBackupKeepsTheContractorAndLeavesATrace) {
    list.SetContractorDataKeys({701});
    addNamed(1);
    list.UpdateDeduction(0, {{701, "a"}});
    list.UpsertXML(0, "<x/>", "");
    // Restore with no copy leaves one trace record and keeps the current name, certificates,
    // contractor-level items and XML.
    list.Restore();
    EXPECT_EQ(TraceRecordCount(), 1);
    EXPECT_EQ(selectedName(), "c0");
    DataKeyMap out;
    EXPECT_TRUE(list.GetDeduction(0, out));
    EXPECT_EQ(out, (DataKeyMap{{701, "a"}, {703, "c0"}}));
    std::optional<std::string> xml;
    list.GetXML(0, xml);
    EXPECT_EQ(xml, "<x/>");
}

TEST_F(ContractorList, BackupAndRestoreOfAMissingContractorThrow) {
    // Backup with no contractor throws std::out_of_range, and so does Restore after the backed-up
    // contractor has been deleted.
    EXPECT_THROW(list.Backup(), std::out_of_range);
    addNamed(1);
    list.Backup();
    list.DeleteContractor(0);
    EXPECT_THROW(list.Restore(), std::out_of_range);
}

TEST_F(ContractorList, ClearKeepsTheContractorLevelKeys) {
    list.SetContractorDataKeys({701, 702});
    addNamed(1);
    list.Backup();
    // Clear removes the contractors and the held copy, but the contractor-level keys stay set, so
    // 701 is stored on the contractor rather than on the certificate.
    list.Clear();
    EXPECT_EQ(list.GetContractorCount(), 0);
    list.AddContractor();
    list.SelectContractor(0);
    list.AddDeduction(0, {});
    EXPECT_TRUE(list.UpdateDeduction(0, {{701, "a"}, {703, "c"}}));
    list.SetContractorDataKeys({});
    DataKeyMap out;
    list.GetDeduction(0, 0, out);
    EXPECT_EQ(out, (DataKeyMap{{703, "c"}}));
    // The copy went with Clear: a Restore now keeps what is there.
    list.Restore();
    EXPECT_EQ(list.GetDeductionListCount(), 1);
}

}  // namespace
