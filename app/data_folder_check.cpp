/*
 * Gathers a phrase for each failing folder before writing, so two bad ones still give one line and
 * two good ones no output.
 */
#include "app/data_folder_check.h"

#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/debug_log.h"

std::string ReportMissingDataFolders() {
    namespace fs = std::filesystem;
    // The error_code overloads report a failed lookup here instead of throwing, so a bad folder
    // cannot stop start-up.
    std::error_code error;
    const fs::path here = fs::current_path(error);
    std::vector<std::string> problems;
    for (const char* folder : {"Data/Images", "Data/Sounds"}) {
        // A plain file of that name or a failed lookup also gives false and counts as missing.
        if (!fs::is_directory(folder, error)) {
            problems.push_back((here / folder).string() + " (missing)");
        } else if (fs::is_empty(folder, error) || error) {
            // An empty folder gives the game as little as none at all.
            problems.push_back((here / folder).string() + (error ? " (unreadable)" : " (empty)"));
            error.clear();
        }
    }
    if (problems.empty()) {
        return {};
    }
    std::string line = "Orvane: game data folder missing or empty: ";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        line += (i == 0 ? "" : " and ") + problems[i];
    }
    line += " (the game runs on without those pictures and sounds; rebuild to generate Data)";
    std::cerr << line << std::endl;
    platform::WriteDebugLine(line);
    return line;
}
