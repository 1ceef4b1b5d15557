/*
 * A single ZqCModuleRezodeDataList is presented through the data-list interface, and certificate
 * calls are forwarded to it unchanged. A second list serves as the editing copy: Backup fills it
 * and Restore copies it back.
 */
#include "module/ZqCModuleRezodeList.h"

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

void ZqCModuleRezodeList::Clear() {
    m_List.Clear();
    // Clearing also drops the copy, so a Restore after Clear only traces instead of bringing back
    // old certificates.
    DiscardBackup();
}

int ZqCModuleRezodeList::GetContractorCount() {
    // The implicit contractor exists only while the list holds a certificate: 0 certificates give
    // 0, and 5 give 1.
    return m_List.GetCount() > 0 ? 1 : 0;
}

bool ZqCModuleRezodeList::AddDeduction(int index, const DataKeyMap& items) {
    return m_List.AddDeduction(index, items);
}

bool ZqCModuleRezodeList::GetDeduction(int index, DataKeyMap& out) {
    return m_List.GetDeduction(index, out);
}

bool ZqCModuleRezodeList::UpdateDeduction(int index, const DataKeyMap& items) {
    return m_List.UpdateDeduction(index, items);
}

bool ZqCModuleRezodeList::DeleteDeduction(int index) {
    return m_List.DeleteDeduction(index);
}

int ZqCModuleRezodeList::GetDeductionListCount() {
    return m_List.GetCount();
}

bool ZqCModuleRezodeList::UpsertXML(int index, const std::optional<std::string>& xml,
                                    const std::optional<std::string>& resultLine) {
    return m_List.UpsertXML(index, xml, resultLine);
}

bool ZqCModuleRezodeList::GetXML(int index, std::optional<std::string>& out) {
    return m_List.GetXML(index, out);
}

void ZqCModuleRezodeList::Backup() {
    m_Backup.assign(m_List);
    m_HasBackup = true;
}

void ZqCModuleRezodeList::Restore() {
    if (!m_HasBackup) {
        PushErrorTrace("SYSTEMERROR: 編集前の控除証明書リストが保存されていないため、復元しませんでした。"_mb,
                       0);
        return;
    }
    m_List.assign(m_Backup);
    // Dropping the copy here means a second Restore without a new Backup only traces.
    DiscardBackup();
}

void ZqCModuleRezodeList::DiscardBackup() {
    m_Backup.Clear();
    m_HasBackup = false;
}
