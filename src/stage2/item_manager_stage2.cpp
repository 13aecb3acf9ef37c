/*
 * Carries out what each stage 2 item does when it is used, and puts the same results back when the
 * scene is loaded again. A tap in an item view arrives at OnClickLargeItem, which turns the
 * picture over, writes a line of text or asks for the item to be used. use_item_by_stage_rule then
 * decides whether the use is allowed and whether it consumes the item, and Use_Item_Event picks
 * the timed sequence by item id. The sequences share the screen locks, the text line and the
 * goggle level. before_restore must read the saved flags before the restore functions for single
 * items run, since those depend on them.
 */
#include "stage2/item_manager_stage2.h"

#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/save_keys.h"
#include "stage2/panel_changer_stage2.h"

namespace deguchi {

namespace {

// Display names; the goggle's follows its level.
struct ItemName {
    const char* id;
    const char* name;
};
// Searched from the top by display_name. The Goggle row is reached only when Goggle_Level lies
// outside 0 to 3, because the level table answers first.
constexpr ItemName kItemNames[] = {
    {"Driver", "ドライバー"},
    {"Goggle", "ゴーグル"},
    {"Frame", "ゴーグルの部品"},
    {"Hand", "グローブ"},
    {"Module", "管理者モジュール"},
    {"PlugBlue", "青色のプラグ"},
    {"PlugOrange", "オレンジ色のプラグ"},
    {"InPlug", "プラグの部品"},
    {"Gun", "注射器"},
    {"Liquid", "ＭＲＳ-２５ ナノマシン停止液"},
    {"Card", "セキュリティカード"},
    {"Cube", "キューブ"},
    {"Key", "鍵"},
    {"Photo", "浜辺の写真"},
};
// Indexed directly by Goggle_Level, so a further level needs both a new entry here and a wider
// range check in display_name.
constexpr const char* kGoggleLevelNames[] = {"ゴーグル", "ゴーグル　Lv.1", "ゴーグル　Lv.2", "ゴーグル　Lv.3"};

constexpr const char* kCardNeededMessage = "キーカードが必要なようだ";
constexpr const char* kNotUsableYetMessage = "まだこのアイテムが使える状態ではない";

constexpr Color kWhite{1, 1, 1, 1};

// The goggle's light once the glove holds it.
constexpr Vec3 kGoggleLightWithHand{-54, 142.6f, 0};
// Where the liquid settles inside the syringe, and where it shows first.
constexpr Vec3 kLiquidInSyringe{143.4f, 251, 0};
constexpr Vec3 kLiquidOverSyringe{198, 349, 0};
// Far above the view: use_key slides the cube's second box here and then switches it off.
constexpr Vec3 kCubeSecondBoxGone{0, 2000, 0};

}  // namespace

// These members are static and outlive any single manager object, so a fresh start has to clear
// them by hand. Saved values are untouched; before_restore loads them again.
void ItemManager_Stage2::reset_class_state() {
    AR_UseEvent = 0;
    Use_Driver_Flg_DoorPanel = 0;
    Use_Driver_Flg_Hall_Strage = 0;
    Stage2_ClearFlg = 0;
    Goggle_Level = 0;
}

// ---- Small steps ----

void ItemManager_Stage2::screen_lock(const std::string& control, int pattern) {
    // Pattern 1 goes out at the start of a sequence and 0 at its end, under the same control name.
    // A new early exit from a sequence must send the 0 as well, or the lock stays on.
    if (PanelChanger* view = panels()) view->MenuDispControl(control, pattern);
}

void ItemManager_Stage2::set_line_text(const std::string& text) {
    if (TextComponent* line = ItemTextContent->text()) line->text = text;
}

// Skips an unset target, whereas fade, move and scale dereference theirs at once and need one that
// is set.
void ItemManager_Stage2::set_alpha(const ObjectRef& target, float alpha) {
    if (Object* o = target.get()) set_alpha_now(tweens(), *o, alpha);
}

void ItemManager_Stage2::set_color(const ObjectRef& target, Color color) {
    Object* o = target.get();
    if (!o) return;
    // Only the hue changes; the alpha stays. Passing kWhite to an image at alpha 0.4 leaves it
    // white at 0.4, so hidden objects stay hidden.
    if (ImageComponent* image = o->image()) image->color = {color.r, color.g, color.b, image->color.a};
    else if (TextComponent* text = o->text()) text->color = {color.r, color.g, color.b, text->color.a};
}

// Starts the tween and returns at once. A caller that needs the finished fade has to wait for at
// least the same number of seconds itself.
void ItemManager_Stage2::fade(const ObjectRef& target, float alpha, float seconds, Ease ease) {
    tweens().play(Tween::alpha(target->handle(), alpha, seconds).set_ease(ease));
}

void ItemManager_Stage2::move(const ObjectRef& target, Vec3 to, float seconds, Ease ease) {
    tweens().play(Tween::move(target->handle(), to, seconds).set_ease(ease));
}

void ItemManager_Stage2::move_now(const ObjectRef& target, Vec3 to) {
    if (Object* o = target.get()) set_position_now(tweens(), *o, to);
}

// Scales x and y alike and sets z to 0: 0.9 becomes {0.9, 0.9, 0}.
void ItemManager_Stage2::scale(const ObjectRef& target, float s, float seconds, Ease ease) {
    tweens().play(Tween::scale(target->handle(), {s, s, 0}, seconds).set_ease(ease));
}

void ItemManager_Stage2::pop_in(const ObjectRef& target) {
    if (!target) return;
    const ObjectHandle h = target->handle();
    // The middle step goes from zero to zero and serves as a 0.2 second pause. The object
    // therefore vanishes at once, starts to grow after 0.2 seconds and has full size after 0.5.
    Sequence pop;
    pop.append(Tween::scale(h, {0, 0, 0}, 0))
        .append(Tween::scale(h, {0, 0, 0}, 0.2f).set_ease(Ease::InOutQuart))
        .append(Tween::scale(h, {1, 1, 0}, 0.3f).set_ease(Ease::InOutQuart));
    tweens().play(std::move(pop));
}

// Takes a plain pointer so that the result of large_image can be passed straight in; null, or an
// object without an image, is ignored.
void ItemManager_Stage2::set_sprite(Object* target, const std::string& sprite) {
    if (!target) return;
    if (ImageComponent* image = target->image()) image->sprite = sprite;
}

// Builds its key the same way as stored_int, so a value comes back only under the name it was
// saved with.
void ItemManager_Stage2::save_int(const std::string& name, std::int32_t value) {
    store().set_int(save_keys::stage(2, name), value);
}

std::int32_t ItemManager_Stage2::stored_int(const std::string& name) const {
    // The 0 is the default for a name that was not saved yet, which matches the starting value of
    // the flags, the counter and the level.
    return store().get_int(save_keys::stage(2, name), 0);
}

// Any operation name other than these two is dropped silently.
void ItemManager_Stage2::call_panel(const std::string& operation, const std::string& argument) {
    PanelChanger* view = panels();
    if (!view) return;
    if (operation == "OnClickObject") view->OnClickObject(argument);
    else if (operation == "OnClickArrow") view->OnClickArrow(argument);
}

// ---- Names ----

std::string ItemManager_Stage2::display_name(const std::string& id) const {
    // The range check guards the table index; a level outside it falls through to the plain name
    // below.
    if (id == "Goggle" && Goggle_Level >= 0 && Goggle_Level <= 3) return kGoggleLevelNames[Goggle_Level];
    for (const ItemName& n : kItemNames)
        if (id == n.id) return n.name;
    return ItemManager::display_name(id);
}

// ---- Picking up ----

void ItemManager_Stage2::after_pick_up(const std::string& id) {
    // The cube counts as used up once the module is out. It need not be selected for this, because
    // use_item_by_stage_rule accepts a cube that is merely held.
    if (id == "Module") {
        // The module was the cube's last secret.
        OnClickUse_Item("Cube");
    } else if (id == "Cube") {
        // The cube in the room goes away here on pick-up; restore_taken_item repeats this on a
        // later load.
        Field2_Item_Cube->set_active(false);
    }
}

void ItemManager_Stage2::on_item_view_closed() {
    // An unused syringe goes back to its front, with the text cleared and the trigger active,
    // which is the state click_gun_view expects for gun_cnt 0. A spent one is put away here and
    // not in use_gun, so the closing message stays readable until the view is closed.
    const std::int32_t gun = item_state("Gun");
    if (gun == kItemHeld || gun == kItemSelected) {
        show_front(large_image("Gun"), TurnGun2, gun_cnt);
        set_line_text("");
        OnClickGunTrigger->set_active(true);
    } else if (gun == kItemUsedUp) {
        park_large_view("Gun");
    }
}

// ---- Using ----

bool ItemManager_Stage2::use_item_by_stage_rule(const std::string& id, std::int32_t state) {
    // A negative entry is treated as not having the item. The card reader can be tapped in that
    // state, so the card alone answers with a message.
    if (item_entry(id) < 0) {
        if (id == "Card") EventTextMassaga(0, kCardNeededMessage);
        return true;
    }
    // The cube and the syringe are used from inside their own views, so being held is enough for
    // them. The other items must be selected first.
    const bool from_item_view = id == "Cube" || id == "Gun";
    if (state == kItemSelected && !from_item_view) {
        if (id == "PlugOrange") {
            // The plug is refused, and kept, until its missing part has been fitted.
            if (item_state("InPlug") != kItemUsedUp) {
                EventTextMassaga(0, kNotUsableYetMessage);
                return true;
            }
            start_use_event(id);
            use_up_item(id);
        } else if (id == "Driver") {
            // One driver for two covers: it stays for the second.
            if (Use_Driver_Counter == 0) {
                start_use_event(id);
            } else if (Use_Driver_Counter == 1) {
                start_use_event(id);
                use_up_item(id);
            }
        } else if (id == "Goggle") {
            // The goggle is a tool and stays in the box after each use.
            start_use_event(id);
        } else {
            start_use_event(id);
            use_up_item(id);
        }
    } else if (from_item_view && (state == kItemHeld || state == kItemSelected)) {
        start_use_event(id);
        use_up_item(id);
    }
    return true;
}

// The id is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's string could dangle after the first wait. The cube and the goggle need no waits and are
// plain calls. An unknown id ends without effect.
Task ItemManager_Stage2::Use_Item_Event(std::string TargetItem) {
    const std::string& id = TargetItem;
    if (id == "Driver") co_await use_driver();
    else if (id == "PlugBlue") co_await use_plug(Strage1_PlugBlue, Strage1_Button2Ramp, Strage1_Button2Ramp_Door);
    else if (id == "PlugOrange") co_await use_plug(Strage1_PlugOrange, Strage1_Button3Ramp, Strage1_Button3Ramp_Door);
    else if (id == "Frame") co_await use_frame();
    else if (id == "Hand") co_await use_hand();
    else if (id == "Module") co_await use_module();
    else if (id == "InPlug") co_await use_in_plug();
    else if (id == "Key") co_await use_key();
    else if (id == "Liquid") co_await use_liquid();
    else if (id == "Gun") co_await use_gun();
    else if (id == "Card") co_await use_card();
    else if (id == "Cube") use_cube();
    else if (id == "Goggle") use_goggle();
}

Task ItemManager_Stage2::use_driver() {
    // The hall flag selects the cover, and it is read once so that the whole sequence stays with
    // the same cover across its waits.
    const bool in_hall = PanelChanger_Stage2::hallflg == 1;
    screen_lock("Movie", 1);
    // Counter and cover flag are stored before the first wait, so the record does not depend on
    // the animation being watched to its end. use_item_by_stage_rule tests the counter before this
    // raise: 0 keeps the driver, 1 uses it up.
    ++Use_Driver_Counter;
    save_int("Use_Driver_Counter", Use_Driver_Counter);
    if (in_hall) {
        Use_Driver_Flg_Hall_Strage = 1;
        save_int("Use_Driver_Flg_Hall_Strage", 1);
    } else {
        Use_Driver_Flg_DoorPanel = 1;
        save_int("Use_Driver_Flg_DoorPanel", 1);
    }
    co_await wait_seconds(0.2);

    play_sound("Effect_DriverRot");
    const ObjectRef* drivers[4] = {&RotDriver1, &RotDriver2, &RotDriver3, &RotDriver4};
    const ObjectRef* screws[4] = {&Neji1, &Neji2, &Neji3, &Neji4};
    const ObjectRef* hall_drivers[4] = {&Strage_RotDriver1, &Strage_RotDriver2, &Strage_RotDriver3, &Strage_RotDriver4};
    const ObjectRef* hall_screws[4] = {&Strage_Neji1, &Strage_Neji2, &Strage_Neji3, &Strage_Neji4};
    Sequence unscrew;
    for (int k = 0; k < 4; ++k) {
        const ObjectHandle driver = (in_hall ? *hall_drivers[k] : *drivers[k])->handle();
        const ObjectHandle screw = (in_hall ? *hall_screws[k] : *screws[k])->handle();
        // One screw after the other: the driver appears, turns for half a second, then the screw
        // and the driver disappear together.
        unscrew.append(Tween::alpha(driver, 1, 0))
            .append(Tween::rotate(driver, {0, 0, 180}, 0.5f))
            .append(Tween::alpha(screw, 0, 0))
            .append(Tween::alpha(driver, 0, 0));
    }
    tweens().play(std::move(unscrew));
    // Four turns of 0.5 seconds take 2.0, so this wait leaves half a second before the cover
    // opens. Change it along with the turning time or the number of screws.
    co_await wait_seconds(2.5);

    play_sound("Effect_CanOpen");
    co_await wait_seconds(0.2);
    (in_hall ? PanelHall_StrageControler : Panel3_DoorBoxPanel_Base)->set_active(false);
    screen_lock("Movie", 0);
}

// Serves both plugs. The references are copied because they are used after waits. The end state,
// plug visible and both lamps white, is the one restore_used_item sets directly.
Task ItemManager_Stage2::use_plug(ObjectRef plug, ObjectRef lamp, ObjectRef door_lamp) {
    screen_lock("Movie", 1);
    co_await wait_seconds(0.2);
    set_alpha(plug, 1);
    play_sound("Effect_Kacha");
    co_await wait_seconds(1.0);
    play_sound("Effect_SelectClick");
    set_color(lamp, kWhite);
    set_color(door_lamp, kWhite);
    screen_lock("Movie", 0);
}

Task ItemManager_Stage2::use_frame() {
    screen_lock("Movie_ItemBox", 1);
    set_line_text("");
    set_alpha(ItemGoggle, 0);
    play_sound("Effect_Kacha");
    co_await wait_seconds(0.7);

    const ObjectHandle light_off = ItemGoggle_Light_OFF->handle();
    Sequence light;
    // The light jumps to zero size, grows in 0.2 seconds, rests for 0.5 because that step scales
    // from 1 to 1, then its lit picture fades in over 2.0. That makes 2.7 seconds, while the waits
    // below add up to 1.7, so the last second of the fade runs after the lock is released.
    light.append(Tween::alpha(light_off, 1, 0))
        .append(Tween::scale(light_off, {0, 0, 0}, 0))
        .append(Tween::scale(light_off, {1, 1, 0}, 0.2f))
        .append(Tween::scale(light_off, {1, 1, 0}, 0.5f).set_ease(Ease::InQuad))
        .append(Tween::alpha(ItemGoggle_Light_ON->handle(), 1, 2.0f));
    tweens().play(std::move(light));
    co_await wait_seconds(0.5);

    play_sound("Effect_Shuin");
    set_alpha(ItemBoxIcon_Goggle_Default, 0);
    set_alpha(ItemBoxIcon_Goggle_RightOn, 1);
    co_await wait_seconds(0.2);
    set_line_text("ゴーグル Lv.1");
    co_await wait_seconds(1.0);
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage2::use_hand() {
    screen_lock("Movie_ItemBox", 1);
    set_line_text("");
    play_sound("Effect_Kacha");
    co_await wait_seconds(0.2);
    // Shrinking and moving run side by side for 0.2 seconds, bringing the light to the place it
    // has once the glove is fitted.
    scale(ItemGoggle_Light_OFF, 0.9f, 0.2f);
    move(ItemGoggle_Light_OFF, kGoggleLightWithHand, 0.2f);
    co_await wait_seconds(0.5);

    Sequence glove;
    // The unlit glove fades in for a second and the lit one follows for another. The waits below
    // total 3.2 seconds, so both are finished before the lock opens.
    glove.append(Tween::alpha(ItemGoggle_Hand_OFF->handle(), 1, 1.0f))
        .append(Tween::alpha(ItemGoggle_Hand_ON->handle(), 1, 1.0f));
    tweens().play(std::move(glove));
    co_await wait_seconds(1.0);
    play_sound("Effect_Shuin");
    co_await wait_seconds(0.2);
    set_line_text("ゴーグル Lv.2");
    co_await wait_seconds(1.5);
    set_line_text("操作機能が拡張されたようだ");
    co_await wait_seconds(0.5);
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage2::use_module() {
    screen_lock("Movie_ItemBox", 1);
    set_line_text("");
    play_sound("Effect_ItemSel");
    set_alpha(ItemGoggle_Module_Before, 1);
    co_await wait_seconds(1.0);
    play_sound("Effect_Kacha");
    co_await wait_seconds(0.2);
    // The loose module is exchanged for the fitted, unlit one in a single step; the lit picture
    // then fades in over it.
    set_alpha(ItemGoggle_Module_Before, 0);
    set_alpha(ItemGoggle_Module_OFF, 1);
    co_await wait_seconds(0.5);
    fade(ItemGoggle_Module_ON, 1, 1.0f);
    play_sound("Effect_Shuin");
    co_await wait_seconds(0.2);
    set_line_text("ゴーグル Lv.3");
    co_await wait_seconds(1.5);
    set_line_text("管理者権限が付与されたようだ");
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage2::use_in_plug() {
    screen_lock("Movie_ItemBox", 1);
    set_line_text("");
    // Brings the plug's front up and resets its counter, whichever side was showing. Once InPlug
    // is used up, click_plug_orange_view no longer flips, so this side stays.
    show_front(large_image("PlugOrange"), TurnPlugOrange2, PlugOrange_cnt);
    play_sound("Effect_ItemSel");
    set_alpha(Use_Item_InPlug, 1);
    co_await wait_seconds(1.0);
    set_alpha(Use_Item_InPlug, 0);
    set_alpha(Use_Item_OrangePlug_Huta, 1);
    play_sound("Effect_Kacha");
    co_await wait_seconds(1.0);
    // Both glows still run for half a second after the lock is released; nothing below depends on
    // them.
    fade(Use_Item_OrangePlug_LightUp, 1, 0.5f);
    fade(Use_Item_OrangePlug_LightUp_Mini, 1, 0.5f);
    play_sound("Effect_Shuin");
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage2::use_key() {
    screen_lock("Movie_ItemBox", 1);
    set_line_text("");
    play_sound("Effect_ItemSel");
    set_alpha(Cube_Key_Before, 1);
    co_await wait_seconds(1.0);
    play_sound("Effect_Kacha");
    set_alpha(Cube_Key_Before, 0);
    set_alpha(Cube_Key_In, 1);
    co_await wait_seconds(1.0);
    play_sound("Effect_DoorOpen");
    // The key turns by a change of sprite, not by a rotation.
    set_sprite(Cube_Key_In.get(), Cube_Key_In_Rotate);
    co_await wait_seconds(1.0);
    play_sound("Effect_CanOpen");
    set_alpha(Cube_Key_In, 0);
    move(Cube_2ndBox, kCubeSecondBoxGone, 0.5f, Ease::Linear);
    // Equal to the time of the slide above, so the box is switched off only once it has left. A
    // longer slide needs a longer wait.
    co_await wait_seconds(0.5);
    Cube_2ndBox->set_active(false);
    // The module can be tapped only from here on, when the box no longer covers it.
    // restore_used_item sets the same two states for a used key.
    OnClick_ItemModule->set_active(true);
    co_await wait_seconds(0.1);
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage2::use_liquid() {
    screen_lock("Movie_ItemBox", 1);
    set_line_text("");
    show_front(large_image("Goggle"), GoggleTurn2, Goggle_cnt);
    play_sound("Effect_ItemSel");
    Sequence pour;
    // The position is set before the alpha, so the liquid does not flash up at its former place.
    // It shows over the syringe for a second, then jumps inside.
    pour.append(Tween::move(ItemLiquid->handle(), kLiquidOverSyringe, 0)).append(Tween::alpha(ItemLiquid->handle(), 1, 0));
    tweens().play(std::move(pour));
    co_await wait_seconds(1.0);
    move_now(ItemLiquid, kLiquidInSyringe);
    play_sound("Effect_Kacha");
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage2::use_gun() {
    screen_lock("Movie_ItemBox", 1);
    // Both tap areas go off before the first wait, so a further tap cannot start a second
    // injection while this one plays.
    OnClickItemGun->set_active(false);
    OnClickGunTrigger->set_active(false);
    co_await wait_seconds(1.0);
    play_sound("Effect_Pushu");
    co_await wait_seconds(1.0);
    set_line_text("腕に停止液を注射した");
    co_await wait_seconds(1.0);
    set_line_text("これでナノマシンが停止したはずだ");
    screen_lock("Movie_ItemBox", 0);
}

Task ItemManager_Stage2::use_card() {
    screen_lock("Movie", 1);
    set_alpha(LaboRoom_UseCard, 1);
    co_await wait_seconds(0.5);
    play_sound("Effect_SelectClick");
    set_alpha(LaboRoom_GreenLamp, 1);
    co_await wait_seconds(0.5);
    set_alpha(LaboRoom_UseCard, 0);
    // The door's tap area comes on only after the green lamp has lit. By then the card picture has
    // been visible for one second.
    OnClickLaboDoorOpen->set_active(true);
    screen_lock("Movie", 0);
}

// Unlike the syringe, the cube's view is put away at once, as there is no closing message to read.
void ItemManager_Stage2::use_cube() {
    ItemEffectSelect->set_active(false);
    park_large_view("Cube");
}

void ItemManager_Stage2::use_goggle() {
    // A goggle without its light has no AR view, so level 0 ends here before any lock is set.
    if (Goggle_Level < 1) return;
    screen_lock("Arrow", 1);
    screen_lock("Menu", 1);
    // Moving the parent to the origin is what brings the AR view on screen. Both locks are still
    // on when this returns.
    move_now(ARParent, {0, 0, 0});
    play_sound("Effect_Buon");
    // At most the first four images pop in, and a shorter list is allowed.
    for (int i = 0; i < 4 && i < static_cast<int>(ArDispSozai.size()); ++i) pop_in(ArDispSozai[static_cast<std::size_t>(i)]);
}

// ---- Item views ----

void ItemManager_Stage2::show_front(Object* image, const std::string& sprite, std::int32_t& counter) {
    set_sprite(image, sprite);
    counter = 0;
}

void ItemManager_Stage2::flip(const Flip& f) {
    play_sound("Effect_ItemSel");
    // A counter of 1 means the back is showing. From 0, the first tap shows the back with its
    // remark and sets 1; the second shows the front, clears the line and sets 0.
    if (*f.counter == 1) {
        set_sprite(f.image, *f.front);
        *f.counter = 0;
        set_line_text("");
    } else {
        set_sprite(f.image, *f.back);
        *f.counter = 1;
        set_line_text(f.back_text);
    }
}

// The names here are tap areas, not only item ids: GunTrigger, KeyHole and the Cube names are
// parts of a larger view. Unknown names do nothing.
void ItemManager_Stage2::OnClickLargeItem(const std::string& Item) {
    if (Item == "Driver") {
        flip({&driver_cnt, &DriverTurn2, &DriverTurn1, large_image("Driver"), "特殊な形のネジに使うようだ"});
    } else if (Item == "Goggle") {
        click_goggle_view();
    } else if (Item == "Gun") {
        click_gun_view(false);
    } else if (Item == "GunTrigger") {
        click_gun_view(true);
    } else if (Item == "PlugOrange") {
        click_plug_orange_view();
    } else if (Item == "Photo_Turn") {
        turn_photo();
    } else if (Item == "Photo_UseGoggle") {
        // The photo reacts to the goggle only with its front showing, the goggle selected and the
        // light fitted.
        if (item_state("Goggle") == kItemSelected && Goggle_Level >= 1 && Photo_cnt == 0) OnClickUse_Goggle("Photo");
        else log::info("写真：何もしない");
    } else if (Item == "Cube_3rdTop") {
        play_sound("Effect_ItemSel");
        // The cube's layers open and close in pairs: Cube_3rdTop is undone by Cube_Back, and
        // Cube_FutaUra, which swaps Futa1 for Futa2, by Cube_Back2. A change to one side needs the
        // matching change in the other.
        Cube_Back->set_active(true);
        Cube_3rdTop->set_active(true);
        EventTextMassaga(1, "");
    } else if (Item == "Cube_FutaUra") {
        play_sound("Effect_CanOpen");
        Cube_Back2->set_active(true);
        Cube_3rdTop_Futa1->set_active(false);
        Cube_3rdTop_Futa2->set_active(true);
        EventTextMassaga(1, "");
    } else if (Item == "Cube_Back") {
        play_sound("Effect_ItemSel");
        Cube_Back->set_active(false);
        Cube_3rdTop->set_active(false);
    } else if (Item == "Cube_Back2") {
        play_sound("Effect_ItemSel");
        Cube_Back2->set_active(false);
        Cube_3rdTop_Futa1->set_active(true);
        Cube_3rdTop_Futa2->set_active(false);
    } else if (Item == "KeyHole") {
        // The key must be selected, as use_item_by_stage_rule would ignore one that is only held.
        if (item_state("Key") == kItemSelected) OnClickUse_Item("Key");
        else set_line_text("鍵穴がある");
    }
}

void ItemManager_Stage2::click_goggle_view() {
    // The view can be turned over only until the frame has been picked up; after that, taps are
    // for fitting parts.
    if (item_entry("Frame") < 0) {
        flip({&Goggle_cnt, &GoggleTurn2, &GoggleTurn1, large_image("Goggle"), "このままでは装着できないようだ"});
        return;
    }
    // The level is raised and saved right after the use is requested, without waiting for the
    // fitting sequence to end.
    const auto level_up = [this](const char* part, std::int32_t level) {
        OnClickUse_Item(part);
        Goggle_Level = level;
        save_int("Goggle_Level", level);
    };
    const auto remark = [this](const char* text) {
        play_sound("Effect_ItemSel");
        set_line_text(text);
    };
    // Parts fit in a fixed order: the frame gives level 1, the glove needs level 1 and gives 2,
    // the module needs level 2 and gives 3. With the module selected at level 1, a tap therefore
    // only writes the remark.
    if (item_state("Frame") == kItemSelected) {
        level_up("Frame", 1);
    } else if (Goggle_Level == 1) {
        if (item_state("Hand") == kItemSelected) level_up("Hand", 2);
        else remark("どこかでゴーグルが使えるかもしれない");
    } else if (Goggle_Level == 2) {
        if (item_state("Module") == kItemSelected) level_up("Module", 3);
        else remark("機能が拡張されたようだ");
    } else if (Goggle_Level == 3) {
        remark("管理者権限が付与されたようだ");
    }
}

void ItemManager_Stage2::click_gun_view(bool trigger) {
    if (trigger) {
        play_sound("Effect_Kacha");
        Sequence press;
        // The trigger blinks out and returns within 0.2 seconds as feedback, whether or not there
        // is liquid to inject.
        press.append(Tween::alpha(GunTrigger->handle(), 0, 0)).append(Tween::alpha(GunTrigger->handle(), 1, 0.2f));
        tweens().play(std::move(press));
        if (item_state("Liquid") == kItemUsedUp) OnClickUse_Item("Gun");
        return;
    }
    if (item_entry("Liquid") < 0) {
        flip({&gun_cnt, &TurnGun2, &TurnGun1, large_image("Gun"), "注射液を入れる必要がある"});
        // flip has already changed the counter, so this tests the side now showing: turning from 0
        // to 1 shows the back and switches the trigger off.
        OnClickGunTrigger->set_active(gun_cnt == 0);
        return;
    }
    play_sound("Effect_ItemSel");
    // Filling and injecting are two taps: the liquid goes in first.
    if (item_state("Liquid") == kItemSelected) OnClickUse_Item("Liquid");
    else if (item_state("Liquid") == kItemUsedUp) OnClickUse_Item("Gun");
}

void ItemManager_Stage2::click_plug_orange_view() {
    // Three stages: a selected part is fitted, a fitted plug only gives a hint, and until then the
    // picture turns over.
    if (item_state("InPlug") == kItemSelected) OnClickUse_Item("InPlug");
    else if (item_state("InPlug") == kItemUsedUp) set_line_text("どこかでプラグが使えるかもしれない");
    else flip({&PlugOrange_cnt, &TurnPlugOrange2, &TurnPlugOrange1, large_image("PlugOrange"), "部品が不足しているようだ"});
}

void ItemManager_Stage2::turn_photo() {
    play_sound("Effect_ItemSel");
    const ObjectHandle photo = ItemPhoto->handle();
    Sequence turn;
    // The photo shrinks slightly, turns half round and snaps back to its normal angle and size,
    // 0.15 seconds in all. The snap keeps the new picture from ending up mirrored.
    turn.append(Tween::scale(photo, {0.9f, 0.9f, 0}, 0.05f).set_ease(Ease::InOutQuart))
        .append(Tween::rotate(photo, {0, 180, 0}, 0.1f).set_ease(Ease::Linear))
        .append(Tween::rotate(photo, {0, 0, 0}, 0))
        .append(Tween::scale(photo, {1, 1, 0}, 0));
    tweens().play(std::move(turn));
    // The photo does not go through flip because its text works the other way round: the caption
    // belongs to the front and the back has none.
    if (Photo_cnt == 1) {
        set_sprite(ItemPhoto.get(), TurnPhoto2);
        Photo_cnt = 0;
        set_line_text("浜辺の写真");
    } else {
        set_sprite(ItemPhoto.get(), TurnPhoto1);
        Photo_cnt = 1;
        set_line_text("");
    }
}

// ---- Scene start ----

void ItemManager_Stage2::before_restore() {
    // The two cover flags must be in memory before the items are restored, since
    // restore_taken_item uses them to tell which cover is off.
    Use_Driver_Flg_Hall_Strage = stored_int("Use_Driver_Flg_Hall_Strage");
    Use_Driver_Flg_DoorPanel = stored_int("Use_Driver_Flg_DoorPanel");
    Use_Driver_Counter = stored_int("Use_Driver_Counter");
    Goggle_Level = stored_int("Goggle_Level");
    // The saved name is ClearFlg, without the member's prefix.
    Stage2_ClearFlg = stored_int("ClearFlg");
    // The scene starts with the AR view closed, whatever it was when the stage was left.
    AR_UseEvent = 0;
}

void ItemManager_Stage2::restore_taken_item(const std::string& id, std::int32_t state) {
    if (id == "Cube") Field2_Item_Cube->set_active(false);
    // A driver still in the box has opened one cover at most, hence the either-or. With both open
    // it is used up, and restore_used_item removes both.
    if (id == "Driver" && state == kItemHeld) {
        if (Use_Driver_Flg_DoorPanel == 1) Panel3_DoorBoxPanel_Base->set_active(false);
        else if (Use_Driver_Flg_Hall_Strage == 1) PanelHall_StrageControler->set_active(false);
    }
}

// Sets up what the matching use sequence leaves behind, without sounds, locks or text. Whoever
// changes the end of a sequence has to change its branch here too.
void ItemManager_Stage2::restore_used_item(const std::string& id) {
    if (id == "Driver") {
        Panel3_DoorBoxPanel_Base->set_active(false);
        PanelHall_StrageControler->set_active(false);
    } else if (id == "Card") {
        set_alpha(LaboRoom_GreenLamp, 1);
        OnClickLaboDoorOpen->set_active(true);
    } else if (id == "Frame") {
        set_alpha(ItemGoggle, 0);
        set_alpha(ItemGoggle_Light_OFF, 1);
        // use_frame reaches this size through a tween; on load it is set directly.
        ItemGoggle_Light_OFF->local_scale() = {1, 1, 0};
        set_alpha(ItemGoggle_Light_ON, 1);
        set_alpha(ItemBoxIcon_Goggle_Default, 0);
        set_alpha(ItemBoxIcon_Goggle_RightOn, 1);
    } else if (id == "Hand") {
        // The same targets as in use_hand, again as 0.2 second tweens, so the light settles
        // shortly after loading.
        scale(ItemGoggle_Light_OFF, 0.9f, 0.2f);
        move(ItemGoggle_Light_OFF, kGoggleLightWithHand, 0.2f);
        set_alpha(ItemGoggle_Hand_OFF, 1);
        set_alpha(ItemGoggle_Hand_ON, 1);
    } else if (id == "Module") {
        fade(ItemGoggle_Module_ON, 1, 1.0f);
    } else if (id == "InPlug") {
        set_alpha(Use_Item_OrangePlug_Huta, 1);
        fade(Use_Item_OrangePlug_LightUp, 1, 0.5f);
        fade(Use_Item_OrangePlug_LightUp_Mini, 1, 0.5f);
    } else if (id == "Liquid") {
        // The liquid goes straight to its final place, skipping the stop over the syringe.
        move_now(ItemLiquid, kLiquidInSyringe);
        set_alpha(ItemLiquid, 1);
    } else if (id == "PlugBlue" || id == "PlugOrange") {
        const bool blue = id == "PlugBlue";
        set_alpha(blue ? Strage1_PlugBlue : Strage1_PlugOrange, 1);
        set_color(blue ? Strage1_Button2Ramp : Strage1_Button3Ramp, kWhite);
        set_color(blue ? Strage1_Button2Ramp_Door : Strage1_Button3Ramp_Door, kWhite);
    } else if (id == "Key") {
        Cube_2ndBox->set_active(false);
        OnClick_ItemModule->set_active(true);
    }
}

void ItemManager_Stage2::after_restore() {
    if (VideoPlayer* movie = Mov_Elevator->video()) {
        // The end of the movie leads to the clear screen. The callback captures this manager, so
        // it must not fire after the manager is gone.
        movie->on_finished = [this] { GameClearEvent(); };
    } else {
        log::error("scene " + scene().name() +
                   ": ItemManager_Stage2: \"Mov_Elevator\" has no video player; the clear screen cannot follow the exit");
    }
}

}  // namespace deguchi
