#pragma once

#include <string>

// Named profiler sections; the markers measure nothing, only the names and
// their indexes matter.
int ProfilerAddSection(const std::string& name);
void ProfilerBegin(int section);
void ProfilerEnd(int section);
void ProfilerReset();
int ProfilerSectionCount();
const std::string& ProfilerSectionName(int section);
