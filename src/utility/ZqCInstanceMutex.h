#pragma once
// The single-instance guard owned by the application object: while one instance holds it, a second
// start is refused. It is a per-user lock (see platform::InstanceLock), so other users' instances
// neither see nor block it.
#include <string>

#include "platform/InstanceLock.h"

class ZqCInstanceMutex {
  public:
    ZqCInstanceMutex() = default;
    ~ZqCInstanceMutex() = default;
    ZqCInstanceMutex(const ZqCInstanceMutex&) = delete;
    ZqCInstanceMutex& operator=(const ZqCInstanceMutex&) = delete;

    static constexpr const char* INSTANCE_NAME = "QXZ_INSTANCE_EVENT_OBJECT_ZIDOVEZIRUR";

    void SetName() { m_name = INSTANCE_NAME; }
    // True when this instance now holds the guard; false when another instance holds it or the
    // guard cannot be made (the start-up is refused in both cases).
    bool Create() { return m_mutex.acquire(m_name); }

  private:
    platform::InstanceLock m_mutex;
    std::string m_name;
};
