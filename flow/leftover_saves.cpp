#include "flow/leftover_saves.h"

#include <optional>

#include "platform/debug_log.h"
#include "platform/process_status.h"

namespace {

bool IsNumber(const std::string& text) {
    return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The process id in the name of a save's temporary file of the roster or of
// one of its backups; none for any other name.
std::optional<long> SaverOf(const std::string& name, const std::string& roster) {
    if (!name.starts_with(roster + ".")) {
        return std::nullopt;
    }
    const auto tmp = name.find(".tmp.", roster.size());
    if (tmp == std::string::npos) {
        return std::nullopt;
    }
    const std::string owner = name.substr(roster.size(), tmp - roster.size());
    if (!owner.empty() && owner != ".bak" && !(owner.starts_with(".bak.") && IsNumber(owner.substr(5)))) {
        return std::nullopt;
    }
    std::string id = name.substr(tmp + 5);
    const auto dot = id.find('.');
    if (dot != std::string::npos) {
        if (!IsNumber(id.substr(dot + 1))) {
            return std::nullopt;
        }
        id.resize(dot);
    }
    if (!IsNumber(id)) {
        return std::nullopt;
    }
    return std::stol(id);
}

}  // namespace

int RemoveLeftoverSaves(FileLayer& files, const std::string& rosterPath) {
    const std::string folder = FolderOf(rosterPath);
    const std::string roster = NameOf(rosterPath);
    const long self = platform::CurrentProcessId();
    int removed = 0;
    for (const std::string& name : files.ListFolder(folder)) {
        const std::optional<long> saver = SaverOf(name, roster);
        // A file of this process's id is from an earlier process that had
        // it: this one has not saved yet.
        if (!saver || (*saver != self && !platform::IsProcessGone(*saver))) {
            continue;
        }
        const std::string path = PathIn(folder, name);
        if (files.Remove(path) == 0) {
            platform::WriteDebugLine("Roster \"" + rosterPath + "\": removed \"" + path +
                                     "\", left by a save that never ended");
            ++removed;
        }
    }
    return removed;
}
