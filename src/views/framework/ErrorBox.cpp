/*
 * Shows an error record's text in a message box whose style comes from the catalogue entry for the
 * record's message number.
 */
#include "views/framework/ErrorBox.h"

#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "utility/MessageTable.h"

const char* const kErrorBoxTitle = "Sorvanta - メッセージ表示：SD00C030";

bool ShowErrorInfo(QWidget* owner, const ErrorInfo& error, const char* titleUtf8) {
    return error.itemKey != 0 && ShowErrorRecord(owner, error, titleUtf8);
}

bool ShowErrorRecord(QWidget* owner, const ErrorInfo& error, const char* titleUtf8) {
    // A record without a message number shows nothing and never touches the catalogue.
    if (error.msgNo == 0) return false;
    unsigned style = MessageTable().at(error.msgNo).style;
    platform::messageBox(
        owner, error.text, operator""_mb(titleUtf8, std::char_traits<char>::length(titleUtf8)), style);
    return true;
}
