#pragma once
// One contractor of a per-contractor run: its certificates, its name, the XML made for all of its
// certificates and the items it holds once for all of them.
#include "module/ZqCModuleRezodeDataList.h"

class ZqCModuleContractorData : public ZqCModuleRezodeDataList {
  public:
    ZqCModuleContractorData() = default;
    ZqCModuleContractorData(const ZqCModuleContractorData&) = default;
    ZqCModuleContractorData& operator=(const ZqCModuleContractorData&) = default;
    ~ZqCModuleContractorData() override = default;

    // Also empties the name, the XML and the contractor-level items.
    void Clear() override;

    std::string GetContractorName() const { return m_Name; }
    void SetContractorName(const std::string& name) { m_Name = name; }
    void GetContractorXML(std::optional<std::string>& out) const { out = m_XML; }
    bool SetContractorXML(const std::optional<std::string>& xml);
    DataKeyMap GetContractorItems() const { return m_ContractorItems; }
    void SetContractorItems(const DataKeyMap& items) { m_ContractorItems = items; }
    void ClearContractorItems() { m_ContractorItems.clear(); }

    void assign(const ZqCModuleContractorData& other);

  private:
    std::string m_Name;
    std::optional<std::string> m_XML;
    DataKeyMap m_ContractorItems;
};
