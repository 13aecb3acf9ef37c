#include "stage1/item_manager_stage1.h"

#include "framework/panel_changer.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/save_keys.h"

namespace deguchi {

namespace {

// What a spot says while its item is missing (and, unless noted, while it is held but
// not the selected one).
struct SpotHint {
    const char* item;
    const char* message;
    bool also_when_held;
};
constexpr SpotHint kSpotHints[] = {
    {"Cross", "十字のくぼみがある", true},
    {"Bar", "小さな穴がある", true},
    // Once the part is in hand the gauge has nothing more to say.
    {"GageBar", "部品が欠けているようだ", false},
    {"ToiletKey1", "鍵穴だ", true},
    {"ToiletKey2", "鍵穴だ", true},
    {"BookShelfKey", "鍵穴がある", true},
    {"BookHideKey", "鍵穴がある", true},
    {"ExitKey", "十字の鍵穴のようだ", true},
};

constexpr const char* kDebugItems[] = {"BookShelfKey", "Book", "Bird", "Cross", "GageBar",
                                       "Battery", "Can", "CanOpner", "ToiletKey2", "OneTimePass"};

// The desk lock's buttons once the cross frees them.
constexpr Vec3 kDesk2LockRightFree{116, 91.8f, 0};
constexpr Vec3 kDesk2LockLeftFree{20, 113.2f, 0};
// A toilet lock slid up by its key.
constexpr Vec3 kToiletLockOpen{0, 21.3f, 0};
constexpr Vec3 kKeyTurnedHalf{0, 0, 180};
// Where the hand with the exit key rises to.
constexpr Vec3 kExitKeyHandRaised{-19, 1450, 0};

constexpr const char* kToiletLockedMessage = "開かない";
constexpr const char* kExitKeyMessage = "掌に鍵が現れた";

}  // namespace

void ItemManager_Stage1::reset_class_state() {
    Battery_Charged = 0;
    Battery_UseCable = 0;
    Battery_Used_Smartfon = 0;
    Battery_Used_OneTimePass = 0;
    Item_click_massage = 0;
    ToiletDoor_Hantei_counter = 0;
    Stage1_ClearFlg = 0;
}

// ---- Small steps ----

void ItemManager_Stage1::screen_lock(const std::string& control, int pattern) {
    if (PanelChanger* view = panels()) view->MenuDispControl(control, pattern);
}

void ItemManager_Stage1::sound_fade(const std::string& operation) {
    // Asked by operation name, so whichever sound manager the scene holds answers it.
    Object* audio = find("AudioManager");
    if (!audio) {
        log::error("scene " + scene().name() + ": ItemManager_Stage1 found no \"AudioManager\" for " + operation);
        return;
    }
    const std::string problem = engine().call_operation(*audio, operation, {});
    if (!problem.empty()) log::error("ItemManager_Stage1: " + problem);
}

void ItemManager_Stage1::set_line_text(const std::string& text) {
    if (TextComponent* line = ItemTextContent->text()) line->text = text;
}

void ItemManager_Stage1::set_alpha(const ObjectRef& target, float alpha) {
    Object& object = *target;
    if (ImageComponent* image = object.image()) image->color.a = alpha;
    else if (TextComponent* text = object.text()) text->color.a = alpha;
}

void ItemManager_Stage1::fade(const ObjectRef& target, float alpha, float seconds) {
    tweens().play(Tween::alpha(target->handle(), alpha, seconds));
}

void ItemManager_Stage1::move(const ObjectRef& target, Vec3 to, float seconds, Ease ease) {
    tweens().play(Tween::move(target->handle(), to, seconds).set_ease(ease));
}

void ItemManager_Stage1::rotate(const ObjectRef& target, Vec3 to, float seconds, Ease ease) {
    tweens().play(Tween::rotate(target->handle(), to, seconds).set_ease(ease));
}

std::int32_t ItemManager_Stage1::stored_int(const std::string& name) const {
    return store().get_int(save_keys::stage(1, name), 0);
}

void ItemManager_Stage1::save_int(const std::string& name, std::int32_t value) {
    store().set_int(save_keys::stage(1, name), value);
}

// ---- Names, hints and use rules ----

std::string ItemManager_Stage1::display_name(const std::string& id) const {
    if (id == "Battery") {
        // Nothing is shown while it charges in the sun.
        if (Battery_Charged == 1) return {};
        if (Battery_Charged == 2) return ItemManager::display_name("Battery:charged");
    }
    return ItemManager::display_name(id);
}

std::string ItemManager_Stage1::use_hint_message(const std::string& id, std::int32_t state) const {
    for (const SpotHint& hint : kSpotHints)
        if (id == hint.item) return (state == kItemNone || hint.also_when_held) ? hint.message : "";
    return {};
}

bool ItemManager_Stage1::use_item_by_stage_rule(const std::string& id, std::int32_t state) {
    if (id == "Cable" || id == "Can" || id == "OneTimePass") {
        // Used from inside an item view, where nothing is selected.
        if (state != kItemHeld && state != kItemSelected) return false;
        use_up_from_item_view(id, id == "Cable" ? ItemBox_Cable : id == "Can" ? ItemBox_Can : ItemBox_OneTimePass);
        return true;
    }
    if (id == "Battery") {
        if (state != kItemSelected) return false;
        // It serves the window and both ports, and is spent once both devices run on it.
        if (Battery_Used_Smartfon == 2 && Battery_Used_OneTimePass == 2) use_up_item(id);
        else start_use_event(id);
        return true;
    }
    return false;
}

void ItemManager_Stage1::use_up_from_item_view(const std::string& id, const ObjectRef& box_object) {
    start_use_event(id);
    UseUp how;
    how.hide_box_icon = box_object->active_self();
    how.park_large_view = true;
    use_up_item(id, how);
}

// ---- Picking up ----

void ItemManager_Stage1::point_page_button() {
    // A pick-up can turn the box to the new item's page; the button then points to the other one.
    Button_ItemBoxTurn->local_rotation().z = Button_ItemBoxTurn_Flg == 1 ? 0.0f : 180.0f;
}

namespace {
// Small signs in the room that something lies there which is seen only close: the scrap's
// corner under the cat's paw in the chest's view, a green glint at the trophy's mouth.
// Each goes once its item is taken.
struct ItemSign {
    const char* item;
    const char* sign;
};
constexpr ItemSign kItemSigns[] = {{"HintPaper3", "Sign_HintPaper3_UnderPaw"}, {"ToiletKey2", "Sign_ToiletKey2_Glint"}};
}  // namespace

void ItemManager_Stage1::hide_sign_of(const std::string& id) {
    for (const ItemSign& s : kItemSigns)
        if (id == s.item)
            if (Object* sign = find(s.sign)) sign->set_active(false);
}

void ItemManager_Stage1::after_pick_up(const std::string& id) {
    hide_sign_of(id);
    point_page_button();
    if (id == "ToiletKey1") {
        // The red key lay in the opened can; taking it finishes the can.
        OnClickUse_Item("Can");
    } else if (id == "BookHideKey") {
        park_large_view("Book");
        ItemEffectSelect->set_active(false);
        // The book has given all it holds once the box is cut open and the phone's code is read.
        if (item_state("Knife") == kItemUsedUp && stored_int("EventClearFlg_Smartfon_NumPad") == 1)
            OnClickUse_Item("Book");
    } else if (id == "ExitKey") {
        ExitKey_Hand->set_active(false);
        sound_fade("AUdioEffect_FadeIn_Stage1");
        screen_lock("ItemBox", 0);
    }
}

void ItemManager_Stage1::DebugOnClickItemGet() {
    for (const char* id : kDebugItems)
        if (item_entry(id) < 0) take_into_box(id);
}

// ---- The toilet door ----

void ItemManager_Stage1::ToiletDoor_Hantei() {
    // The wheel lock's flag is read from its stored mirror, written the moment the
    // puzzle controller solves it, so this check needs nothing of that controller.
    if (ToiletDoor_Hantei_counter <= 2) {
        if (item_state("ToiletKey1") == kItemUsedUp) ++ToiletDoor_Hantei_counter;
        if (item_state("ToiletKey2") == kItemUsedUp) ++ToiletDoor_Hantei_counter;
        if (stored_int("EventClearFlg_Toilet_Door_3Lock") == 1) ++ToiletDoor_Hantei_counter;
    }
    if (ToiletDoor_Hantei_counter >= 3) {
        ToiletDoor_Hantei_counter = 3;
        save_int("ToiletDoor_Hantei_counter", 3);
        if (PanelChanger* view = panels()) view->OnClickObjectETC("Panel2_Toilet_in");
        return;
    }
    // Each try counts afresh.
    ToiletDoor_Hantei_counter = 0;
    play_sound("Effect_DoorNobbRock");
    EventTextMassaga(0, kToiletLockedMessage);
}

// ---- Item uses ----

Task ItemManager_Stage1::Use_Item_Event(std::string TargetItem) {
    const std::string& id = TargetItem;
    if (id == "Cross") co_await use_cross();
    else if (id == "Bar") co_await use_bar();
    else if (id == "BookShelfKey") co_await use_bookshelf_key();
    else if (id == "GageBar") co_await use_gage_bar();
    else if (id == "Bird") co_await use_bird();
    else if (id == "CanOpner") co_await use_can_opener();
    else if (id == "Battery") co_await use_battery();
    else if (id == "Cable") co_await use_cable();
    else if (id == "MediaCard") co_await use_media_card();
    else if (id == "ToiletKey1") co_await use_toilet_key(ItemBook_Use_ToiletKey1, ItemBook_Use_ToiletLock1, false);
    else if (id == "ToiletKey2") co_await use_toilet_key(ItemBook_Use_ToiletKey2, ItemBook_Use_ToiletLock2, true);
    else if (id == "HintPaper") co_await use_hint_paper(ItemBook_HintPaper);
    else if (id == "HintPaper2") co_await use_hint_paper(ItemBook_HintPaper2);
    else if (id == "HintPaper3") co_await use_hint_paper(ItemBook_HintPaper3);
    else if (id == "HintPaper4") co_await use_hint_paper(ItemBook_HintPaper4);
    else if (id == "Knife") co_await use_knife();
    else if (id == "BookHideKey") co_await use_book_hide_key();
    else if (id == "ExitKey") co_await use_exit_key();
}

Task ItemManager_Stage1::use_cross() {
    screen_lock("Movie", 1);
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(0.3);
    set_alpha(Img_Panel3_Desk_2Lock_UseCross, 1);
    Panel3_Desk_2Lock_ButtonGuard->set_active(false);
    co_await wait_seconds(0.2);
    play_sound("Effect_ClockCLickSound");
    co_await wait_seconds(0.5);
    move(Panel3_Desk_2Lock_RightButton, kDesk2LockRightFree, 0.1f, Ease::OutExpo);
    move(Panel3_Desk_2Lock_LeftButton, kDesk2LockLeftFree, 0.1f, Ease::OutExpo);
    Panel3_Desk_OnClick_2Lock_LeftButton->set_active(true);
    Panel3_Desk_OnClick_2Lock_RightButton->set_active(true);
    co_await wait_seconds(0.5);
    screen_lock("Movie", 0);
}

Task ItemManager_Stage1::use_bar() {
    screen_lock("Movie", 1);
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(0.2);
    set_alpha(Hikidashi3_Open_AddBar, 1);
    co_await wait_seconds(1);
    play_sound("Effect_WoodDoorOpen");
    fade(Hikidashi3_Open_AddBar_tmp, 1, 1);
    co_await wait_seconds(0.5);
    Hikidashi3_Open_AddBar_Open->set_active(true);
    fade(Hikidashi3_Open_AddBar_Open_Img, 1, 1);
    co_await wait_seconds(0.5);
    screen_lock("Movie", 0);
}

Task ItemManager_Stage1::use_bookshelf_key() {
    screen_lock("Movie", 1);
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(0.2);
    fade(Panel3_BookShelf_KeyDoor_Key_IN, 1, 0.2f);
    co_await wait_seconds(1);
    play_sound("Effect_GoldenDiskRotates");
    co_await wait_seconds(0.2);
    rotate(Panel3_BookShelf_KeyDoor_Key_IN, {0, 0, 90}, 0.3f, Ease::OutElastic);
    co_await wait_seconds(1);
    play_sound("Effect_DoorNobbOpen");
    co_await wait_seconds(0.2);
    fade(Panel3_BookShelf_KeyDoor_Nobb_Close, 0, 0.5f);
    fade(Panel3_BookShelf_KeyDoor_Nobb_Open, 1, 0.5f);
    co_await wait_seconds(1);
    Panel3_BookShelf_KeyDoor_Open->set_active(true);
    fade(Panel3_BookShelf_KeyDoor_Open_Image, 1, 1);
    play_sound("Effect_WoodDoorOpen");
    co_await wait_seconds(0.5);
    screen_lock("Movie", 0);
}

Task ItemManager_Stage1::use_gage_bar() {
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(0.2);
    set_alpha(Panel3_BookShelf_Gagebar4, 1);
    OnClickUse_Item_GageBar->set_active(false);
}

Task ItemManager_Stage1::use_bird() {
    screen_lock("Movie", 1);
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(0.2);
    fade(Panel2_Freezer_UseBird, 1, 0.2f);
    co_await wait_seconds(0.8);
    // Back out to the freezer to watch its bottom door open; stepping back brings the
    // arrows up, so the lock goes on again.
    if (PanelChanger* view = panels()) view->OnClickArrow("Back");
    screen_lock("Movie", 1);
    co_await wait_seconds(0.8);
    play_sound("Effect_FreezerOpenClose");
    co_await wait_seconds(0.2);
    Panel2_Freezer_UnderOpen->set_active(true);
    OnClickFreezer_BirdLock->set_active(false);
    OnClickItemBox_Panel2_Freezer_UnderDoorOpen->set_active(true);
    co_await wait_seconds(0.2);
    screen_lock("Movie", 0);
}

Task ItemManager_Stage1::use_can_opener() {
    screen_lock("Movie_ItemBox", 1);
    fade(ItemBook_Use_CanOpener, 1, 0.1f);
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(0.5);
    play_sound("Effect_CanOpen");
    co_await wait_seconds(2);
    play_sound("Effect_IronOpenSound");
    set_alpha(ItemBook_Use_CanOpener, 0);
    fade(ItemBook_Use_CanOpenTmp1, 1, 0.5f);
    co_await wait_seconds(1.2);
    play_sound("Effect_MenuSound");
    set_alpha(ItemBook_Use_CanOpenTmp1, 0);
    set_alpha(ItemBook_Use_CanOpener_Base, 0);
    Image_Large_Can_Open_Top->set_active(true);  // the open can, with the red key inside
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage1::use_toilet_key(ObjectRef key, ObjectRef lock, bool lock_screen) {
    if (lock_screen) screen_lock("Movie", 1);
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(0.2);
    fade(key, 1, 0.1f);
    co_await wait_seconds(1);
    play_sound("Effect_DoorNobbOpen");
    co_await wait_seconds(0.2);
    rotate(key, kKeyTurnedHalf, 0.2f, Ease::InCubic);
    move(lock, kToiletLockOpen, 0.3f, Ease::InCubic);
    if (lock_screen) screen_lock("Movie", 0);
}

Task ItemManager_Stage1::use_hint_paper(ObjectRef pinned) {
    play_sound("Effect_BookOpen");
    co_await wait_seconds(0.1);
    fade(pinned, 1, 0.1f);
}

Task ItemManager_Stage1::use_knife() {
    screen_lock("Movie_ItemBox", 1);
    fade(ItemBook_Use_Knife, 1, 0.1f);
    co_await wait_seconds(0.2);
    play_sound("Effect_PaperCut");
    move(ItemBook_Use_Knife, {-133.1f, -68.2f, 0}, 0.8f, Ease::OutExpo);
    co_await wait_seconds(1.2);
    BookHideBox_Open->set_active(true);  // the golden key lies in the cut-open box
    fade(ItemBook_Use_Knife, 0, 0.1f);
    play_sound("Effect_BookOpen");
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage1::use_book_hide_key() {
    screen_lock("Movie", 1);
    co_await wait_seconds(0.1);
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(0.1);
    fade(Panel3_BookShelf_KeyBox_Key_IN, 1, 0.1f);
    co_await wait_seconds(1);
    play_sound("Effect_DoorNobbOpen");
    co_await wait_seconds(0.2);
    fade(Panel3_BookShelf_KeyBox_Key_IN, 0, 0.1f);
    fade(Panel3_BookShelf_KeyBox_Key_Rot, 1, 0.1f);
    co_await wait_seconds(1);
    play_sound("Effect_IronOpenSound");
    Panel3_BookShelf_KeyBox_Open->set_active(true);
    screen_lock("Movie", 0);
}

Task ItemManager_Stage1::use_exit_key() {
    // The screen stays locked: the exit sequence runs on into the ending.
    screen_lock("Movie", 1);
    // Written before anything plays, so leaving during the way out still counts.
    Stage1_ClearFlg = 1;
    store().set_int(save_keys::stage_clear_flag(1), 1);
    play_sound("Effect_PartKachakon");
    co_await wait_seconds(0.2);
    fade(Panel2_Item_ExitKey, 1, 0.2f);
    co_await wait_seconds(1);
    play_sound("Effect_DoorNobbOpen");
    co_await wait_seconds(0.2);
    rotate(Panel2_Item_ExitKey, kKeyTurnedHalf, 0.3f);
    co_await wait_seconds(1);
    if (PanelChanger* view = panels()) view->OnClickObjectETC("Panel2_Exit_DoorOpenMatrix_Sub");
}

// ---- The exit key in the hand ----

Task ItemManager_Stage1::ExitKeyEvent() {
    screen_lock("Arrow", 1);
    screen_lock("Menu", 1);
    screen_lock("ItemBox", 1);
    co_await wait_seconds(1);
    sound_fade("AUdioEffect_FadeOut_Stage1");
    co_await wait_seconds(2);
    ItemGetEffectBlur->set_active(true);
    move(ExitKey_Hand, kExitKeyHandRaised, 1, Ease::InOutQuart);
    co_await wait_seconds(2);
    fade(Image_Field_ExitKey_sub, 1, 2);
    co_await wait_seconds(1);
    EventTextMassaga(0, kExitKeyMessage);
    // Only now can the key in the hand be tapped; taking it brings the music and the box back.
    ButtonGuard_ExitKey_Cover->set_active(false);
}

// ---- The item view closing ----

void ItemManager_Stage1::on_item_view_closed() {
    const ObjectRef* phone_views[] = {&Image_Smartfon_BatteryPort, &Image_Smartfon_CardSlot, &Image_Smartfon_Top};
    bool phone_away_from_base = false;
    for (const ObjectRef* view : phone_views) phone_away_from_base |= (*view)->active_self();
    if (phone_away_from_base) {
        for (const ObjectRef* view : phone_views) (*view)->set_active(false);
        Image_Smartfon_Base->set_active(true);
    }
    if (page_counter != 0) {
        for (const ObjectRef* page : {&Image_Large_Book_page1_gageBar, &Image_Large_Book_page2_NumPad,
                                      &Image_Large_Book_page3_PassCode, &Image_Large_Book_page4_Cutter_body})
            (*page)->set_active(false);
        page_counter = 0;
    }
}

// ---- Scene start ----

void ItemManager_Stage1::before_restore() {
    Battery_UseCable = stored_int("Battery_UseCable");
    Battery_Charged = stored_int("Battery_Charged");
    Battery_Used_Smartfon = stored_int("Battery_Used_Smartfon");
    Battery_Used_OneTimePass = stored_int("Battery_Used_OneTimePass");
    ToiletDoor_Hantei_counter = stored_int("ToiletDoor_Hantei_counter");
    Stage1_ClearFlg = store().get_int(save_keys::stage_clear_flag(1), 0);
    page_counter = 0;
    for (const char* key : {"Battery", "Battery:charged", "Battery:cable_charged", "Battery:cable_flat"})
        if (ItemManager::display_name(key).empty())
            log::error("scene " + scene().name() + ": ItemManager_Stage1 has no display name \"" + key + "\"");
}

bool ItemManager_Stage1::has_field_object(const std::string& id) const {
    // The red key's field object lies in the can's view and the exit key's in the hand;
    // both are taken care of by the can and the hand.
    return id != "ToiletKey1" && id != "ExitKey";
}

void ItemManager_Stage1::set_battery_lamp(const std::string& sprite) {
    if (ImageComponent* lamp = Image_Large_Battery_LampOff->image()) lamp->sprite = sprite;
}

void ItemManager_Stage1::restore_taken_item(const std::string& id, std::int32_t state) {
    hide_sign_of(id);
    if (id != "Battery") return;
    if (Battery_Charged == 2)
        set_battery_lamp(Battery_UseCable == 2 ? Image_Large_Battery_Cable_LampOn : Image_Large_Battery_LampOn);
    // A spent battery has powered both devices, whatever their own keys say.
    const bool spent = state == kItemUsedUp;
    restore_powered_devices(spent || Battery_Used_OneTimePass == 2, spent || Battery_Used_Smartfon == 2);
}

void ItemManager_Stage1::restore_powered_devices(bool device_powered, bool smartphone_powered) {
    // Once the device's blue-button puzzle is solved, the puzzle controller restores its lamps.
    if (device_powered && stored_int("EventClearFlg_Item_OneTimePass_Blue") == 0) {
        fade(Image_Large_OneTimePass_RampRed, 1, 1);
        Image_Large_OneTimePass_BlueButtonParent->set_active(true);
    }
    if (smartphone_powered) {
        set_alpha(Image_Smartfon_CableConnect, 1);
        OnClick_Smartfon_BatteryPort->set_active(false);
    }
}

void ItemManager_Stage1::restore_used_item(const std::string& id) {
    if (id == "HintPaper") fade(ItemBook_HintPaper, 1, 0.1f);
    else if (id == "HintPaper2") fade(ItemBook_HintPaper2, 1, 0.1f);
    else if (id == "HintPaper3") fade(ItemBook_HintPaper3, 1, 0.1f);
    else if (id == "HintPaper4") fade(ItemBook_HintPaper4, 1, 0.1f);
    else if (id == "BookShelfKey") {
        Panel3_BookShelf_KeyDoor_Open->set_active(true);
        fade(Panel3_BookShelf_KeyDoor_Open_Image, 1, 1);
    } else if (id == "Bar") {
        set_alpha(Hikidashi3_Open_AddBar, 1);
        set_alpha(Hikidashi3_Open_AddBar_tmp, 1);
        Hikidashi3_Open_AddBar_Open->set_active(true);
        fade(Hikidashi3_Open_AddBar_Open_Img, 1, 1);
    } else if (id == "GageBar") {
        set_alpha(Panel3_BookShelf_Gagebar4, 1);
        OnClickUse_Item_GageBar->set_active(false);
    } else if (id == "Cable") {
        // A charged battery's lamp is put right by the battery's own entry.
        if (Battery_Charged == 0) set_battery_lamp(Image_Large_Battery_Cable_LampOff);
    } else if (id == "Cross") {
        set_alpha(Img_Panel3_Desk_2Lock_UseCross, 1);
        Panel3_Desk_2Lock_ButtonGuard->set_active(false);
        move(Panel3_Desk_2Lock_RightButton, kDesk2LockRightFree, 0.1f, Ease::OutExpo);
        move(Panel3_Desk_2Lock_LeftButton, kDesk2LockLeftFree, 0.1f, Ease::OutExpo);
        Panel3_Desk_OnClick_2Lock_LeftButton->set_active(true);
        Panel3_Desk_OnClick_2Lock_RightButton->set_active(true);
    } else if (id == "Bird") {
        Panel2_Freezer_UnderOpen->set_active(true);
        OnClickFreezer_BirdLock->set_active(false);
        OnClickItemBox_Panel2_Freezer_UnderDoorOpen->set_active(true);
    } else if (id == "CanOpner") {
        set_alpha(ItemBook_Use_CanOpener, 0);
        set_alpha(ItemBook_Use_CanOpenTmp1, 0);
        set_alpha(ItemBook_Use_CanOpener_Base, 0);
        Image_Large_Can_Open_Top->set_active(true);
    } else if (id == "ToiletKey1" || id == "ToiletKey2") {
        const bool red = id == "ToiletKey1";
        const ObjectRef& key = red ? ItemBook_Use_ToiletKey1 : ItemBook_Use_ToiletKey2;
        set_alpha(key, 1);
        key->local_rotation() = kKeyTurnedHalf;
        (red ? ItemBook_Use_ToiletLock1 : ItemBook_Use_ToiletLock2)->local_position() = kToiletLockOpen;
    } else if (id == "Knife") {
        BookHideBox_Open->set_active(true);
    } else if (id == "BookHideKey") {
        // The key box stays open once its key is turned, like the key door of the small key.
        set_alpha(Panel3_BookShelf_KeyBox_Key_Rot, 1);
        Panel3_BookShelf_KeyBox_Open->set_active(true);
    } else if (id == "MediaCard") {
        // The card stays in the slot, so the slot's view shows it after a restart too.
        set_alpha(CardSlot_CardIn_after, 1);
        OnClickCardSlot->set_active(false);
    }
}

void ItemManager_Stage1::after_restore() {
    // Back from the remote room with its tank panel solved: the exit key appears in the hand.
    if (item_entry("ExitKey") < 0 && store().get_int(save_keys::stage(1, "TankRoom_EventClearFlg_TankPanel"), 0) == 1)
        start_sequence(ExitKeyEvent(), "ExitKeyEvent");
}

}  // namespace deguchi
