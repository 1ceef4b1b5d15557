#pragma once
// String values of the settings store (the registry of the program's design): the per-user settings
// key and other keys read by path. Texts are CP932; results are the registry functions' codes.
#include <optional>
#include <string>

#include "platform/Settings.h"
#include "utility/SourceLocation.h"

class ZqCRegistryKey {
  public:
    ZqCRegistryKey() = delete;
    virtual ~ZqCRegistryKey() = default;

    static constexpr int RESULT_OK = platform::Settings::OK;
    static constexpr int RESULT_NOT_FOUND = platform::Settings::NOT_FOUND;
    static constexpr int RESULT_TOO_LONG = platform::Settings::TOO_LONG;
    static constexpr int RESULT_FAILED = platform::Settings::FAILED;
    static constexpr int RESULT_REFUSED = platform::Settings::REFUSED;

    // The per-user key that holds the program's own settings.
    static constexpr const char* SETTINGS_KEY = "SOFTWARE\\qxzRezud\\qxzRezud";

    // Writes `value` under `name` (null: the key's default value) in the per-user settings key.
    static int SetValueSZ(const char* name, const char* value);
    // Reads a string value of any key; an empty or null name reads the key's default value. `out`
    // holds the value only on RESULT_OK.
    static int GetValueSZ(platform::SettingsRoot root, const char* subkey, const char* name,
                          std::optional<std::u16string>& out);

    // Why a settings file is not read for safety (RESULT_REFUSED): the file and the reason, as the
    // trace records it; empty while the file is read.
    static std::string RefusalText(platform::SettingsRoot root);
    // The same said in the log at once, so that whoever wonders why the file's settings go unused
    // finds why while the program still runs. The record names the caller's site.
    static void LogRefusal(platform::SettingsRoot root, SourceLocation site = SourceLocation::current());
};
