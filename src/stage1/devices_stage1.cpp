// The devices of the apartment room, which work together inside their item views: the
// mobile battery (charged in the sun at the window, fitted with its cable), the
// one-time-key device and the smartphone, both powered from the battery's cable; the
// phone's card slot takes the media card, and its remote-control app opens the remote
// room. Also the book's pages, the other item view with buttons of its own.

#include "framework/panel_changer.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/scene_man.h"
#include "stage1/item_manager_stage1.h"

namespace deguchi {

namespace {

constexpr const char* kSunlightMessage = "日差しが強い";
// Tapping a flat battery says one, then the other.
constexpr const char* kFlatBatteryRemarks[2] = {"バッテリーは切れているようだ",
                                               "ソーラーパネルが付いている"};
constexpr const char* kNeedsCableMessage = "使用するにはケーブルが必要だ";

}  // namespace

// Names other than Book_NextPage go to click_device_button, which ignores those it does not know.
// The use sequences also call this with back-arrow names, so a view closed by a sequence goes the
// same way, sound included, as one closed by a tap.
void ItemManager_Stage1::OnClickLargeItem(const std::string& Button) {
    EventTextMassaga(1, "");
    if (Button == "Book_NextPage") turn_book_page();
    else click_device_button(Button);
}

// page_counter is the state before the tap: 0 is the closed book, 1 to 3 the page on show, and 4
// the cut-out body alone. The body stays active from the first tap to the fifth, so each page in
// between only has to replace the one before it.
void ItemManager_Stage1::turn_book_page() {
    set_line_text("");
    play_sound("Effect_BookOpen");
    switch (page_counter) {
        case 0:
            // The last page is the cut-out body the first three lie on.
            Image_Large_Book_page4_Cutter_body->set_active(true);
            Image_Large_Book_page1_gageBar->set_active(true);
            break;
        case 1:
            Image_Large_Book_page1_gageBar->set_active(false);
            Image_Large_Book_page2_NumPad->set_active(true);
            break;
        case 2:
            Image_Large_Book_page2_NumPad->set_active(false);
            Image_Large_Book_page3_PassCode->set_active(true);
            break;
        case 3:
            Image_Large_Book_page3_PassCode->set_active(false);
            break;
        default:  // the book closes again
            Image_Large_Book_page4_Cutter_body->set_active(false);
            page_counter = 0;
            // Returning skips the increment below. With a break the counter would become 1, and
            // the next tap would open the book at its second page without the body.
            return;
    }
    ++page_counter;
}

// Charged must be 2; at 1 the charging has only been asked for. The battery also has to be the
// selected item, not merely held.
bool ItemManager_Stage1::battery_ready_for_a_port() const {
    return item_state("Battery") == kItemSelected && item_state("Cable") == kItemUsedUp && Battery_Charged == 2;
}

void ItemManager_Stage1::say_why_the_battery_cannot_power_it() {
    if (item_state("Battery") != kItemSelected) return;  // another item, or none: the port stays silent
    // Charge is judged before the cable, so a battery that is flat and also lacks its cable gets
    // the remark about being flat.
    if (Battery_Charged != 2) set_line_text(kFlatBatteryRemarks[0]);
    else if (item_state("Cable") != kItemUsedUp) set_line_text(kNeedsCableMessage);
}

// The battery and cable flags go 0, 1, 2. A fitting tap sets the flag to 1 and calls
// OnClickUse_Item; use_battery or use_cable then raises it to 2 and saves that value. Keep the
// order of those two steps, because use_battery picks its part by looking for a 1. The taps test
// for 0, so a second tap cannot ask again for something under way or done.
void ItemManager_Stage1::click_device_button(const std::string& button) {
    if (button == "Cable_to_Battery") {  // the battery's view
        if (item_state("Cable") == kItemSelected && Battery_UseCable == 0) {
            Battery_UseCable = 1;
            OnClickUse_Item("Cable");
        } else if (Battery_Charged == 0) {
            set_line_text(kFlatBatteryRemarks[Item_click_massage == 0 ? 0 : 1]);
            Item_click_massage = Item_click_massage == 0 ? 1 : 0;
        } else if (Battery_UseCable == 0) {
            set_line_text(kNeedsCableMessage);
        }
    } else if (button == "Battery_to_Cable") {  // the cable's view
        if (item_state("Battery") == kItemSelected && Battery_UseCable == 0) {
            Battery_UseCable = 1;
            // Here the battery is the selected item, yet the cable is the one used, so joining the
            // two from either view comes down to the same request.
            OnClickUse_Item("Cable");
        } else {
            set_line_text("");
        }
    } else if (button == "Battery_Window") {  // the sunlight at the window
        // With no battery, or a flat one held but not selected, the tap only remarks on the sun; a
        // selected flat one is put out to charge. Once the charge flag has left 0, a battery in
        // hand gets no answer.
        const std::int32_t battery = item_state("Battery");
        if (battery == kItemNone) {
            EventTextMassaga(0, kSunlightMessage);
        } else if (battery == kItemSelected && Battery_Charged == 0) {
            Battery_Charged = 1;
            OnClickUse_Item("Battery");
        } else if (battery == kItemHeld && Battery_Charged == 0) {
            EventTextMassaga(0, kSunlightMessage);
        }
    } else if (button == "Battery_Smartfon") {  // the phone's battery port
        // After the flag has left 0 neither branch applies, so a phone that is connected, or just
        // being connected, ignores the tap without a remark. The one-time-key device below follows
        // the same pattern.
        if (battery_ready_for_a_port() && Battery_Used_Smartfon == 0) {
            Battery_Used_Smartfon = 1;
            OnClickUse_Item("Battery");
        } else if (Battery_Used_Smartfon == 0) {
            say_why_the_battery_cannot_power_it();
        }
    } else if (button == "Battery_OneTimePass") {  // the device's battery port
        if (battery_ready_for_a_port() && Battery_Used_OneTimePass == 0) {
            Battery_Used_OneTimePass = 1;
            OnClickUse_Item("Battery");
        } else if (Battery_Used_OneTimePass == 0) {
            say_why_the_battery_cannot_power_it();
        }
    } else if (button == "OneTimePass_BatteryPort") {
        if (Battery_Used_OneTimePass != 2) {
            play_sound("Effect_MenuSound");
            // The base picture is made transparent but its object stays active. The back arrow has
            // to set the alpha to 1 again, or the device would come back invisible.
            set_alpha(ItemBook_OneTimePass_Base, 0);
            Image_Large_OneTimePass_BatteryPort->set_active(true);
            set_line_text("");
        }
    } else if (button == "OneTimePass_BackArrow_FromBatteryPort") {
        play_sound("Effect_MenuSound");
        set_alpha(ItemBook_OneTimePass_Base, 1);
        Image_Large_OneTimePass_BatteryPort->set_active(false);
    } else if (button == "OneTimePass_BlueButton") {
        // The blue-button pad works only on power.
        if (Battery_Used_OneTimePass == 2) {
            play_sound("Effect_MenuSound");
            // The back arrow below restores these same four pictures, so a picture added to one
            // list belongs in the other too.
            for (const ObjectRef* picture : {&ItemBook_OneTimePass_Base, &ItemBook_OneTimePass_Blue_Left,
                                             &ItemBook_OneTimePass_Blue_Center, &ItemBook_OneTimePass_Blue_Right})
                set_alpha(*picture, 0);
            Image_Large_OneTimePass_LargeBlueButton->set_active(true);
        }
    } else if (button == "OneTimePass_BackArrow_FromBlueButton") {
        play_sound("Effect_MenuSound");
        for (const ObjectRef* picture : {&ItemBook_OneTimePass_Base, &ItemBook_OneTimePass_Blue_Left,
                                         &ItemBook_OneTimePass_Blue_Center, &ItemBook_OneTimePass_Blue_Right})
            set_alpha(*picture, 1);
        Image_Large_OneTimePass_LargeBlueButton->set_active(false);
    } else if (button == "Smartfon_CardSlot") {
        play_sound("Effect_MenuSound");
        Image_Smartfon_CardSlot->set_active(true);
        Image_Smartfon_Base->set_active(false);
    } else if (button == "Smartfon_BatteryPort") {
        play_sound("Effect_MenuSound");
        Image_Smartfon_BatteryPort->set_active(true);
        Image_Smartfon_Base->set_active(false);
    } else if (button == "Smartfon_BackArrow") {
        play_sound("Effect_MenuSound");
        // Turning off all three sub-views lets one arrow serve whichever is open. use_battery and
        // use_media_card rely on this to get back to the base view.
        Image_Smartfon_Base->set_active(true);
        Image_Smartfon_BatteryPort->set_active(false);
        Image_Smartfon_CardSlot->set_active(false);
        Image_Smartfon_Top->set_active(false);
    } else if (button == "Smartfon_Top") {
        if (!take_double_click_guard()) return;
        play_sound("Effect_MenuSound");
        if (Battery_Used_Smartfon == 2) {
            Image_Smartfon_Top->set_active(true);  // the screen: pass-code pad and app icon
            Image_Smartfon_Base->set_active(false);
            play_sound("Effect_DigitalSwipe");
            Common_DoubleClickGuard(0.1f);
        } else {
            // Dead: only its red lamp blinks, and taps wait until it is done.
            start_sequence(Smartfon_RemoteRoomMovie_sub("Lamp"), "Smartfon_RemoteRoomMovie_sub");
            // The blinking lasts 0.1 + 3 x (0.5 + 0.5) = 3.1 s, which a guard of 4 outlasts.
            Common_DoubleClickGuard(4);
        }
    } else if (button == "Smartfon_Apply_RemoteRoomIcon") {
        if (!take_double_click_guard()) return;
        Sequence pulse;
        pulse.append(Tween::scale(Image_Smartfon_Icon_RemoteControll->handle(), {1.4f, 1.4f, 0}, 0.1f)
                         .set_ease(Ease::InOutQuart))
            .append(Tween::scale(Image_Smartfon_Icon_RemoteControll->handle(), {1, 1, 0}, 0.2f)
                        .set_ease(Ease::InOutQuart));
        tweens().play(std::move(pulse));
        // The app needs the media card in the slot.
        if (item_state("MediaCard") == kItemUsedUp) start_sequence(Smartfon_ApplyStandUp(), "Smartfon_ApplyStandUp");
        else start_sequence(Smartfon_RemoteRoomIcon_sub("false"), "Smartfon_RemoteRoomIcon_sub");
        Common_DoubleClickGuard(3);
    }
}

// ---- Use sequences ----

Task ItemManager_Stage1::use_battery() {
    // One sequence for the three things the battery does; each part runs when its tap
    // asked for it.
    if (Battery_Charged == 1) {
        screen_lock("Movie", 1);
        // Raised and saved before the first wait, so the charge already counts while the movie is
        // still playing, and another run of the sequence would pass this part by.
        Battery_Charged = 2;
        save_int("Battery_Charged", 2);
        play_sound("Effect_PutObject");
        co_await wait_seconds(0.2);
        fade(Image_PutField_Battery, 1, 0.1f);
        // The cable can be fitted before or after charging. This side therefore looks at the cable
        // flag to choose the picture, and use_cable looks at the charge flag.
        set_battery_lamp(Battery_UseCable == 2 ? Image_Large_Battery_Cable_LampOn : Image_Large_Battery_LampOn);
        co_await wait_seconds(0.2);
        // Without a panel changer the screen fade is skipped, but the waits still run and the
        // later steps keep their timing.
        if (PanelChanger* view = panels()) view->EfadeInOut("out", "black");
        co_await wait_seconds(1.5);
        if (PanelChanger* view = panels()) view->EfadeInOut("in", "black");
        co_await wait_seconds(1);
        set_alpha(Image_PutField_Battery, 0);
        set_line_text(display_name("Battery"));
        ItemEffectSub("ItemGet");
        open_large_view("Battery");
        // The battery comes back in its item view, which keeps its close button.
        screen_lock("Movie_ItemBox", 0);
    }
    if (Battery_Used_OneTimePass == 1) {
        screen_lock("Movie_ItemBox", 1);
        // Raised before the OnClickUse_Item call below, so that call finds this port finished and
        // no longer at the 1 set by the tap. The phone's part keeps the same order.
        Battery_Used_OneTimePass = 2;
        save_int("Battery_Used_OneTimePass", 2);
        OnClickUse_Item("Battery");  // spent if the phone already runs on it
        play_sound("Effect_PartKachakon");
        co_await wait_seconds(0.2);
        set_alpha(Image_Large_OneTimePass_BatteryCable, 1);
        co_await wait_seconds(1);
        // The cable picture goes first, then the back arrow closes the port view and makes the
        // base picture opaque again. The lamp and the blue buttons follow a second later, when the
        // front of the device is in view.
        set_alpha(Image_Large_OneTimePass_BatteryCable, 0);
        OnClickLargeItem("OneTimePass_BackArrow_FromBatteryPort");
        co_await wait_seconds(1);
        fade(Image_Large_OneTimePass_RampRed, 1, 1);
        play_sound("Effect_SmartSoundObj");
        Image_Large_OneTimePass_BlueButtonParent->set_active(true);
        screen_lock("Movie_ItemBox", 0);
    }
    if (Battery_Used_Smartfon == 1) {
        screen_lock("Movie_ItemBox", 1);
        Battery_Used_Smartfon = 2;
        save_int("Battery_Used_Smartfon", 2);
        OnClickUse_Item("Battery");  // spent if the device already runs on it
        play_sound("Effect_PartKachakon");
        fade(Image_Smartfon_CableConnect, 1, 0.1f);
        co_await wait_seconds(0.7);
        OnClickLargeItem("Smartfon_BackArrow");
        // Connecting the battery takes this object out of play, as use_media_card does with
        // OnClickCardSlot once the card is in.
        OnClick_Smartfon_BatteryPort->set_active(false);
        co_await wait_seconds(0.5);
        fade(Image_Smartfon_PowerLamp_Green, 1, 0.1f);
        co_await wait_seconds(1);
        // This fade is not waited for: the lock is released while the lamp still has a second of
        // fading left.
        fade(Image_Smartfon_PowerLamp_Green, 0, 1);
        screen_lock("Movie_ItemBox", 0);
    }
}

Task ItemManager_Stage1::use_cable() {
    screen_lock("Movie_ItemBox", 1);
    Battery_UseCable = 2;
    save_int("Battery_UseCable", 2);
    if (PanelChanger* view = panels()) view->EfadeInOut("out", "black");
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(1);
    if (PanelChanger* view = panels()) view->EfadeInOut("in", "black");
    // There is no wait between the fade-in call and this choice, so the picture changes before the
    // black has begun to clear. A charge flag at 1 matches neither test and leaves the picture as
    // it was.
    if (Battery_Charged == 0) set_battery_lamp(Image_Large_Battery_Cable_LampOff);
    else if (Battery_Charged == 2) set_battery_lamp(Image_Large_Battery_Cable_LampOn);
    // The battery comes back with its cable, as if just found.
    park_large_view("Battery");
    ItemEffectSelect->set_active(false);
    co_await wait_seconds(0.6);
    ItemEffectSub("ItemGet");
    open_large_view("Battery");
    if (Battery_Charged == 2) set_line_text(display_name("Battery:cable_charged"));
    else if (Battery_Charged == 0) set_line_text(display_name("Battery:cable_flat"));
    screen_lock("Movie_ItemBox", 0);
}

// No flag of its own is saved here, unlike the battery's uses: the app icon asks item_state
// whether MediaCard is used up.
Task ItemManager_Stage1::use_media_card() {
    screen_lock("Movie_ItemBox", 1);
    play_sound("Effect_MenuSound");
    co_await wait_seconds(0.1);
    fade(CardSlot_CardIn_before, 1, 0.1f);
    // Covers the 0.1 s fade-in and then a full second with the first picture in view, before the
    // two pictures cross over.
    co_await wait_seconds(1.1);
    fade(CardSlot_CardIn_before, 0, 0.1f);
    fade(CardSlot_CardIn_after, 1, 0.1f);
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(1);
    OnClickLargeItem("Smartfon_BackArrow");
    OnClickCardSlot->set_active(false);
    screen_lock("Movie_ItemBox", 0);
}

// ---- The smartphone ----

Task ItemManager_Stage1::Smartfon_RemoteRoomMovie_sub(std::string Mode) {
    co_await wait_seconds(0.1);
    if (Mode != "Lamp") co_return;
    for (int blink = 0; blink < 3; ++blink) {
        // One blink takes a second: up in 0.1 s, held for 0.4 s, then down over 0.5 s.
        fade(Image_Smartfon_PowerLamp_Red, 1, 0.1f);
        co_await wait_seconds(0.5);
        fade(Image_Smartfon_PowerLamp_Red, 0, 0.5f);
        co_await wait_seconds(0.5);
    }
}

Task ItemManager_Stage1::Smartfon_RemoteRoomIcon_sub(std::string Mode) {
    co_await wait_seconds(0.1);
    if (Mode == "true") {
        play_sound("Effect_QuizOK");
        co_return;
    }
    if (Mode != "false") co_return;
    play_sound("Effect_QuizNG");
    set_alpha(Smartfon_Icon_ErrorMassage, 1);
    const ObjectHandle error = Smartfon_Icon_ErrorMassage->handle();
    Sequence pop;
    // The zero-length step puts the scale back to 0, since an earlier refusal left it at 1 and the
    // message would otherwise not pop again. It peaks at 1.2 after 0.3 s and settles at 0.4 s,
    // which leaves about 2.6 s to read it before the alpha is cleared.
    pop.append(Tween::scale(error, {0, 0, 0}, 0))
        .append(Tween::scale(error, {1.2f, 1.2f, 0}, 0.3f).set_ease(Ease::InOutQuart))
        .append(Tween::scale(error, {1, 1, 0}, 0.1f).set_ease(Ease::InOutQuart));
    tweens().play(std::move(pop));
    co_await wait_seconds(3);
    set_alpha(Smartfon_Icon_ErrorMassage, 0);
}

Task ItemManager_Stage1::Smartfon_ApplyStandUp() {
    // This lock is not released at the end, because the sequence finishes by loading another
    // scene.
    screen_lock("Movie_ItemBox", 1);
    play_sound("Effect_NumPadSound");
    co_await wait_seconds(0.5);
    ApplyImageTitle->set_active(true);  // the app's splash
    fade(ApplyImageBlack, 0, 0.5f);
    co_await wait_seconds(1);
    play_sound("Effect_ApplyFone");
    // The zoom lasts as long as the 2 second wait below, so the phone reaches double size just as
    // the remote room is loaded, 3.5 s after the start.
    tweens().play(Tween::scale(Image_Smartfon_Top->handle(), {2, 2, 2}, 2));
    if (PanelChanger* view = panels()) view->EfadeInOut("out", "black");
    co_await wait_seconds(2);
    if (auto* scenes = find_controller<SceneMan>("SceneManager")) scenes->OnLoadScene("RemoteRoom");
}

}  // namespace deguchi
