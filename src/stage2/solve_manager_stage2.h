#pragma once
// The facility's puzzle controller, on the scene object "SolveManager": its fourteen
// locks. In the tank room the blue panel, the orange panel, the door box's panel and,
// seen only through the goggle, the six-pad and the white box; in the hall the panel of
// four buttons in front of the storage; in storage room 1 the star dial and the
// three-button lock at the upper right; in storage room 2 the circuit box and the
// three-digit lock seen through the goggle; in storage room 3 the box whose four
// buttons share one counter; in the labo room the liquid box and the bed's lock; and the
// keypad on the cube's lid.
//
// The other controllers read the class-wide clear flags (the doors, the storage
// controller, the goggle's pad event, the hint table).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/puzzle_controller.h"
#include "framework/puzzle_kinds.h"
#include "framework/puzzle_kinds_sequences.h"

namespace deguchi {

class ItemManager_Stage2;

class SolveManager : public StagePuzzleController<SolveManager> {
public:
    static inline std::int32_t EventClearFlg_TankRoom_BluePanel = 0;
    static inline std::int32_t EventClearFlg_TankRoom_OrangePanel = 0;
    static inline std::int32_t EventClearFlg_TankRoom_DoorPanel = 0;
    static inline std::int32_t EventClearFlg_TankRoom6Pad = 0;
    static inline std::int32_t EventClearFlg_TankRoomWhiteBox = 0;
    static inline std::int32_t EventClearFlg_Hall_StragePanel_4Button = 0;
    static inline std::int32_t EventClearFlg_Hall_Strage1_StarDial = 0;
    static inline std::int32_t EventClearFlg_Hall_Strage1_Migiue = 0;
    static inline std::int32_t EventClearFlg_Hall_Strage2_KairoBox = 0;
    static inline std::int32_t EventClearFlg_Hall_Strage2_3Number = 0;
    static inline std::int32_t EventClearFlg_Hall_Strage3_Box = 0;
    static inline std::int32_t EventClearFlg_Labo_LiquidBox = 0;
    static inline std::int32_t EventClearFlg_Labo_Bed4Number = 0;
    static inline std::int32_t EventClearFlg_Item_CubeTop = 0;

    static const std::vector<ClearFlag>& clear_flags();
    static const PuzzleStageConfig& stage_config() { return puzzle_stage_config(2); }

    // ---- scene references and sprites ------------------------------------------------

    // Blue panel: buttons 0 to 2 enter, 3 judges.
    std::vector<ObjectRef> TankRoom_BluePanel_Button_Images;
    ObjectRef Panel0_BluePanel_Close, Panel0_BluePanel_Open;
    // Orange panel: six wheels 1 to 5 and a judge button.
    std::vector<ObjectRef> OrangePanel_DialImages;
    std::string Rot_dial0, Rot_dial1, Rot_dial2, Rot_dial3, Rot_dial4;  // faces 1 to 5
    ObjectRef OrangePanel_HanteiButton, Panel2_OrangePanel_Close, Panel2_OrangePanel_Open;
    // Door box panel: four wheels 1 to 6.
    std::vector<ObjectRef> DoorPanel_DialImages;
    std::string DoorPanel_Rot_dial0, DoorPanel_Rot_dial1, DoorPanel_Rot_dial2, DoorPanel_Rot_dial3,
        DoorPanel_Rot_dial4, DoorPanel_Rot_dial5;  // faces 1 to 6
    ObjectRef DoorBoxPanel_GreenRamp_Base, DoorBoxPanel_GreenRamp;
    // Six-pad, seen through the goggle.
    std::vector<ObjectRef> TankRoom6Pad_DialImages;
    std::vector<std::string> TankRoom6Pad_Rot_dials;  // the symbol of each key
    ObjectRef TankRoom6Pad_Rot_Default, Panel1_WhitePanel_Door, Img_OnClick_Use_Goggle;
    // White box, seen through the goggle.
    std::vector<ObjectRef> WhiteBoxButtonImages;
    ObjectRef WhiteBoxDoorPanel, Img_OnClick_Use_GoggleWhiteBox;
    // Four-button panel in front of the storage.
    std::vector<ObjectRef> Strage1_Panel_Button_Images;
    ObjectRef Strage1_BlueRamp;
    // Star dial.
    ObjectRef Strage1_DialTree, Strage1_ClearDoor, FrameBoxBase;
    // Upper right three-button lock.
    ObjectRef ThreeButton_Left, ThreeButton_Right, ThreeButton_Center, Strage1_Migiue_Open;
    // Circuit box.
    ObjectRef Strage2_KairoCircle, Strage2_KairoYoko, Strage2_KairoTate, Strage2_RightOn, Strage2_Door,
        FrameBoxBase_Strage2;
    // Three-digit lock, seen through the goggle.
    std::vector<ObjectRef> Strage2_3Number;  // the three digit texts
    ObjectRef Strage2_3Number_GreenButton, Strage2_3Number_Open, Strage2_3Number_UseGoggle;
    // Storage 3 box.
    std::vector<ObjectRef> Strage3_Box_Button;
    std::vector<std::string> Strage3_Box_Img;  // by value 0 to 5
    std::vector<std::int32_t> FirstClick = std::vector<std::int32_t>(4, 0);
    ObjectRef Strage3_Box_Panel, Strange3_ButtonParent, OnClick_Strage3_Item_Key;
    // Liquid box.
    std::vector<ObjectRef> LiquidBox_Button;
    std::vector<std::string> LiquidBox_Board;  // one picture per button, then the opened board
    ObjectRef LiquidBox_Board_Default, LiquidBox_Board_Default_tmp;
    // Bed lock.
    std::vector<ObjectRef> Labo_Bed4Number;  // the four digit texts
    ObjectRef Labo_Bed4Number_GreenButton, Labo_Bed4Number_Open;
    // Cube top, seen through the goggle from the cube's item view.
    std::vector<ObjectRef> CubeItem_Top_Button;
    ObjectRef CubeItem_Top_Img, CubeItem_OnCLick_Key, Cube_Top_FutaOmote, Cube_FrontKeyhole;
    // The "C L E A R" message of the puzzles seen through the goggle.
    ObjectRef AR_ItemTextContent, AR_ItemTextFrame;

    // The wheels' faces, gathered from the separate sprites above once the scene has set them.
    std::vector<std::string> OrangePanel_Faces, DoorPanel_Faces;
    // The locks whose buttons pass a letter or a string have no button list of their own.
    const std::vector<ObjectRef> NoButtonList{};

    // ---- the puzzles ------------------------------------------------------------------

    SequenceButtons blue_panel;
    WheelLock orange_panel;
    WheelLock door_panel;
    SequenceButtons six_pad;
    SequenceButtons white_box;
    SequenceButtons storage_panel;
    CountedSequence star_dial;
    SequenceButtons upper_right;
    SequenceButtons circuit_box;
    TextDials three_digit_lock;
    SharedCounterButtons storage3_box;
    SequenceButtons liquid_box;
    TextDials bed_lock;
    SequenceButtons cube_top;

    SolveManager();

    // ---- the scene's buttons --------------------------------------------------------

    void Onclick_Button_BluePanel(int ButtonNum);
    void OnClick_OrangePanel_Dial(int DialNum);
    void OnCLick_OrangePanel_Hantei();
    void OnClick_DoorPanel_Dial(int DialNum);
    void OnClick_Button_TankRoom6Pad(int ButtonNum);
    void OnClick_Button_TankRoomWhiteBox(int ButtonNum);
    void Onclick_Button_Strage1_Panel(int ButtonNum);
    void Onclick_Button_Strage1_Dial(const std::string& ButtonDirection);
    void Onclick_Button_Strage1_Three(const std::string& ButtonPos);
    void OnClick_Button_Strage2_KairoBox(const std::string& ButtonNum);
    void OnClick_Button_Strage2_3Number(int DialNum);
    void OnClick_GreenButton_Strage2_3Number();
    void OnClick_Button_Strage3_Box(int ButtonNum);
    void OnClick_Button_Labo_LiquidBox(int ButtonNum);
    void OnClick_Button_Labo_Bed4Number(int DialNum);
    void OnClick_GreenButton_Labo_Bed4Number();
    void OnClick_Button_CubeTop(int DialNum);
    // The "C L E A R" message at height posyNum.
    void AR_MassageEvent(int posyNum);

    // ---- the entry state under its familiar names -----------------------------------

    std::string TankRoom_BluePanel_Answer() const { return blue_panel.buffer().text(); }
    std::int32_t TankRoom_BluePanel_ClickCounter() const { return blue_panel.buffer().counter(); }
    std::vector<int> OrangePanel_Counter() const { return orange_panel.wheels().values(); }
    std::vector<int> DoorPanel_Counter() const { return door_panel.wheels().values(); }
    std::string TankRoom6Pad_Answer() const { return six_pad.buffer().text(); }
    std::int32_t TankRoom6Pad_ClickCounter() const { return six_pad.buffer().counter(); }
    std::string TankRoomWhiteBox_Answer() const { return white_box.buffer().text(); }
    std::string Strage1ButtonNum_Answer() const { return storage_panel.buffer().text(); }
    std::string Strage1_DialTree_Answer() const { return star_dial.text(); }
    std::int32_t Strage1_Dial_ClickCounter() const { return star_dial.counter(); }
    std::string Strage1_Migiue_Answer() const { return upper_right.buffer().text(); }
    std::string Strage2_KairoAnswer() const { return circuit_box.buffer().text(); }
    std::vector<int> Strage2_3Number_Counter() const { return three_digit_lock.values(); }
    std::vector<int> Strage3_4Number_Counter() const { return storage3_box.values(); }
    std::int32_t sprite_Counter() const { return storage3_box.counter(); }
    std::string LiquidBox_Button_Answer() const { return liquid_box.buffer().text(); }
    std::vector<int> Labo_Bed4Number_Counter() const { return bed_lock.values(); }
    std::string CubeItem_Top_Button_Answer() const { return cube_top.buffer().text(); }

    // ---- clear sequences --------------------------------------------------------------

    Task Event_TankRoom_BluePanel(std::string Mode);
    Task Event_TankRoom_OrangePanel(std::string Mode);
    Task Event_TankRoom_DoorPanel(std::string Mode);
    Task Event_TankRoom6Pad(std::string Mode);
    Task Event_TankRoomWhiteBox(std::string Mode);
    Task Event_Hall_StragePanel_4Button(std::string Mode);
    Task Event_Hall_Strage1_StarDial(std::string Mode);
    Task Event_Hall_Strage1_Migiue(std::string Mode);
    Task Event_Hall_Strage2_KairoBox(std::string Mode);
    Task Event_Hall_Strage2_3Number(std::string Mode);
    Task Event_Hall_Strage3_Box(std::string Mode);
    Task Event_Labo_LiquidBox(std::string Mode);
    Task Event_Labo_Bed4Number(std::string Mode);
    Task Event_Item_CubeTop(std::string Mode);

protected:
    void before_restore() override;

private:
    void bind_sequences_and_restores();
    // Whether a goggle-seen input answers now; a refusal is shown on the message line.
    bool gate_open(const InputGate& gate);
    void show_message(const std::string& text);
    ItemManager_Stage2* stage_items() const;
    void close_ar_view();
    void select_storage_room_1();
    void fade_ar_message();
    void slide_inner_door_open(const ObjectRef& door, const ObjectRef& box_behind, float seconds);
    void arrows_and_menu(int pattern);
    void go_back();
    // Shows it and lets it come forward (during play; restores show things at once).
    void show_coming_forward(const ObjectRef& ref);
    void set_alpha(const ObjectRef& ref, float alpha);
    void fade_to(const ObjectRef& ref, float alpha, float seconds, Ease ease = kDefaultEase);
    void move_now(const ObjectRef& ref, Vec3 to);
    void move(const ObjectRef& ref, Vec3 to, float seconds, Ease ease = kDefaultEase);
    void set_sprite(const ObjectRef& ref, const std::string& sprite);
    void circuit_slide(const ObjectRef& part, Vec3 first, Vec3 second);
    void pulse_digit(Object* text);

    InputGate white_box_gate_, three_digit_gate_, cube_top_gate_;
};

}  // namespace deguchi
