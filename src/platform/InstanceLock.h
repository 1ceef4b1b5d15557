#pragma once
// The single-instance guard in place of a named mutex: an exclusive flock on a lock file in the
// user's private runtime folder. The lock lasts while the object holds it and ends with the
// process, so a crashed instance never blocks the next start.
#include <string>

namespace platform {

class InstanceLock {
  public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock named `name` (a single file-name component). False when another holder has it,
    // when this object already holds a lock, or when the lock file cannot be made safely.
    bool acquire(const std::string& name);
    void release();
    bool held() const { return m_fd >= 0; }

  private:
    int m_fd = -1;
};

}  // namespace platform
