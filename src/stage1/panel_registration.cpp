/*
 * Binds PanelChanger_Stage1 to the names by which its handlers, scene objects and freezer counters
 * are reached. Its timed sequences are not bound: they start from the two handlers, from
 * stage_update or from run_special_action, which pass them to start_sequence.
 */
#include "framework/panel_changer.h"
#include "stage1/panel_changer_stage1.h"
#include "stage1/stage1_registration.h"

namespace deguchi {

void register_stage1_panel_controllers(ControllerRegistry& registry) {
    using P = PanelChanger_Stage1;
    // The handlers differ in shape: OnClickClear_Button takes a mode string, Event_WaterTank takes
    // nothing. The freezer counters are bound so that a scene can choose their start. It matters
    // for the lower door: from 0 the first tap only moves its counter to 1 and leaves the door
    // shut, and the second opens it. Panel2_Toilet_First_in is left out because on_stage_start
    // loads it from the store.
    add_panel_changer_class<P>(registry, "PanelChanger_Stage1")
        .op("OnClickClear_Button", &P::OnClickClear_Button)
        .op("Event_WaterTank", &P::Event_WaterTank)
        .ref("Panel2_Freezer_TopOpen", &P::Panel2_Freezer_TopOpen)
        .ref("Panel2_Freezer_UnderOpen", &P::Panel2_Freezer_UnderOpen)
        .ref("Panel3_BookShelf_UnderDoorRight_Open", &P::Panel3_BookShelf_UnderDoorRight_Open)
        .ref("Panel2_Rouka_Toilet_DoorOpen", &P::Panel2_Rouka_Toilet_DoorOpen)
        .ref("Panel2_Rouka_ToiletDoor_Kirakira", &P::Panel2_Rouka_ToiletDoor_Kirakira)
        .ref("Panel2_Rouka_ExitDoorNobb_On", &P::Panel2_Rouka_ExitDoorNobb_On)
        .ref("Panel2_Rouka_ExitDoorNobb_Off", &P::Panel2_Rouka_ExitDoorNobb_Off)
        .ref("Panel2_Rouka_ExitDoor_Open0", &P::Panel2_Rouka_ExitDoor_Open0)
        .ref("Panel2_Rouka_ExitDoor_Open1", &P::Panel2_Rouka_ExitDoor_Open1)
        .ref("Panel2_Rouka_ExitDoor_Open2", &P::Panel2_Rouka_ExitDoor_Open2)
        .ref("Panel2_Rouka_ExitDoor_Matrix1", &P::Panel2_Rouka_ExitDoor_Matrix1)
        .ref("Panel2_Rouka_ExitDoor_Matrix2", &P::Panel2_Rouka_ExitDoor_Matrix2)
        .ref("Mov_Tunnel", &P::Mov_Tunnel)
        .ref("MabatakiImgTop", &P::MabatakiImgTop)
        .ref("MabatakiImgBottom", &P::MabatakiImgBottom)
        .ref("ExitSciRoom_water", &P::ExitSciRoom_water)
        .ref("GameClear_Parent", &P::GameClear_Parent)
        .ref("GameClear_Movie_Water", &P::GameClear_Movie_Water)
        .ref("GameClear", &P::GameClear)
        .ref("GameClear_GameImage", &P::GameClear_GameImage)
        .ref("GameClear_Congrat", &P::GameClear_Congrat)
        .ref("GameClear_msg", &P::GameClear_msg)
        .ref("GameClear_Arrow", &P::GameClear_Arrow)
        .ref("GameClear_Home", &P::GameClear_Home)
        .ref("Arrow1", &P::Arrow1)
        .ref("Arrow2", &P::Arrow2)
        .ref("Arrow3", &P::Arrow3)
        .ref("Home1", &P::Home1)
        .param("freezerdoor_cnt_top", &P::freezerdoor_cnt_top)
        .param("freezerdoor_cnt_bottom", &P::freezerdoor_cnt_bottom);
}

}  // namespace deguchi
