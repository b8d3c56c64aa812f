#pragma once

// The copies of damaged roster files kept beside the roster: the first is
// "<roster>.bak", the next ones "<roster>.bak.2", "<roster>.bak.3" and on.
// A copy is never overwritten: each new one takes the number after the
// highest there, so the numbers also tell the copies' ages, and once more
// than kMaxKept are there the lowest numbers, the oldest, are removed.

#include <cstddef>
#include <string>
#include <vector>

#include "flow/file_layer.h"

class RosterBackups {
public:
    RosterBackups(FileLayer& files, const std::string& rosterPath);

    // The name the next copy takes: one that nothing has in the folder now.
    std::string NextPath() const;
    // Removes the oldest copies until kMaxKept are left.
    void RemoveOldest() const;

    static constexpr std::size_t kMaxKept = 10;

private:
    struct Copy {
        long long number;
        std::string name;
    };
    // Every name of the series in the folder, oldest first.
    std::vector<Copy> List() const;

    FileLayer& files_;
    std::string folder_;
    std::string name_;  // the roster's name in its folder
};
