#pragma once
// The facility's view canvas. It moves between four areas: the tank room (four walls,
// the starting place), the hall the player walks along one view at a time, the storage
// rooms behind the storage door, and the labo room (four walls again). It remembers
// which area the player is in, so the arrows, Back and the close-ups follow that
// area's rules, and it toggles the red button on the labo's number hint.
//
// The doors between the areas are the item manager's, because items and puzzles gate
// them; this class only moves the canvas once a door has opened.

#include <cstdint>
#include <string>

#include "framework/panel_changer.h"

namespace deguchi {

class PanelChanger_Stage2 : public StagePanelChanger<PanelChanger_Stage2> {
public:
    static const PanelStageConfig& stage_config();

    // Area flags: with both hallflg and LaboRoomflg 0 the player is in the tank room.
    static inline std::int32_t hallflg = 0;      // in the hall or a storage room
    static inline std::int32_t LaboRoomflg = 0;  // in the labo room
    // On a close-up inside a storage room; while 1, Back leaves the storage door open.
    static inline std::int32_t FrontOfStrage1Flg = 0;
    static void reset_class_state();

    // Tank room close-ups.
    ObjectRef Panel0_LargeRobot, Panel0_LargeRobot_Lenz, Panel0_LargeRobot_Lenz_Large, Panel0_BluePanel,
        Panel1_WhitePanel, Panel2_HintBox_Large, Panel2_OrangePanel, Panel2_Hint, Panel3_DoorPanel_Large,
        Panel3_DoorBox, Panel3_DoorBoxPanel, Panel3_WhiteBox, Panel2_Tank_Large;
    // Storage room close-ups.
    ObjectRef Hall_Strage1LaboDoor, Hall_Strage1Hint, Hall_Strage1Panel_Migiue, Hall_Strage1Panel_Dial,
        Hall_Strage1Panel_Hint, Hall_Strage1Panel_Frame, Hall_Strage2_KairoBox, Hall_Strage2_HandBox,
        Hall_Strage2_FrameItemBox, Hall_Strage2_FrameHint, Hall_Strage3_Box;
    // Hall close-ups.
    ObjectRef Panel_Hall_Exit_1, Panel_Hall_Exit_Door, Panel_Hall_Exit_Door_Panel, Panel_Hall_Map,
        Panel_Hall_4_FrontOfPanel;
    // Labo room close-ups.
    ObjectRef Panel1_LaboRoom_Hint, Panel1_LaboRoom_Cube, Panel1_LaboRoom_ChairHint, Panel1_LaboRoom_Chair,
        Panel2_LaboRoom_HintNum;
    // The red button on the labo's number hint and the picture it reveals.
    ObjectRef Panel2_LaboRoom_HintNum_ChangeImg, Panel2_LaboRoom_HintNum_RedButton;
    std::int32_t LaboRoomHintNumRedButtonflg = 0;
    ObjectRef Panel3_Goggle_Poster, Panel3_Bed, Panel3_Bed_Mystery, Panel3_Bed_Sub, Panel0_LaboRoom_LiquidBox;

    // The canvas places of the areas.
    static constexpr int kTankRoomFirstX = 0;
    static constexpr int kTankRoomLastX = -2160;
    static constexpr int kHallEntryX = -4320;
    static constexpr int kLaboFirstX = -8640;
    static constexpr int kLaboLastX = -10800;
    // Where the labo door leaves the player in storage room 1, and the tank room door's close-up.
    static constexpr int kLaboDoorHallX = -5040;
    static constexpr int kTankRoomDoorCloseUpY = -2000;

protected:
    void on_stage_start() override;
    void turn(const std::string& direction) override;
    void go_back() override;
    void show_arrows_for_position() override;
    float arrow_pop_scale() const override;
    bool open_by_stage_rule(const std::string& name) override;
    void run_special_action(const std::string& name) override;

private:
    bool in_hall() const { return hallflg == 1; }
    bool in_labo() const { return LaboRoomflg == 1; }
    void go_back_in_tank_room();
    void go_back_in_labo();
    void go_back_in_hall();
    // After a labo turn or Back: nothing to walk to once the exit is open.
    void refresh_labo_arrows();
    void log_position() const;
    bool open_hall_close_up(const std::string& name);
    bool open_storage_close_up(const std::string& name);
    bool open_labo_close_up(const std::string& name);
    void open_tank_room_close_up(const std::string& name);
    void toggle_hint_number_red_button();
    // The item manager's door operations, by name.
    void call_item_manager(const std::string& operation, const std::string& argument);
};

}  // namespace deguchi
