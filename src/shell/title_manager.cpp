/*
 * Runs the title screen: start() sets the pictures moving and shows Continue if the opening flag
 * is 1, and the button handlers then lead to the dialog or to a scene change. A scene change goes
 * through Scene_Move_sub, with FadeOutAudio started beside it when the music has to stop. The
 * buttons go by Opening_ClearFlg, read once in start(), while ContinueScene reads the store
 * afresh.
 */
#include "shell/title_manager.h"

#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/tween.h"
#include "shell/save_keys.h"

namespace deguchi {
namespace {

// An image takes precedence over a text, and an object with neither is left as it is.
void set_alpha(Object& object, float alpha) {
    if (ImageComponent* image = object.image()) image->color.a = alpha;
    else if (TextComponent* text = object.text()) text->color.a = alpha;
}

}  // namespace

void TitleManager::start() {
    tweens().play(Tween::scale(Image_Room.handle(), {1.4f, 1.4f, 0}, 30));
    tweens().play(Tween::scale(Image_Binnette.handle(), {1.4f, 1.4f, 0}, 30));
    start_sequence(Title_sub(), "Title_sub");
    Opening_ClearFlg = store().get_int(save_keys::kOpeningClearFlg, 0);
    if (Opening_ClearFlg == 1) Image_Continue->set_active(true);
}

Task TitleManager::Title_sub() {
    EfadeInOut("in", "white", 2);
    // This wait matches the 2 second fade, so the logo starts once the white is gone. The buttons
    // slide in from second 3, when the logo is half faded in.
    co_await wait_seconds(2);
    tweens().play(Tween::alpha(Image_Title.handle(), 1, 2));
    co_await wait_seconds(1);
    tweens().play(Tween::move(Image_NewGame.handle(), {-166, -146, 0}, 2).set_ease(Ease::OutQuint));
    tweens().play(Tween::move(Image_Continue.handle(), {-166, -362, 0}, 2).set_ease(Ease::OutQuint));
}

// Any other mode returns before the fade image is touched. Any other colour keeps the current
// tint, but the alpha still runs: ("out", "black", 1) goes from 0 to 1 in one second.
void TitleManager::EfadeInOut(const std::string& Fade_mode, const std::string& Fade_color, int time) {
    float from = 0, to = 0;
    if (Fade_mode == "in") {
        from = 1;
        to = 0;
    } else if (Fade_mode == "out") {
        from = 0;
        to = 1;
    } else {
        return;
    }
    set_alpha(*fade_Object, from);
    if (Fade_color == "white") tweens().play(Tween::color(fade_Object.handle(), {1, 1, 1, 1}, 0.1f));
    else if (Fade_color == "black") tweens().play(Tween::color(fade_Object.handle(), {0, 0, 0, 1}, 0.1f));
    tweens().play(Tween::alpha(fade_Object.handle(), to, static_cast<float>(time)));
}

void TitleManager::PressPulse(const ObjectRef& button) {
    Sequence pulse;
    pulse.append(Tween::scale(button.handle(), {0.85f, 0.85f, 0}, 0.05f)).append(Tween::scale(button.handle(), {1, 1, 0}, 0.1f));
    tweens().play(std::move(pulse));
}

void TitleManager::OnClick_Title_Scene(const std::string& TargetButton) {
    if (AudioSource* button_sound = Effect_ButtonOn->audio()) button_sound->play_one_shot();
    if (TargetButton == "NewGame") {
        PressPulse(Image_NewGame);
        NewGame_Sub();
    } else if (TargetButton == "Continue") {
        PressPulse(Image_Continue);
        if (Opening_ClearFlg == 1) {
            start_sequence(FadeOutAudio(), "FadeOutAudio");
            start_sequence(Scene_Move_sub(ContinueScene()), "Scene_Move_sub");
        }
    }
}

std::string TitleManager::ContinueScene() const {
    // First match wins. There is no Stage 3 flag to check: after the last stage the
    // player continues on the island.
    if (store().get_int(save_keys::kOpeningClearFlg, 0) != 1) return "Opening";
    // With the opening and Stage 1 flags at 1 and the Stage 2 flag unset, this test and the next
    // both fail and the result is Stage2.
    if (store().get_int(save_keys::stage_clear_flag(1), 0) != 1) return "Stage1";
    if (store().get_int(save_keys::stage_clear_flag(2), 0) == 1) return "Stage3";
    return "Stage2";
}

void TitleManager::NewGame_Sub() {
    if (Opening_ClearFlg == 0) {
        // Nothing saved worth asking about: straight to the story, music left playing.
        start_sequence(Scene_Move_sub("Opening"), "Scene_Move_sub");
    } else {
        Image_DialogBody->set_active(true);
        Image_NewGame->set_active(false);
        Image_Continue->set_active(false);
    }
}

void TitleManager::OnClickDialog(const std::string& YesNo) {
    Image_DialogBody->set_active(false);
    if (YesNo == "YES") {
        engine().clear_progress();
        start_sequence(FadeOutAudio(), "FadeOutAudio");
        start_sequence(Scene_Move_sub("Opening"), "Scene_Move_sub");
    } else if (YesNo == "NO") {
        Image_NewGame->set_active(true);
        if (Opening_ClearFlg == 1) Image_Continue->set_active(true);
    }
}

// TargetScene is taken by value so that the coroutine keeps its own copy across the wait; a
// reference to ContinueScene's temporary would dangle by then. The 1 second fade leaves another
// second of black before the load.
Task TitleManager::Scene_Move_sub(std::string TargetScene) {
    EfadeInOut("out", "black", 1);
    co_await wait_seconds(2);
    engine().load_scene(TargetScene);
}

Task TitleManager::FadeOutAudio() {
    // Ten waits of 0.08 s make about 0.8 s, so the music is silent well before Scene_Move_sub
    // loads at 2 s.
    co_await wait_seconds(0.08);
    // Single-precision steps of 0.1 from 1.0: the tenth step leaves voltmp just below
    // zero, so the music goes silent in ten steps.
    for (;;) {
        voltmp -= 0.1f;
        if (AudioSource* music = OpeningBGM_Obj->audio()) music->set_volume(voltmp);
        if (voltmp <= 0) break;
        co_await wait_seconds(0.08);
    }
}

}  // namespace deguchi
