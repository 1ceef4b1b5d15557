/*
 * Certificates are kept in a vector by position. Every indexed call goes through one range check,
 * and any exception is turned into a trace and a false result instead of escaping. UpsertXML
 * attaches conversion output to an entry that was added earlier, and assign and CopyTo copy the
 * whole vector.
 */
#include "module/ZqCModuleRezodeDataList.h"

#include <stdexcept>

#include "module/TraceText.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

std::optional<std::string> ZqCModuleRezodeDataList::copyToFirstNull(const std::optional<std::string>& text) {
    // The copy is built from the C string, so a five-character text "ab\0cd" is stored as "ab".
    if (!text) return std::nullopt;
    return std::string(text->c_str());
}

DeductionEntry& ZqCModuleRezodeDataList::entryAt(int index) {
    // The cast turns a negative index into a huge unsigned one, so -1 fails the same check as an
    // index past the end.
    if (static_cast<unsigned>(index) >= m_Entries.size())
        throw std::logic_error("Iterator取得に失敗しました。"_mb);
    return m_Entries[static_cast<unsigned>(index)];
}

bool ZqCModuleRezodeDataList::AddDeduction(int index, const DataKeyMap& items) {
    try {
        // The check uses > instead of >= so that the end position passes, while a negative index
        // still fails through the unsigned cast.
        if (static_cast<unsigned>(index) > m_Entries.size())
            throw std::logic_error("Iterator取得に失敗しました。"_mb);
        m_Entries.insert(m_Entries.begin() + index, DeductionEntry{items, std::nullopt, std::nullopt});
        return true;
    } catch (...) {
        PushErrorTrace(FormatTraceText("控除証明書新規追加に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

bool ZqCModuleRezodeDataList::GetDeduction(int index, DataKeyMap& out) {
    try {
        out = entryAt(index).values;
        return true;
    } catch (...) {
        PushErrorTrace(FormatTraceText("控除証明書取得に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

bool ZqCModuleRezodeDataList::UpdateDeduction(int index, const DataKeyMap& items) {
    try {
        DataKeyMap& values = entryAt(index).values;
        for (const auto& [key, text] : items) values[key] = text;
        return true;
    } catch (...) {
        PushErrorTrace(FormatTraceText("控除証明書更新に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

bool ZqCModuleRezodeDataList::DeleteDeduction(int index) {
    try {
        // This call only checks the range, so a bad index throws before erase is given a position
        // past the end.
        entryAt(index);
        m_Entries.erase(m_Entries.begin() + index);
        return true;
    } catch (...) {
        PushErrorTrace(FormatTraceText("控除証明書削除に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

int ZqCModuleRezodeDataList::GetCount() {
    return static_cast<int>(m_Entries.size());
}

void ZqCModuleRezodeDataList::Clear() {
    m_Entries.clear();
}

bool ZqCModuleRezodeDataList::UpsertXML(int index, const std::optional<std::string>& xml,
                                        const std::optional<std::string>& resultLine) {
    try {
        DeductionEntry& entry = entryAt(index);
        entry.xml = copyToFirstNull(xml);
        entry.resultLine = copyToFirstNull(resultLine);
        return true;
    } catch (...) {
        PushErrorTrace(FormatTraceText("XMLの登録に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

bool ZqCModuleRezodeDataList::GetXML(int index, std::optional<std::string>& out) {
    try {
        out = entryAt(index).xml;
        return true;
    } catch (...) {
        PushErrorTrace(FormatTraceText("XMLの取得に失敗しました。 index=%d"_mb, index), 0);
        return false;
    }
}

void ZqCModuleRezodeDataList::CopyTo(std::vector<DeductionEntry>& target) {
    target = m_Entries;
}

void ZqCModuleRezodeDataList::assign(const ZqCModuleRezodeDataList& other) {
    // Without this guard, Clear would empty the very entries that are about to be copied.
    if (&other == this) return;
    Clear();
    m_Entries = other.m_Entries;
}
