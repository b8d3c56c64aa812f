/*
 * Reads the asset table and decodes the listed files for the asset tests. ReadAssetTable turns
 * tab-separated rows into ListedAsset entries, GeneratedPath maps a listed path to the file on
 * disk, and ReadPng or ReadWav decodes it. Both readers report failure with false and a message
 * that starts with the file's path; out may then be partly filled.
 */
#include "asset_files.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <sstream>

#ifndef ORVANE_ASSET_TABLE
#error "the build defines ORVANE_ASSET_TABLE as the generator's table"
#endif

namespace {

// "64" gives 64 and fixed, "~64" gives 64 but not fixed, and "-" or an empty field gives 0 and not
// fixed. Text without a leading number makes std::stoi throw.
int Size(const std::string& field, bool& fixed) {
    fixed = !field.empty() && field[0] != '~' && field != "-";
    if (field.empty() || field == "-") return 0;
    return std::stoi(field[0] == '~' ? field.substr(1) : field);
}

}  // namespace

std::vector<ListedAsset> ReadAssetTable() {
    std::ifstream in(ORVANE_ASSET_TABLE);
    std::vector<ListedAsset> rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (header || line.empty()) {
            header = false;
            continue;
        }
        std::vector<std::string> f;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t')) f.push_back(field);
        // Shorter rows are dropped silently. An empty last field after a trailing tab is not
        // counted by getline.
        if (f.size() < 5) continue;
        ListedAsset a;
        a.path = f[0];
        // "Data/Images/Foo.png" becomes "Foo.png" and then "Foo". Without a slash, npos + 1 wraps
        // to 0 and the whole path is kept.
        a.name = a.path.substr(a.path.find_last_of('/') + 1);
        a.name = a.name.substr(0, a.name.find_last_of('.'));
        a.width = Size(f[1], a.widthFixed);
        a.height = Size(f[2], a.heightFixed);
        a.kind = f[3];
        a.opaque =
            f[4].find("OPAQUE") != std::string::npos || f[4].find("opaque; avoid pure black") != std::string::npos;
        rows.push_back(a);
    }
    return rows;
}

std::string GeneratedPath(const std::string& listedPath) {
    const std::string prefix = "Data/";
    const std::string rest = listedPath.rfind(prefix, 0) == 0 ? listedPath.substr(prefix.size()) : listedPath;
    return std::string(ORVANE_DATA_DIR) + "/" + rest;
}

bool ReadPng(const std::string& file, Pixels& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        error = file + ": " + image.message;
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = file + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool ReadWav(const std::string& file, Sound& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": missing";
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Copies the bytes because a chunk may start at an unaligned address. The caller checks the
    // range first.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto u16 = [&](size_t at) {
        uint16_t v = 0;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4)) {
        error = file + ": not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = u32(at + 4);
        const size_t body = at + 8;
        if (body + size > bytes.size()) {
            error = file + ": chunk runs past the end";
            return false;
        }
        // The 16 bytes cover the furthest read below, the two bytes at body + 14.
        if (!std::memcmp(bytes.data() + at, "fmt ", 4) && size >= 16) {
            if (u16(body) != 1 || u16(body + 14) != 16) {
                error = file + ": not 16-bit PCM";
                return false;
            }
            out.channels = u16(body + 2);
            out.rate = int(u32(body + 4));
            haveFormat = true;
        } else if (!std::memcmp(bytes.data() + at, "data", 4)) {
            if (!haveFormat) {
                error = file + ": data before format";
                return false;
            }
            out.samples.resize(size / 2);
            std::memcpy(out.samples.data(), bytes.data() + body, out.samples.size() * 2);
            return true;
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    error = file + ": no data chunk";
    return false;
}
