/*
 * Turns the two environment variables into the seed base and level list of a run. The text of
 * either one goes through a strict parser that gives nothing on bad input, and only the
 * environment reader turns that into an exit with status 2.
 */
#include "tests/support/level_selection.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// A decimal number of at most nine digits, nothing else.
std::optional<long> ParseCount(const std::string& text) {
    // Nine digits reach at most 999999999, which fits a 32-bit long, so strtol cannot overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
    }
    return std::strtol(text.c_str(), nullptr, 10);
}

[[noreturn]] void Refuse(const char* variable, const char* value, const char* expected) {
    std::fprintf(stderr, "%s=\"%s\" is not %s\n", variable, value, expected);
    std::exit(2);
}

}  // namespace

std::optional<std::vector<int>> ParseLevelList(const std::string& text, int levelCount) {
    std::vector<int> levels;
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        const std::size_t dash = item.find('-');
        // Without a dash, substr takes the whole item. "-5" leaves an empty first number and is
        // refused, as is the gap in "3,,5".
        const auto first = ParseCount(item.substr(0, dash));
        const auto last = dash == std::string::npos ? first : ParseCount(item.substr(dash + 1));
        if (!first || !last || *first > *last || *last >= levelCount) return std::nullopt;
        for (long level = *first; level <= *last; ++level) levels.push_back(static_cast<int>(level));
    }
    // An empty list, or one that ends in a comma, names no level there.
    if (levels.empty() || text.back() == ',') return std::nullopt;
    // unique drops only neighbouring repeats, so the sort must come first: "5,3-5" is read as 5,
    // 3, 4, 5 and ends as 3, 4, 5.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

LevelSelection LevelSelectionFromEnvironment(std::uint32_t defaultSeedBase, int levelCount) {
    LevelSelection selection;
    selection.seedBase = defaultSeedBase;
    if (const char* base = std::getenv("ORVANE_SEED_BASE"); base != nullptr) {
        const auto seed = ParseCount(base);
        if (!seed) Refuse("ORVANE_SEED_BASE", base, "a seed (a number of at most nine digits)");
        selection.seedBase = static_cast<std::uint32_t>(*seed);
    }
    const char* levels = std::getenv("ORVANE_LEVELS");
    // The default goes through the same parser, "0-35" for 36 levels. A variable set to empty text
    // is refused, not treated as unset.
    const std::string list = levels != nullptr ? levels : "0-" + std::to_string(levelCount - 1);
    const auto parsed = ParseLevelList(list, levelCount);
    if (!parsed) {
        const std::string expected =
            "a list of levels 0 to " + std::to_string(levelCount - 1) + " such as \"3,7,12-15\"";
        Refuse("ORVANE_LEVELS", list.c_str(), expected.c_str());
    }
    selection.levels = *parsed;
    return selection;
}
