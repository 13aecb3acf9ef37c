#include "shell/novel_text.h"

#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/tween.h"
#include "shell/save_keys.h"

namespace deguchi {

void NovelText::start() {
    tweens().play(Tween::alpha(FadeImageBlack.handle(), 0, 1.5f));
    start_sequence(MabatakiSub(), "MabatakiSub");
    start_sequence(AudioSub(), "AudioSub");
    if (store().get_int(save_keys::kOpeningClearFlg, 0) == 1) {
        Massage1->set_active(false);
        Massage2->set_active(true);
    } else {
        // Written as the story begins, so leaving early still counts it as seen.
        Opening_ClearFlg = 1;
        store().set_int(save_keys::kOpeningClearFlg, Opening_ClearFlg);
    }
}

Task NovelText::AudioSub() {
    co_await wait_seconds(1);
    if (AudioSource* birds = AudioBirds->audio()) birds->play_one_shot();
}

Task NovelText::MabatakiSub() {
    co_await wait_seconds(0.5);
    OnClickMabataki();
}

void NovelText::OnClickMabataki() {
    // Half open, nearly shut again, a blink, then wide open: 6 s in all. The lower lid
    // mirrors the upper one.
    struct Step {
        float y;
        float seconds;
        Ease ease;
    };
    static constexpr Step kSteps[] = {
        {400, 2.0f, Ease::InCubic},  {150, 1.0f, Ease::OutCubic}, {300, 0.5f, kDefaultEase},
        {180, 0.5f, Ease::OutCubic}, {1200, 2.0f, Ease::InCubic},
    };
    Sequence top, bottom;
    for (const Step& step : kSteps) {
        top.append(Tween::move(MabatakiImgTop.handle(), {0, step.y, 0}, step.seconds).set_ease(step.ease));
        bottom.append(Tween::move(MabatakiImgBottom.handle(), {0, -step.y, 0}, step.seconds).set_ease(step.ease));
    }
    tweens().play(std::move(top));
    tweens().play(std::move(bottom));
    start_sequence(roopsub(), "roopsub");
}

Task NovelText::roopsub() {
    co_await wait_seconds(5);
    tweens().play(Tween::alpha(FadeImageWhite.handle(), 0, 3));
    co_await wait_seconds(2);
    // Starts while the clearing tween still has a second to run; the later tween wins.
    tweens().play(Tween::alpha(FadeImageWhite.handle(), 1, 3));
    start_sequence(FadeOutAudio(), "FadeOutAudio");
    co_await wait_seconds(3);
    engine().load_scene("Stage1");
}

Task NovelText::FadeOutAudio() {
    co_await wait_seconds(1.5);
    // Keeps stepping until the scene is replaced; the volume rests at zero after ten.
    for (;;) {
        co_await wait_seconds(0.08);
        voltmp -= 0.1f;
        if (AudioSource* music = BirdBGM->audio()) music->set_volume(voltmp);
    }
}

}  // namespace deguchi
