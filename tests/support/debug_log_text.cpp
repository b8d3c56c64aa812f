/*
 * Reads the debug log back, flushed first so that pending lines are included, and counts phrases
 * in text.
 */
#include "tests/support/debug_log_text.h"

#include <fstream>
#include <sstream>

#include "platform/debug_log.h"

std::string DebugLogText() {
    platform::FlushDebugLog();
    std::ifstream in("Debug.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t CountOccurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Moves on by one character, so "aa" is found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}
