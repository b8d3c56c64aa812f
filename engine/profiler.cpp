/*
 * Hands out section indexes in order of registration and looks names up by them; a reset starts
 * again at 0, so earlier indexes no longer hold.
 */
#include "engine/profiler.h"

#include <array>
#include <vector>

namespace {

// Four counter arrays kept beside the names; the markers never read them, but
// every section owns its slot in each.
struct ProfilerTables {
    std::array<std::vector<long long>, 4> counters;
    std::vector<std::string> names;
};

// Built on first use, so sections can be added even while other globals are still being
// initialised.
ProfilerTables& Tables() {
    static ProfilerTables tables;
    return tables;
}

}  // namespace

int ProfilerAddSection(const std::string& name) {
    ProfilerTables& tables = Tables();
    tables.names.push_back(name);
    for (auto& counter : tables.counters) {
        counter.push_back(0);
    }
    return static_cast<int>(tables.names.size()) - 1;
}

void ProfilerBegin(int) {}

void ProfilerEnd(int) {}

void ProfilerReset() {
    ProfilerTables& tables = Tables();
    tables.names.clear();
    for (auto& counter : tables.counters) {
        counter.clear();
    }
}

int ProfilerSectionCount() {
    return static_cast<int>(Tables().names.size());
}

// The reference points into the name list: adding a section may move the names and a reset
// destroys them, so copy what must last.
const std::string& ProfilerSectionName(int section) {
    static const std::string none;
    const ProfilerTables& tables = Tables();
    if (section < 0 || section >= static_cast<int>(tables.names.size())) {
        return none;
    }
    return tables.names[static_cast<std::size_t>(section)];
}
