#pragma once
// Easing curves: each maps normalised time t in [0, 1] to progress, 0 at the start and
// exactly 1 at the end. The names follow the usual In/Out/InOut convention, so scene
// files and scripts can say "OutQuint" or "InOutBack".

#include <optional>
#include <string_view>

namespace deguchi {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,           // overshoot: dips below 0 or rises above 1
    InElastic, OutElastic, InOutElastic,  // springs around the end points
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when no easing is named: quadratic ease-out, which starts briskly
// and settles gently.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t. t is clamped to [0, 1] (NaN counts as 0); ease(e, 0) is
// exactly 0 and ease(e, 1) exactly 1 for every curve, so a finished tween lands on its
// end value. Between them Back and Elastic may leave [0, 1].
float ease(Ease curve, float t);

// The curve named by `name`, e.g. "Linear", "OutQuint", "InOutBack"; letter case is
// ignored because scene files are written by hand. Unknown names give nullopt.
std::optional<Ease> parse_ease(std::string_view name);

// The name parse_ease accepts for `curve`, e.g. "InOutCubic".
const char* ease_name(Ease curve);

}  // namespace deguchi
