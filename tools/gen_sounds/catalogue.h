#pragma once
// Every clip the game plays, by content id ("se/Effect_ItemGet", "bgm/stage1"), with the
// recipe that makes it.

#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

enum class ClipKind {
    Effect,  // a one-shot: short ramps at the ends
    Loop,    // repeats seamlessly: no ramps, the ends already join
    Piece,   // music played through once: a longer fade at the end
};

struct ClipRecipe {
    std::string id;
    ClipKind kind;
    Track (*make)();
};

std::vector<ClipRecipe> effect_recipes();
std::vector<ClipRecipe> music_recipes();
std::vector<ClipRecipe> catalogue();

// Makes the clip and finishes it for its kind: peak level, end ramps.
Track render_clip(const ClipRecipe& recipe);

inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 22050;
inline constexpr double kPeakDbfs = -3.0;

}  // namespace soundgen
