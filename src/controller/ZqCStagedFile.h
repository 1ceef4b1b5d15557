#pragma once
// One file of a save run, written under a temporary name of its own in the target's folder and
// put under its real name only when the run commits. A crash or a kill therefore leaves the old
// file or the whole new one under the real name, never a half-written one; what may be left
// besides is a "~qxzRezud-XXXXXX.tmp" file of the run. A staged file removes only the file it
// created itself, so two runs into one folder never take each other's files.
#include <sys/types.h>

#include <filesystem>

class ZqCStagedFile {
  public:
    static constexpr const char* kPrefix = "~qxzRezud-";
    static constexpr const char* kSuffix = ".tmp";

    ZqCStagedFile() = default;
    ~ZqCStagedFile();
    ZqCStagedFile(const ZqCStagedFile&) = delete;
    ZqCStagedFile& operator=(const ZqCStagedFile&) = delete;

    // Creates a new temporary file in the folder; false when the folder takes no new file.
    bool create(const std::filesystem::path& folder);
    // Gives the file exactly these permission bits (those of the file it is to replace).
    bool keepMode(mode_t mode);
    bool write(const void* bytes, std::size_t size);
    // Closes the file; false when its last writes failed.
    bool close();
    // Renames the temporary file to target, in the same folder. With replace false an existing
    // target is kept and EEXIST returned. 0 on success, otherwise the errno.
    int commitAs(const std::filesystem::path& target, bool replace);
    // Removes the temporary file when it is still the one created here; a file that cannot be
    // removed is traced with its path.
    void discard();

    bool staged() const { return !m_path.empty(); }
    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;  // empty when nothing is staged
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
