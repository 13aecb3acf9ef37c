#pragma once
// The end of a stage, as every stage plays it: the clear screen fading in with its
// beckoning next-stage arrow, and leaving for the next scene through the interstitial
// advertisement when one is loaded.

#include <string>
#include <vector>

#include "platform/controller.h"
#include "platform/object.h"
#include "platform/task.h"

namespace deguchi {

// The clear screen's pictures, under the scene references every stage gives them.
struct ClearScreenParts {
    ObjectRef GameClear_Parent, GameClear, GameClear_GameImage, GameClear_Congrat, GameClear_msg, GameClear_Home,
        Home1, GameClear_Arrow;
    std::vector<ObjectRef> arrow_labels;  // Arrow1, Arrow2, Arrow3
};

// Shows the clear screen, fades its parts in and pulses the next-stage arrow 21 times,
// once a second.
Task reveal_clear_screen(Controller& owner, ClearScreenParts parts);

// Sets the interstitial mode and asks the advertising manager on "GoogleAdsense" to show
// the advertisement; the manager loads the mode's scene once it closes. Without a
// manager, `scene` is loaded at once (the screen is locked by then; leaving beats
// leaving the player stuck).
void leave_through_interstitial(Controller& owner, const std::string& mode, const std::string& scene);

}  // namespace deguchi
