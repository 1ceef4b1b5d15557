#pragma once
// Message numbers to texts: loads a message's text and fills its "%1", "%2" placeholders, and fills
// error records. All texts are CP932.
#include <string>
#include <vector>

#include "utility/ErrorInfo.h"

class ZqCMsgDic {
public:
    ZqCMsgDic() = delete;

    static bool GetMsgString(int msgNo, std::string& out);
    static bool GetFormatMsgString(int msgNo, const std::vector<std::string>& params, std::string& out);
    static void replaceFormatID(const std::string& text, const std::vector<std::string>& params, std::string& out);
    static bool LoadResString(int id, std::string& out);
    static bool SetErrorInfo(int itemKey, const std::string& value, int msgNo, const std::vector<std::string>& params,
                             ErrorInfo& error);
    // The box style of a message number; 0 when the number is not in the catalogue.
    static unsigned GetMsgStyle(int msgNo);
};
