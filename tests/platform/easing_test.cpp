/*
 * Checks the easing curves from two sides: properties that must hold across whole groups of
 * curves, and exact values at a few points. The properties catch ends that miss 0 or 1, jumps
 * between pieces and halves that do not mirror each other, while the fixed values catch a curve
 * that is well-formed but is the wrong one. The name tests then send each curve through ease_name
 * and parse_ease and back, and settle what happens to spellings and enum values that match no
 * curve.
 */
#include "platform/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace deguchi {
namespace {

std::vector<Ease> every_curve() {
    std::vector<Ease> curves;
    // Relies on the enum running from 0 without gaps and ending in InOutBounce. A curve added
    // after that one would be skipped by the tests that use this list.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) curves.push_back(static_cast<Ease>(i));
    return curves;
}

// Equality is exact so that a finished tween lands on its target. The exponential formula alone
// gives 2^-10, about 0.001, at time 0, so the ends need handling of their own.
TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease curve : every_curve()) {
        SCOPED_TRACE(ease_name(curve));
        EXPECT_EQ(ease(curve, 0.0f), 0.0f);
        EXPECT_EQ(ease(curve, 1.0f), 1.0f);
        // Time outside [0, 1] is clamped, NaN counts as the start.
        EXPECT_EQ(ease(curve, -0.5f), 0.0f);
        EXPECT_EQ(ease(curve, 7.0f), 1.0f);
        EXPECT_EQ(ease(curve, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(Ease, EveryCurveIsContinuous) {
    // A wrong constant in one half of a piecewise curve shows up as a jump.
    constexpr int kSteps = 20000;
    for (Ease curve : every_curve()) {
        SCOPED_TRACE(ease_name(curve));
        float previous = ease(curve, 0.0f);
        for (int i = 1; i <= kSteps; ++i) {
            const float value = ease(curve, static_cast<float>(i) / kSteps);
            // The limit leaves room for steep but unbroken curves: OutCirc rises by about 0.01 in
            // its first step of 1/20000.
            ASSERT_LT(std::fabs(value - previous), 0.02f) << "at t=" << static_cast<float>(i) / kSteps;
            previous = value;
        }
    }
}

TEST(Ease, InIsOutMirroredAndInOutIsPointSymmetric) {
    struct Family {
        Ease in, out, in_out;
    };
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(ease_name(f.in));
        for (float t : {0.05f, 0.2f, 0.37f, 0.5f, 0.64f, 0.9f}) {
            // For InQuad at 0.2 this is 0.04 = 1 - 0.96. At 0.5 the second check forces the in-out
            // curve through exactly one half.
            EXPECT_NEAR(ease(f.in, t), 1 - ease(f.out, 1 - t), 2e-5f) << "t=" << t;
            EXPECT_NEAR(ease(f.in_out, t), 1 - ease(f.in_out, 1 - t), 2e-5f) << "t=" << t;
        }
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease curve;
        float t;
        float expected;
    };
    // The two OutBounce rows fall on different arcs: 7.5625 x 0.25² in the first, and 0.75 +
    // 0.015625 in the second. InBounce at 0.5 is 1 - 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.0f / 3, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-5f) << ease_name(c.curve) << "(" << c.t << ")";
}

TEST(Ease, BackAndElasticLeaveTheUnitRange) {
    // Each extreme starts at the far end of the range, so the samples have to move it.
    float lowest_in_back = 1, highest_out_back = 0, highest_out_elastic = 0, lowest_in_elastic = 1;
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        lowest_in_back = std::min(lowest_in_back, ease(Ease::InBack, t));
        highest_out_back = std::max(highest_out_back, ease(Ease::OutBack, t));
        highest_out_elastic = std::max(highest_out_elastic, ease(Ease::OutElastic, t));
        lowest_in_elastic = std::min(lowest_in_elastic, ease(Ease::InElastic, t));
    }
    EXPECT_NEAR(lowest_in_back, -0.1f, 0.005f);  // the classic 10% dip
    EXPECT_NEAR(highest_out_back, 1.1f, 0.005f);
    EXPECT_GT(highest_out_elastic, 1.3f);
    EXPECT_LT(lowest_in_elastic, -0.3f);
}

TEST(EaseNames, EveryNameReadsBackToItsCurve) {
    for (Ease curve : every_curve()) {
        const std::optional<Ease> parsed = parse_ease(ease_name(curve));
        ASSERT_TRUE(parsed.has_value()) << ease_name(curve);
        EXPECT_EQ(*parsed, curve) << ease_name(curve);
    }
}

TEST(EaseNames, SceneFileSpellings) {
    EXPECT_EQ(parse_ease("OutQuint"), Ease::OutQuint);
    EXPECT_EQ(parse_ease("inoutback"), Ease::InOutBack);
    EXPECT_EQ(parse_ease("LINEAR"), Ease::Linear);
    EXPECT_EQ(std::string(ease_name(Ease::InOutCubic)), "InOutCubic");
    // Letter case is ignored, but the whole name must match: prefixes, longer words and
    // surrounding spaces are refused.
    for (const char* bad : {"", "Quad", "OutQuadratic", "InOut", " OutQuad", "OutQuad "})
        EXPECT_FALSE(parse_ease(bad).has_value()) << '"' << bad << '"';
    // A value outside the enum still gives a name and eases as Linear does.
    EXPECT_STREQ(ease_name(static_cast<Ease>(99)), "Unknown");
    EXPECT_EQ(ease(static_cast<Ease>(99), 0.25f), 0.25f);
}

}  // namespace
}  // namespace deguchi
