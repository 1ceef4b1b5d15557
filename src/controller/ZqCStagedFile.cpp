/*
 * Stages one file under a name made of kPrefix, six random letters or digits and kSuffix, created
 * exclusively so that no file already there is ever opened, then either renames it into place or
 * unlinks it. create must succeed before keepMode, write or commitAs mean anything, since until
 * then the descriptor is -1. close may come before or after commitAs, because a rename does not
 * need the file closed. The device and inode taken at creation are what discard checks before it
 * removes anything.
 */
#include "controller/ZqCStagedFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "utility/ErrorTrace.h"

namespace {

// Each attempt draws a fresh tag. Only a name that already exists (EEXIST) tries again, so 100
// collisions in a row give up.
constexpr int kAttempts = 100;

std::string randomTag() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[6] = {};
    // The six bytes are mapped onto the 62 letters and digits by remainder: a byte of 200 gives
    // 200 % 62 = 14, the letter 'o'.
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Without randomness the exclusive create still keeps names apart, only more slowly.
        static unsigned counter = 0;
        // The counter is static, so successive calls in one process still differ while getrandom
        // keeps failing.
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(++counter * 37u + ::getpid());
    }
    std::string tag;
    for (unsigned char b : bytes) tag += kLetters[b % (sizeof kLetters - 1)];
    return tag;
}

std::string traceable(const std::filesystem::path& path) {
    return platform::textPath(path).value_or(path.string());
}

}  // namespace

ZqCStagedFile::~ZqCStagedFile() {
    if (m_fd >= 0) ::close(m_fd);
}

bool ZqCStagedFile::create(const std::filesystem::path& folder) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::filesystem::path name = folder / (kPrefix + randomTag() + kSuffix);
        // O_NOFOLLOW refuses a symbolic link in the last part of the name. The 0666 mode is
        // narrowed by the umask until keepMode sets the bits.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        struct stat st {};
        ::fstat(fd, &st);
        m_fd = fd;
        m_path = name;
        m_device = st.st_dev;
        m_inode = st.st_ino;
        return true;
    }
    return false;
}

bool ZqCStagedFile::keepMode(mode_t mode) {
    return ::fchmod(m_fd, mode) == 0;
}

bool ZqCStagedFile::write(const void* bytes, std::size_t size) {
    const char* data = static_cast<const char*>(bytes);
    for (std::size_t done = 0; done < size;) {
        // Short writes go on from where they stopped and EINTR is retried. Any other error, or a
        // write of zero bytes, fails.
        ssize_t n = ::write(m_fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool ZqCStagedFile::close() {
    if (m_fd < 0) return true;
    // m_fd is cleared before closing, so neither a second close nor the destructor closes the
    // descriptor again, even when this close reports an error.
    int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
}

int ZqCStagedFile::commitAs(const std::filesystem::path& target, bool replace) {
    // RENAME_NOREPLACE makes the kernel refuse with EEXIST rather than overwrite. Without it, the
    // target is replaced in one atomic rename.
    unsigned flags = replace ? 0u : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, target.c_str(), flags) != 0) return errno;
    // Once renamed, the file lives under the target's name, so staged() turns false and discard
    // leaves it alone.
    m_path.clear();
    return 0;
}

void ZqCStagedFile::discard() {
    close();
    if (m_path.empty()) return;
    struct stat st {};
    bool removed = true;
    // A name that is already gone counts as removed. A file found with another device or inode is
    // left in place without a trace.
    if (::lstat(m_path.c_str(), &st) != 0) {
        removed = errno == ENOENT;
    } else if (st.st_dev == m_device && st.st_ino == m_inode) {
        // Only the file this object created: a name another run or the user put there stays.
        removed = ::unlink(m_path.c_str()) == 0;
    }
    if (!removed)
        PushErrorTrace("SYSTEMERROR: 一時ファイルを削除できませんでした。："_mb + traceable(m_path), errno);
    m_path.clear();
}
