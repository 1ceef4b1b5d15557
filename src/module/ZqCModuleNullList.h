/*
 * Every call of the data-list interface is answered without keeping any state: lookups and edits
 * return false, counts and the selected index return 0, and clearing and the three backup calls do
 * nothing.
 */
#pragma once
// The list of a run whose output type is not chosen yet: it holds nothing and refuses everything.
#include "module/ZqIModuleDataList.h"

// Overriding GetDeduction and GetDeductionListCount here would hide the base's other overloads of
// those names, so the using-declarations keep them callable.
class ZqCModuleNullList : public ZqIModuleDataList {
  public:
    using ZqIModuleDataList::GetDeduction;
    using ZqIModuleDataList::GetDeductionListCount;

    void Clear() override {}
    bool AddContractor() override { return false; }
    bool UpdateContractorName(int, const std::string&) override { return false; }
    bool GetContractor(int, std::string&) override { return false; }
    bool DeleteContractor(unsigned) override { return false; }
    bool SelectContractor(int) override { return false; }
    // With a contractor count of 0, a caller that checks an index against GetContractorCount, as
    // the module does, rejects every index.
    int GetSelectedContractorIndex() override { return 0; }
    int GetContractorCount() override { return 0; }
    bool AddDeduction(int, const DataKeyMap&) override { return false; }
    bool GetDeduction(int, DataKeyMap&) override { return false; }
    bool UpdateDeduction(int, const DataKeyMap&) override { return false; }
    bool DeleteDeduction(int) override { return false; }
    int GetDeductionListCount() override { return 0; }
    bool UpsertXML(int, const std::optional<std::string>&, const std::optional<std::string>&) override {
        return false;
    }
    bool GetXML(int, std::optional<std::string>&) override { return false; }
    void Backup() override {}
    void Restore() override {}
    void DiscardBackup() override {}
};
