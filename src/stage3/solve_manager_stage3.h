#pragma once
// The island's puzzle controller, on the scene object "SolveManager": two boxes on the
// palm tree (four sliders, three dials), the stone nudged in the right order, the wall's
// box of four knobs and its right door of nine tiles, the pipe worked by its lever and
// valve, the pier box's four dials, the last box brought ashore by the harpoon and the
// box on the roof with its handle.
//
// Its clear sequences put up no screen lock; a solved puzzle takes no more taps
// because its opened state hides its controls.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/puzzle_controller.h"
#include "framework/puzzle_kinds.h"
#include "framework/toggle_tiles.h"
#include "platform/math_types.h"

namespace deguchi {

class SolveManager_Stage3 : public StagePuzzleController<SolveManager_Stage3> {
public:
    // Clear flags: 0 unsolved, 1 solved, saved under "Save_Stage3_" + the flag's name.
    static inline std::int32_t Event_Clearflg_Yashinoki_Box1 = 0;
    static inline std::int32_t Event_Clearflg_Yashinoki_Box2 = 0;
    static inline std::int32_t Event_Clearflg_Stone = 0;
    static inline std::int32_t Event_Clearflg_Box3 = 0;
    static inline std::int32_t Event_Clearflg_Door_Right = 0;
    static inline std::int32_t Event_Clearflg_DoorPipe = 0;
    static inline std::int32_t Event_Clearflg_Sanbashi_Box = 0;
    static inline std::int32_t Event_Clearflg_HarpoonLastBox = 0;
    static inline std::int32_t Event_Clearflg_RoofBox = 0;

    static const std::vector<ClearFlag>& clear_flags();
    static const PuzzleStageConfig& stage_config() { return puzzle_stage_config(3); }

    // ---- scene references and sprites ------------------------------------------------

    // Palm-tree box 1: four sliders of four notches.
    std::vector<ObjectRef> Yashinoki_Box1_Button;
    ObjectRef Yashinoki_Box1_PanelBase, Yashinoki_Box1_Button_Hantei, Yashinoki_Box1_Panel_Open;
    // Palm-tree box 2: three dials of seven faces.
    std::vector<ObjectRef> Yashinoki_Box2_Button, Yashinoki_Box2_Dial;
    ObjectRef Yashinoki_Box2_PanelBase, Yashinoki_Box2_Button_Hantei, Yashinoki_Box2_Panel_Open;
    std::vector<std::string> Yashinoki_Box2_DialImage;
    // The stone, nudged by four buttons, and the item box it uncovers.
    ObjectRef ObjectStone, ObjOnClick_Item_Box;
    ObjectRef ObjOnClick_Stone_Button1, ObjOnClick_Stone_Button2, ObjOnClick_Stone_Button3, ObjOnClick_Stone_Button4;
    // Wall box 3: four knobs turning in 45° steps.
    ObjectRef Door_Box3_PanelBase, Box3_Base_Open, Door_Box3_Button_Hantei;
    std::vector<ObjectRef> Door_Box3_Button;
    // The right door: nine tiles.
    std::vector<ObjectRef> Door_Right_Button;
    ObjectRef Door_Right_Button_Hantei, Door_Right_Base;
    // The door pipe: 0 the lever, 1 the valve.
    std::vector<ObjectRef> Door_Pipe_Button;
    ObjectRef Door_Pipe_Base, Door_Pipe_Open;
    // The pier box: four dials of five faces.
    std::vector<ObjectRef> Sanbashi_Box_Button;
    std::vector<std::string> Sanbashi_Box_DialImage;
    ObjectRef Sanbashi_Box_PanelBase, Sanbashi_Box_Panel_Open;
    // The last box: 0 upper gauge, 1 lower gauge, 2 left button, 3 right button.
    std::vector<ObjectRef> LastBox_Button;
    ObjectRef LastBox_Base, LastBox_Open;
    // The roof box: the handle, the top, and the handle's sprites (left, right, at rest).
    ObjectRef RoofBox_Hundle, RoofBox_Top;
    std::vector<std::string> RoofBox_Button_Dial;
    ObjectRef RoofBox_Base, RoofBox_Open;

    // ---- the puzzles ------------------------------------------------------------------

    SliderGauge yashinoki_box1;
    WheelLock yashinoki_box2;
    SequenceButtons stone;
    AngleDisk door_box3;
    ToggleTiles door_right;
    SequenceButtons door_pipe;
    WheelLock sanbashi_box;
    SequenceButtons last_box;
    SequenceButtons roof_box;

    SolveManager_Stage3();

    // ---- the scene's buttons ----------------------------------------------------------

    void OnClick_Button_Yashinoki_Box1(int ButtonNum);
    void OnClick_Button_Yashinoki_Box1_Hantei();
    void OnClick_Button_Yashinoki_Box2(int ButtonNum);
    void OnClick_Button_Yashinoki_Box2_Hantei();
    void OnClick_Button_Box_Stone(int ButtonNum);
    void OnClick_Button_Door_Box3(int ButtonNum);
    void OnClick_Button_Door_Box3_Hantei();
    void OnClick_Button_Door_Right(int ButtonNum);
    void OnClick_Button_Door_Right_Hantei();
    // "Upper", "Lower" or "Bulb".
    void OnClick_Button_Door_Pipe(const std::string& Mode);
    void OnClick_Button_Sanbashi_Box(int ButtonNum);
    // "Gage_Upper", "Gage_Lower", "Button_Left" or "Button_Right".
    void OnClick_Button_LastBox(const std::string& Mode);
    // "Hundle_Left", "Hundle_Top" or "Hundle_Right".
    void OnClick_Button_RoofBox(const std::string& Mode);

    // The handle comes back to rest 0.3 s after it was turned; Mode "Hundle".
    void Roof_Box_ButtonSub(const std::string& Mode);

    // ---- the entry state under its familiar names -------------------------------------

    std::vector<int> Yashinoki_Box1_Counter() const { return yashinoki_box1.values().values(); }
    std::vector<int> Yashinoki_Box2_Counter() const { return yashinoki_box2.wheels().values(); }
    std::string ObjectStone_Answer() const { return stone.buffer().text(); }
    std::int32_t ObjectStone_Click_Counter() const { return stone.buffer().counter(); }
    std::vector<int> Door_Box3_Button_tmp() const { return door_box3.steps().values(); }
    std::vector<int> Door_Right_Button_tmp() const { return door_right.tiles(); }
    std::string Door_Pipe_Answer() const { return door_pipe.buffer().text(); }
    std::vector<int> Sanbashi_Box_Counter() const { return sanbashi_box.wheels().values(); }
    std::string LastBox_Answer() const { return last_box.buffer().text(); }
    std::string RoofBox_Answer() const { return roof_box.buffer().text(); }

    // ---- clear sequences, Mode "true" or "false" --------------------------------------

    Task Yashinoki_Box1_Event(std::string Mode);
    Task Yashinoki_Box2_Event(std::string Mode);
    Task Stone_Box_Event(std::string Mode);
    Task Door_Box3_Event(std::string Mode);
    Task Door_Right_Event(std::string Mode);
    Task Door_Pipe_Event(std::string Mode);
    Task Sanbashi_Box_Event(std::string Mode);
    Task LastBox_Event(std::string Mode);
    Task RoofBox_Event(std::string Mode);

    // Where the palm-tree box's sliders stand at notch 0, and how far a notch moves them.
    static constexpr float kBox1RestX = -170;
    static constexpr float kBox1Notch = 113;
    static constexpr float kBox1RowY[4] = {222.6f, 125, 24.6f, -73};
    // The stone: where it rests, where each nudge pushes it, where it ends up.
    static constexpr Vec3 kStoneRest{32, 17, 0};
    static constexpr Vec3 kStoneNudged[4] = {{32, 80, 0}, {80, 17, 0}, {32, -50, 0}, {-36, 17, 0}};
    static constexpr Vec3 kStoneAside{-133, -260, 0};

private:
    void bind_sequences_and_restores();
    // The success sound, a second, the opening sound, 0.2 s, then `open`.
    Task opens_with(std::string sound, std::function<void()> open);
    Task door_right_opens();
    Task door_right_refuses();
    Task door_pipe_opens();
    Task last_box_opens();
    void move_stone_aside(float seconds);
    void nudge_stone(int button);
    // Slides `part` out to `out_x` (quartic ease-out) and back to `rest_x` (cubic), 0.2 s each.
    void slide_and_back(Object* part, Vec3 out, Vec3 rest);
    // Scale to 0 over `out`, held there for `hold`, then back to 1 over `back`.
    struct Pop {
        float out, hold, back;
    };
    void pop(Object* image, float out, float hold, float back);
    void turn_dial_and_pop(WheelLock& lock, int dial, const TapStyle& tap, const std::vector<ObjectRef>& dials,
                           Pop timing);
    void set_alpha(const ObjectRef& target, float alpha);
    void come_forward(Object& shown);
    void come_forward(const ObjectRef& shown);
    void set_handle_sprite(int index);
    Task handle_back_to_rest();
};

}  // namespace deguchi
