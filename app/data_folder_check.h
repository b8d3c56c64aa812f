#pragma once

#include <string>

// When "Data/Images" or "Data/Sounds" is missing from the working directory,
// writes one line naming what was looked for to stderr and "Debug.txt" and
// returns it (empty when both are there). The game runs on without them.
std::string ReportMissingDataFolders();
