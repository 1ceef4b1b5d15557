/*
 * Keeps contractors in a list addressed by position, one of which may be selected for editing.
 * Certificate edits go to the selected contractor. On add or update, items whose keys are in
 * m_ContractorDataKeys are moved out of the certificate into the contractor, and on reads they are
 * merged back, so each contractor holds those items once. The public methods other than Backup and
 * Restore catch failures, trace them and return false or zero. Backup, Restore and DiscardBackup
 * keep one copy of the selected contractor to undo an edit.
 */
#include "module/ZqCModuleContractorList.h"

#include <iterator>
#include <stdexcept>

#include "module/TraceText.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

std::list<ZqCModuleContractorData>::iterator ZqCModuleContractorList::getIterator(int index) {
    // The cast to unsigned turns a negative index into a large value, so one comparison rejects
    // both negative indices and those at or past the size.
    if (static_cast<unsigned>(index) >= m_ContractorDataList.size()) {
        PushErrorTrace(
            FormatTraceText(
                "SYSTEMERROR: 指定位置のリストデータの取得に失敗しました。 リストサイズ=%d, 指定index=%d"_mb,
                GetContractorCount(), index),
            0);
        // Callers catch this and usually push their own trace after this one.
        throw std::out_of_range("範囲外"_mb);
    }
    // std::list has no random access, so this walks index nodes from the front.
    return std::next(m_ContractorDataList.begin(), index);
}

DataKeyMap ZqCModuleContractorList::moveOutContractorItems(DataKeyMap& items) const {
    DataKeyMap moved;
    // Only keys present are moved. The certificate map loses them, so the contractor and not the
    // certificate keeps each such item.
    for (DATA_KEY key : m_ContractorDataKeys) {
        auto found = items.find(key);
        if (found == items.end()) continue;
        moved.insert(*found);
        items.erase(found);
    }
    return moved;
}

void ZqCModuleContractorList::addContractorItems(const ZqCModuleContractorData& contractor,
                                                 DataKeyMap& out) const {
    // With no contractor keys configured nothing is merged, even if the contractor holds items.
    if (m_ContractorDataKeys.empty()) return;
    // insert keeps the certificate's own value when a key exists in both.
    for (const auto& item : contractor.GetContractorItems()) out.insert(item);
}

void ZqCModuleContractorList::Clear() {
    m_ContractorDataList.clear();
    m_Backup.Clear();
    m_HasBackup = false;
    m_IsSelected = false;
    m_SelectedIndex = 0;
}

bool ZqCModuleContractorList::AddContractor() {
    // A new contractor starts with no name, XML or items, and the selection is not changed.
    m_ContractorDataList.emplace_back();
    return true;
}

bool ZqCModuleContractorList::UpdateContractorName(int index, const std::string& name) {
    try {
        getIterator(index)->SetContractorName(name);
        return true;
    } catch (...) {
        PushErrorTrace(FormatTraceText("SYSTEMERROR: 契約者名更新に失敗しました。 index=%d, name=%s"_mb,
                                       index, name.c_str()),
                       0);
        return false;
    }
}

bool ZqCModuleContractorList::GetContractor(int index, std::string& name) {
    try {
        name = getIterator(index)->GetContractorName();
        return true;
    } catch (...) {
        PushErrorTrace(FormatTraceText("SYSTEMERROR: 契約者名取得に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

bool ZqCModuleContractorList::DeleteContractor(unsigned index) {
    try {
        m_ContractorDataList.erase(getIterator(static_cast<int>(index)));
    } catch (...) {
        PushErrorTrace(
            FormatTraceText("SYSTEMERROR: 契約者リストから指定Indexの項目削除に失敗しました。 index=%d"_mb,
                            index),
            0);
        return false;
    }
    // Without a selection there is nothing to adjust.
    if (!m_IsSelected) return true;
    if (m_ContractorDataList.empty()) {
        m_SelectedIndex = 0;
        m_IsSelected = false;
        return true;
    }
    int selected = m_SelectedIndex;
    // The selection moves down by one when an earlier contractor was removed or when the selected
    // one is now past the end. With 3 contractors and 2 selected, deleting 2 selects 1. Deleting 0
    // with 1 selected selects 0. Deleting a selected middle one keeps the index, which now names
    // the next contractor.
    if (static_cast<int>(index) < selected || selected >= GetContractorCount()) {
        m_SelectedIndex = selected - 1;
        SelectContractor(selected - 1);
    }
    return true;
}

bool ZqCModuleContractorList::SelectContractor(int index) {
    try {
        getIterator(index);
        m_SelectedIndex = index;
        m_IsSelected = true;
        return true;
    } catch (...) {
        m_SelectedIndex = 0;
        m_IsSelected = false;
        PushErrorTrace(
            FormatTraceText("SYSTEMERROR: 編集対象の契約者選択に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

bool ZqCModuleContractorList::AddDeduction(int index, const DataKeyMap& items) {
    if (!m_IsSelected) {
        PushErrorTrace(
            FormatTraceText(
                "SYSTEMERROR: 控除証明書新規追加に失敗しました。選択契約者Indexが未設定です。 index=%d"_mb,
                index),
            0);
        return false;
    }
    try {
        ZqCModuleContractorData& contractor = *getIterator(m_SelectedIndex);
        // With no items or no contractor keys, the items are stored as given and the contractor
        // items are left untouched.
        if (items.empty() || m_ContractorDataKeys.empty()) return contractor.AddDeduction(index, items);
        DataKeyMap certificate = items;
        // The contractor items are replaced by whatever this certificate carried, an empty map if
        // it had none of the keys.
        contractor.SetContractorItems(moveOutContractorItems(certificate));
        return contractor.AddDeduction(index, certificate);
    } catch (...) {
        PushErrorTrace(FormatTraceText("SYSTEMERROR: 控除証明書新規追加に失敗しました。 index=%d"_mb, index),
                       0);
        return false;
    }
}

bool ZqCModuleContractorList::GetDeduction(int index, DataKeyMap& out) {
    if (!m_IsSelected) {
        PushErrorTrace(
            FormatTraceText(
                "SYSTEMERROR: 控除証明書取得に失敗しました。選択契約者Indexが未設定です。 index=%d"_mb,
                index),
            0);
        return false;
    }
    try {
        ZqCModuleContractorData& contractor = *getIterator(m_SelectedIndex);
        // The merge runs even when the base lookup fails, so out can hold contractor items next to
        // a false result.
        bool result = contractor.GetDeduction(index, out);
        addContractorItems(contractor, out);
        return result;
    } catch (...) {
        PushErrorTrace(FormatTraceText("SYSTEMERROR: 控除証明書取得に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

bool ZqCModuleContractorList::UpdateDeduction(int index, const DataKeyMap& items) {
    if (!m_IsSelected) {
        PushErrorTrace(
            FormatTraceText(
                "SYSTEMERROR: 控除証明書更新に失敗しました。選択契約者Indexが未設定です。 index=%d"_mb,
                index),
            0);
        return false;
    }
    try {
        ZqCModuleContractorData& contractor = *getIterator(m_SelectedIndex);
        if (m_ContractorDataKeys.empty()) return contractor.UpdateDeduction(index, items);
        DataKeyMap certificate = items;
        DataKeyMap moved = moveOutContractorItems(certificate);
        // Unlike add, an update that carries none of the contractor keys leaves the stored
        // contractor items as they are.
        if (!moved.empty()) contractor.SetContractorItems(moved);
        return contractor.UpdateDeduction(index, certificate);
    } catch (...) {
        PushErrorTrace(FormatTraceText("SYSTEMERROR: 控除証明書更新に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

bool ZqCModuleContractorList::DeleteDeduction(int index) {
    if (!m_IsSelected) {
        PushErrorTrace(
            FormatTraceText(
                "SYSTEMERROR: 控除証明書削除に失敗しました。選択契約者Indexが未設定です。 index=%d"_mb,
                index),
            0);
        return false;
    }
    try {
        ZqCModuleContractorData& contractor = *getIterator(m_SelectedIndex);
        bool result = contractor.DeleteDeduction(index);
        // Once the last certificate is deleted, the contractor-level items are dropped as well.
        if (contractor.GetCount() == 0) contractor.ClearContractorItems();
        return result;
    } catch (...) {
        PushErrorTrace(FormatTraceText("SYSTEMERROR: 控除証明書削除に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

// Reads any contractor by position without using or changing the selection.
bool ZqCModuleContractorList::GetDeduction(int contractor, int index, DataKeyMap& out) {
    try {
        ZqCModuleContractorData& data = *getIterator(contractor);
        bool result = data.GetDeduction(index, out);
        addContractorItems(data, out);
        return result;
    } catch (...) {
        PushErrorTrace(
            FormatTraceText("SYSTEMERROR: 控除証明書取得に失敗しました。contractorIndex=%d index=%d"_mb,
                            contractor, index),
            0);
        return false;
    }
}

int ZqCModuleContractorList::GetDeductionListCount(int contractor) {
    try {
        return getIterator(contractor)->GetCount();
    } catch (...) {
        PushErrorTrace("SYSTEMERROR: 控除証明書リスト件数の取得に失敗しました。"_mb, 0);
        return 0;
    }
}

// This does not check m_IsSelected. With no selection it reads position 0, which Clear and a
// failed selection leave as the index.
int ZqCModuleContractorList::GetDeductionListCount() {
    try {
        return getIterator(m_SelectedIndex)->GetCount();
    } catch (...) {
        PushErrorTrace("SYSTEMERROR: 控除証明書リスト件数の取得に失敗しました。"_mb, 0);
        return 0;
    }
}

bool ZqCModuleContractorList::UpsertXML(int index, const std::optional<std::string>& xml,
                                        const std::optional<std::string>&) {
    try {
        // The XML always goes to the selected contractor. index appears only in the trace, and the
        // last parameter is ignored.
        return getIterator(m_SelectedIndex)->SetContractorXML(xml);
    } catch (...) {
        PushErrorTrace(
            FormatTraceText(
                "SYSTEMERROR: 控除証明書更新(XMLデータの設定)に失敗しました。 m_ContractorDataList=%d, index=%d"_mb,
                m_SelectedIndex, index),
            0);
        return false;
    }
}

bool ZqCModuleContractorList::GetXML(int contractor, std::optional<std::string>& out) {
    try {
        getIterator(contractor)->GetContractorXML(out);
        return true;
    } catch (...) {
        PushErrorTrace(
            FormatTraceText("SYSTEMERROR: 控除証明書データ取得(XMLデータ)に失敗しました。 index=%d"_mb,
                            contractor),
            0);
        return false;
    }
}

void ZqCModuleContractorList::Backup() {
    // A second Backup before Restore or DiscardBackup keeps the first copy, so Restore brings back
    // the state from before the whole edit.
    if (m_HasBackup) return;
    // Backup does not catch the out_of_range thrown by getIterator for an invalid selected index.
    m_Backup.assign(*getIterator(m_SelectedIndex));
    m_HasBackup = true;
}

void ZqCModuleContractorList::Restore() {
    if (!m_HasBackup) {
        PushErrorTrace("SYSTEMERROR: 編集前の契約者データが保存されていないため、復元しませんでした。"_mb, 0);
        return;
    }
    // The saved copy replaces the selected contractor. The backup is then dropped, so the next
    // Backup takes a fresh copy.
    getIterator(m_SelectedIndex)->assign(m_Backup);
    DiscardBackup();
}

void ZqCModuleContractorList::DiscardBackup() {
    m_HasBackup = false;
    m_Backup.Clear();
}
