// The controls inside the island's item views and on its field objects: the stone of
// wall 0, the beacon's lid and buttons, the scope, the fuel cap, the boat's ladder, the
// placed ladder, the harpoon and its trigger, the boat's start button and the last box.

#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "stage3/item_manager_stage3.h"

namespace deguchi {

namespace {

constexpr Vec3 kBeaconButtonPressed{13, -9.5f, 0};
constexpr Vec3 kBeaconButtonUp{13, 20.8f, 0};
constexpr Vec3 kLadderShaken{0.99f, -57, 0};
constexpr Vec3 kLadderRest{0.99f, -75, 0};
constexpr Vec3 kLastBoxLidAside{101.1f, 59.2f, 0};
constexpr int kScopeMissingPart = 0;
constexpr int kScopePlain = 1;

}  // namespace

// Routes a click by the name the scene's button passes; a name not in the chain does nothing.
// use_battery also comes through here with Beacon_TurnButton, so renaming that string means
// changing both.
void ItemManager_Stage3::OnClickLargeItem(const std::string& Button) {
    if (Button == "Stone") slide_stone_aside();
    else if (Button == "Beacon_TurnButton") turn_beacon_over();
    else if (Button == "Beacon_Battery") click_beacon_battery();
    else if (Button == "Beacon_RedButton") click_beacon_red_button();
    else if (Button == "Scope") click_scope();
    else if (Button == "OntheLockScope") aim_at_rock();
    else if (Button == "ScopeClose") close_rock_view();
    else if (Button == "FuelCap") click_fuel_cap();
    else if (Button == "FuleCan") {
        play_sound("Effect_Picha");
        EventTextMassaga(0, "中には燃料が入っている");
    } else if (Button == "Boat_Coin") click_boat_ladder();
    else if (Button == "Hashigo") click_placed_ladder();
    else if (Button == "Harpoon") mount_on_harpoon();
    else if (Button == "HarpoonTrigger") pull_trigger();
    else if (Button == "Boat_StartButton") start_boat();
    else if (Button == "LastBox") EventTextMassaga(0, "箱の中は空だ");
    else if (Button == "LastBox_Futa") open_last_box_lid();
}

// The slide itself isn't saved here. after_restore works it out from the beacon or the stone
// having been taken, and then makes the same swap of the two click objects.
void ItemManager_Stage3::slide_stone_aside() {
    play_sound("Effect_Stone");
    if (Object* stone = field_object("Stone")) tweens().play(Tween::move(stone->handle(), kStoneSlid, 0.3f));
    // The beacon shows only until it is taken.
    if (!obtained("Beacon"))
        if (Object* beacon = field_object("Beacon")) beacon->set_active(true);
    OnClick_Panel0_StoneObject->set_active(false);
    OnClick_Panel0_StoneItemStone->set_active(true);
}

void ItemManager_Stage3::turn_beacon_over() {
    play_sound("Effect_ItemSel");
    set_line_text("");
    ItemBeacon_cnt = ItemBeacon_cnt == 0 ? 1 : 0;
    Image_Large_Beacon_Omote->set_active(ItemBeacon_cnt == 0);
    Image_Large_Beacon_Ura->set_active(ItemBeacon_cnt == 1);
}

// Four cases in order: a closed lid opens; an open lid takes the selected battery; an open lid
// closes if the battery is neither selected nor used up; otherwise the click does nothing.
void ItemManager_Stage3::click_beacon_battery() {
    if (ItemBeacon_Futa_cnt == 0) {
        ItemBeacon_Futa_cnt = 1;
        set_alpha(Image_Large_Beacon_Futa_Oppen, 1);
        set_alpha(Image_Large_Beacon_Futa_Close, 0);
        set_line_text("電池が入っていない");
    } else if (selected("Battery")) {
        log::info("アイテム使用:バッテリー");
        OnClickUse_Item("Battery");
    } else if (!used_up("Battery")) {
        ItemBeacon_Futa_cnt = 0;
        set_alpha(Image_Large_Beacon_Futa_Oppen, 0);
        set_alpha(Image_Large_Beacon_Futa_Close, 1);
    }
}

void ItemManager_Stage3::click_beacon_red_button() {
    if (used_up("Battery")) {
        if (beacon_SingleClick != 0) return;
        beacon_SingleClick = 1;
        start_sequence(Beacon_RedButton_Sub(), "Beacon_RedButton_Sub");
        return;
    }
    play_sound("Effect_Kacha");
    ItemBeacon_Futa_cnt = 0;  // the lid's pictures stay as they are
    // Placing the button down first makes each click's rise start from the bottom, 30.3 units
    // below its rest.
    move_now(Image_Large_Beacon_RedButton, kBeaconButtonPressed);
    move(Image_Large_Beacon_RedButton, kBeaconButtonUp, 0.2f);
    EventTextMassaga(0, "ボタンを押しても反応は無い");
}

void ItemManager_Stage3::click_scope() {
    if (selected("ScopePart")) {
        log::info("アイテム使用:スコープの部品");
        OnClickUse_Item("ScopePart");
        return;
    }
    // Once the part is in, clicks stop here, so the toggle below can't replace the assembled
    // picture with the plain one.
    if (used_up("ScopePart")) return;
    play_sound("Effect_ItemSel");
    if (ItemScope_cnt == 0) {
        ItemScope_cnt = 1;
        set_line_text("部品が足りないようだ");
        set_scope_sprite(kScopeMissingPart);
    } else {
        ItemScope_cnt = 0;
        set_line_text("単眼鏡");
        set_scope_sprite(kScopePlain);
    }
}

// The three locks put on here are taken off one for one by close_rock_view, which Movie_Gunshot
// also uses, so a lock added here needs its release there.
void ItemManager_Stage3::open_rock_view() {
    screen_lock("Arrow", 1);
    screen_lock("Menu", 1);
    screen_lock("ItemBox", 1);
    play_sound("Effect_ItemSel");
    Rock_Onthe_Sea->set_active(true);
}

void ItemManager_Stage3::aim_at_rock() {
    // Each step may follow the one before: looking through the bare scope while the
    // harpoon is in the box first hears that the rock is far, then sees it.
    if (obtained("Harpoon") && obtained("Scope")) {
        // The harpoon needs the scope mounted, which is when the scope counts as used up; the
        // trigger appears only if the arrow is on as well.
        if (selected("Harpoon") && used_up("Scope")) {
            open_rock_view();
            set_alpha(ScopeSite, 1);
            if (used_up("Arrow")) Harpoon_TriggerParent->set_active(true);
            else EventTextMassaga(0, "狙いが定められるようになった");
        } else {
            EventTextMassaga(0, "遠くてよく見えない");
        }
    }
    if (obtained("Scope") && obtained("ScopePart")) {
        if (selected("Scope") && used_up("ScopePart")) {
            open_rock_view();
            EventTextMassaga(1, "");
        }
        // Leaves whatever the harpoon step above showed; without this return the last line would
        // cover it with the message that the rock is too far.
        return;
    }
    EventTextMassaga(0, "遠くてよく見えない");
}

void ItemManager_Stage3::close_rock_view() {
    screen_lock("Arrow", 0);
    screen_lock("Menu", 0);
    screen_lock("ItemBox", 0);
    play_sound("Effect_ItemSel");
    EventTextMassaga(1, "");
    Rock_Onthe_Sea->set_active(false);
}

// The can is tried first, so it can be poured with the cap open or closed; use_fuel_can sets both
// cap pictures itself. After that the cap no longer answers.
void ItemManager_Stage3::click_fuel_cap() {
    if (selected("FuleCan")) {
        OnClickUse_Item("FuleCan");
        return;
    }
    if (used_up("FuleCan")) return;
    play_sound("Effect_Kacha");
    const bool opening = FuleCap_cnt == 0;
    FuleCap_cnt = opening ? 1 : 0;
    set_alpha(Panel1_Boat_FuelCap_Open, opening ? 1 : 0);
    set_alpha(Panel1_Boat_FuelCap_Close, opening ? 0 : 1);
    if (opening) EventTextMassaga(0, "ここから燃料を入れるようだ");
    else EventTextMassaga(1, "");
}

void ItemManager_Stage3::click_boat_ladder() {
    if (selected("Coin")) {
        OnClickUse_Item("Coin");
        return;
    }
    if (used_up("Coin")) return;
    Sequence shake;
    shake.append(Tween::move(Field_Boat_Hashigo->handle(), kLadderShaken, 0.1f).set_ease(Ease::Linear))
        .append(Tween::move(Field_Boat_Hashigo->handle(), kLadderRest, 0.1f).set_ease(Ease::InOutBounce));
    tweens().play(std::move(shake));
}

// One spot serves two purposes: with the ladder selected it is put in place, and once placed a
// click is passed on to the panel changer.
void ItemManager_Stage3::click_placed_ladder() {
    if (selected("Hashigo")) {
        OnClickUse_Item("Hashigo");
    } else if (used_up("Hashigo")) {
        if (PanelChanger* view = panels()) view->OnClickObject("Hashigo");
    }
}

void ItemManager_Stage3::mount_on_harpoon() {
    // These hints are judged before anything is mounted below, so an item used in the same click
    // follows the hint with an empty message.
    if (obtained("Scope") && obtained("Arrow")) {
        if (used_up("Scope") && used_up("Arrow")) EventTextMassaga(0, "岩の上の箱を引き寄せられるかもしれない");
        else if (used_up("Scope")) EventTextMassaga(0, "使うには矢が必要だ");
    }
    if (selected("Scope") && used_up("ScopePart")) {
        // The flag has to be set before the scope is used: use_item_by_stage_rule ignores a
        // selected scope while Harpoon_Scope is not 1.
        Harpoon_Scope = 1;
        save_int("Harpoon_Scope", 1);
        EventTextMassaga(1, "");
        OnClickUse_Item("Scope");
    }
    if (selected("Arrow")) {
        EventTextMassaga(1, "");
        OnClickUse_Item("Arrow");
    }
}

void ItemManager_Stage3::pull_trigger() {
    // The latch stops a second film from starting, and hiding ScopeClose keeps the view from being
    // closed by its button while the first one runs.
    if (harpoon_SingleClick != 0) return;
    harpoon_SingleClick = 1;
    ScopeClose->set_active(false);
    Img_FieldLastBox->set_active(true);
    Img_FieldLastBox_tmp->set_active(true);
    start_sequence(Movie_Gunshot(), "Movie_Gunshot");
}

// The clear flag is saved before the ending plays, so leaving the game during it still counts the
// stage as cleared. The button ends at scale 1.1, the size light_start_button gave it.
void ItemManager_Stage3::start_boat() {
    if (boat_SingleClick != 0) return;
    boat_SingleClick = 1;
    Stage3_ClearFlg = 1;
    save_int("ClearFlg", 1);
    play_sound("Effect_DegitalSwitch");
    const ObjectHandle button = Boat_StartButton->handle();
    Sequence press;
    press.append(Tween::scale(button, {0.8f, 0.8f, 0}, 0.1f).set_ease(Ease::OutCubic))
        .append(Tween::scale(button, {1.1f, 1.1f, 0}, 0.2f));
    tweens().play(std::move(press));
    Movie_GoIsland();
}

void ItemManager_Stage3::open_last_box_lid() {
    play_sound("Effect_Kacha");
    // The click object goes first, so the lid is opened once.
    OnClick_Lastbox_Futa->set_active(false);
    move(Lastbox_Futa, kLastBoxLidAside, 0.2f);
}

}  // namespace deguchi
