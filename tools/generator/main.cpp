// orvane_artgen: draws every image and synthesises every sound the game
// loads, from the asset table, into an output folder (the build's Data/).
//
//   orvane_artgen --table tools/assets.tsv --out build/Data
//                 [--sheet ContactSheet.png] [--pages folder] [--only Name]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "asset_table.h"
#include "canvas.h"
#include "contact_sheet.h"
#include "painters.h"
#include "sounds.h"
#include "text_painter.h"

namespace {

// An empty string means the option was not given. hardware_concurrency may return 0 when the count
// is unknown, hence the floor of one thread.
struct Options {
    std::string table, out, sheet, pages, only;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
};

// Returns false for an unknown option, an option with no value after it, or a missing table or
// output folder. If an option is repeated, the last value wins.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Steps i past the value, so the loop does not read it as an option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--table")
            ok = value(o.table);
        else if (a == "--out")
            ok = value(o.out);
        else if (a == "--sheet")
            ok = value(o.sheet);
        else if (a == "--pages")
            ok = value(o.pages);
        else if (a == "--only")
            ok = value(o.only);
        else if (a == "--jobs") {
            std::string n;
            ok = value(n);
            // atoi gives 0 for text that is not a number, so such input means one thread.
            if (ok) o.jobs = std::max(1, std::atoi(n.c_str()));
        } else
            ok = false;
        if (!ok) return false;
    }
    return !o.table.empty() && !o.out.empty();
}

// Longest jobs first, so no thread is left with the music at the end.
int Cost(const art::AssetRow& row) {
    // Above the cost of ordinary images, so music is handed out first. Sounds rank as an image of
    // 20000 pixels: a 200 by 200 picture goes before them, a 100 by 100 one after.
    if (row.kind == "music") return 1 << 30;
    if (row.kind == "sound") return 20000;
    return row.width * row.height;
}

}  // namespace

// Exits with 2 for bad arguments, and with 1 if the table cannot be loaded or an asset fails.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s --table FILE --out DIR [--sheet FILE.png] [--pages DIR] [--only NAME] [--jobs N]\n",
                     argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<art::AssetRow> rows;
    try {
        rows = art::LoadAssetTable(options.table);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "art: %s\n", e.what());
        return 1;
    }
    if (!options.only.empty())
        rows.erase(
            std::remove_if(rows.begin(), rows.end(),
                           [&](const art::AssetRow& r) { return r.name.find(options.only) == std::string::npos; }),
            rows.end());
    // Sorts indices and leaves rows alone, because the sheet cells and the word box file rely on
    // table order.
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return Cost(rows[a]) > Cost(rows[b]); });

    // All folders are made here, before the workers start writing files into them.
    for (const auto& row : rows)
        std::filesystem::create_directories(std::filesystem::path(options.out) /
                                            std::filesystem::path(row.path).parent_path());
    art::SetAssetIndex(rows);
    art::InitText();
    art::ContactSheet sheet(rows.size());
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logLock;
    // Each image's word boxes, one line per image with words, in table order.
    std::vector<std::string> wordLines(rows.size());
    auto worker = [&] {
        for (;;) {
            // The atomic increment gives each position to one worker only, so the queue needs no
            // lock. A worker ends when its number is past the last job.
            const size_t k = next++;
            if (k >= order.size()) return;
            const art::AssetRow& row = rows[order[k]];
            const std::string file = options.out + "/" + row.path;
            try {
                if (row.kind == "image") {
                    art::Canvas canvas(row.width, row.height);
                    art::PaintImage(row, canvas);
                    canvas.SavePng(file);
                    for (const art::Box& b : canvas.Words()) {
                        char box[96];
                        // Position is cut down to whole pixels while sizes are rounded up, so a
                        // width of 10.2 becomes 11 and 10.0 stays 10. The text needs at most 49
                        // bytes with 32-bit ints.
                        std::snprintf(box, sizeof box, "\t%d %d %d %d", int(b.x), int(b.y), int(b.w + 0.999),
                                      int(b.h + 0.999));
                        // Each row has its own string and one worker, so appending needs no lock.
                        wordLines[order[k]] += box;
                    }
                    if (!options.sheet.empty())
                        sheet.SetCell(order[k], row.name, row.width, row.height, canvas.Surface());
                } else if (!art::SynthesiseSound(row, file)) {
                    // A false result is counted without a message here, whereas an exception is
                    // also printed. Either way the worker goes on to the next asset.
                    ++failures;
                }
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(logLock);
                std::fprintf(stderr, "art: %s: %s\n", row.path.c_str(), e.what());
                ++failures;
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < options.jobs; ++t) threads.emplace_back(worker);
    // Joining first ensures that every cell and word line is finished before the code below reads
    // them.
    for (auto& t : threads) t.join();
    if (!options.sheet.empty()) sheet.Write(options.sheet, options.pages, 36);
    // For the layout test: where each picture's words lie (path, then boxes
    // as x y width height).
    if (options.only.empty()) {
        std::ofstream boxes(options.out + "/ArtWordBoxes.tsv");
        for (size_t i = 0; i < rows.size(); ++i)
            if (!wordLines[i].empty()) boxes << rows[i].path << wordLines[i] << "\n";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("art: %zu files in %.2f s on %u threads%s\n", rows.size(), seconds, options.jobs,
                failures ? " (with failures)" : "");
    return failures ? 1 : 0;
}
