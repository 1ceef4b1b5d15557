#pragma once
// The flat list of a run that makes one XML file per certificate, with its editing copy.
#include "module/ZqCModuleRezodeDataList.h"
#include "module/ZqIModuleDataList.h"

class ZqCModuleRezodeList : public ZqIModuleDataList {
  public:
    using ZqIModuleDataList::GetDeduction;
    using ZqIModuleDataList::GetDeductionListCount;

    void Clear() override;
    bool AddContractor() override { return false; }
    bool UpdateContractorName(int, const std::string&) override { return false; }
    bool GetContractor(int, std::string&) override { return false; }
    bool DeleteContractor(unsigned) override { return false; }
    // The flat list has one implicit contractor.
    bool SelectContractor(int index) override { return index == 0; }
    int GetSelectedContractorIndex() override { return 0; }
    int GetContractorCount() override;
    bool AddDeduction(int index, const DataKeyMap& items) override;
    bool GetDeduction(int index, DataKeyMap& out) override;
    bool UpdateDeduction(int index, const DataKeyMap& items) override;
    bool DeleteDeduction(int index) override;
    int GetDeductionListCount() override;
    bool UpsertXML(int index, const std::optional<std::string>& xml,
                   const std::optional<std::string>& resultLine) override;
    bool GetXML(int index, std::optional<std::string>& out) override;
    // Every Backup replaces the copy; Restore puts it back and drops it.
    void Backup() override;
    void Restore() override;
    void DiscardBackup() override;

  private:
    ZqCModuleRezodeDataList m_List;
    ZqCModuleRezodeDataList m_Backup;
    // Without a copy, Restore must not empty the list: that would lose completed certificates.
    bool m_HasBackup = false;
};
