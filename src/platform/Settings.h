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
    static constexpr int REFUSED = -4;    // the file is not read for safety (see refusal)
    static constexpr std::size_t MAX_BYTES = 1024;  // terminator included

    // An empty name is the key's default value (stored under the name "@", as in .reg files).
    static int readString(SettingsRoot root, const std::string& key, const std::string& name, std::string& out);
    static int writeString(SettingsRoot root, const std::string& key, const std::string& name,
                           const std::string& value);
    // The names of the key's direct subkeys, sorted by name.
    static int childKeys(SettingsRoot root, const std::string& key, std::vector<std::string>& out);

    // The machine-wide file names programs and libraries that the program starts and loads, so it
    // is read only while it is a regular file that no one but its owner may write; otherwise every
    // read of it is REFUSED, and this says why. The user's own file is always read.
    enum class Refusal { None, NotARegularFile, WritableByOthers };
    static Refusal refusal(SettingsRoot root);

    // Per user: $XDG_CONFIG_HOME/qxzRezud/qxzRezud.ini; machine: /etc/xdg/qxzRezud/qxzRezud.ini.
    static std::filesystem::path filePath(SettingsRoot root);
    // Tests point a root at a file of their own; an empty path restores the default.
    static void setFilePath(SettingsRoot root, std::filesystem::path path);
};

}  // namespace platform
