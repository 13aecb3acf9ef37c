#pragma once
// The science box's nine-button pad, on the scene object "SciPadManager". Eight taps
// make a code; the eighth is judged. The right code lights the pad green and slides
// the box's door away; a wrong one flashes the pad red and the next tap starts afresh.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controller.h"
#include "platform/task.h"

namespace deguchi {

class SciPadManager : public Controller {
public:
    static inline std::int32_t EventClearFlg_SciPad = 0;

    std::vector<ObjectRef> SciPad_Button;                   // buttons 0 to 8
    ObjectRef SciBox_Panel_TextOpen, SciBox_Panel_Open0;    // shown in turn as the pad gives
    ObjectRef SciBox_Panel_OpenDoor;                        // the door that slides away
    ObjectRef Panel2_SciBox_Panel, Panel2_SciBox_Door, Panel2_SciBox_Open_Large;
    ObjectRef AllButtonCover;                               // up during the clear sequence

    std::int32_t click_counter = 0;  // taps since the last judgement
    std::string tmp_String;          // the code entered so far
    std::string Ans_String;          // the code that opens the box (from answers.json)
    std::int32_t rock_Flg = 0;       // 1 while a clear or fail sequence runs
    std::int32_t Common_DoubleClickFlg = 0;

    void start() override;

    void OnClick_SciPanel_Button(int ButtonNum);
    void Common_DoubleClickGuard(float GuardTime);

    void Hantei();
    Task PanelClear();
    Task PanelFalse();

private:
    void color_all_buttons(float r, float g, float b, float a);
};

}  // namespace deguchi
