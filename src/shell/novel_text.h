#pragma once
// The story opening, which plays by itself: the room fades in from black, the eyes
// open, birds sing, a story text shows, and after 10.5 s the screen goes white and
// Stage 1 begins.

#include <cstdint>

#include "platform/controller.h"

namespace deguchi {

class NovelText : public Controller {
public:
    ObjectRef AudioBirds;         // bird song, played once
    ObjectRef BirdBGM;            // the scene's background sound, faded out at the end
    ObjectRef MabatakiImgTop;     // upper eyelid
    ObjectRef MabatakiImgBottom;  // lower eyelid
    ObjectRef Massage1;           // story text of the first visit
    ObjectRef Massage2;           // story text of every later visit
    ObjectRef FadeImageBlack;
    ObjectRef FadeImageWhite;

    float voltmp = 1.0f;

    // Set on the first visit; lives for the whole run.
    static inline std::int32_t Opening_ClearFlg = 0;

    void start() override;

    void OnClickMabataki();

    Task MabatakiSub();
    Task AudioSub();
    Task roopsub();
    Task FadeOutAudio();
};

}  // namespace deguchi
