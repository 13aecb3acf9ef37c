/*
 * Turns a curve and a normalised time into progress, and converts between curves and their names.
 * A call to ease clamps the time and pins both ends, then hands the open interval between them to
 * interior, which picks the formula and leans on small helpers for powers and bounces. One name
 * table, indexed by the enum's value, serves both directions: parse_ease scans it and ease_name
 * indexes it. Nothing here keeps state between calls.
 */
#include "platform/easing.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace deguchi {
namespace {

constexpr float kPi = 3.14159265358979f;

// The order must follow Ease exactly, because an index into this table is cast straight to the
// enum and back.
constexpr std::array<const char*, 31> kNames = {
    "Linear",
    "InSine",    "OutSine",    "InOutSine",
    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",
    "InCirc",    "OutCirc",    "InOutCirc",
    "InBack",    "OutBack",    "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Compares counts only, so two swapped names would still compile. InOutBounce has to stay the last
// enumerator for the sum to cover the whole enum.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1,
              "every curve needs a name");

float power(float x, int n) {
    float result = 1;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

// The polynomial curves differ only in their power.
float in_power(float t, int n) { return power(t, n); }
float out_power(float t, int n) { return 1 - power(1 - t, n); }
float in_out_power(float t, int n) {
    return t < 0.5f ? power(2.0f, n - 1) * power(t, n) : 1 - power(-2 * t + 2, n) / 2;
}

// Four parabolas of equal steepness, each shifted to its own lowest point and raised so that
// neighbours meet at 1. At t = 2/2.75 the second arc gives 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 +
// 0.75 = 1.
float out_bounce(float t) {
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

constexpr float kBack = 1.70158f;             // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot over half the time
// The sine runs over t * 10, so a period of 3 there is 0.3 of the whole duration. The InOut form
// runs over 20 * t with a period of 4.5, which is 0.225 of it.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Expects t strictly between 0 and 1; ease sees to that. The switch has no default, so compilers
// can warn when a new enumerator lacks a case.
float interior(Ease curve, float t) {
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return in_power(t, 2);
        case Ease::OutQuad: return out_power(t, 2);
        case Ease::InOutQuad: return in_out_power(t, 2);
        case Ease::InCubic: return in_power(t, 3);
        case Ease::OutCubic: return out_power(t, 3);
        case Ease::InOutCubic: return in_out_power(t, 3);
        case Ease::InQuart: return in_power(t, 4);
        case Ease::OutQuart: return out_power(t, 4);
        case Ease::InOutQuart: return in_out_power(t, 4);
        case Ease::InQuint: return in_power(t, 5);
        case Ease::OutQuint: return out_power(t, 5);
        case Ease::InOutQuint: return in_out_power(t, 5);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - power(-2 * t + 2, 2)) + 1) / 2;
        // The subtracted square wins early on, which gives the dip: at t = 0.5 it is about 0.338 -
        // 0.425 = -0.088.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * power(t - 1, 3) + kBack * power(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5f ? power(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                            : (power(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                            : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
        case Ease::InBounce: return 1 - out_bounce(1 - t);
        case Ease::OutBounce: return out_bounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2;
    }
    return t;  // a value outside the enum (a bad cast) eases linearly
}

// Folds only ASCII letters, so the result does not depend on the locale.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// The first test is a negated comparison because NaN compares false with everything: it then takes
// the 0 branch and never reaches a formula.
float ease(Ease curve, float t) {
    // Several curves (Expo, Elastic) only approach their end points, so the ends are
    // pinned here rather than left to the formulas.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return interior(curve, t);
}

std::optional<Ease> parse_ease(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (same_name(name, kNames[i])) return static_cast<Ease>(i);
    return std::nullopt;
}

// A negative value wraps to a huge index and so also gives "Unknown", a name parse_ease does not
// accept.
const char* ease_name(Ease curve) {
    const auto index = static_cast<std::size_t>(curve);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace deguchi
