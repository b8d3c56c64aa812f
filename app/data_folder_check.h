#pragma once

#include <string>

// When "Data/Images" or "Data/Sounds" is missing from the working directory
// or empty, writes one line naming what was looked for and what is wrong with
// it to stderr and "Debug.txt" and returns it (empty when both hold files).
// The game runs on without them.
std::string ReportMissingDataFolders();
