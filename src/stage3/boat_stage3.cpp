// The island's longer scenes: the beacon calling the boat and the boat coming to the
// pier, the harpoon shot that pulls the last box ashore, the departure with the ending,
// and the ending's button back to the title, which starts the whole game afresh.

#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "framework/stage_clear.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/ads_manager.h"
#include "stage3/item_manager_stage3.h"

namespace deguchi {

namespace {

constexpr Vec3 kBeaconButtonPressed{13, -9.5f, 0};
constexpr Vec3 kBeaconButtonUp{13, 20.8f, 0};
constexpr Vec3 kTriggerPulled{29.9f, -309.74f, 0};
constexpr const char* kTitleScene = "TitleScene";

// Each image of `images` fades in and out in turn over a second each; the last stays in
// when `last_stays`.
void fade_through(TweenManager& tweens, const std::vector<ObjectRef>& images, bool last_stays) {
    Sequence pass;
    bool any = false;
    for (std::size_t i = 0; i < images.size(); ++i) {
        Object* image = images[i].get();
        // An empty reference is skipped, but last_stays goes by position in the list, so the image
        // kept is the one in the final slot.
        if (!image) continue;
        pass.append(Tween::alpha(image->handle(), 1, 1));
        // Three images with last_stays take five seconds (in, out, in, out, in); without it they
        // take six and end with none showing.
        if (!(last_stays && i + 1 == images.size())) pass.append(Tween::alpha(image->handle(), 0, 1));
        any = true;
    }
    if (any) tweens.play(std::move(pass));
}

}  // namespace

// Runs once the battery is in. The button snaps down at once and springs back over half a second,
// and the red lamp goes out only after that, as the three steps share one sequence. Movie_Boat
// starts a sequence of its own, so the boat's click object is on while the film is still in its
// first wait.
Task ItemManager_Stage3::Beacon_RedButton_Sub() {
    play_sound("Effect_Kacha");
    Sequence press;
    press.append(Tween::move(Image_Large_Beacon_RedButton->handle(), kBeaconButtonPressed, 0))
        .append(Tween::move(Image_Large_Beacon_RedButton->handle(), kBeaconButtonUp, 0.5f).set_ease(Ease::InOutQuart))
        .append(Tween::alpha(Image_Large_Beacon_RedLamp->handle(), 0, 0));
    tweens().play(std::move(press));
    co_await wait_seconds(1.5);
    fade(Image_Large_Beacon_GreenLamp, 1, 1);
    play_sound("Effect_LightUp");
    Movie_Boat();
    OnCLickBoat_Obj->set_active(true);
}

void ItemManager_Stage3::Movie_Boat() { start_sequence(Movie_Boat_Sub(), "Movie_Boat_Sub"); }

// The views change between a fade out and a fade in, after a second's wait, so the item view
// closes and the boat appears behind the dark screen.
Task ItemManager_Stage3::Movie_Boat_Sub() {
    co_await wait_seconds(2);
    fade_screen("out");
    co_await wait_seconds(1);
    OnCloseItem();
    MovieCome_Boat->set_active(true);
    for (const ObjectRef& boat : PanelBoat) boat->set_active(true);
    fade_screen("in");
    co_await wait_seconds(0.5);
    play_sound("Effect_Boat");
    fade_through(tweens(), Boat, true);
    // fade_through is not awaited, so this wait has to cover it: five seconds fit three images,
    // and a longer list would still be fading when the screen goes dark.
    co_await wait_seconds(5);
    fade_screen("out");
    co_await wait_seconds(1);
    // Using the beacon up is what lets restore_used_item bring the PanelBoat objects and the
    // boat's click object back at the next scene start.
    OnClickUse_Item("Beacon");
    MovieCome_Boat->set_active(false);
    fade_screen("in");
}

Task ItemManager_Stage3::Movie_Gunshot() {
    move(Harpoon_Trigger, kTriggerPulled, 0.3f, Ease::OutBounce);
    play_sound("Effect_Gun");
    co_await wait_seconds(1);
    set_alpha(Harpoon_Arrow, 1);
    co_await wait_seconds(1);
    fade_screen("out");
    co_await wait_seconds(1);
    // Closing the view here also takes off the arrow, menu and item box locks that open_rock_view
    // put on.
    close_rock_view();
    OnClickUse_Item("Harpoon");
    fade_screen("in");
}

void ItemManager_Stage3::Movie_GoIsland() { start_sequence(Movie_GoIsland_Sub(), "Movie_GoIsland_Sub"); }

Task ItemManager_Stage3::Movie_GoIsland_Sub() {
    co_await wait_seconds(1);
    call_sound("AUdioEffect_FadeOut_Stage3");
    play_sound("Effect_Boat");
    fade_screen("out");
    co_await wait_seconds(1);
    call_sound("AUdioEffect_FadeIn_Stage3");
    Go_Boat_Base->set_active(true);
    fade_screen("in");
    co_await wait_seconds(2);
    play_sound("Effect_Boat");
    fade_screen("out");
    co_await wait_seconds(1);
    if (ImageComponent* picture = MovieGo_Boat1->image()) picture->sprite = MovieGo_Boat2;
    set_alpha(MovieGo_Boat1, 1);
    if (Object* first = part(Boat2, 0, "Boat2")) set_alpha_now(tweens(), *first, 1);
    fade_screen("in");
    co_await wait_seconds(2);
    play_sound("Effect_Boat");
    fade_screen("out");
    co_await wait_seconds(2);
    if (ImageComponent* picture = MovieGo_Boat1->image()) picture->sprite = MovieGo_Boat3;
    fade_screen("in");
    // The first Boat2 image is already fully shown, so its fade-in second changes nothing to the
    // eye; two images fill the four second wait exactly.
    fade_through(tweens(), Boat2, false);
    co_await wait_seconds(4);
    play_sound("Effect_Goal");
    Sequence logo;
    logo.append(Tween::scale(GameLogo->handle(), {1.2f, 1.2f, 0}, 1).set_ease(Ease::InOutQuart))
        .append(Tween::scale(GameLogo->handle(), {1, 1, 0}, 0.5f).set_ease(Ease::InOutQuart));
    tweens().play(std::move(logo));
    // The logo takes 1 + 0.5 seconds, so it has settled before GameClear_Home fades in.
    co_await wait_seconds(2);
    fade(GameClear_Home, 1, 2);
    OnClick_GameHome->set_active(true);
    OnClick_GameReview->set_active(true);
}

void ItemManager_Stage3::OnClickClear_Button(const std::string& mode) {
    start_sequence(Clear_Button_Sub(mode), "Clear_Button_Sub");
}

// mode is taken by value because the coroutine may outlive the caller's string. Any mode plays the
// click sound, and only Clear_TitleBack goes on to erase progress.
Task ItemManager_Stage3::Clear_Button_Sub(std::string mode) {
    play_sound("Effect_ItemSel");
    if (mode != "Clear_TitleBack") co_return;
    log::info("mode= " + mode);
    // The whole game starts afresh: every stage, the opening, the title's Continue.
    engine().clear_progress();
    if (GoogleAds_Manager::OnLoad_No_Interstitial_ad == 1) {
        screen_lock("Movie", 1);
        co_await wait_seconds(1);
        leave_through_interstitial(*this, "TitleBack", kTitleScene);
        co_return;
    }
    fade_screen("out");
    engine().load_scene(kTitleScene);
}

}  // namespace deguchi
