#pragma once
// Settings in place of the registry: one INI file per root (QSettings). A registry key such as
// "SOFTWARE\qxzRezud\qxzRezud" is a group path inside the file. Texts are CP932; result codes are
// those of the registry functions the program was designed with.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

enum class SettingsRoot { CurrentUser, LocalMachine };

class Settings {
public:
    static constexpr int OK = 0;
    static constexpr int NOT_FOUND = -1;  // key or value missing (reading)
    static constexpr int TOO_LONG = -2;   // value plus terminator above 1024 bytes
    static constexpr int FAILED = -3;     // any other failure, a value of another type included
    static constexpr std::size_t MAX_BYTES = 1024;  // terminator included

    // An empty name is the key's default value (stored under the name "@", as in .reg files).
    static int readString(SettingsRoot root, const std::string& key, const std::string& name, std::string& out);
    static int writeString(SettingsRoot root, const std::string& key, const std::string& name,
                           const std::string& value);
    // The names of the key's direct subkeys, sorted by name.
    static int childKeys(SettingsRoot root, const std::string& key, std::vector<std::string>& out);

    // Per user: $XDG_CONFIG_HOME/qxzRezud/qxzRezud.ini; machine: /etc/xdg/qxzRezud/qxzRezud.ini.
    static std::filesystem::path filePath(SettingsRoot root);
    // Tests point a root at a file of their own; an empty path restores the default.
    static void setFilePath(SettingsRoot root, std::filesystem::path path);
};

}  // namespace platform
