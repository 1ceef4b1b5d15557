#include "utility/ZqCRegistryKey.h"

#include "platform/Cp932.h"

int ZqCRegistryKey::SetValueSZ(const char* name, const char* value) {
    if (!value) return RESULT_FAILED;
    return platform::Settings::writeString(platform::SettingsRoot::CurrentUser, SETTINGS_KEY,
                                           name ? name : "", value);
}

int ZqCRegistryKey::GetValueSZ(platform::SettingsRoot root, const char* subkey, const char* name,
                               std::optional<std::u16string>& out) {
    out.reset();
    if (!subkey) return RESULT_FAILED;
    std::string text;
    int result = platform::Settings::readString(root, subkey, name ? name : "", text);
    if (result == RESULT_OK) out = platform::Cp932::toUtf16(text);
    return result;
}
