#pragma once
// The tank's eight-button panel, on the scene object "TankPanelManager", the remote
// room's last puzzle. Eight presses make a code; the eighth is judged. The right code
// lights the panel, blinks the success message and disconnects the robot: back in
// Stage 1, the saved key hands the player the exit key.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controller.h"
#include "platform/math_types.h"
#include "platform/task.h"

namespace deguchi {

class TankPanelManager : public Controller {
public:
    static inline std::int32_t EventClearFlg_TankPanel = 0;

    // The eight buttons (nudged when pressed) and their lit parts (recoloured).
    ObjectRef Image_SciTankButton0, Image_SciTankButton1, Image_SciTankButton2, Image_SciTankButton3,
        Image_SciTankButton4, Image_SciTankButton5, Image_SciTankButton6, Image_SciTankButton7;
    ObjectRef SubImage_SciTankButton0, SubImage_SciTankButton1, SubImage_SciTankButton2, SubImage_SciTankButton3,
        SubImage_SciTankButton4, SubImage_SciTankButton5, SubImage_SciTankButton6, SubImage_SciTankButton7;
    ObjectRef EventMassage;  // the success message
    ObjectRef AllButtonCover;
    // The code display's eight places A-H: each press writes its number into the next one;
    // a wrong code stays there through the red flashes and is then wiped.
    std::vector<ObjectRef> TankPanel_CodeCells;

    std::int32_t click_counter = 0;  // presses since the last judgement
    std::string tmp_String;          // the code entered so far
    std::string Ans_String;          // the code that solves the panel (from answers.json)
    std::int32_t rock_Flg = 0;       // 1 while a clear or fail sequence runs

    // Where each button stands pressed and at rest, and how long the press takes.
    struct ButtonTravel {
        Vec3 pressed, rest;
        float press_seconds;
    };
    static const std::array<ButtonTravel, 8>& button_travel();

    void start() override;

    void OnClick_TankPanel_Button(int TankButtonNum);
    // Writes `code` into the display's places, the rest left empty.
    void show_code(const std::string& code);
    // "red", "green" or "white": every lit part at once.
    void AllColor(const std::string& colorPanel);

    void Hantei();
    Task PanelClear();
    Task ClearMassage();
    Task PanelFalse();

private:
    const ObjectRef& button(int index) const;
    const ObjectRef& lit_part(int index) const;
};

}  // namespace deguchi
