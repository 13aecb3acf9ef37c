/*
 * Applies the island stage's own rules to its items: what a spot says, whether an item may be used
 * now, what the use looks like, and how the scene is rebuilt at the next start. A use passes
 * through use_item_by_stage_rule, which shows a hint or starts Use_Item_Event and marks the item
 * as used up. The events play their steps with timed waits. At scene start before_restore reads
 * the saved flags, the two restore methods set results item by item, and after_restore settles
 * what depends on several items. A change to an event's end state needs the same change in its
 * restore branch.
 */
#include "stage3/item_manager_stage3.h"

#include <utility>

#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/save_keys.h"
#include "stage3/panel_changer_stage3.h"

namespace deguchi {

namespace {

constexpr int kStage = 3;

// What a spot says while its item is missing, and while it is held but not selected.
struct SpotHint {
    const char* item;
    const char* message;
    // True keeps the message while the item is in the box but not selected; the box key's keyhole
    // line is for a missing key only.
    bool also_when_held;
};
constexpr SpotHint kSpotHints[] = {
    {"Bulb", "何かをはめるくぼみがある", true},
    {"GreenJewel", "何かをはめるくぼみがある", true},
    {"Scope", "遠くてよく見えない", true},
    {"Stone", "石をぶつけたら落とせるだろうか", true},
    {"BoxKey", "鍵穴がある", false},
};
constexpr const char* kBoatKeyFirst = "まだ他にやることがある";

constexpr const char* kDebugItems[] = {"Beacon", "Scope",   "Hashigo", "Stone",   "Bulb",
                                       "GreenJewel", "WoodBox", "Coin", "Harpoon", "ScopePart"};

constexpr Vec3 kItemView{0, -24, 0};
constexpr Vec3 kHarpoonView{-43.5f, -24, 0};
constexpr Vec3 kHarpoonParked{-43.5f, -2000, 0};
constexpr Vec3 kLargeViewGone{0, -2000, 0};
constexpr Vec3 kHoldStoneThrown{430, 595, 0};
constexpr Vec3 kCoconutFallen{-27, -598, 0};
constexpr Vec3 kJewelSeated{69, -112, 0};
constexpr Color kLampGreen{0, 1, 0, 1};
// The boat panel's fuel lamps, then its map lamps.
constexpr int kFuelLamps[] = {2, 4};
// Indexes into Boat_Panel, so the list needs at least six entries; a missing one is logged by part
// and skipped.
constexpr int kMapLamps[] = {3, 5};
constexpr int kScopeAssembled = 2;

}  // namespace

void ItemManager_Stage3::reset_class_state() { Stage3_ClearFlg = 0; }

// ---- Small steps ----

void ItemManager_Stage3::screen_lock(const std::string& control, int pattern) {
    if (PanelChanger* view = panels()) view->MenuDispControl(control, pattern);
}

void ItemManager_Stage3::fade_screen(const std::string& mode) {
    if (PanelChanger* view = panels()) view->EfadeInOut(mode, "black");
}

void ItemManager_Stage3::set_line_text(const std::string& text) {
    if (TextComponent* line = ItemTextContent->text()) line->text = text;
}

// An empty line leaves the present text standing, as use_scope and use_arrow want.
void ItemManager_Stage3::show_item_get_effect(const std::string& line) {
    ItemEffectSelect->set_active(false);
    ItemEffectSub("ItemGet");
    if (!line.empty()) set_line_text(line);
}

void ItemManager_Stage3::call_sound(const std::string& operation) {
    // Asked by operation name, so whichever sound manager the scene holds answers it.
    Object* audio = find("AudioManager");
    if (!audio) {
        log::error("scene " + scene().name() + ": ItemManager_Stage3 found no \"AudioManager\" for " + operation);
        return;
    }
    // call_operation reports by returned text: empty means it went through, and anything else is
    // logged.
    const std::string problem = engine().call_operation(*audio, operation, {});
    if (!problem.empty()) log::error("ItemManager_Stage3: " + problem);
}

// An empty reference is passed over here and in move_now; the timed steps below read the handle
// straight away and need a reference that is set.
void ItemManager_Stage3::set_alpha(const ObjectRef& target, float alpha) {
    if (Object* o = target.get()) set_alpha_now(tweens(), *o, alpha);
}

void ItemManager_Stage3::fade(const ObjectRef& target, float alpha, float seconds, Ease ease) {
    tweens().play(Tween::alpha(target->handle(), alpha, seconds).set_ease(ease));
}

void ItemManager_Stage3::move(const ObjectRef& target, Vec3 to, float seconds, Ease ease) {
    tweens().play(Tween::move(target->handle(), to, seconds).set_ease(ease));
}

void ItemManager_Stage3::move_now(const ObjectRef& target, Vec3 to) {
    if (Object* o = target.get()) set_position_now(tweens(), *o, to);
}

void ItemManager_Stage3::rotate(const ObjectRef& target, float degrees, float seconds, Ease ease) {
    tweens().play(Tween::rotate(target->handle(), {0, 0, degrees}, seconds).set_ease(ease));
}

void ItemManager_Stage3::scale(const ObjectRef& target, float s, float seconds, Ease ease) {
    tweens().play(Tween::scale(target->handle(), {s, s, 0}, seconds).set_ease(ease));
}

void ItemManager_Stage3::set_scope_sprite(int index) {
    ImageComponent* image = Image_Large_Scope_Omote->image();
    if (!image) return;
    if (index < 0 || index >= static_cast<int>(Image_Large_Scope.size())) {
        log::error("scene " + scene().name() + ": ItemManager_Stage3: Image_Large_Scope has no sprite " +
                   std::to_string(index) + "; it needs 3");
        return;
    }
    image->sprite = Image_Large_Scope[static_cast<std::size_t>(index)];
}

// Gives nullptr both for an index outside the list, which is logged, and for an entry that holds
// no object, which is not, so callers test the result.
Object* ItemManager_Stage3::part(const std::vector<ObjectRef>& refs, int index, const char* what) const {
    if (index < 0 || index >= static_cast<int>(refs.size())) {
        log::error("scene " + scene().name() + ": ItemManager_Stage3: " + what + " has no object " +
                   std::to_string(index));
        return nullptr;
    }
    return refs[static_cast<std::size_t>(index)].get();
}

void ItemManager_Stage3::save_int(const std::string& name, std::int32_t value) {
    store().set_int(save_keys::stage(kStage, name), value);
}

// A flag that was never saved reads as 0, the same as not done yet. The name must match the one
// given to save_int.
std::int32_t ItemManager_Stage3::stored_int(const std::string& name) const {
    return store().get_int(save_keys::stage(kStage, name), 0);
}

// ---- Pick-up, hints and use rules ----

Vec3 ItemManager_Stage3::item_view_position(const std::string& id) const {
    return id == "Harpoon" ? kHarpoonView : kItemView;
}

void ItemManager_Stage3::after_pick_up(const std::string& id) {
    // The battery lay in the wood box, which goes with it.
    if (id == "Battery") OnClickUse_Item("WoodBox");
}

// The first entry with this id decides. A missing BoxKey gives the keyhole line and a held one an
// empty text, while a held Bulb still gives the hollow's line; an id not in the table gives an
// empty text too.
std::string ItemManager_Stage3::use_hint_message(const std::string& id, std::int32_t state) const {
    for (const SpotHint& hint : kSpotHints)
        if (id == hint.item) return (state == kItemNone || hint.also_when_held) ? hint.message : "";
    return {};
}

// The event is started but not waited for, so the item is marked as used up while its scene may
// still be playing.
void ItemManager_Stage3::use_in_full(const std::string& id) {
    start_use_event(id);
    use_up_item(id);
}

// Selected, it goes like any other item. Otherwise its icon is kept active but moved to
// kBoxIconGoneY instead of being hidden. In both cases the large view is moved to y -2000.
void ItemManager_Stage3::use_up_wood_box(bool selected) {
    if (selected) {
        start_use_event("WoodBox");
        use_up_item("WoodBox");
    } else {
        use_up_item("WoodBox", UseUp{.hide_box_icon = false});
        if (Object* icon = box_icon("WoodBox")) {
            icon->set_active(true);
            icon->local_position().y = kBoxIconGoneY;
        }
    }
    if (Object* large = large_view("WoodBox")) set_position_now(tweens(), *large, kLargeViewGone);
    ItemEffectSelect->set_active(false);
}

// Every path returns true, including those that do nothing, such as an item already used up. A
// missing item gives its hint and a selected one is tried under its own condition; the beacon and
// the wood box are the two that also work while merely held.
bool ItemManager_Stage3::use_item_by_stage_rule(const std::string& id, std::int32_t state) {
    if (state == kItemNone) {
        show_use_hint(id, state);
        return true;
    }
    if (state == kItemSelected && id != "Scope") {
        if (id == "Coin") {
            if (coin_spot() == CoinSpot::None) return true;
            // Use_Coin_Counter goes up at the end of each coin scene: the first use finds 0 and
            // keeps the coin, the second finds 1 and spends it.
            if (Use_Coin_Counter == 0) start_use_event(id);  // the coin serves once more
            else if (Use_Coin_Counter == 1) use_in_full(id);
        } else if (id == "FuleCan" || id == "GPSCard") {
            // The key comes first: until it is used up, the can and the card are kept and a line
            // is shown instead.
            if (item_state("BoatKey") != kItemUsedUp) EventTextMassaga(0, kBoatKeyFirst);
            else use_in_full(id);
        } else if (id == "WoodBox") {
            use_up_wood_box(true);
        } else {
            use_in_full(id);
        }
        return true;
    }
    if (id == "Scope" && state == kItemSelected) {
        // A scope selected away from the harpoon stays as it is, since mount_on_harpoon is what
        // sets the flag to 1.
        if (Harpoon_Scope == 1) use_in_full(id);
        return true;
    }
    if (id == "Beacon" && state == kItemHeld) {
        // Used from its own item view: the icon goes only while it is the one shown.
        start_use_event(id);
        use_up_item(id, UseUp{.hide_box_icon = ItemBox_Beacon->active_self()});
        return true;
    }
    if (state == kItemHeld) {
        // after_pick_up and after_restore can reach this branch, when the battery is out of a box
        // that isn't selected.
        if (id == "WoodBox") use_up_wood_box(false);
        else show_use_hint(id, state);
    }
    return true;
}

ItemManager_Stage3::CoinSpot ItemManager_Stage3::coin_spot() const {
    // A spot takes the coin only until its screws are out; the coin must not be spent on
    // a spot that is already open, or the other one could never be opened.
    auto* view = find_controller<PanelChanger_Stage3>("PanelParent");
    if (!view) return CoinSpot::None;
    if (view->Panel1_Boat_Hashigo->active_self())
        return Panel1_Boat_Hashigo_coin_Flg == 0 ? CoinSpot::Ladder : CoinSpot::None;
    if (view->Panel2_DoorLeft->active_self())
        return Panel2_DoorLeft_coin_Flg == 0 ? CoinSpot::Door : CoinSpot::None;
    return CoinSpot::None;
}

void ItemManager_Stage3::DebugOnClickItemGet() {
    for (const char* id : kDebugItems) take_into_box(id);
}

// ---- Item uses ----

Task ItemManager_Stage3::Use_Item_Event(std::string TargetItem) {
    // TargetItem is the coroutine's own copy, so this reference stays good across the waits.
    const std::string& id = TargetItem;
    if (id == "Coin") {
        // Read before either scene starts, because each sets its flag at once and the same
        // question would then give None.
        const CoinSpot spot = coin_spot();
        if (spot == CoinSpot::Ladder) co_await use_coin_on_ladder();
        else if (spot == CoinSpot::Door) co_await use_coin_on_door();
    } else if (id == "Bulb") {
        co_await use_bulb();
    } else if (id == "GreenJewel") {
        co_await use_green_jewel();
    } else if (id == "Battery") {
        co_await use_battery();
    } else if (id == "ScopePart") {
        co_await use_scope_part();
    } else if (id == "Scope") {
        co_await use_scope();
    } else if (id == "Stone") {
        co_await use_stone();
    } else if (id == "FuleCan") {
        co_await use_fuel_can();
    } else if (id == "GPSCard") {
        co_await use_gps_card();
    } else if (id == "BoatKey") {
        co_await use_key(Boat_Key);
        for (const ObjectRef& lamp : Boat_Panel) scale(lamp, 1, 0.3f);
        play_sound("Effect_Buon");
        co_await wait_seconds(0.5);
        screen_lock("Movie", 0);
    } else if (id == "BoxKey") {
        co_await use_key(BoxKey);
        set_alpha(Panel2_BoxKey_Open, 1);
        Panel2_BoxKey_Close->set_active(false);
        Obj_OnClick_Item_GPSCard->set_active(true);
        play_sound("Effect_CanOpen");
        co_await wait_seconds(0.5);
        screen_lock("Movie", 0);
    } else if (id == "Hashigo") {
        use_hashigo();
    } else if (id == "Arrow") {
        co_await use_arrow();
    }
    // The wood box, the beacon and the harpoon are used up by what they took part in.
}

Task ItemManager_Stage3::use_coin_on_ladder() {
    screen_lock("Movie", 1);
    // Saved before the first wait, so leaving during the scene still counts as done: after a first
    // use, restore_taken_item takes the screws away and raises the counter.
    Panel1_Boat_Hashigo_coin_Flg = 1;
    save_int("Panel1_Boat_Hashigo_coin_Flg", 1);
    co_await wait_seconds(0.1);
    play_sound("Effect_DriverRot");
    set_alpha(Hashigo_Coin1, 1);
    co_await wait_seconds(0.5);
    set_alpha(Hashigo_Coin1, 0);
    set_alpha(Hashigo_Neji1, 0);
    set_alpha(Hashigo_Coin2, 1);
    co_await wait_seconds(0.5);
    set_alpha(Hashigo_Coin2, 0);
    set_alpha(Hashigo_Neji2, 0);
    co_await wait_seconds(0.5);
    play_sound("Effect_Kacha");
    set_alpha(Hashigo_Tomegu, 0);
    ObjOnClick_Item_get_Hashigo->set_active(true);
    ++Use_Coin_Counter;
    co_await wait_seconds(0.2);
    screen_lock("Movie", 0);
}

Task ItemManager_Stage3::use_coin_on_door() {
    screen_lock("Movie", 1);
    Panel2_DoorLeft_coin_Flg = 1;
    save_int("Panel2_DoorLeft_coin_Flg", 1);
    co_await wait_seconds(0.1);
    play_sound("Effect_DriverRot");
    // Each screw takes half a second to turn and the wait below matches it, so the four come out
    // one after another in two seconds. A missing coin or screw object skips its picture but not
    // the wait.
    for (int i = 0; i < 4; ++i) {
        Object* coin = part(Panel0_Coin, i, "Panel0_Coin");
        Object* screw = part(Panel0_Neji, i, "Panel0_Neji");
        if (coin && screw) {
            Sequence unscrew;
            unscrew.append(Tween::alpha(coin->handle(), 1, 0))
                .append(Tween::rotate(screw->handle(), {0, 0, 180}, 0.5f).set_ease(Ease::InOutQuart))
                .append(Tween::alpha(screw->handle(), 0, 0))
                .append(Tween::alpha(coin->handle(), 0, 0));
            tweens().play(std::move(unscrew));
        }
        co_await wait_seconds(0.5);
    }
    co_await wait_seconds(0.5);
    play_sound("Effect_CanOpen");
    co_await wait_seconds(0.2);
    Panel2_DoorLeft_Panel->set_active(false);
    ++Use_Coin_Counter;
    co_await wait_seconds(0.2);
    screen_lock("Movie", 0);
}

Task ItemManager_Stage3::use_bulb() {
    co_await wait_seconds(0.1);
    play_sound("Effect_Kacha");
    Panel2_Pipe_Bulb->set_active(true);
}

Task ItemManager_Stage3::use_green_jewel() {
    screen_lock("Movie_ItemBox", 1);
    co_await wait_seconds(0.1);
    play_sound("Effect_ItemSel");
    set_alpha(Box_To_Item_GreenJewel, 1);
    co_await wait_seconds(1);
    play_sound("Effect_Kacha");
    move(Box_To_Item_GreenJewel, kJewelSeated, 0.1f, Ease::OutQuart);
    co_await wait_seconds(1);
    play_sound("Effect_CanOpen");
    Box_Futa_Close->set_active(false);
    Box_Futa_Open->set_active(true);
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage3::use_battery() {
    screen_lock("Movie_ItemBox", 1);
    Image_Large_Beacon_TurnArrow->set_active(false);
    play_sound("Effect_Battery");
    co_await wait_seconds(0.2);
    set_alpha(Image_Large_Beacon_Futa_Battery, 1);
    co_await wait_seconds(1);
    set_alpha(Image_Large_Beacon_Futa_Oppen, 0);
    set_alpha(Image_Large_Beacon_Futa_Close, 1);
    co_await wait_seconds(1);
    // Goes through the same toggle as a click, so it flips whichever face is showing; the arrow
    // was hidden above before the first wait.
    OnClickLargeItem("Beacon_TurnButton");
    co_await wait_seconds(1);
    play_sound("Effect_Pipo");
    // The red lamp is lit from here until Beacon_RedButton_Sub puts it out.
    fade(Image_Large_Beacon_RedLamp, 1, 0.2f);
    co_await wait_seconds(1);
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage3::use_scope_part() {
    screen_lock("Movie_ItemBox", 1);
    play_sound("Effect_Kacha");
    set_scope_sprite(kScopeAssembled);
    // A scale tween still running would overwrite the zero set here, so it is stopped first. The
    // view then grows from 0 to 1 in half a second with its new picture.
    tweens().kill_target(Image_Large_Scope_Omote->handle());
    Image_Large_Scope_Omote->local_scale() = {0, 0, 1};
    co_await wait_seconds(0.2);
    scale(Image_Large_Scope_Omote, 1, 0.5f);
    show_item_get_effect("単眼鏡が使えるようになった");
    co_await wait_seconds(0.2);
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage3::use_scope() {
    play_sound("Effect_Kacha");
    tweens().kill_target(Image_Large_Harpoon->handle());
    Image_Large_Harpoon->local_scale() = {0, 0, 1};
    set_alpha(Harpoon_Attach_Scope, 1);
    co_await wait_seconds(0.2);
    scale(Image_Large_Harpoon, 1, 0.5f);
    show_item_get_effect("");
}

Task ItemManager_Stage3::use_stone() {
    screen_lock("Movie", 1);
    move(Yashi_HoldStone, kHoldStoneThrown, 0.5f, Ease::InOutCubic);
    // The throw takes half a second and the nut drops after a full one; the next wait equals the
    // fall, so the thud comes as it lands.
    co_await wait_seconds(1);
    move(Yashi_FallenYashinomi, kCoconutFallen, 0.5f, Ease::InCubic);
    co_await wait_seconds(0.5);
    play_sound("Effect_Dosa");
    Ground_Yashinomi->set_active(true);
    screen_lock("Movie", 0);
}

void ItemManager_Stage3::show_fuel_lamps(float seconds) {
    for (int lamp : kFuelLamps)
        if (Object* o = part(Boat_Panel, lamp, "Boat_Panel")) tweens().play(Tween::color(o->handle(), kLampGreen, seconds));
    Text_Massage1_Red->set_active(false);
    Text_Massage1_Green->set_active(true);
}

void ItemManager_Stage3::show_map_lamps(float seconds) {
    for (int lamp : kMapLamps)
        if (Object* o = part(Boat_Panel, lamp, "Boat_Panel")) tweens().play(Tween::color(o->handle(), kLampGreen, seconds));
    Text_Massage2_Red->set_active(false);
    Text_Massage2_Green->set_active(true);
}

// Called when both fuel and card are in: from whichever event comes second, or from after_restore
// with 0 seconds, which also leaves out the sound. Old tweens on the button are stopped first so
// they don't fight with the three started here.
void ItemManager_Stage3::light_start_button(float seconds) {
    if (seconds > 0) play_sound("Effect_LightUp");
    const ObjectHandle button = Boat_StartButton->handle();
    tweens().kill_target(button);
    tweens().play(Tween::color(button, kLampGreen, seconds));
    tweens().play(Tween::alpha(button, 1, seconds));
    tweens().play(Tween::scale(button, {1.1f, 1.1f, 0}, seconds));
    OnClick_Boat_StartButton->set_active(true);
}

Task ItemManager_Stage3::use_fuel_can() {
    screen_lock("Movie", 1);
    set_alpha(Panel1_Boat_FuelCap_Open, 1);
    set_alpha(Panel1_Boat_FuelCap_Close, 0);
    play_sound("Effect_Kacha");
    co_await wait_seconds(0.5);
    set_alpha(Panel1_Boat_FuelCap_Can, 1);
    play_sound("Effect_InWater");
    co_await wait_seconds(2);
    set_alpha(Panel1_Boat_FuelCap_Can, 0);
    co_await wait_seconds(0.5);
    set_alpha(Panel1_Boat_FuelCap_Open, 0);
    set_alpha(Panel1_Boat_FuelCap_Close, 1);
    play_sound("Effect_Kacha");
    fade_screen("out");
    co_await wait_seconds(1);
    // Both view changes come a second after a fade out: here to the panel, to show the lamps, and
    // at the end back to the fuel cap.
    if (auto* view = find_controller<PanelChanger_Stage3>("PanelParent")) view->OnClick_FreeMove("Panel1_Boat_Panel");
    fade_screen("in");
    co_await wait_seconds(1.5);
    play_sound("Effect_Teron");
    show_fuel_lamps(0.1f);
    // With the card in first, this event lights the button; with the fuel first, use_gps_card does
    // it.
    if (used_up("GPSCard")) {
        co_await wait_seconds(1);
        light_start_button(0.5f);
        co_await wait_seconds(0.5);
    }
    co_await wait_seconds(1);
    fade_screen("out");
    co_await wait_seconds(1);
    if (auto* view = find_controller<PanelChanger_Stage3>("PanelParent")) view->OnClick_FreeMove("Panel1_Boat_Fuel");
    fade_screen("in");
    co_await wait_seconds(0.5);
    screen_lock("Movie", 0);
}

Task ItemManager_Stage3::use_gps_card() {
    screen_lock("Movie", 1);
    play_sound("Effect_ItemSel");
    set_alpha(Boat_GPSCard_Before, 1);
    co_await wait_seconds(1);
    set_alpha(Boat_GPSCard_Before, 0);
    set_alpha(Boat_GPSCard_After, 1);
    play_sound("Effect_Kacha");
    co_await wait_seconds(1);
    show_map_lamps(0.1f);
    play_sound("Effect_Teron");
    if (used_up("FuleCan")) {
        co_await wait_seconds(1);
        light_start_button(0.5f);
    }
    co_await wait_seconds(0.5);
    screen_lock("Movie", 0);
}

// The key goes in and turns; the caller finishes what it opens and takes the lock down.
Task ItemManager_Stage3::use_key(ObjectRef key) {
    screen_lock("Movie", 1);
    set_alpha(key, 1);
    play_sound("Effect_Kacha");
    co_await wait_seconds(1);
    play_sound("Effect_DoorOpen");
    rotate(key, 180, 0.5f, Ease::InExpo);
    // The turn takes half a second, so the key has rested for a second before the caller goes on.
    co_await wait_seconds(1.5);
}

void ItemManager_Stage3::use_hashigo() {
    play_sound("Effect_Kacha");
    Panel2_Hashigo->set_active(true);
    set_alpha(Panel2_FieldHashigo_Small, 1);
}

Task ItemManager_Stage3::use_arrow() {
    screen_lock("Movie_ItemBox", 1);
    play_sound("Effect_Kacha");
    tweens().kill_target(Image_Large_Harpoon->handle());
    Image_Large_Harpoon->local_scale() = {0, 0, 1};
    set_alpha(Harpoon_Attach_Rope, 1);
    set_alpha(Harpoon_Attach_Arrow, 1);
    // Puts the large view where the harpoon is looked at; the restore branch for the arrow parks
    // it at y -2000 instead.
    Image_Large_Harpoon->local_position() = kHarpoonView;
    co_await wait_seconds(0.2);
    scale(Image_Large_Harpoon, 1, 0.5f);
    show_item_get_effect("");
    screen_lock("Movie_ItemBox", 0);
}

// ---- Scene start ----

void ItemManager_Stage3::before_restore() {
    // The ending and the menu's reset clear the store while this process goes on.
    Stage3_ClearFlg = stored_int("ClearFlg");
    // These must be read before the items are restored, because restore_taken_item decides by the
    // coin flags.
    Harpoon_Scope = stored_int("Harpoon_Scope");
    Panel1_Boat_Hashigo_coin_Flg = stored_int("Panel1_Boat_Hashigo_coin_Flg");
    Panel2_DoorLeft_coin_Flg = stored_int("Panel2_DoorLeft_coin_Flg");
}

// Handles a coin that is still in the box after one use. The counter is raised here from the saved
// flag: with the ladder done it goes from 0 to 1, and the use at the door will then spend the
// coin.
void ItemManager_Stage3::restore_taken_item(const std::string& id, std::int32_t /*state*/) {
    if (id != "Coin") return;
    if (Panel1_Boat_Hashigo_coin_Flg == 1) {
        set_alpha(Hashigo_Neji1, 0);
        set_alpha(Hashigo_Neji2, 0);
        set_alpha(Hashigo_Tomegu, 0);
        ObjOnClick_Item_get_Hashigo->set_active(true);
        ++Use_Coin_Counter;
    } else if (Panel2_DoorLeft_coin_Flg == 1) {
        Panel2_DoorLeft_Panel->set_active(false);
        ++Use_Coin_Counter;
    }
}

// The end states are set directly, without the events' sounds and waits.
void ItemManager_Stage3::restore_used_item(const std::string& id) {
    if (id == "Bulb") {
        Panel2_Pipe_Bulb->set_active(true);
    } else if (id == "GreenJewel") {
        Box_Futa_Close->set_active(false);
        Box_Futa_Open->set_active(true);
    } else if (id == "Stone") {
        move_now(Yashi_HoldStone, kHoldStoneThrown);
        move_now(Yashi_FallenYashinomi, kCoconutFallen);
        Ground_Yashinomi->set_active(true);
    } else if (id == "ScopePart") {
        set_scope_sprite(kScopeAssembled);
    } else if (id == "Hashigo") {
        Panel2_Hashigo->set_active(true);
        set_alpha(Panel2_FieldHashigo_Small, 1);
    } else if (id == "Battery") {
        Image_Large_Beacon_TurnArrow->set_active(false);
        fade(Image_Large_Beacon_RedLamp, 1, 1);
    } else if (id == "Beacon") {
        OnCLickBoat_Obj->set_active(true);
        for (const ObjectRef& boat : PanelBoat) boat->set_active(true);
    } else if (id == "BoatKey") {
        set_alpha(Boat_Key, 1);
        Boat_Key->local_rotation() = {0, 0, 180};
        for (const ObjectRef& lamp : Boat_Panel) lamp->local_scale() = {1, 1, 1};
    } else if (id == "FuleCan") {
        show_fuel_lamps(0.1f);
    } else if (id == "GPSCard") {
        set_alpha(Boat_GPSCard_After, 1);
        show_map_lamps(0);
    } else if (id == "Scope") {
        set_alpha(Harpoon_Attach_Scope, 1);
    } else if (id == "Arrow") {
        set_alpha(Harpoon_Attach_Rope, 1);
        set_alpha(Harpoon_Attach_Arrow, 1);
        Image_Large_Harpoon->local_position() = kHarpoonParked;
    } else if (id == "Harpoon") {
        Img_FieldLastBox->set_active(true);
        Img_FieldLastBox_tmp->set_active(true);
    } else if (id == "Coin") {
        // A used-up coin has served both places, so the ladder's fittings and the door's panel go
        // together, without asking the flags.
        set_alpha(Hashigo_Neji1, 0);
        set_alpha(Hashigo_Neji2, 0);
        set_alpha(Hashigo_Tomegu, 0);
        ObjOnClick_Item_get_Hashigo->set_active(true);
        Panel2_DoorLeft_Panel->set_active(false);
    } else if (id == "BoxKey") {
        set_alpha(Panel2_BoxKey_Open, 1);
        Panel2_BoxKey_Close->set_active(false);
        Obj_OnClick_Item_GPSCard->set_active(true);
    }
}

void ItemManager_Stage3::after_restore() {
    // Taken after every entry is back, so the wood box goes whichever entry it has.
    if (obtained("Battery") && item_state("WoodBox") != kItemUsedUp) OnClickUse_Item("WoodBox");
    // The stone stays slid aside once what lay under it is known, and shows it no more.
    if (obtained("Beacon") || obtained("Stone")) {
        // A stone not yet taken is put where the slide left it: with the beacon taken and the
        // stone not, it sits at kStoneSlid.
        if (!obtained("Stone"))
            if (Object* stone = field_object("Stone")) stone->local_position() = kStoneSlid;
        OnClick_Panel0_StoneObject->set_active(false);
        OnClick_Panel0_StoneItemStone->set_active(true);
    }
    // Neither item's own restore can decide this, as the other may not be restored yet.
    if (used_up("FuleCan") && used_up("GPSCard")) light_start_button(0);
}

}  // namespace deguchi
