/*
 * Stores one contractor's data on top of the certificate list base. Clear empties the contractor's
 * own fields before the base list.
 */
#include "module/ZqCModuleContractorData.h"

void ZqCModuleContractorData::Clear() {
    m_XML.reset();
    m_Name.clear();
    m_ContractorItems.clear();
    ZqCModuleRezodeDataList::Clear();
}

bool ZqCModuleContractorData::SetContractorXML(const std::optional<std::string>& xml) {
    try {
        // If copyToFirstNull throws, the old XML stays in place and false is returned.
        m_XML = copyToFirstNull(xml);
        return true;
    } catch (...) {
        return false;
    }
}

void ZqCModuleContractorData::assign(const ZqCModuleContractorData& other) {
    // Clear would empty the source too, so self-assignment must stop here.
    if (&other == this) return;
    Clear();
    *this = other;
}
