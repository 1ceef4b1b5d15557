#pragma once
// The certificates of the flat list or of one contractor, each with its items and, once converted,
// its XML and the converter's result line.
#include <optional>
#include <string>
#include <vector>

#include "utility/DataKeyMap.h"

struct DeductionEntry {
    DataKeyMap values;
    std::optional<std::string> xml;         // null until UpsertXML
    std::optional<std::string> resultLine;  // kept with the XML, handed out by no operation
};

class ZqCModuleRezodeDataList {
  public:
    ZqCModuleRezodeDataList() = default;
    ZqCModuleRezodeDataList(const ZqCModuleRezodeDataList&) = default;
    ZqCModuleRezodeDataList& operator=(const ZqCModuleRezodeDataList&) = default;
    virtual ~ZqCModuleRezodeDataList() = default;

    // An index equal to the count appends; a smaller one inserts before that entry.
    virtual bool AddDeduction(int index, const DataKeyMap& items);
    // `out` is replaced by the entry's items.
    virtual bool GetDeduction(int index, DataKeyMap& out);
    // Items are inserted or overwritten; items of the entry not in `items` stay.
    virtual bool UpdateDeduction(int index, const DataKeyMap& items);
    virtual bool DeleteDeduction(int index);
    virtual int GetCount();
    virtual void Clear();
    // Both texts are copied up to their first null character; a null text stays null.
    virtual bool UpsertXML(int index, const std::optional<std::string>& xml,
                           const std::optional<std::string>& resultLine);
    virtual bool GetXML(int index, std::optional<std::string>& out);
    virtual void CopyTo(std::vector<DeductionEntry>& target);

    void assign(const ZqCModuleRezodeDataList& other);

  protected:
    // A stored XML ends at its first null character, as the component's strings do.
    static std::optional<std::string> copyToFirstNull(const std::optional<std::string>& text);

    std::vector<DeductionEntry> m_Entries;

  private:
    DeductionEntry& entryAt(int index);
};
