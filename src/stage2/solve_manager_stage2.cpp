#include "stage2/solve_manager_stage2.h"

namespace deguchi {

const std::vector<ClearFlag>& SolveManager::clear_flags() {
    static const std::vector<ClearFlag> flags = {
        {"EventClearFlg_TankRoom_BluePanel", &EventClearFlg_TankRoom_BluePanel},
        {"EventClearFlg_TankRoom_OrangePanel", &EventClearFlg_TankRoom_OrangePanel},
        {"EventClearFlg_TankRoom_DoorPanel", &EventClearFlg_TankRoom_DoorPanel},
        {"EventClearFlg_TankRoom6Pad", &EventClearFlg_TankRoom6Pad},
        {"EventClearFlg_TankRoomWhiteBox", &EventClearFlg_TankRoomWhiteBox},
        {"EventClearFlg_Hall_StragePanel_4Button", &EventClearFlg_Hall_StragePanel_4Button},
        {"EventClearFlg_Hall_Strage1_StarDial", &EventClearFlg_Hall_Strage1_StarDial},
        {"EventClearFlg_Hall_Strage1_Migiue", &EventClearFlg_Hall_Strage1_Migiue},
        {"EventClearFlg_Hall_Strage2_KairoBox", &EventClearFlg_Hall_Strage2_KairoBox},
        {"EventClearFlg_Hall_Strage2_3Number", &EventClearFlg_Hall_Strage2_3Number},
        {"EventClearFlg_Hall_Strage3_Box", &EventClearFlg_Hall_Strage3_Box},
        {"EventClearFlg_Labo_LiquidBox", &EventClearFlg_Labo_LiquidBox},
        {"EventClearFlg_Labo_Bed4Number", &EventClearFlg_Labo_Bed4Number},
        {"EventClearFlg_Item_CubeTop", &EventClearFlg_Item_CubeTop},
    };
    return flags;
}

SolveManager::SolveManager()
    : blue_panel(*this, {.name = "TankRoom_BluePanel"}, 6, TankRoom_BluePanel_Button_Images, "012"),
      orange_panel(*this, {.name = "TankRoom_OrangePanel"}, WheelEntry(6, 1, 5), OrangePanel_DialImages, OrangePanel_Faces),
      door_panel(*this, {.name = "TankRoom_DoorPanel"}, WheelEntry(4, 1, 6), DoorPanel_DialImages, DoorPanel_Faces),
      six_pad(*this, {.name = "TankRoom6Pad"}, 5, TankRoom6Pad_DialImages, "0123456"),
      white_box(*this, {.name = "TankRoomWhiteBox"}, 6, WhiteBoxButtonImages, "012"),
      storage_panel(*this, {.name = "Hall_StragePanel_4Button"}, 6, Strage1_Panel_Button_Images, "0123"),
      star_dial(*this, {.name = "Hall_Strage1_StarDial"}, 6, {{"Right", "1"}, {"Left", "2"}, {"Up", "3"}, {"Down", "4"}}),
      upper_right(*this, {.name = "Hall_Strage1_Migiue"}, 7, NoButtonList, "LRC"),
      circuit_box(*this, {.name = "Hall_Strage2_KairoBox"}, 6, NoButtonList, "0123"),
      three_digit_lock(*this, {.name = "Hall_Strage2_3Number"}, 3, Strage2_3Number),
      storage3_box(*this, {.name = "Hall_Strage3_Box"}, 4, 5, Strage3_Box_Button, Strage3_Box_Img),
      liquid_box(*this, {.name = "Labo_LiquidBox"}, 7, LiquidBox_Button, "01234"),
      bed_lock(*this, {.name = "Labo_Bed4Number"}, 4, Labo_Bed4Number),
      cube_top(*this, {.name = "Item_CubeTop"}, 6, CubeItem_Top_Button, "0123") {}

void SolveManager::Onclick_Button_BluePanel(int) {}
void SolveManager::OnClick_OrangePanel_Dial(int) {}
void SolveManager::OnCLick_OrangePanel_Hantei() {}
void SolveManager::OnClick_DoorPanel_Dial(int) {}
void SolveManager::OnClick_Button_TankRoom6Pad(int) {}
void SolveManager::OnClick_Button_TankRoomWhiteBox(int) {}
void SolveManager::Onclick_Button_Strage1_Panel(int) {}
void SolveManager::Onclick_Button_Strage1_Dial(const std::string&) {}
void SolveManager::Onclick_Button_Strage1_Three(const std::string&) {}
void SolveManager::OnClick_Button_Strage2_KairoBox(const std::string&) {}
void SolveManager::OnClick_Button_Strage2_3Number(int) {}
void SolveManager::OnClick_GreenButton_Strage2_3Number() {}
void SolveManager::OnClick_Button_Strage3_Box(int) {}
void SolveManager::OnClick_Button_Labo_LiquidBox(int) {}
void SolveManager::OnClick_Button_Labo_Bed4Number(int) {}
void SolveManager::OnClick_GreenButton_Labo_Bed4Number() {}
void SolveManager::OnClick_Button_CubeTop(int) {}
void SolveManager::AR_MassageEvent(int) {}
void SolveManager::before_restore() {}

}  // namespace deguchi
