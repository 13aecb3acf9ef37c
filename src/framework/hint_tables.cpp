/*
 * Builds the three stage hint tables and hands them out by stage number. Row order carries
 * meaning, because first_pending returns the first open row: moving a row changes which hint the
 * player gets, even if its condition stays the same. Rows use one of two helpers, one for steps
 * finished by obtaining an item and one for steps finished by a condition.
 */
#include "framework/hint_tables.h"

#include "platform/log.h"

namespace deguchi {

namespace {

using C = HintCondition;

HintEvent item(const char* name) { return {name, HintKind::Item, std::nullopt}; }
// The condition is a required argument, so no Event row built here can lack one and silently never
// be pending.
HintEvent event(const char* name, HintCondition pending_while) { return {name, HintKind::Event, std::move(pending_while)}; }

// Battery_Used_Smartfon is tested as below 1, so both 1 and 2 end the charging step. The last two
// rows split the life of ExitKey: until it is obtained RC_TankPanel is pending, once it is held
// only ExitDoor is, and at state 3 neither.
HintTable make_stage1() {
    return {
        item("Bar"),
        item("GageBar"),
        item("BookShelfKey"),
        item("Book"),
        item("Bird"),
        item("Battery"),
        item("Can"),
        item("Cable"),
        item("Smartfon"),
        // The battery keys hold 2 once done.
        event("Smartfon_Charge", C::value_is_zero("Battery_Used_Smartfon", "Save_Stage1_Battery_Used_Smartfon")),
        event("Smartfon_PassCode",
              C::value_is_zero("EventClearFlg_Smartfon_NumPad", "Save_Stage1_EventClearFlg_Smartfon_NumPad")),
        item("Cross"),
        item("CanOpner"),
        item("ToiletKey1"),
        item("ToiletKey2"),
        item("OneTimePass"),
        event("OneTimePass_BlueButton",
              C::value_is_zero("EventClearFlg_Item_OneTimePass_Blue", "Save_Stage1_EventClearFlg_Item_OneTimePass_Blue")),
        // The door opens when the counter reaches 3.
        event("ToiletDoor", C::value_below("ToiletDoor_Hantei_counter", 3, "Save_Stage1_ToiletDoor_Hantei_counter")),
        item("Knife"),
        item("BookHideKey"),
        item("MediaCard"),
        event("RemoteControl", C::stored_is_zero("Save_Stage1_Event_RemoteRoom_1st_Connect_Flg")),
        event("RC_PowerPanel", C::stored_is_zero("Save_Stage1_TankRoom_EventClearFlg_PowerPanel")),
        event("RC_SciPad", C::stored_is_zero("Save_Stage1_TankRoom_EventClearFlg_SciPad")),
        event("RC_SciDialLock", C::stored_is_zero("Save_Stage1_TankRoom_EventClearFlg_SciDialLock")),
        event("RC_TankPanel", C::item_not_obtained("ExitKey")),
        event("ExitDoor", C::item_not_used_up("ExitKey")),
    };
}

// An item_not_used_up condition also holds before the item is obtained, so each such row must come
// after the row for getting that item. Use_Gun, for example, is pending from the start, but the
// earlier Gun row is offered first.
HintTable make_stage2() {
    return {
        item("Driver"),
        item("Goggle"),
        event("TankRoomDoor",
              C::value_is_zero("EventClearFlg_TankRoom_DoorPanel", "Save_Stage2_EventClearFlg_TankRoom_DoorPanel")),
        // The driver is already in the box here; the step is opening the storage controller's cover.
        event("StragePanel_Driver", C::value_is_zero("Use_Driver_Flg_Hall_Strage", "Save_Stage2_Use_Driver_Flg_Hall_Strage")),
        event("StragePanel_4Button", C::value_is_zero("EventClearFlg_Hall_StragePanel_4Button",
                                                      "Save_Stage2_EventClearFlg_Hall_StragePanel_4Button")),
        item("Frame"),
        item("PlugBlue"),
        item("Gun"),
        item("Card"),
        event("LaboRoomDoor", C::item_not_used_up("Card")),
        item("Hand"),
        item("Photo"),
        item("Liquid"),
        event("Use_Gun", C::item_not_used_up("Gun")),
        item("PlugOrange"),
        item("InPlug"),
        event("Use_PlugOrange", C::item_not_used_up("PlugOrange")),
        item("Cube"),
        event("Cube_Top", C::value_is_zero("EventClearFlg_Item_CubeTop", "Save_Stage2_EventClearFlg_Item_CubeTop")),
        item("Key"),
        item("Module"),
        event("ExitElevator", C::value_is_zero("Stage2_ClearFlg", "Save_Stage2_ClearFlg")),
    };
}

// ScopePart has no Item row of its own, so UseScopePart is the only row that covers both finding
// and fitting it. UseBeacon is pending from the start as well and relies on the Beacon row
// standing above it.
HintTable make_stage3() {
    return {
        item("Beacon"),
        item("WoodBox"),
        item("Stone"),
        item("Scope"),
        // Pending until the eyepiece is fitted, even while it is already in the box.
        event("UseScopePart", C::item_not_used_up("ScopePart")),
        item("Bulb"),
        item("GreenJewel"),
        event("UseBeacon", C::item_not_used_up("Beacon")),
        item("BoatKey"),
        item("Coin"),
        item("Harpoon"),
        item("Hashigo"),
        item("FuleCan"),
        item("Arrow"),
        event("UseHarpoon", C::item_not_used_up("Harpoon")),
        event("OpenBox",
              C::value_is_zero("Event_Clearflg_HarpoonLastBox", "Save_Stage3_Event_Clearflg_HarpoonLastBox")),
        item("BoxKey"),
        item("GPSCard"),
        event("ActiveBoat", C::value_is_zero("Stage3_ClearFlg", "Save_Stage3_ClearFlg")),
    };
}

}  // namespace

const HintTable& stage_hint_table(int stage_number) {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference.
    static const HintTable tables[] = {make_stage1(), make_stage2(), make_stage3()};
    static const HintTable none;
    if (stage_number < 1 || stage_number > 3) {
        log::error("there is no hint table for stage " + std::to_string(stage_number));
        // An empty table makes first_pending return -1, so an unknown stage has no pending hint.
        return none;
    }
    return tables[stage_number - 1];
}

// Rows that read the store directly or test an item are skipped, since a stage has no value to
// define for them. Stage 1 yields four names, from Battery_Used_Smartfon to
// ToiletDoor_Hantei_counter. A subject used by two rows would be listed twice.
std::vector<std::string> hint_value_names(const HintTable& table) {
    std::vector<std::string> names;
    for (const HintEvent& e : table)
        if (e.pending_while && e.pending_while->test == HintCondition::Test::ValueBelow)
            names.push_back(e.pending_while->subject);
    return names;
}

}  // namespace deguchi
