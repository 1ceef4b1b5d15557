#pragma once
// The certificates of a run behind one interface, so that the data model works the same way whether
// one XML file is made per certificate or per contractor. Indexes are compared as unsigned numbers,
// so a negative index is out of range. An XML or result line that was never stored is null, which
// is not the same as an empty text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "utility/DataKeyMap.h"

class ZqIModuleDataList {
  public:
    // 0 a flat list, 1 a contractor list, anything else the list that holds nothing.
    static std::unique_ptr<ZqIModuleDataList> Create(int outputType);

    virtual void Clear() = 0;
    virtual bool AddContractor() = 0;
    virtual bool UpdateContractorName(int index, const std::string& name) = 0;
    virtual bool GetContractor(int index, std::string& name) = 0;
    virtual bool DeleteContractor(unsigned index) = 0;
    virtual bool SelectContractor(int index) = 0;
    virtual int GetSelectedContractorIndex() = 0;
    virtual int GetContractorCount() = 0;
    virtual bool AddDeduction(int index, const DataKeyMap& items) = 0;
    virtual bool GetDeduction(int contractor, int index, DataKeyMap& out);
    virtual bool GetDeduction(int index, DataKeyMap& out) = 0;
    virtual bool UpdateDeduction(int index, const DataKeyMap& items) = 0;
    virtual bool DeleteDeduction(int index) = 0;
    virtual int GetDeductionListCount(int contractor);
    virtual int GetDeductionListCount() = 0;
    virtual bool UpsertXML(int index, const std::optional<std::string>& xml,
                           const std::optional<std::string>& resultLine) = 0;
    virtual bool GetXML(int index, std::optional<std::string>& out) = 0;
    virtual ~ZqIModuleDataList() = default;
    // The editing copy behind the screens' cancel road.
    virtual void Backup() = 0;
    virtual void Restore() = 0;
    virtual void DiscardBackup() = 0;
    // The items a contractor holds once for all of its certificates.
    virtual void SetContractorDataKeys(const std::vector<DATA_KEY>& keys);
};
