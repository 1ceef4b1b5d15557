/*
 * Copies a path or the password from a form control into the item map, or fills a refusing error
 * record when the control cannot give the text whole.
 */
#include "views/framework/HeldItems.h"

#include "platform/Cp932.h"
#include "utility/PathRefusal.h"
#include "utility/ZqCMsgDic.h"

bool TakePathItem(const platform::Form& form, int controlId, DATA_KEY item, DataKeyMap& items,
                  ErrorInfo& error) {
    std::optional<std::string> path = form.pathText(controlId);
    // The item is written even when the path is refused, so it is then present but empty.
    items[item] = path.value_or(std::string());
    if (path) return true;
    ZqCMsgDic::SetErrorInfo(item, "", kUnheldPathMessage, UnheldPathParams(), error);
    return false;
}

bool TakePasswordItem(const platform::Form& form, int controlId, DATA_KEY item, DataKeyMap& items,
                      ErrorInfo& error) {
    // Written in place: no copy of the password is left behind in a temporary.
    if (form.passwordText(controlId, items[item])) return true;
    // The record names the field only as "password" and never carries its text.
    ZqCMsgDic::SetErrorInfo(item, "", 14, {"パスワード"_mb}, error);
    return false;
}
