/*
 * Moves the stage's view canvas by changing position_val_X and position_val_Y and then calling
 * set_canvas_now, with two static flags choosing between tank room, hall and labo rules. Turns and
 * Back branch on those flags. Names of views go through open_by_stage_rule, which tries the area
 * changes, then the hall, storage and labo tables, and ends with the tank room. Opening a close-up
 * lowers y by kLevelHeight and Back raises it by the same amount, so the two must stay in step.
 * Doors are closed through the item manager.
 */
#include "stage2/panel_changer_stage2.h"

#include <initializer_list>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "stage2/item_manager_stage2.h"

namespace deguchi {

namespace {

constexpr float kLaboArrowPopScale = 1.4f;

// The red button on the labo's number hint, pressed and released.
constexpr Vec3 kRedButtonPressed{100, -172.9f, 0};
constexpr Vec3 kRedButtonReleased{-102.2f, -172.9f, 0};

constexpr const char* kExitDoorShutMessage = "扉は固く閉ざされている";

// A storage room close-up shows one member of its group and hides the others.
struct StorageCloseUp {
    const char* name;
    ObjectRef PanelChanger_Stage2::*shown;
    int group;  // 0 storage room 1, 1 storage room 2, 2 storage room 3 (a group of one)
};

using P = PanelChanger_Stage2;
constexpr StorageCloseUp kStorageCloseUps[] = {
    {"Strage1Panel_Migiue", &P::Hall_Strage1Panel_Migiue, 0},
    {"Strage1Panel_Dial", &P::Hall_Strage1Panel_Dial, 0},
    {"Strage1Panel_Hint", &P::Hall_Strage1Panel_Hint, 0},
    {"Strage1Panel_Frame", &P::Hall_Strage1Panel_Frame, 0},
    {"Strage2_KairoBox", &P::Hall_Strage2_KairoBox, 1},
    {"Strage2_HandBox", &P::Hall_Strage2_HandBox, 1},
    {"Strage2_Frame_Hint", &P::Hall_Strage2_FrameHint, 1},
    {"Strage2_Frame_ItemBox", &P::Hall_Strage2_FrameItemBox, 1},
    {"Strage3_Box", &P::Hall_Strage3_Box, 2},
};
// The row index is StorageCloseUp::group, so row 0 is storage room 1 and row 1 is storage room 2.
// A close-up left out of its row would stay visible when another one of the group opens.
constexpr ObjectRef P::*kStorageGroups[2][4] = {
    {&P::Hall_Strage1Panel_Migiue, &P::Hall_Strage1Panel_Dial, &P::Hall_Strage1Panel_Hint, &P::Hall_Strage1Panel_Frame},
    {&P::Hall_Strage2_KairoBox, &P::Hall_Strage2_HandBox, &P::Hall_Strage2_FrameHint, &P::Hall_Strage2_FrameItemBox},
};

// A labo room close-up: what it shows and hides, and how far the canvas moves sideways.
struct LaboCloseUp {
    const char* name;
    ObjectRef PanelChanger_Stage2::*shown;
    // An initializer_list does not own its elements. It works here because the table is a
    // namespace-scope constant whose braces get backing arrays that live as long as the table; a
    // LaboCloseUp filled in at run time from a temporary list would be left pointing at nothing.
    std::initializer_list<ObjectRef PanelChanger_Stage2::*> hidden;
    int dx = 0;
    // A close-up whose x is set outright (the chair seen from the number hint on wall 2).
    bool set_x = false;
    int x = 0;
};

// The names are those of the clickable spots, so one object can be reached by several: Panel3_Bed
// opens as LaboRoomBed on its own wall and as LaboRoomBed_FromPanel0 from the first one. An empty
// hidden list leaves the other views as they are.
const LaboCloseUp kLaboCloseUps[] = {
    {"LaboRoomHint", &P::Panel1_LaboRoom_Hint, {&P::Panel1_LaboRoom_Cube, &P::Panel1_LaboRoom_Chair}},
    {"LaboRoomCube", &P::Panel1_LaboRoom_Cube, {&P::Panel1_LaboRoom_Hint, &P::Panel1_LaboRoom_Chair}},
    {"LaboRoomChair", &P::Panel1_LaboRoom_Chair, {&P::Panel1_LaboRoom_Hint, &P::Panel1_LaboRoom_Cube}},
    {"LaboRoomChairHint", &P::Panel1_LaboRoom_ChairHint, {}},
    {"LaboRoomHintNum", &P::Panel2_LaboRoom_HintNum, {}},
    {"LaboRoomChair_Panel2", &P::Panel1_LaboRoom_Chair, {&P::Panel2_LaboRoom_HintNum}, 0, true, -9360},
    {"LaboRoom_LiquidBox_Panel0", &P::Panel0_LaboRoom_LiquidBox, {}},
    {"LaboRoomGogglePoster", &P::Panel3_Goggle_Poster, {&P::Panel3_Bed}},
    {"LaboRoomBed", &P::Panel3_Bed, {&P::Panel3_Goggle_Poster}},
    {"LaboRoomBed_FromPanel0", &P::Panel3_Bed, {&P::Panel3_Goggle_Poster}, -2160},
    {"LaboRoomBedSub", &P::Panel3_Bed_Sub, {}},
    {"LaboRoomBedMystery", &P::Panel3_Bed_Mystery, {}},
};

// The tank room close-ups that a close-up name may show, and the ones Back hides at
// level 0 (all but the large robot's two lens views).
constexpr ObjectRef P::*kTankRoomShowable[] = {
    &P::Panel0_LargeRobot,      &P::Panel0_LargeRobot_Lenz, &P::Panel0_LargeRobot_Lenz_Large,
    &P::Panel0_BluePanel,       &P::Panel1_WhitePanel,      &P::Panel2_HintBox_Large,
    &P::Panel2_OrangePanel,     &P::Panel3_WhiteBox,        &P::Panel3_DoorPanel_Large,
    &P::Panel3_DoorBox,         &P::Panel3_DoorBoxPanel,    &P::Panel2_Hint,
    &P::Panel2_Tank_Large,
};
constexpr ObjectRef P::*kTankRoomHiddenAtLevel0[] = {
    &P::Panel0_LargeRobot, &P::Panel0_BluePanel,     &P::Panel1_WhitePanel,   &P::Panel2_HintBox_Large,
    &P::Panel2_OrangePanel, &P::Panel3_DoorPanel_Large, &P::Panel3_WhiteBox, &P::Panel3_DoorBox,
    &P::Panel3_DoorBoxPanel, &P::Panel2_Hint,         &P::Panel2_Tank_Large,
};

}  // namespace

const PanelStageConfig& PanelChanger_Stage2::stage_config() { return panel_stage_config(2); }

// Clears the static flags alone. The canvas position and the red button flag belong to an object
// and are reset in on_stage_start.
void PanelChanger_Stage2::reset_class_state() {
    hallflg = 0;
    LaboRoomflg = 0;
    FrontOfStrage1Flg = 0;
}

void PanelChanger_Stage2::on_stage_start() {
    // The scene always starts in the tank room, on its first wall.
    hallflg = 0;
    // The area flags are static and survive the previous panel changer. One left at 1 would apply
    // hall or labo rules to the tank room.
    LaboRoomflg = 0;
    FrontOfStrage1Flg = 0;
    position_val_X = 0;
    position_val_Y = 0;
    LaboRoomHintNumRedButtonflg = 0;
}

float PanelChanger_Stage2::arrow_pop_scale() const {
    return in_labo() ? kLaboArrowPopScale : PanelChanger::arrow_pop_scale();
}

// ---- Arrows ----

void PanelChanger_Stage2::turn(const std::string& direction) {
    if (in_hall()) {
        // The hall has no sideways turns: walking is done with its spots and Back.
    } else if (in_labo()) {
        turn_along_row(direction, kLaboFirstX, kLaboLastX);
        refresh_labo_arrows();
    } else {
        // Walls run towards negative x, so the last wall has the smaller value: 0 down to -2160
        // here, -8640 down to -10800 in the labo.
        turn_along_row(direction, kTankRoomFirstX, kTankRoomLastX);
    }
    log_position();
}

void PanelChanger_Stage2::go_back() {
    if (in_hall()) go_back_in_hall();
    else if (in_labo()) go_back_in_labo();
    else go_back_in_tank_room();
    log_position();
}

void PanelChanger_Stage2::go_back_in_tank_room() {
    position_val_Y += kLevelHeight;
    set_canvas_now();
    MenuDispControl("Arrow", 0);
    // A close-up opened from another close-up lies two levels down. The first Back from there
    // still leaves y below 0 and returns here, so the view in between stays active; hiding waits
    // until the wall itself is reached.
    if (position_val_Y != 0) return;
    for (auto field : kTankRoomHiddenAtLevel0) (this->*field)->set_active(false);
}

void PanelChanger_Stage2::go_back_in_labo() {
    // The first labo wall is the way out. From x -8640 and y 0, Back lands at x -5040, two levels
    // down in the hall's coordinates, and both flags change before the canvas is placed.
    if (position_val_X == kLaboFirstX && position_val_Y == 0) {
        LaboRoomflg = 0;
        hallflg = 1;
        position_val_X = kLaboDoorHallX;
        position_val_Y = -2 * kLevelHeight;
        set_canvas_now();
        call_item_manager("OnClickLaboRoomDoor", "Close");
    } else {
        position_val_Y += kLevelHeight;
        set_canvas_now();
    }
    refresh_labo_arrows();
}

void PanelChanger_Stage2::go_back_in_hall() {
    // Must run while FrontOfStrage1Flg still has its old value, because a 1 keeps the storage door
    // open when the player backs out of a storage close-up. Clearing the flag first would let the
    // door shut.
    call_item_manager("OnClickStrageRoomDoor", "Close");
    // The entry view leads back to the tank room door's close-up at x -2160 and y -2000. Any lower
    // level rises by one. What is left is a view further along the hall, where adding kWallWidth
    // undoes one "Hall_in" step.
    if (position_val_X == kHallEntryX && position_val_Y == 0) {
        hallflg = 0;
        position_val_X = kTankRoomLastX;
        position_val_Y = kTankRoomDoorCloseUpY;
        set_canvas_now();
        call_item_manager("OnClickTankRoomDoor", "Close");
    } else if (position_val_Y <= -kLevelHeight) {
        position_val_Y += kLevelHeight;
        set_canvas_now();
        FrontOfStrage1Flg = 0;
    } else {
        position_val_X += kWallWidth;
        set_canvas_now();
    }
}

// With the stage cleared, both "Arrow" and "Menu" are set to 1. Otherwise only "Arrow" is set, to
// 0, and the menu keeps its state.
void PanelChanger_Stage2::refresh_labo_arrows() {
    if (ItemManager_Stage2::Stage2_ClearFlg == 1) {
        MenuDispControl("Arrow", 1);
        MenuDispControl("Menu", 1);
    } else {
        MenuDispControl("Arrow", 0);
    }
}

// Offers Back only where go_back has somewhere to lead. On a tank room wall, or a labo wall other
// than the first, Back would add a level to y 0 and lift the canvas above the row of walls, so it
// is hidden there. The hall shows Back at every position and never the side arrows.
void PanelChanger_Stage2::show_arrows_for_position() {
    const bool on_wall = position_val_Y == 0;
    bool sideways = on_wall, back = !on_wall;
    if (in_hall()) {
        sideways = false;
        back = true;
    } else if (in_labo() && on_wall) {
        back = position_val_X == kLaboFirstX;  // the way out to the hall
    }
    ArrowRight->set_active(sideways);
    ArrowLeft->set_active(sideways);
    ArrowBack->set_active(back);
}

void PanelChanger_Stage2::log_position() const {
    log::info("pos_X = " + std::to_string(position_val_X) + " pos_Y = " + std::to_string(position_val_Y));
}

// ---- Close-ups and area changes ----

bool PanelChanger_Stage2::open_by_stage_rule(const std::string& name) {
    // Returns true for any name: one that no branch or table knows ends in
    // open_tank_room_close_up, which still lowers the canvas by a level.
    log::info(name);
    play_sound(config().footstep_sound);
    if (name == "Hall") {
        hallflg = 1;
        position_val_X = kHallEntryX;
        position_val_Y = 0;
    } else if (name == "LaboRoomIn") {
        LaboRoomflg = 1;
        hallflg = 0;
        position_val_X = kLaboFirstX;
        position_val_Y = 0;
        set_canvas_now();
        MenuDispControl("Arrow", 0);
    } else if (name == "LaboRoomBackHall") {
        LaboRoomflg = 0;
        hallflg = 1;
        play_sound("Effect_AirLock");
        position_val_X = kLaboDoorHallX;
        position_val_Y = -2 * kLevelHeight;
        set_canvas_now();
        call_item_manager("OnClickLaboRoomDoor", "Close");
        MenuDispControl("Arrow", 0);
        // With hallflg already 1 and LaboRoomflg 0, Back follows the hall rules: y goes from -2 *
        // kLevelHeight to -kLevelHeight while x stays at -5040.
        OnClickArrow("Back");
        return true;
    } else if (!open_hall_close_up(name) && !open_storage_close_up(name) && !open_labo_close_up(name)) {
        open_tank_room_close_up(name);
    }
    set_canvas_now();
    return true;
}

// Returning true stops the chain in open_by_stage_rule. The canvas is not placed here, because the
// caller does so after the chain.
bool PanelChanger_Stage2::open_hall_close_up(const std::string& name) {
    const struct {
        const char* name;
        ObjectRef P::*shown;
        ObjectRef P::*hidden;
    } close_ups[] = {
        {"Side", nullptr, nullptr},
        {"MapPoster", &P::Panel_Hall_Map, &P::Panel_Hall_Exit_1},
        {"ExitHall", &P::Panel_Hall_Exit_1, &P::Panel_Hall_Map},
        {"FrontObStragePanel", &P::Panel_Hall_4_FrontOfPanel, nullptr},
        {"ExitDoor", &P::Panel_Hall_Exit_Door, nullptr},
        {"ExitDoorPanel", &P::Panel_Hall_Exit_Door_Panel, nullptr},
        {"LaboDoor", &P::Hall_Strage1LaboDoor, &P::Hall_Strage1Hint},
        {"Strage1Hint", &P::Hall_Strage1Hint, &P::Hall_Strage1LaboDoor},
    };
    if (name == "Hall_in") {
        position_val_X -= kWallWidth;
        return true;
    }
    // The shut door answers with a message and the position stays put. Returning true matters,
    // since the name would otherwise fall through to the tank room branch and move the canvas.
    if (name == "ExitDoor_Large") {
        if (ItemManager* items = item_manager()) items->EventTextMassaga(0, kExitDoorShutMessage);
        return true;
    }
    for (const auto& c : close_ups) {
        if (name != c.name) continue;
        // Either pointer may be null. "Side" moves the canvas without switching an object, while
        // MapPoster and ExitHall replace each other, as do LaboDoor and Strage1Hint.
        if (c.shown) (this->*c.shown)->set_active(true);
        if (c.hidden) (this->*c.hidden)->set_active(false);
        position_val_Y -= kLevelHeight;
        return true;
    }
    return false;
}

bool PanelChanger_Stage2::open_storage_close_up(const std::string& name) {
    for (const StorageCloseUp& c : kStorageCloseUps) {
        if (name != c.name) continue;
        // Group 2 has no row in kStorageGroups, so this test also keeps the index in range. For
        // Strage1Panel_Dial, in group 0, the loop hides Migiue, Hint and Frame before the dial is
        // shown.
        if (c.group < 2)
            for (auto member : kStorageGroups[c.group])
                if (member != c.shown) (this->*member)->set_active(false);
        (this->*c.shown)->set_active(true);
        position_val_Y -= kLevelHeight;
        // Set for close-ups in all three storage rooms, despite the 1 in its name. LaboDoor and
        // Strage1Hint open through the hall table and leave it alone.
        FrontOfStrage1Flg = 1;
        return true;
    }
    return false;
}

bool PanelChanger_Stage2::open_labo_close_up(const std::string& name) {
    for (const LaboCloseUp& c : kLaboCloseUps) {
        if (name != c.name) continue;
        (this->*c.shown)->set_active(true);
        for (auto hidden : c.hidden) (this->*hidden)->set_active(false);
        // A fixed x replaces the current one before dx is added. From the first wall,
        // LaboRoomBed_FromPanel0 gives -8640 - 2160 = -10800, the last wall. Back does not restore
        // x, so the player comes out at the new wall.
        if (c.set_x) position_val_X = c.x;
        position_val_X += c.dx;
        position_val_Y -= kLevelHeight;
        set_canvas_now();
        MenuDispControl("Arrow", 0);
        return true;
    }
    return false;
}

void PanelChanger_Stage2::open_tank_room_close_up(const std::string& name) {
    clear_message_line();
    call_item_manager("OnClickTankRoomDoor", "Close");
    position_val_Y -= kLevelHeight;
    for (auto field : kTankRoomShowable) {
        // The match is on the scene object's own name, not the field's, and a reference without an
        // object is skipped. Nothing is hidden here; go_back_in_tank_room does that at the wall.
        Object* close_up = (this->*field).get();
        if (close_up && close_up->name() == name) close_up->set_active(true);
    }
    set_canvas_now();
    MenuDispControl("Arrow", 0);
}

// ---- The labo's red button ----

void PanelChanger_Stage2::run_special_action(const std::string& name) {
    if (name == "LaboRoomHintNumRedButton") toggle_hint_number_red_button();
}

void PanelChanger_Stage2::toggle_hint_number_red_button() {
    play_sound("Effect_Kacha");
    // Starting from 0, the first press moves the button to x 100 and fades the picture in; the
    // next returns it to x -102.2 and fades the picture out more slowly, 0.5 against 0.2.
    LaboRoomHintNumRedButtonflg = LaboRoomHintNumRedButtonflg == 1 ? 0 : 1;
    const bool pressed = LaboRoomHintNumRedButtonflg == 1;
    tweens().play(Tween::move(Panel2_LaboRoom_HintNum_RedButton->handle(), pressed ? kRedButtonPressed : kRedButtonReleased,
                              0.1f)
                      .set_ease(Ease::InQuint));
    tweens().play(Tween::alpha(Panel2_LaboRoom_HintNum_ChangeImg->handle(), pressed ? 1.0f : 0.0f, pressed ? 0.2f : 0.5f));
}

// Translates an operation name into a direct call. Other names do nothing, so a new door operation
// needs its own branch, and without a running item manager the canvas simply moves with no door
// call.
void PanelChanger_Stage2::call_item_manager(const std::string& operation, const std::string& argument) {
    auto* items = find_controller<ItemManager_Stage2>("ItemManager");
    if (!items) return;
    if (operation == "OnClickTankRoomDoor") items->OnClickTankRoomDoor(argument);
    else if (operation == "OnClickLaboRoomDoor") items->OnClickLaboRoomDoor(argument);
    else if (operation == "OnClickStrageRoomDoor") items->OnClickStrageRoomDoor(argument);
}

}  // namespace deguchi
