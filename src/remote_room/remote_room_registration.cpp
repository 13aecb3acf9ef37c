/*
 * Tells the controller registry about the seven controllers of the remote room: under which name
 * each class is known, which methods can be called by name, and which members are filled in as
 * object references or plain values. One public function runs six local helpers, one per part of
 * the room. The five classes with a class-wide progress flag also register a reset that puts it
 * back to 0; the view and the movie controller keep no such state and need none.
 */
#include "platform/controller_registry.h"
#include "remote_room/hud_manager.h"
#include "remote_room/movie_man.h"
#include "remote_room/panel_changer_remote.h"
#include "remote_room/power_panel_manager.h"
#include "remote_room/sci_dial_lock_manager.h"
#include "remote_room/sci_pad_manager.h"
#include "remote_room/tank_panel_manager.h"
#include "shell/registration.h"

namespace deguchi {

namespace {

// The strings are separate from the members, so renaming a member leaves its registered name as it
// was, while editing a string changes the name offered outside. Keep the odd capitals, as in
// "OnCLick_Panel2_SciBox". ExitButton is registered although its body is empty, so calling it is
// valid and does nothing. The two position values should be a wall X and a level Y that agree with
// where the canvas stands, because start() does not move it.
void register_view(ControllerRegistry& registry) {
    using P = PanelChangerRemote;
    // OnArrow is the one operation here that takes an argument, the direction text. OnClicMove_sub
    // and TankPanelMovie_sub are public too but left out: they are steps of the registered
    // operations, and calling the first by itself would skip the power check.
    registry.add<P>("PanelChangerRemote")
        .op("OnArrow", &P::OnArrow)
        .op("OnClick_Panel0_TankPanelBody", &P::OnClick_Panel0_TankPanelBody)
        .op("OnClick_Panel0_Panel", &P::OnClick_Panel0_Panel)
        .op("OnClick_Panel1_PowerPanel", &P::OnClick_Panel1_PowerPanel)
        .op("OnCLick_Panel2_SciBox", &P::OnCLick_Panel2_SciBox)
        .op("OnCLick_Panel2_HintBoard", &P::OnCLick_Panel2_HintBoard)
        .op("OnCLick_Panel2_SciBox_Panel", &P::OnCLick_Panel2_SciBox_Panel)
        .op("OnClick_TankPanelMovie", &P::OnClick_TankPanelMovie)
        .op("ExitButton", &P::ExitButton)
        .ref("ArrowRight", &P::ArrowRight)
        .ref("ArrowLeft", &P::ArrowLeft)
        .ref("ArrowBack", &P::ArrowBack)
        .ref("Panel0_PanelBody", &P::Panel0_PanelBody)
        .ref("Panel0_Panel", &P::Panel0_Panel)
        .ref("Panel1_PowerPanel", &P::Panel1_PowerPanel)
        .ref("Panel2_SciBox", &P::Panel2_SciBox)
        .ref("Panel2_SciBox_Panel", &P::Panel2_SciBox_Panel)
        .ref("Panel2_HintBoard", &P::Panel2_HintBoard)
        .ref("Panel0_PanelBody_Close", &P::Panel0_PanelBody_Close)
        .ref("Panel0_Panel_Active", &P::Panel0_Panel_Active)
        .ref("Panel0_Futa", &P::Panel0_Futa)
        .ref("Panel0_Base", &P::Panel0_Base)
        .ref("Panel_Ue", &P::Panel_Ue)
        .ref("Panel_Final", &P::Panel_Final)
        .ref("FadeImageBlack", &P::FadeImageBlack)
        .param("Panel0_PanelBody_Open", &P::Panel0_PanelBody_Open, ParamKind::Sprite)
        .param("position_val_X", &P::position_val_X)
        .param("position_val_Y", &P::position_val_Y);
}

// HudColorChange can be called by name, and PowerPanelManager also calls it directly from C++ when
// the power comes on. Its signature therefore has two kinds of user to keep in step.
void register_hud(ControllerRegistry& registry) {
    using H = HudManager;
    registry.add<H>("HudManager")
        .op("OnCLickHud_ExitButton", &H::OnCLickHud_ExitButton)
        .op("HudColorChange", &H::HudColorChange)
        .ref("LenzMini", &H::LenzMini)
        .ref("frame1", &H::frame1)
        .ref("frame2", &H::frame2)
        .ref("frame3", &H::frame3)
        .ref("sousasenImg", &H::sousasenImg)
        .ref("Image_Hud_Bkack", &H::Image_Hud_Bkack)
        .ref("ArrowRight", &H::ArrowRight)
        .ref("ArrowLeft", &H::ArrowLeft)
        .ref("Button_Exit", &H::Button_Exit)
        .ref("SensorBarSquare", &H::SensorBarSquare)
        .ref("SensorDia", &H::SensorDia)
        .ref("frame2_sub", &H::frame2_sub)
        .ref("ArrowRight_sub", &H::ArrowRight_sub)
        .ref("ArrowLeft_sub", &H::ArrowLeft_sub)
        .ref("ArrowBack_sub", &H::ArrowBack_sub)
        .ref("Button_Exit_sub", &H::Button_Exit_sub)
        .ref("SensorBar_sub", &H::SensorBar_sub)
        .ref("SensorDia_sub", &H::SensorDia_sub)
        .ref("Text_Title", &H::Text_Title)
        .ref("Text_Title2", &H::Text_Title2)
        .ref("Text1", &H::Text1)
        .ref("Text2", &H::Text2)
        .ref("Text3", &H::Text3)
        .ref("Text4", &H::Text4)
        .ref("HintMassag_Text_Title", &H::HintMassag_Text_Title)
        .ref("HintMassag_Text_Title2", &H::HintMassag_Text_Title2)
        .ref("HintMassag_AdTextText1", &H::HintMassag_AdTextText1)
        .ref("HintMassag_AdTextText2", &H::HintMassag_AdTextText2)
        .ref("HintMassag_AdTextText3", &H::HintMassag_AdTextText3)
        .ref("HintMassag_AdTextText4", &H::HintMassag_AdTextText4)
        .ref("FadeImage", &H::FadeImage)
        .ref("Connecting", &H::Connecting)
        .ref("Connecting_Text", &H::Connecting_Text)
        .param("HintText_Codes", &H::HintText_Codes)
        .param("Powered_Text_Colour", &H::Powered_Text_Colour);
    // The flag belongs to the class, not to an instance, so it outlives the controller that set it
    // and has to be cleared by hand.
    registry.on_reset([] { HudManager::Event_RemoteRoom_1st_Connect_Flg = 0; });
}

// Registers no operations: the cut-in is started from C++ through start_cut_in. That lookup uses
// "MovieManager", the scene object's name, whereas "MovieMan" here is the class name; the two are
// not interchangeable. Both bars and all nine HUD parts are dereferenced unchecked during a
// cut-in, so each one has to be bound, and a new HUD part must be added both here and to the list
// in show_hud.
void register_movie(ControllerRegistry& registry) {
    using M = MovieMan;
    registry.add<M>("MovieMan")
        .ref("Black_Upper", &M::Black_Upper)
        .ref("Black_Lower", &M::Black_Lower)
        .ref("HudFrame", &M::HudFrame)
        .ref("HudTextTitle1", &M::HudTextTitle1)
        .ref("HudTextTitle2", &M::HudTextTitle2)
        .ref("HudText1", &M::HudText1)
        .ref("HudText2", &M::HudText2)
        .ref("HudText3", &M::HudText3)
        .ref("HudText4", &M::HudText4)
        .ref("AroowBack", &M::AroowBack)
        .ref("ExitButton", &M::ExitButton);
}

// ImagePowerPanel_Base2 is the only optional reference because the class never touches it. The
// others are used without a check, so marking one optional would also need a guard where it is
// used. Panel2_SciBox shares its name with a reference of PanelChangerRemote but means something
// else: here the box on the wall, there its close-up. The counters and the disk angle are not
// registered and begin at 0.
void register_power_panel(ControllerRegistry& registry) {
    using P = PowerPanelManager;
    // The sprite values are marked ParamKind::Sprite, unlike the HUD's text and colour values. One
    // left empty makes set_sprite keep the present picture.
    registry.add<P>("PowerPanelManager")
        .op("OnclickImageChange", &P::OnclickImageChange)
        .op("RotateDisk", &P::RotateDisk)
        .op("OnClick_Lebber", &P::OnClick_Lebber)
        .ref("Panel0_Field", &P::Panel0_Field)
        .ref("Panel1_Field", &P::Panel1_Field)
        .ref("Panel2_Field", &P::Panel2_Field)
        .ref("Panel2_SciBox", &P::Panel2_SciBox)
        .ref("ImagePowerPanel_Base1", &P::ImagePowerPanel_Base1)
        .ref("ImagePowerPanel_Base2", &P::ImagePowerPanel_Base2, /*optional=*/true)
        .ref("ImagePowerPanel_Base3", &P::ImagePowerPanel_Base3)
        .ref("ImagePowerPanel_Base4", &P::ImagePowerPanel_Base4)
        .ref("ImagePowerPanel_Base5", &P::ImagePowerPanel_Base5)
        .ref("MainButton1", &P::MainButton1)
        .ref("MainButton2", &P::MainButton2)
        .ref("MainButton3", &P::MainButton3)
        .ref("PowerPanelButton1", &P::PowerPanelButton1)
        .ref("PowerPanelButton2", &P::PowerPanelButton2)
        .ref("PowerPanelButton3", &P::PowerPanelButton3)
        .ref("Disk1", &P::Disk1)
        .ref("Lebber_ON", &P::Lebber_ON)
        .ref("Lamp_Red", &P::Lamp_Red)
        .ref("Lamp_Green", &P::Lamp_Green)
        .param("Panel0_Field_OnLight", &P::Panel0_Field_OnLight, ParamKind::Sprite)
        .param("Panel1_Field_OnLight", &P::Panel1_Field_OnLight, ParamKind::Sprite)
        .param("Panel2_Field_OnLight", &P::Panel2_Field_OnLight, ParamKind::Sprite)
        .param("Rot_Button0", &P::Rot_Button0, ParamKind::Sprite)
        .param("Rot_Button1", &P::Rot_Button1, ParamKind::Sprite)
        .param("Rot_Button2", &P::Rot_Button2, ParamKind::Sprite)
        .param("Rot_Button3", &P::Rot_Button3, ParamKind::Sprite)
        .param("Rot_Button4", &P::Rot_Button4, ParamKind::Sprite)
        .param("Rot_Button5", &P::Rot_Button5, ParamKind::Sprite)
        .param("Rot_Button6", &P::Rot_Button6, ParamKind::Sprite)
        .param("Rot_Button7", &P::Rot_Button7, ParamKind::Sprite)
        .param("Rot_Button_All", &P::Rot_Button_All, ParamKind::Sprite);
    // PowerPanelManager::start() falls back on this flag when the save has no key. Without the
    // reset, a fresh save after a solved run would begin with the power already on.
    registry.on_reset([] { PowerPanelManager::EventClearFlg_PowerPanel = 0; });
}

// Covers two controllers, the pad and the dial lock, each with its own alias, bindings and reset.
// They share the reference name AllButtonCover, also used by the tank panel, but every class has
// its own member, so each needs its own binding.
void register_science_box(ControllerRegistry& registry) {
    using S = SciPadManager;
    registry.add<S>("SciPadManager")
        .op("OnClick_SciPanel_Button", &S::OnClick_SciPanel_Button)
        .ref("SciPad_Button", &S::SciPad_Button)
        .ref("SciBox_Panel_TextOpen", &S::SciBox_Panel_TextOpen)
        .ref("SciBox_Panel_Open0", &S::SciBox_Panel_Open0)
        .ref("SciBox_Panel_OpenDoor", &S::SciBox_Panel_OpenDoor)
        .ref("Panel2_SciBox_Panel", &S::Panel2_SciBox_Panel)
        .ref("Panel2_SciBox_Door", &S::Panel2_SciBox_Door)
        .ref("Panel2_SciBox_Open_Large", &S::Panel2_SciBox_Open_Large)
        .ref("AllButtonCover", &S::AllButtonCover);
    registry.on_reset([] { SciPadManager::EventClearFlg_SciPad = 0; });

    using D = SciDialLockManager;
    registry.add<D>("SciDialLockManager")
        .op("OnClickArrowDial", &D::OnClickArrowDial)
        .ref("ImageArrowDial", &D::ImageArrowDial)
        .ref("ArrowDial_Left", &D::ArrowDial_Left)
        .ref("ArrowDial_Right", &D::ArrowDial_Right)
        .ref("FadeImage", &D::FadeImage)
        .ref("TankBeatImage", &D::TankBeatImage)
        .ref("AllButtonCover", &D::AllButtonCover);
    // Clears only the class-wide flag. PanelChangerRemote::start() reads the dial lock's saved key
    // instead, so the open tank panel depends on the store and not on this.
    registry.on_reset([] { SciDialLockManager::EventClearFlg_SciDialLock = 0; });
}

// The eight button images and their eight sub-images are separate members, so each index from 0 to
// 7 is bound by hand in both groups. A further button would need a line in each.
// TankPanel_CodeCells is optional, so code using it has to allow for it being unbound.
void register_tank_panel(ControllerRegistry& registry) {
    using T = TankPanelManager;
    registry.add<T>("TankPanelManager")
        .op("OnClick_TankPanel_Button", &T::OnClick_TankPanel_Button)
        .ref("Image_SciTankButton0", &T::Image_SciTankButton0)
        .ref("Image_SciTankButton1", &T::Image_SciTankButton1)
        .ref("Image_SciTankButton2", &T::Image_SciTankButton2)
        .ref("Image_SciTankButton3", &T::Image_SciTankButton3)
        .ref("Image_SciTankButton4", &T::Image_SciTankButton4)
        .ref("Image_SciTankButton5", &T::Image_SciTankButton5)
        .ref("Image_SciTankButton6", &T::Image_SciTankButton6)
        .ref("Image_SciTankButton7", &T::Image_SciTankButton7)
        .ref("SubImage_SciTankButton0", &T::SubImage_SciTankButton0)
        .ref("SubImage_SciTankButton1", &T::SubImage_SciTankButton1)
        .ref("SubImage_SciTankButton2", &T::SubImage_SciTankButton2)
        .ref("SubImage_SciTankButton3", &T::SubImage_SciTankButton3)
        .ref("SubImage_SciTankButton4", &T::SubImage_SciTankButton4)
        .ref("SubImage_SciTankButton5", &T::SubImage_SciTankButton5)
        .ref("SubImage_SciTankButton6", &T::SubImage_SciTankButton6)
        .ref("SubImage_SciTankButton7", &T::SubImage_SciTankButton7)
        .ref("EventMassage", &T::EventMassage)
        .ref("AllButtonCover", &T::AllButtonCover)
        .ref("TankPanel_CodeCells", &T::TankPanel_CodeCells, /*optional=*/true);
    registry.on_reset([] { TankPanelManager::EventClearFlg_TankPanel = 0; });
}

}  // namespace

// The helpers sit in an unnamed namespace and can be reached only through this function. A new
// controller for the room has to be added to one of them, or to a new helper called here;
// otherwise the registry never learns of it.
void register_remote_room_controllers(ControllerRegistry& registry) {
    register_view(registry);
    register_hud(registry);
    register_movie(registry);
    register_power_panel(registry);
    register_science_box(registry);
    register_tank_panel(registry);
}

}  // namespace deguchi
