#pragma once
// The error record a check fills and a screen shows: the first failure found.
#include <string>

struct ErrorInfo {
    int itemKey = 0;     // DATA_KEY of the item to focus; 0 for none
    std::string value;   // CP932
    int msgNo = 0;       // 0 means no error
    std::string text;    // the finished message text, CP932
    int rowIndex = 0;    // row of a multi-row page
};
