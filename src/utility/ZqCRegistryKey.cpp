/*
 * Wraps platform::Settings for CP932 string values: writes go only to the per-user settings key,
 * reads take any root and key and hand back UTF-16, and a settings file refused for safety is
 * turned into a trace record.
 */
#include "utility/ZqCRegistryKey.h"

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/TraceText.h"

int ZqCRegistryKey::SetValueSZ(const char* name, const char* value) {
    // A null value fails without writing; a null name becomes empty, the key's default value.
    if (!value) return RESULT_FAILED;
    return platform::Settings::writeString(platform::SettingsRoot::CurrentUser, SETTINGS_KEY,
                                           name ? name : "", value);
}

int ZqCRegistryKey::GetValueSZ(platform::SettingsRoot root, const char* subkey, const char* name,
                               std::optional<std::u16string>& out) {
    // Cleared first so that a failed read never leaves an earlier value behind.
    out.reset();
    if (!subkey) return RESULT_FAILED;
    std::string text;
    int result = platform::Settings::readString(root, subkey, name ? name : "", text);
    if (result == RESULT_OK) out = platform::Cp932::toUtf16(text);
    return result;
}

std::string ZqCRegistryKey::RefusalText(platform::SettingsRoot root) {
    using Refusal = platform::Settings::Refusal;
    const Refusal refusal = platform::Settings::refusal(root);
    if (refusal == Refusal::None) return "";
    // Any refusal other than NotARegularFile is reported as writable by group or others.
    const std::string reason = refusal == Refusal::NotARegularFile ? "通常のファイルではありません"_mb
                                                                    : "グループまたはその他のユーザーが書き込めます"_mb;
    return "SYSTEMERROR:設定ファイルを安全のため読み込みません："_mb +
           Utf8ToTraceText(platform::Settings::filePath(root).string()) + "（"_mb + reason + "）"_mb;
}

void ZqCRegistryKey::LogRefusal(platform::SettingsRoot root, SourceLocation site) {
    const std::string text = RefusalText(root);
    if (text.empty()) return;
    PushErrorTrace(text, 0, site);
    WriteErrorTrace();
}
