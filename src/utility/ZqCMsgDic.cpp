/*
 * Turns message numbers into CP932 texts: the catalogue maps a number to a text id and a box
 * style, and the text comes from a UTF-8 string table converted to CP932. Formatting builds on the
 * plain lookup, and error records build on formatting, so a failure at any step returns false and
 * leaves the caller's output untouched.
 */
#include "utility/ZqCMsgDic.h"

#include <cstdio>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/MessageTable.h"

bool ZqCMsgDic::GetMsgString(int msgNo, std::string& out) {
    const auto& table = MessageTable();
    auto entry = table.find(msgNo);
    if (entry == table.end()) {
        // An unknown number is traced with the number itself; a text missing further on is not
        // traced.
        PushErrorTrace("メッセージが取得できません。指定されたメッセージNOが登録されていません。"_mb, msgNo);
        return false;
    }
    return LoadResString(entry->second.textId, out);
}

bool ZqCMsgDic::GetFormatMsgString(int msgNo, const std::vector<std::string>& params, std::string& out) {
    std::string text;
    if (!GetMsgString(msgNo, text)) return false;
    replaceFormatID(text, params, out);
    return true;
}

void ZqCMsgDic::replaceFormatID(const std::string& text, const std::vector<std::string>& params, std::string& out) {
    std::string work = text;
    for (std::size_t i = 0; i < params.size(); ++i) {
        int number = static_cast<int>(i) + 1;
        char placeholder[16];
        // Placeholders are 1-based: params[0] fills "%1", params[1] fills "%2".
        std::snprintf(placeholder, sizeof placeholder, "%%%d", number);
        std::size_t position = work.find(placeholder);
        if (position == std::string::npos) {
            // A parameter without its placeholder is traced and skipped; the remaining parameters
            // are still filled.
            PushErrorTrace("メッセージ書式子が見つかりません。メッセージ書式子を置き換えしません。"_mb, number);
            continue;
        }
        // Inserted text is never searched again.
        while (position != std::string::npos) {
            // Every occurrence is replaced, e.g. "A%1B%1" with {"x"} gives "AxBx".
            work.replace(position, std::char_traits<char>::length(placeholder), params[i]);
            position = work.find(placeholder, position + params[i].size());
        }
    }
    out = work;
}

bool ZqCMsgDic::LoadResString(int id, std::string& out) {
    const auto& table = StringTableUtf8();
    auto entry = table.find(id);
    if (entry == table.end()) return false;
    // Text that cannot be converted becomes empty and so counts as missing.
    std::string text = platform::Cp932::fromUtf8(entry->second).value_or(std::string());
    if (text.empty()) return false;
    out = text;
    return true;
}

bool ZqCMsgDic::SetErrorInfo(int itemKey, const std::string& value, int msgNo, const std::vector<std::string>& params,
                             ErrorInfo& error) {
    std::string text;
    if (!GetFormatMsgString(msgNo, params, text)) return false;
    error = ErrorInfo{itemKey, value, msgNo, text, 0};
    return true;
}

unsigned ZqCMsgDic::GetMsgStyle(int msgNo) {
    const auto& table = MessageTable();
    auto entry = table.find(msgNo);
    return entry == table.end() ? 0 : entry->second.style;
}
