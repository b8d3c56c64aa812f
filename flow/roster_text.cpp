/*
 * Converts between the roster's text and Player objects. Reading takes a name token, then hands
 * the same token stream to Player::Load, whose status decides whether the player is kept and how
 * reading resumes. Writing repairs each name, encodes its blanks and lets Player::Save append the
 * block. Both directions must agree on the name encoding and on the end line.
 */
#include "flow/roster_text.h"

#include <algorithm>

#include "flow/roster_format.h"
#include "flow/roster_tokens.h"

namespace {

bool IsSpaceOtherThanBlank(char c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

RosterParse ParseRosterText(std::string_view text) {
    RosterParse result;
    RosterTokens tokens(text);
    // Marks damage as well as recording the line, which makes RosterFile copy the file before
    // rewriting it.
    auto problem = [&result](std::string line) {
        result.damaged = true;
        result.problems.push_back(std::move(line));
    };

    for (;;) {
        const auto token = tokens.Next();
        // Recorded directly, not through problem(): a missing end line alone does not set damaged
        // and so asks for no backup.
        if (!token) {
            // Every player read completely so far stays.
            result.problems.push_back("the roster has no \"end\" line");
            break;
        }
        std::string name(*token);
        std::replace(name.begin(), name.end(), 'X', ' ');
        if (name == kRosterEndLine) {
            if (!tokens.AtEnd()) {
                problem("text after the \"end\" line is ignored");
            }
            break;
        }
        if (name.size() > static_cast<std::size_t>(kMaxNameLength)) {
            problem("a name of " + std::to_string(name.size()) + " characters is cut to " +
                    std::to_string(kMaxNameLength));
            name.resize(kMaxNameLength);
        }
        auto player = std::make_unique<Player>(name);
        switch (player->Load(tokens)) {
        case BlockStatus::Loaded:
            result.players.push_back(std::move(player));
            break;
        case BlockStatus::LoadedClamped:
            problem("player " + Quoted(name) + " had scores out of range; they are clamped");
            result.players.push_back(std::move(player));
            break;
        case BlockStatus::Rejected:
            problem("player " + Quoted(name) + " is dropped: a marker line is out of range");
            break;
        case BlockStatus::Broken:
            // The block's length is unknown: go on at the next line that is
            // not a number, which is where a name can stand.
            problem("player " + Quoted(name) + " is dropped: the block is damaged or cut short");
            tokens.SkipNumbers();
            break;
        }
    }
    return result;
}

std::string RepairedName(const std::string& name) {
    std::string repaired = name;
    std::replace_if(repaired.begin(), repaired.end(), IsSpaceOtherThanBlank, ' ');
    if (repaired.size() > static_cast<std::size_t>(kMaxNameLength)) {
        repaired.resize(kMaxNameLength);
    }
    // Tested last, on the final text. A player written as "end" would stop the reader and lose
    // everyone after it; an empty line would be skipped and the next token taken for the name.
    if (repaired.empty() || repaired == kRosterEndLine) {
        repaired = kRepairedName;
    }
    return repaired;
}

std::string FormatRosterText(const Roster& roster, std::vector<std::string>& problems) {
    std::string out;
    for (const auto& player : roster) {
        const std::string name = player->GetName();
        std::string line = RepairedName(name);
        // Compared before the blanks are encoded, so an ordinary "Al Bo" is not reported as
        // repaired.
        if (line != name) {
            problems.push_back("player " + Quoted(name) + " is saved as " + Quoted(line) +
                               ": the name could not be read back");
        }
        // The reader splits at white space, so a blank left in would end the name early: "Al Bo"
        // goes out as "AlXBo".
        std::replace(line.begin(), line.end(), ' ', 'X');
        out += line;
        out += '\n';
        player->Save(out);
    }
    out += kRosterEndLine;
    out += '\n';
    return out;
}
