#pragma once
// Message numbers 1-224 to their string-table text and message-box style, and the string table.
#include <map>
#include <string>

struct MessageEntry {
    int textId;
    unsigned style;  // 0x10 error, 0x20 question, 0x30 warning, 0x40 information
};

const std::map<int, MessageEntry>& MessageTable();
// The executable's string table, text id -> text (UTF-8 as written; ZqCMsgDic hands out CP932).
const std::map<int, std::string>& StringTableUtf8();
