/*
 * Binds the panel changer's scene references to their names, so that the close-ups its movement
 * code shows and hides can be filled in from outside. The class contributes object references
 * only, grouped by area, and a reset callback for its static flags. The binding has to be in place
 * before the movement code uses a field, since most of that code dereferences its references
 * directly.
 */
#include "stage2/panel_changer_stage2.h"
#include "stage2/stage2_registration.h"

namespace deguchi {

void register_stage2_panel_controllers(ControllerRegistry& registry) {
    using P = PanelChanger_Stage2;
    auto builder = add_panel_changer_class<P>(registry, "PanelChanger_Stage2");
    // A new close-up needs an entry here and also one in the matching table in
    // panel_changer_stage2.cpp. This entry connects the object; the other decides which name opens
    // it and what it hides.
    const struct {
        const char* name;
        ObjectRef P::*field;
    } refs[] = {
        // tank room
        {"Panel0_LargeRobot", &P::Panel0_LargeRobot},
        {"Panel0_LargeRobot_Lenz", &P::Panel0_LargeRobot_Lenz},
        {"Panel0_LargeRobot_Lenz_Large", &P::Panel0_LargeRobot_Lenz_Large},
        {"Panel0_BluePanel", &P::Panel0_BluePanel},
        {"Panel1_WhitePanel", &P::Panel1_WhitePanel},
        {"Panel2_HintBox_Large", &P::Panel2_HintBox_Large},
        {"Panel2_OrangePanel", &P::Panel2_OrangePanel},
        {"Panel2_Hint", &P::Panel2_Hint},
        {"Panel3_DoorPanel_Large", &P::Panel3_DoorPanel_Large},
        {"Panel3_DoorBox", &P::Panel3_DoorBox},
        {"Panel3_DoorBoxPanel", &P::Panel3_DoorBoxPanel},
        {"Panel3_WhiteBox", &P::Panel3_WhiteBox},
        {"Panel2_Tank_Large", &P::Panel2_Tank_Large},
        // storage rooms
        {"Hall_Strage1LaboDoor", &P::Hall_Strage1LaboDoor},
        {"Hall_Strage1Hint", &P::Hall_Strage1Hint},
        {"Hall_Strage1Panel_Migiue", &P::Hall_Strage1Panel_Migiue},
        {"Hall_Strage1Panel_Dial", &P::Hall_Strage1Panel_Dial},
        {"Hall_Strage1Panel_Hint", &P::Hall_Strage1Panel_Hint},
        {"Hall_Strage1Panel_Frame", &P::Hall_Strage1Panel_Frame},
        {"Hall_Strage2_KairoBox", &P::Hall_Strage2_KairoBox},
        {"Hall_Strage2_HandBox", &P::Hall_Strage2_HandBox},
        {"Hall_Strage2_FrameItemBox", &P::Hall_Strage2_FrameItemBox},
        {"Hall_Strage2_FrameHint", &P::Hall_Strage2_FrameHint},
        {"Hall_Strage3_Box", &P::Hall_Strage3_Box},
        // hall
        {"Panel_Hall_Exit_1", &P::Panel_Hall_Exit_1},
        {"Panel_Hall_Exit_Door", &P::Panel_Hall_Exit_Door},
        {"Panel_Hall_Exit_Door_Panel", &P::Panel_Hall_Exit_Door_Panel},
        {"Panel_Hall_Map", &P::Panel_Hall_Map},
        {"Panel_Hall_4_FrontOfPanel", &P::Panel_Hall_4_FrontOfPanel},
        // labo room
        {"Panel1_LaboRoom_Hint", &P::Panel1_LaboRoom_Hint},
        {"Panel1_LaboRoom_Cube", &P::Panel1_LaboRoom_Cube},
        {"Panel1_LaboRoom_ChairHint", &P::Panel1_LaboRoom_ChairHint},
        {"Panel1_LaboRoom_Chair", &P::Panel1_LaboRoom_Chair},
        {"Panel2_LaboRoom_HintNum", &P::Panel2_LaboRoom_HintNum},
        {"Panel2_LaboRoom_HintNum_ChangeImg", &P::Panel2_LaboRoom_HintNum_ChangeImg},
        {"Panel2_LaboRoom_HintNum_RedButton", &P::Panel2_LaboRoom_HintNum_RedButton},
        {"Panel3_Goggle_Poster", &P::Panel3_Goggle_Poster},
        {"Panel3_Bed", &P::Panel3_Bed},
        {"Panel3_Bed_Mystery", &P::Panel3_Bed_Mystery},
        {"Panel3_Bed_Sub", &P::Panel3_Bed_Sub},
        {"Panel0_LaboRoom_LiquidBox", &P::Panel0_LaboRoom_LiquidBox},
    };
    for (const auto& r : refs) builder.ref(r.name, r.field);
    // Covers hallflg, LaboRoomflg and FrontOfStrage1Flg, which are shared by the whole class.
    // Without it, a reset through the registry would leave them at the last area visited;
    // on_stage_start clears them too, but only when the stage starts.
    registry.on_reset(&P::reset_class_state);
}

}  // namespace deguchi
