#pragma once
// The robot's HUD over the remote room's view, on the scene object "HudManager". It
// boots when the room opens (a long version on the very first connection, a short one
// afterwards), scrolls its rows of codes and sweeps its sensor for as long as the room
// is open, turns blue once the power is on, and plays the disconnect before every
// return to Stage 1.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controller.h"
#include "platform/task.h"

namespace deguchi {

class HudManager : public Controller {
public:
    // 1 once the room has been connected to; saved the first time the room opens.
    static inline std::int32_t Event_RemoteRoom_1st_Connect_Flg = 0;

    ObjectRef LenzMini;                                   // the lens of the boot sequence
    ObjectRef frame1, frame2, frame3, sousasenImg;        // frames and scan lines; frame3 flickers at boot
    ObjectRef Image_Hud_Bkack;                            // black cover while connecting and disconnecting
    ObjectRef ArrowRight, ArrowLeft, Button_Exit;
    ObjectRef SensorBarSquare, SensorDia;                 // the sensor bar and its marker
    // The parts the power recolours.
    ObjectRef frame2_sub, ArrowRight_sub, ArrowLeft_sub, ArrowBack_sub, Button_Exit_sub, SensorBar_sub, SensorDia_sub;
    ObjectRef Text_Title, Text_Title2, Text1, Text2, Text3, Text4;  // text blocks, popped in at boot
    ObjectRef HintMassag_Text_Title, HintMassag_Text_Title2;
    ObjectRef HintMassag_AdTextText1, HintMassag_AdTextText2, HintMassag_AdTextText3, HintMassag_AdTextText4;
    ObjectRef FadeImage;                                  // the disconnect's fade
    ObjectRef Connecting, Connecting_Text;                // the connection message box and its text

    // The codes the four rows scroll through: twelve of five characters, the first four
    // blank ("00000"), the other eight clues to the room's puzzles.
    std::vector<std::string> HintText_Codes;
    // The colour (r, g, b, a) the six HUD texts take once the power is on; the line art
    // keeps the powered blue at alpha 0.6, the texts need full strength to stay readable
    // on their pale readouts. Four numbers, else the line art's colour.
    std::vector<float> Powered_Text_Colour;

    void start() override;

    // 0 from the exit button, 1 forced by the solved tank panel; both disconnect and
    // return to Stage 1.
    void OnCLickHud_ExitButton(int ExitForce_Flg);
    // The HUD turns blue: the room's power is on.
    void HudColorChange();

    // The boot, "LongMovie" or "ShortMovie": three sequences side by side.
    Task LenzMove(std::string Mode);
    Task FilterTenmetu(std::string Mode);
    Task HudMenu(std::string Mode);
    Task HintText();
    Task SensorBar();
    Task Disconnect_sub();

    // The code row k (1 to 4) shows at scroll step `step`.
    std::string code_at(int step, int row) const;

private:
    std::array<const ObjectRef*, 15> popped_elements() const;
    void show_codes(int step);
    void set_connection_text(const std::string& text);

    bool disconnecting_ = false;
};

}  // namespace deguchi
