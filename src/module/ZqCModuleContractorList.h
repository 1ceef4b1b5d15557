#pragma once
// The list of a run that makes one XML file per contractor: the contractors in the order they were
// added, a selection that the certificate operations address, an editing copy of the selected
// contractor, and the keys of the items that a contractor holds once for all its certificates.
#include <list>

#include "module/ZqCModuleContractorData.h"
#include "module/ZqIModuleDataList.h"

class ZqCModuleContractorList : public ZqIModuleDataList {
  public:
    // Keeps the contractor-level keys.
    void Clear() override;
    // Appends an empty contractor; the selection does not move to it.
    bool AddContractor() override;
    bool UpdateContractorName(int index, const std::string& name) override;
    bool GetContractor(int index, std::string& name) override;
    // The selection stays on the same contractor where it still exists.
    bool DeleteContractor(unsigned index) override;
    // A failed selection clears the selection.
    bool SelectContractor(int index) override;
    int GetSelectedContractorIndex() override { return m_SelectedIndex; }
    int GetContractorCount() override { return static_cast<int>(m_ContractorDataList.size()); }

    // These four work on the selected contractor and refuse while none is selected. The
    // contractor-level items never stay in a certificate and are shown again on every read.
    bool AddDeduction(int index, const DataKeyMap& items) override;
    bool GetDeduction(int index, DataKeyMap& out) override;
    bool UpdateDeduction(int index, const DataKeyMap& items) override;
    bool DeleteDeduction(int index) override;

    bool GetDeduction(int contractor, int index, DataKeyMap& out) override;
    int GetDeductionListCount(int contractor) override;
    // The contractor at the selected index, whether or not the selection is set.
    int GetDeductionListCount() override;
    // Stores the XML of the selected contractor's certificates; the index and line are not used.
    bool UpsertXML(int index, const std::optional<std::string>& xml,
                   const std::optional<std::string>& resultLine) override;
    // Here the index names a contractor.
    bool GetXML(int contractor, std::optional<std::string>& out) override;

    // The first Backup after the copy was dropped wins. Both let an unknown selection through
    // to the caller.
    void Backup() override;
    void Restore() override;
    void DiscardBackup() override;
    void SetContractorDataKeys(const std::vector<DATA_KEY>& keys) override { m_ContractorDataKeys = keys; }

  private:
    std::list<ZqCModuleContractorData>::iterator getIterator(int index);
    DataKeyMap moveOutContractorItems(DataKeyMap& items) const;
    void addContractorItems(const ZqCModuleContractorData& contractor, DataKeyMap& out) const;

    int m_SelectedIndex = 0;
    bool m_IsSelected = false;
    std::list<ZqCModuleContractorData> m_ContractorDataList;
    ZqCModuleContractorData m_Backup;
    bool m_HasBackup = false;
    std::vector<DATA_KEY> m_ContractorDataKeys;
};
