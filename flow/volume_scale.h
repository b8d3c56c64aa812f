#pragma once

// Where a volume cursor of the options panel sits on its rail and which
// master volume (hundredths of a decibel) each place sets. The offset k runs
// from 75 (loudest, the top of the rail) to 317. Down to k 250 a pixel is
// 5 hundredths (0 to -875); below it the rail jumps to -4400 and goes on at
// 25 a pixel down to -6050, so the quiet end needs no long drag.

inline constexpr int kVolumeOffsetTop = 75;
inline constexpr int kVolumeOffsetFineEnd = 250;
inline constexpr int kVolumeOffsetBottom = 317;
// The pointer's y minus this is the dragged cursor's offset.
inline constexpr int kVolumePointerToOffset = 191;

// The volume a cursor at offset k sets.
constexpr int VolumeAtOffset(int k) {
    return k <= kVolumeOffsetFineEnd ? 5 * (kVolumeOffsetTop - k) : 25 * (kVolumeOffsetTop - k);
}

// The offset that shows a volume. Every volume a drag can set maps back to
// the offset that set it (-875 included, on the fine part of the rail); a
// volume no drag sets is clamped into the part of the rail its branch covers.
constexpr int OffsetOfVolume(int volume) {
    constexpr int kFineVolumeEnd = 5 * (kVolumeOffsetTop - kVolumeOffsetFineEnd);
    if (volume >= kFineVolumeEnd) {
        const int k = kVolumeOffsetTop - volume / 5;
        return k < kVolumeOffsetTop ? kVolumeOffsetTop : k;
    }
    // Divided as a long long: a volume near INT_MIN must not overflow.
    const long long k = kVolumeOffsetTop - static_cast<long long>(volume) / 25;
    if (k <= kVolumeOffsetFineEnd) {
        return kVolumeOffsetFineEnd + 1;
    }
    return k > kVolumeOffsetBottom ? kVolumeOffsetBottom : static_cast<int>(k);
}

// The offset of a cursor dragged to pointer y, kept on the rail.
constexpr int OffsetOfPointer(int y) {
    const long long k = static_cast<long long>(y) - kVolumePointerToOffset;
    if (k < kVolumeOffsetTop) {
        return kVolumeOffsetTop;
    }
    return k > kVolumeOffsetBottom ? kVolumeOffsetBottom : static_cast<int>(k);
}
