#pragma once

// The roster file as a sequence of whitespace-delimited tokens, the way it
// is written one value a line. Any of " \t\n\v\f\r" separates tokens, so CRLF
// files read like LF files. Numbers are read with a full-token check and
// saturate instead of overflowing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

class RosterTokens {
public:
    explicit RosterTokens(std::string_view text) : text_(text) {}

    // The next token, or none at the end of the text.
    std::optional<std::string_view> Next();

    enum class NumberStatus { Ok, NotANumber, End };
    // Reads the next token as a decimal integer (an optional sign, digits).
    // A token that is not a number is left unread. Values beyond +-10^15 are
    // saturated: every range the roster checks is far inside that.
    NumberStatus NextNumber(std::int64_t& value);

    // Skips number tokens up to the next token that is not one (a name).
    void SkipNumbers();

    bool AtEnd();

private:
    void SkipSpace();

    std::string_view text_;
    std::size_t pos_ = 0;
};

// A token that NextNumber accepts.
bool IsNumberToken(std::string_view token);
