/*
 * Describes the stage 2 puzzle controller to the registry: the click operations of its panels,
 * dials and boxes, the scene objects they change, and the sprites they use. Operations are chained
 * first, single objects then come from a table, and the remaining references and sprites are bound
 * one call at a time. The function only records names and member pointers; the puzzle rules and
 * their progress flags stay in SolveManager, where the stage 2 menu reads some of those flags for
 * its hints.
 */
#include "stage2/solve_manager_stage2.h"
#include "stage2/stage2_registration.h"

namespace deguchi {

void register_stage2_puzzle_controllers(ControllerRegistry& registry) {
    using S = SolveManager;
    // The registered name is plain "SolveManager", without the stage suffix that the item manager,
    // menu and panel changer carry, because the class itself has none.
    auto builder = add_puzzle_controller_class<S>(registry, "SolveManager");
    // The prefixes vary between Onclick, OnClick and OnCLick, and each string repeats its member's
    // spelling exactly. Tidying the capitals in a string changes the name under which the
    // operation is registered, so whatever refers to it by name would have to change with it. Two
    // puzzles have a separate green button operation beside their number buttons: Strage2_3Number
    // and Labo_Bed4Number.
    builder
        .op("Onclick_Button_BluePanel", &S::Onclick_Button_BluePanel)
        .op("OnClick_OrangePanel_Dial", &S::OnClick_OrangePanel_Dial)
        .op("OnCLick_OrangePanel_Hantei", &S::OnCLick_OrangePanel_Hantei)
        .op("OnClick_DoorPanel_Dial", &S::OnClick_DoorPanel_Dial)
        .op("OnClick_Button_TankRoom6Pad", &S::OnClick_Button_TankRoom6Pad)
        .op("OnClick_Button_TankRoomWhiteBox", &S::OnClick_Button_TankRoomWhiteBox)
        .op("Onclick_Button_Strage1_Panel", &S::Onclick_Button_Strage1_Panel)
        .op("Onclick_Button_Strage1_Dial", &S::Onclick_Button_Strage1_Dial)
        .op("Onclick_Button_Strage1_Three", &S::Onclick_Button_Strage1_Three)
        .op("OnClick_Button_Strage2_KairoBox", &S::OnClick_Button_Strage2_KairoBox)
        .op("OnClick_Button_Strage2_3Number", &S::OnClick_Button_Strage2_3Number)
        .op("OnClick_GreenButton_Strage2_3Number", &S::OnClick_GreenButton_Strage2_3Number)
        .op("OnClick_Button_Strage3_Box", &S::OnClick_Button_Strage3_Box)
        .op("OnClick_Button_Labo_LiquidBox", &S::OnClick_Button_Labo_LiquidBox)
        .op("OnClick_Button_Labo_Bed4Number", &S::OnClick_Button_Labo_Bed4Number)
        .op("OnClick_GreenButton_Labo_Bed4Number", &S::OnClick_GreenButton_Labo_Bed4Number)
        .op("OnClick_Button_CubeTop", &S::OnClick_Button_CubeTop)
        .op("AR_MassageEvent", &S::AR_MassageEvent);
    // Holds the fields that are a single ObjectRef. Close spellings are distinct entries, for
    // example LiquidBox_Board_Default and LiquidBox_Board_Default_tmp, or Strage3_Box_Panel and
    // Strange3_ButtonParent, so a name should be copied from the class and not retyped.
    const struct {
        const char* name;
        ObjectRef S::*field;
    } refs[] = {
        {"Panel0_BluePanel_Close", &S::Panel0_BluePanel_Close},
        {"Panel0_BluePanel_Open", &S::Panel0_BluePanel_Open},
        {"OrangePanel_HanteiButton", &S::OrangePanel_HanteiButton},
        {"Panel2_OrangePanel_Close", &S::Panel2_OrangePanel_Close},
        {"Panel2_OrangePanel_Open", &S::Panel2_OrangePanel_Open},
        {"DoorBoxPanel_GreenRamp_Base", &S::DoorBoxPanel_GreenRamp_Base},
        {"DoorBoxPanel_GreenRamp", &S::DoorBoxPanel_GreenRamp},
        {"TankRoom6Pad_Rot_Default", &S::TankRoom6Pad_Rot_Default},
        {"Panel1_WhitePanel_Door", &S::Panel1_WhitePanel_Door},
        {"Img_OnClick_Use_Goggle", &S::Img_OnClick_Use_Goggle},
        {"WhiteBoxDoorPanel", &S::WhiteBoxDoorPanel},
        {"Img_OnClick_Use_GoggleWhiteBox", &S::Img_OnClick_Use_GoggleWhiteBox},
        {"Strage1_BlueRamp", &S::Strage1_BlueRamp},
        {"Strage1_DialTree", &S::Strage1_DialTree},
        {"Strage1_ClearDoor", &S::Strage1_ClearDoor},
        {"FrameBoxBase", &S::FrameBoxBase},
        {"ThreeButton_Left", &S::ThreeButton_Left},
        {"ThreeButton_Right", &S::ThreeButton_Right},
        {"ThreeButton_Center", &S::ThreeButton_Center},
        {"Strage1_Migiue_Open", &S::Strage1_Migiue_Open},
        {"Strage2_KairoCircle", &S::Strage2_KairoCircle},
        {"Strage2_KairoYoko", &S::Strage2_KairoYoko},
        {"Strage2_KairoTate", &S::Strage2_KairoTate},
        {"Strage2_RightOn", &S::Strage2_RightOn},
        {"Strage2_Door", &S::Strage2_Door},
        {"FrameBoxBase_Strage2", &S::FrameBoxBase_Strage2},
        {"Strage2_3Number_GreenButton", &S::Strage2_3Number_GreenButton},
        {"Strage2_3Number_Open", &S::Strage2_3Number_Open},
        {"Strage2_3Number_UseGoggle", &S::Strage2_3Number_UseGoggle},
        {"Strage3_Box_Panel", &S::Strage3_Box_Panel},
        {"Strange3_ButtonParent", &S::Strange3_ButtonParent},
        {"OnClick_Strage3_Item_Key", &S::OnClick_Strage3_Item_Key},
        {"LiquidBox_Board_Default", &S::LiquidBox_Board_Default},
        {"LiquidBox_Board_Default_tmp", &S::LiquidBox_Board_Default_tmp},
        {"Labo_Bed4Number_GreenButton", &S::Labo_Bed4Number_GreenButton},
        {"Labo_Bed4Number_Open", &S::Labo_Bed4Number_Open},
        {"CubeItem_Top_Img", &S::CubeItem_Top_Img},
        {"CubeItem_OnCLick_Key", &S::CubeItem_OnCLick_Key},
        {"Cube_Top_FutaOmote", &S::Cube_Top_FutaOmote},
        {"Cube_FrontKeyhole", &S::Cube_FrontKeyhole},
        {"AR_ItemTextContent", &S::AR_ItemTextContent},
        {"AR_ItemTextFrame", &S::AR_ItemTextFrame},
    };
    // Order within the table carries no meaning for the pairs themselves, as each entry brings
    // both its name and its field.
    for (const auto& r : refs) builder.ref(r.name, r.field);
    // These fields are bound outside the table, whose element type admits only ObjectRef members.
    // Some share a stem with table entries: Strage2_3Number is bound here, while
    // Strage2_3Number_Open and Strage2_3Number_GreenButton are above.
    builder.ref("TankRoom_BluePanel_Button_Images", &S::TankRoom_BluePanel_Button_Images);
    builder.ref("OrangePanel_DialImages", &S::OrangePanel_DialImages);
    builder.ref("DoorPanel_DialImages", &S::DoorPanel_DialImages);
    builder.ref("TankRoom6Pad_DialImages", &S::TankRoom6Pad_DialImages);
    builder.ref("WhiteBoxButtonImages", &S::WhiteBoxButtonImages);
    builder.ref("Strage1_Panel_Button_Images", &S::Strage1_Panel_Button_Images);
    builder.ref("Strage2_3Number", &S::Strage2_3Number);
    builder.ref("Strage3_Box_Button", &S::Strage3_Box_Button);
    builder.ref("LiquidBox_Button", &S::LiquidBox_Button);
    builder.ref("Labo_Bed4Number", &S::Labo_Bed4Number);
    builder.ref("CubeItem_Top_Button", &S::CubeItem_Top_Button);
    // The first dial set has five separate sprite fields, numbered 0 to 4, and the DoorPanel set
    // below has six, numbered 0 to 5. Another dial position would need a new field in the class
    // and a new line here.
    builder.param("Rot_dial0", &S::Rot_dial0, ParamKind::Sprite);
    builder.param("Rot_dial1", &S::Rot_dial1, ParamKind::Sprite);
    builder.param("Rot_dial2", &S::Rot_dial2, ParamKind::Sprite);
    builder.param("Rot_dial3", &S::Rot_dial3, ParamKind::Sprite);
    builder.param("Rot_dial4", &S::Rot_dial4, ParamKind::Sprite);
    builder.param("DoorPanel_Rot_dial0", &S::DoorPanel_Rot_dial0, ParamKind::Sprite);
    builder.param("DoorPanel_Rot_dial1", &S::DoorPanel_Rot_dial1, ParamKind::Sprite);
    builder.param("DoorPanel_Rot_dial2", &S::DoorPanel_Rot_dial2, ParamKind::Sprite);
    builder.param("DoorPanel_Rot_dial3", &S::DoorPanel_Rot_dial3, ParamKind::Sprite);
    builder.param("DoorPanel_Rot_dial4", &S::DoorPanel_Rot_dial4, ParamKind::Sprite);
    builder.param("DoorPanel_Rot_dial5", &S::DoorPanel_Rot_dial5, ParamKind::Sprite);
    // These are registered as SpriteList, so one name covers a whole series and its length is not
    // fixed by this code, unlike the numbered dial fields above. LiquidBox_Board is such a list of
    // sprites, whereas the similarly named LiquidBox_Board_Default in the table is a scene object.
    builder.param("TankRoom6Pad_Rot_dials", &S::TankRoom6Pad_Rot_dials, ParamKind::SpriteList);
    builder.param("Strage3_Box_Img", &S::Strage3_Box_Img, ParamKind::SpriteList);
    builder.param("LiquidBox_Board", &S::LiquidBox_Board, ParamKind::SpriteList);
}

}  // namespace deguchi
