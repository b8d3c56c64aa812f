// Small helpers to read image names such as "CarreNord3" or "Monster12_90".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace art {

inline bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The number after `prefix` when the rest of the name is only digits.
inline std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    if (!StartsWith(name, prefix) || name.size() == prefix.size()) return std::nullopt;
    int value = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// 0 north, 1 east, 2 south, 3 west: the side words the image names use.
inline int SideFromWord(std::string_view word) {
    if (word == "Nord") return 0;
    if (word == "Est") return 1;
    if (word == "Sud") return 2;
    if (word == "Ouest") return 3;
    return -1;
}

}  // namespace art
