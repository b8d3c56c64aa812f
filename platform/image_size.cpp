/*
 * Reads a PNG's width and height from its first 24 bytes, without decoding the picture. It checks
 * the signature, the chunk type and the range of both sides in turn, and logs the first failure
 * with the path before returning false. The caller's `width` and `height` are written only after
 * every check has passed, so a failure leaves them as they were.
 */
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/load_failure_log.h"
#include "platform/png_image.h"
#include "platform/regular_file.h"
#include "platform/render_backend.h"

namespace platform {

bool ReadImageSize(const std::string& path, int& width, int& height) {
    // A PNG starts with its 8-byte signature and then the IHDR chunk: length,
    // type, width and height, all big-endian.
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const RegularFile file = RegularFile::Open(path);
    if (!file.IsOpen()) {
        LogImageFailure(path, file.Reason());
        return false;
    }
    // 8 bytes of signature, 4 of length, 4 of type and 4 each for the sides: the type starts at
    // 12, the width at 16 and the height at 20.
    std::array<unsigned char, 24> header{};
    std::size_t got = 0;
    while (got < header.size()) {
        // A read may deliver fewer bytes than asked, so each one goes on after the `got` bytes
        // already there.
        const ssize_t read = ::read(file.Fd(), header.data() + got, header.size() - got);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            LogImageFailure(path, std::string("cannot be read: ") + std::strerror(errno));
            return false;
        }
        if (read == 0) {
            LogImageFailure(path, "shorter than a PNG header");
            return false;
        }
        got += static_cast<std::size_t>(read);
    }
    for (std::size_t i = 0; i < kSignature.size(); ++i) {
        if (header[i] != kSignature[i]) {
            LogImageFailure(path, "not a PNG file");
            return false;
        }
    }
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') {
        LogImageFailure(path, "a PNG file without its header chunk");
        return false;
    }
    // The bytes are widened to unsigned before shifting, as a byte of 0x80 or more shifted by 24
    // does not fit a signed int. The bytes 00 00 04 00 give 4 << 8 = 1024.
    auto readBigEndian = [&header](std::size_t at) {
        return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | static_cast<std::uint32_t>(header[at + 3]);
    };
    const std::uint32_t w = readBigEndian(16);
    const std::uint32_t h = readBigEndian(20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) {
        // The format allows up to 2^31 - 1; anything else is a damaged file.
        LogImageFailure(path, "a damaged PNG header");
        return false;
    }
    // Compared while still unsigned; the casts to int below rely on both range checks.
    if (w > static_cast<std::uint32_t>(kMaxImageSide) || h > static_cast<std::uint32_t>(kMaxImageSide)) {
        LogImageFailure(path, std::to_string(w) + " by " + std::to_string(h) + " pixels, more than the " +
                                  std::to_string(kMaxImageSide) + " the game takes on a side");
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace platform
