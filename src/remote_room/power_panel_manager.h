#pragma once
// The remote room's power panel, on the scene object "PowerPanelManager": three rotary
// main buttons of eight positions, a disk that turns in 45-degree steps and a lever.
// Pulling the lever with the right setting switches the room's power on for good: the
// panel lights up, the HUD turns blue, the walls take their lit pictures and the
// science box appears. A wrong pull blinks the red lamp and resets the panel.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/controller.h"
#include "platform/task.h"

namespace deguchi {

class PowerPanelManager : public Controller {
public:
    // 1 once the power is on; the view keeps the close-ups behind the power shut until then.
    static inline std::int32_t EventClearFlg_PowerPanel = 0;

    ObjectRef Panel0_Field, Panel1_Field, Panel2_Field;  // the three walls' pictures
    std::string Panel0_Field_OnLight, Panel1_Field_OnLight, Panel2_Field_OnLight;  // and their lit sprites
    ObjectRef Panel2_SciBox;  // the science box on its wall, there once the power is on
    // The panel's light layers; Base2 belongs to the picture and is never faded.
    ObjectRef ImagePowerPanel_Base1, ImagePowerPanel_Base2, ImagePowerPanel_Base3, ImagePowerPanel_Base4,
        ImagePowerPanel_Base5;
    ObjectRef MainButton1, MainButton2, MainButton3;
    ObjectRef PowerPanelButton1, PowerPanelButton2, PowerPanelButton3;  // each main button's indicator
    std::string Rot_Button0, Rot_Button1, Rot_Button2, Rot_Button3, Rot_Button4, Rot_Button5, Rot_Button6,
        Rot_Button7;             // the eight positions of a main button
    std::string Rot_Button_All;  // every main button while the lever is down
    ObjectRef Disk1;
    ObjectRef Lebber_ON;  // the lever in its pulled position
    ObjectRef Lamp_Red, Lamp_Green;

    // A counter c of 1 to 7 shows position c - 1; 0 shows position 7 (or nothing turned yet).
    std::int32_t CounterMainButton1 = 0, CounterMainButton2 = 0, CounterMainButton3 = 0;
    std::int32_t rotateval0 = 0;       // the disk's angle in degrees
    std::int32_t double_ClickFlg = 0;  // 1 while a lever pull plays out

    void start() override;

    // The main buttons 1, 2 and 3.
    void OnclickImageChange(int button_num);
    void RotateDisk();
    void OnClick_Lebber();

    // The three counters and the angle as the answer is written: "361,135".
    std::string setting() const;
    void PowerPanelHantei();
    Task PowerPanel_LebberAfter();
    Task PowerPanel_Clear_After();
    Task PowerPanel_Fail_After();

private:
    std::int32_t* counter(int button_num);
    const ObjectRef* main_button(int button_num) const;
    const ObjectRef* indicator(int button_num) const;
    const std::string& position_sprite(int position) const;
    void light_walls();
    Task fade_in_in_steps(ObjectRef layer);

    std::optional<std::string> answer_;
};

}  // namespace deguchi
