/*
 * Turns a Track into a complete WAV file, in memory and then on disk. encode_wav lays out a
 * 44-byte header followed by two bytes per sample, and write_wav saves that buffer with a single
 * write. Levels are taken as they stand, so any scaling has to happen before encoding.
 */
#pragma once
// 16-bit mono PCM WAV encoding.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

inline std::vector<std::uint8_t> encode_wav(const Track& track) {
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(track.size() * 2);
    std::vector<std::uint8_t> out(44 + std::size_t{data_bytes});
    // The three writers below share this cursor, so the order of their calls is the file layout.
    std::size_t pos = 0;
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out[pos++] = static_cast<std::uint8_t>(s[i]);
    };
    // Low byte first, as RIFF requires, whatever the host's byte order: 0x1234 is stored as 34 12.
    auto u16 = [&](std::uint16_t v) {
        out[pos++] = static_cast<std::uint8_t>(v & 0xFF);
        out[pos++] = static_cast<std::uint8_t>(v >> 8);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v & 0xFFFF));
        u16(static_cast<std::uint16_t>(v >> 16));
    };
    const std::uint32_t rate = static_cast<std::uint32_t>(track.rate);
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    u32(36 + data_bytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);  // bytes per second
    u16(2);         // bytes per frame
    u16(16);        // bits per sample
    text("data");
    u32(data_bytes);
    for (float s : track.samples) {
        // Clamp rather than wrap: an overshoot must never flip into a full-scale crack.
        const double clamped = std::fmax(-1.0, std::fmin(1.0, static_cast<double>(s)));
        // 32767 keeps +1.0 within 16 bits, where 32768 would not fit; 0.5 becomes 16384 and -1.0
        // becomes -32767.
        const long v = std::lround(clamped * 32767.0);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

inline bool write_wav(const std::filesystem::path& path, const Track& track, std::string* error = nullptr) {
    const std::vector<std::uint8_t> bytes = encode_wav(track);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace soundgen
