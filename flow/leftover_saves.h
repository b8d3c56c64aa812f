#pragma once

// A save killed between creating its temporary file and renaming it leaves
// "<file>.tmp.<process id>" (or "...<process id>.<n>") behind. The game that
// holds the folder's lock removes those of the roster and of its backups
// whose process is gone, before it saves anything itself; the files of a
// process still running are left alone.

#include <string>

#include "flow/file_layer.h"

// Returns how many files were removed; each is named in the debug log.
int RemoveLeftoverSaves(FileLayer& files, const std::string& rosterPath);
