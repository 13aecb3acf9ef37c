#pragma once
// A whole number drawn evenly from [lowest, highest] that is the same with every standard
// library. std::uniform_int_distribution leaves its method to the library, and libstdc++
// (the desktop) and libc++ (the browser build) draw different numbers from the same
// generator, so a seeded run would play differently. This is the method libstdc++ uses for
// a 32-bit generator (multiply and shift, rejecting the few values that would bias it),
// so the desktop's draws stay what they were.

#include <cstdint>
#include <random>

namespace deguchi {

inline int draw_int(std::mt19937& random, int lowest, int highest) {
    if (highest <= lowest) return lowest;
    const std::uint32_t range = static_cast<std::uint32_t>(static_cast<std::int64_t>(highest) - lowest) + 1u;
    std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(random())} * range;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
        while (low < threshold) {
            product = std::uint64_t{static_cast<std::uint32_t>(random())} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return lowest + static_cast<int>(product >> 32);
}

}  // namespace deguchi
