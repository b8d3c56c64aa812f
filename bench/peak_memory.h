#pragma once

// The process's peak resident memory so far, as the kernel counts it.

#include <fstream>
#include <string>

// VmHWM of /proc/self/status in kilobytes; 0 when it cannot be read.
inline long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}
