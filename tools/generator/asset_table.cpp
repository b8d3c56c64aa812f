/*
 * Turns a tab-separated text file into records, one line at a time. Each line is split into
 * fields, the path gives the short name, the size fields are parsed with their estimate mark, and
 * the words get their line breaks. A bad line stops the whole load with an exception.
 */
#include "asset_table.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // getline yields nothing after a final tab, so the empty last field is added here: "a" and a
    // tab give two fields.
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

// "~120" is an estimate of 120; "-" (sounds) is no size at all.
int ParseSize(const std::string& text, bool& fixed) {
    // An empty field is treated like "-": size 0 and not fixed.
    fixed = !text.empty() && text[0] != '~' && text != "-";
    if (text == "-" || text.empty()) return 0;
    return std::stoi(text[0] == '~' ? text.substr(1) : text);
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by n is converted; other backslashes, even one at the end, are
        // copied as they are.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::vector<AssetRow> LoadAssetTable(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open asset table " + file);
    std::vector<AssetRow> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so the number in an error matches the file.
        ++number;
        if (number == 1 || line.empty()) continue;  // header
        const auto f = SplitTabs(line);
        if (f.size() < 6) throw std::runtime_error(file + ":" + std::to_string(number) + ": too few columns");
        AssetRow row;
        row.path = f[0];
        const auto slash = row.path.find_last_of('/');
        const auto dot = row.path.find_last_of('.');
        // For "Data/Images/Foo.png" the slash is at 11 and the dot at 15, so 3 characters are
        // taken from 12. With no slash, npos + 1 wraps to 0 and the name starts at the beginning.
        row.name = row.path.substr(slash + 1, dot - slash - 1);
        try {
            row.width = ParseSize(f[1], row.widthFixed);
            row.height = ParseSize(f[2], row.heightFixed);
        } catch (const std::exception&) {
            throw std::runtime_error(file + ":" + std::to_string(number) + ": bad size");
        }
        row.kind = f[3];
        row.shows = f[4];
        // The seventh column may be left out; the first six must be there, though the sixth is not
        // stored.
        if (f.size() > 6) row.words = Unescape(f[6]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace art
