#pragma once
// Stage 1's view canvas: the apartment room, the corridor through the door in wall 2,
// the toilet and the exit door off the corridor. On top of the common canvas it opens
// the freezer doors and the drawers, walks the player into the corridor, lets them into
// the toilet (where the knife sparkles), plays both ways through the exit door, the
// water-tank ending after the tunnel clip and the game-clear screen with its buttons.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/panel_changer.h"
#include "platform/task.h"

namespace deguchi {

class PanelChanger_Stage1 : public StagePanelChanger<PanelChanger_Stage1> {
public:
    static const PanelStageConfig& stage_config();

    // Scene references.
    ObjectRef Panel2_Freezer_TopOpen, Panel2_Freezer_UnderOpen;
    ObjectRef Panel3_BookShelf_UnderDoorRight_Open;
    ObjectRef Panel2_Rouka_Toilet_DoorOpen;     // the toilet door swinging open, first entry only
    ObjectRef Panel2_Rouka_ToiletDoor_Kirakira;  // the knife glinting inside the toilet
    ObjectRef Panel2_Rouka_ExitDoorNobb_On, Panel2_Rouka_ExitDoorNobb_Off;
    ObjectRef Panel2_Rouka_ExitDoor_Open0, Panel2_Rouka_ExitDoor_Open1, Panel2_Rouka_ExitDoor_Open2;
    ObjectRef Panel2_Rouka_ExitDoor_Matrix1, Panel2_Rouka_ExitDoor_Matrix2;
    ObjectRef Mov_Tunnel;  // video player; its end starts the ending
    ObjectRef MabatakiImgTop, MabatakiImgBottom;
    ObjectRef ExitSciRoom_water;
    ObjectRef GameClear_Parent, GameClear_Movie_Water;
    ObjectRef GameClear, GameClear_GameImage, GameClear_Congrat, GameClear_msg, GameClear_Arrow, GameClear_Home;
    ObjectRef Arrow1, Arrow2, Arrow3, Home1;

    // The two freezer doors count in opposite senses; the scene sets where each starts.
    std::int32_t freezerdoor_cnt_top = 0;
    std::int32_t freezerdoor_cnt_bottom = 0;
    std::int32_t Panel2_Toilet_First_in = 0;               // 1 once the door picture has been shown
    std::int32_t Act_Panel2_Rouka_ToiletDoor_Kirakira = 0;  // 1 while the sparkle runs

    // The clear screen's buttons: "Clear_NextStage" or "Clear_TitleBack".
    void OnClickClear_Button(const std::string& mode);
    // The tunnel clip has ended: the water-tank ending begins.
    void Event_WaterTank();

    // The timed sequences, started by OnClickObjectETC and the handlers above.
    Task Panel2_Rouka_Sub(std::string mode);
    Task Panel2_Toilet_in();
    Task Toilet_Knife_Kirakira();
    Task Panel2_Exit_DoorNobb_Sub();
    Task Panel2_Exit_DoorOpenMatrix_Sub();
    Task exit_door_swings_into_white();
    Task Event_WaterTank_sub();
    Task Clear_Button_Sub(std::string mode);

protected:
    void on_stage_start() override;
    void stage_update(float dt) override;
    const std::vector<SpecialCloseUp>& special_close_ups() const override;
    void run_special_action(const std::string& name) override;

private:
    void toggle_freezer_top();
    void toggle_freezer_bottom();
    // Arrows, menu buttons, item box and the full-screen cover, one by one.
    void lock_everything();
    void fade_out_music();
    void load_scene_through_scene_manager(const std::string& scene_name);
    void stop_sparkle();

    ObjectRef toilet_view_;  // Panel2_Rouka_Toilet, looked up once the scene has started
};

}  // namespace deguchi
