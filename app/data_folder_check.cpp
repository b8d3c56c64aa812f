#include "app/data_folder_check.h"

#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/debug_log.h"

std::string ReportMissingDataFolders() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path here = fs::current_path(error);
    std::vector<std::string> missing;
    for (const char* folder : {"Data/Images", "Data/Sounds"}) {
        if (!fs::is_directory(folder, error)) {
            missing.push_back((here / folder).string());
        }
    }
    if (missing.empty()) {
        return {};
    }
    std::string line = "Orvane: game data folder missing: ";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        line += (i == 0 ? "" : " and ") + missing[i];
    }
    line += " (the game runs on without those pictures and sounds; rebuild to generate Data)";
    std::cerr << line << std::endl;
    platform::WriteDebugLine(line);
    return line;
}
