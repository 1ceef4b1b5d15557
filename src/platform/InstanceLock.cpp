#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Folders.h"

namespace platform {

InstanceLock::~InstanceLock() {
    release();
}

bool InstanceLock::acquire(const std::string& name) {
    if (held() || name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return false;
    std::filesystem::path folder = Folders::runtimeFolder();
    if (!ensurePrivateFolder(folder)) return false;
    std::filesystem::path path = folder / name;
    // Never through a link, and only a plain file of our own: anything else planted there is refused.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        ((st.st_mode & 0077) != 0 && ::fchmod(fd, 0600) != 0) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void InstanceLock::release() {
    // The file stays: removing it could let a third instance lock a new file beside a holder of
    // the old one.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

}  // namespace platform
