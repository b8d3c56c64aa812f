#include "platform/process_status.h"

#include <sys/types.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace platform {

bool IsProcessGone(long pid) {
    const pid_t id = static_cast<pid_t>(pid);
    if (pid <= 0 || id != pid) {
        return false;  // no id of a single process
    }
    // Signal 0 only asks whether the process exists.
    return ::kill(id, 0) != 0 && errno == ESRCH;
}

long CurrentProcessId() {
    return static_cast<long>(::getpid());
}

}  // namespace platform
