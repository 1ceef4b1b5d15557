/*
 * Captures a folder's direct entries by file name: each regular file's bytes, or "<dir>" for any
 * other entry, with its mode bits.
 */
#include "ControllerTestSupport.h"

#include <sys/stat.h>

#include "support/TestEnvironment.h"

namespace controller_test {

FolderSnapshot Snapshot(const std::filesystem::path& folder) {
    FolderSnapshot snapshot;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        std::string bytes =
            entry.is_regular_file() ? testing_support::ReadFile(entry.path()) : std::string("<dir>");
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits.
        snapshot[entry.path().filename().string()] = {bytes, static_cast<unsigned>(st.st_mode & 07777)};
    }
    return snapshot;
}

}  // namespace controller_test
