/*
 * Walks a text with one position, pos_, which moves past each token read; NextNumber puts it back
 * when the token is not a number. A caller can thus try for a number and still fetch the same
 * token as a name. Tokens are views into the caller's text, which must outlive them.
 */
#include "flow/roster_tokens.h"

namespace {

constexpr std::int64_t kSaturation = 1'000'000'000'000'000;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool IsNumberToken(std::string_view token) {
    std::size_t i = 0;
    if (!token.empty() && (token[0] == '-' || token[0] == '+')) {
        i = 1;
    }
    // Rejects an empty token and a sign standing alone.
    if (i == token.size()) {
        return false;
    }
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') {
            return false;
        }
    }
    return true;
}

void RosterTokens::SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) {
        ++pos_;
    }
}

bool RosterTokens::AtEnd() {
    SkipSpace();
    return pos_ == text_.size();
}

std::optional<std::string_view> RosterTokens::Next() {
    SkipSpace();
    if (pos_ == text_.size()) {
        return std::nullopt;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsSpace(text_[pos_])) {
        ++pos_;
    }
    return text_.substr(start, pos_ - start);
}

RosterTokens::NumberStatus RosterTokens::NextNumber(std::int64_t& value) {
    const std::size_t before = pos_;
    const auto token = Next();
    if (!token) {
        return NumberStatus::End;
    }
    if (!IsNumberToken(*token)) {
        pos_ = before;
        return NumberStatus::NotANumber;
    }
    const bool negative = (*token)[0] == '-';
    std::int64_t magnitude = 0;
    for (char c : *token) {
        // From below 10^15, one more digit gives at most 10^16 - 1, which fits 64 bits; further
        // digits are then ignored and the cap is applied below.
        if (c >= '0' && c <= '9' && magnitude < kSaturation) {
            magnitude = magnitude * 10 + (c - '0');
        }
    }
    if (magnitude > kSaturation) {
        magnitude = kSaturation;
    }
    value = negative ? -magnitude : magnitude;
    return NumberStatus::Ok;
}

void RosterTokens::SkipNumbers() {
    // Each success consumes a token, so the loop stops at the end of the text at the latest.
    for (;;) {
        std::int64_t ignored = 0;
        if (NextNumber(ignored) != NumberStatus::Ok) {
            return;
        }
    }
}
