#pragma once
// Where the program finds its own files and keeps its private ones.
//
// Paths held by the program as text (typed, chosen in dialogs, stored in settings) are CP932 like
// every other text; nativePath() turns such a text into the file system's path at the point of use.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Folders {
public:
    // The folder of the running executable (property files lie beside it).
    static std::filesystem::path executableFolder();
    // Per-user private folders (0700), created on demand; empty when they cannot be made safe.
    static std::filesystem::path logFolder();
    static std::filesystem::path previewFolder();
    // Per-user folders of other programs' conventions.
    static std::filesystem::path documentsFolder();
    static std::filesystem::path configFolder();
    static std::filesystem::path runtimeFolder();

    // Tests point every folder into a temporary tree.
    static void overrideExecutableFolder(std::filesystem::path folder);
};

// CP932 text path -> native path; empty when the text is not valid CP932.
std::optional<std::filesystem::path> nativePath(std::string_view cp932);
// A path as the program holds it, CP932 text, only when that text names exactly this path: empty
// for a character without a CP932 form (an emoji, 𠮷, U+200B), one whose CP932 form reads back as
// another character (¥ as \, 〜 as ～), and a control character (NUL, a line break). Such a path
// is refused, never shortened or changed into another. Every path that enters the program, typed
// or chosen, passes here.
std::optional<std::string> textPathOfUtf16(std::u16string_view path);
// The same for a native path; empty also for bytes that are not UTF-8.
std::optional<std::string> textPath(const std::filesystem::path& path);

// Makes `folder` (and its parents) exist; the last component must be a real folder owned by the
// user with mode 0700. Returns false when that cannot be ensured.
bool ensurePrivateFolder(const std::filesystem::path& folder);

}  // namespace platform
