// ZqCUtil: the confirmation box and the input-method modes.
#include "platform/Cp932.h"
#include "platform/InputModes.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCUtil.h"

int ZqCUtil::ShowConfirmMessage(QWidget* owner, int msgNo, unsigned style, std::vector<std::string> params) {
    // A number outside the catalogue still shows the box, with an empty text.
    std::string text;
    ZqCMsgDic::GetFormatMsgString(msgNo, params, text);
    if (!owner) {
        QWidget* mainWindow = platform::Windows::mainWindow();
        owner = platform::Windows::isWindow(mainWindow) ? mainWindow : platform::Windows::activeWindow();
    }
    return platform::messageBox(owner, text, "Sorvanta - 確認メッセージ表示：SD00C040"_mb, style);
}

void ZqCUtil::SetImeMode(int mode) {
    static constexpr int kScopes[] = {
        platform::IS_ONECHAR,                 // 0: input method off
        platform::IS_HIRAGANA,                // 1
        platform::IS_KATAKANA_FULLWIDTH,      // 2
        platform::IS_ALPHANUMERIC_FULLWIDTH,  // 3
        platform::IS_KATAKANA_HALFWIDTH,      // 4
    };
    if (mode < 0 || mode >= static_cast<int>(std::size(kScopes))) return;
    SetInputScopeMode(kScopes[mode]);
}

void ZqCUtil::SetInputScopeMode(int scope) {
    platform::InputModes::setInputScope(scope);
}
