#include "flow/roster_backups.h"

#include <algorithm>

namespace {

// The number in "<roster>.bak.<n>", written without leading zeros; 0 when
// the suffix is no such number (or one too long to count on).
long long NumberOf(const std::string& suffix) {
    if (suffix.empty() || suffix.size() > 15 || suffix[0] == '0') {
        return 0;
    }
    long long number = 0;
    for (char c : suffix) {
        if (c < '0' || c > '9') {
            return 0;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

RosterBackups::RosterBackups(FileLayer& files, const std::string& rosterPath)
    : files_(files), folder_(FolderOf(rosterPath)), name_(NameOf(rosterPath)) {}

std::vector<RosterBackups::Copy> RosterBackups::List() const {
    const std::string first = name_ + ".bak";
    std::vector<Copy> copies;
    for (const std::string& name : files_.ListFolder(folder_)) {
        if (name == first) {
            copies.push_back({1, name});
        } else if (name.starts_with(first + ".")) {
            const long long number = NumberOf(name.substr(first.size() + 1));
            if (number >= 2) {
                copies.push_back({number, name});
            }
        }
    }
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.number < b.number; });
    return copies;
}

std::string RosterBackups::NextPath() const {
    const std::vector<Copy> copies = List();
    const long long next = copies.empty() ? 1 : copies.back().number + 1;
    const std::string base = name_ + ".bak";
    return PathIn(folder_, next == 1 ? base : base + "." + std::to_string(next));
}

void RosterBackups::RemoveOldest() const {
    const std::vector<Copy> copies = List();
    for (std::size_t i = 0; i + kMaxKept < copies.size(); ++i) {
        // A folder of that name is left where it is (Remove takes files only).
        files_.Remove(PathIn(folder_, copies[i].name));
    }
}
