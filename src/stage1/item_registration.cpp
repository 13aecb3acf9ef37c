/*
 * Ties name strings to members of ItemManager_Stage1, so that its handlers can be called and its
 * object fields filled by name instead of through the class. Handlers are bound first, then the
 * object references from a local table, then two references marked optional, three sprites and a
 * reset hook. The path is used from outside as well: the stage's panel changer runs
 * "ToiletDoor_Hantei" by that string when the toilet door knob is tapped. The strings are
 * therefore a contract with callers and scenes, and renaming a C++ member does not change them.
 */
#include "framework/item_manager.h"
#include "stage1/item_manager_stage1.h"
#include "stage1/stage1_registration.h"

namespace deguchi {

// Adds to the caller's registry and returns nothing. It needs no ItemManager_Stage1 to exist,
// because what it passes on are names and addresses of members, not values read from an object.
void register_stage1_item_controllers(ControllerRegistry& registry) {
    using M = ItemManager_Stage1;
    // Kept in a named variable because the bindings come in several statements, one of them a
    // loop, and all of them must reach the same builder. The class name given here is not the name
    // of the scene object: the panel changer finds that as "ItemManager".
    auto builder = add_item_manager_class<M>(registry, "ItemManager_Stage1");
    builder.op("OnClickLargeItem", &M::OnClickLargeItem)
        .op("ToiletDoor_Hantei", &M::ToiletDoor_Hantei)
        .op("DebugOnClickItemGet", &M::DebugOnClickItemGet);

    // One row for each object reference bound the same way. The array takes its size from the
    // rows, so a new one needs no count changed. The compiler rejects a member that does not exist
    // or is not an ObjectRef, but it cannot notice a mistyped string, or two rows with their
    // members swapped, since all of them share one type. Some rows begin with OnClick, such as
    // "OnClickCardSlot"; they are still objects, not handlers, and belong here rather than among
    // the ops.
    const struct {
        // Points at a string literal, which lives as long as the program, so the pointer stays
        // good after this local table is gone.
        const char* name;
        // A pointer to member: it says which field of the class is meant without naming an object,
        // and gives an ObjectRef only once it is applied to an instance.
        ObjectRef M::*field;
    } refs[] = {
        // desk two-button lock
        {"Img_Panel3_Desk_2Lock_UseCross", &M::Img_Panel3_Desk_2Lock_UseCross},
        {"Panel3_Desk_2Lock_ButtonGuard", &M::Panel3_Desk_2Lock_ButtonGuard},
        {"Panel3_Desk_2Lock_RightButton", &M::Panel3_Desk_2Lock_RightButton},
        {"Panel3_Desk_2Lock_LeftButton", &M::Panel3_Desk_2Lock_LeftButton},
        {"Panel3_Desk_OnClick_2Lock_LeftButton", &M::Panel3_Desk_OnClick_2Lock_LeftButton},
        {"Panel3_Desk_OnClick_2Lock_RightButton", &M::Panel3_Desk_OnClick_2Lock_RightButton},
        // third drawer
        {"Hikidashi3_Open_AddBar", &M::Hikidashi3_Open_AddBar},
        {"Hikidashi3_Open_AddBar_tmp", &M::Hikidashi3_Open_AddBar_tmp},
        {"Hikidashi3_Open_AddBar_Open_Img", &M::Hikidashi3_Open_AddBar_Open_Img},
        {"Hikidashi3_Open_AddBar_Open", &M::Hikidashi3_Open_AddBar_Open},
        // bookshelf key door
        {"Panel3_BookShelf_KeyDoor_Key_IN", &M::Panel3_BookShelf_KeyDoor_Key_IN},
        {"Panel3_BookShelf_KeyDoor_Nobb_Close", &M::Panel3_BookShelf_KeyDoor_Nobb_Close},
        {"Panel3_BookShelf_KeyDoor_Nobb_Open", &M::Panel3_BookShelf_KeyDoor_Nobb_Open},
        {"Panel3_BookShelf_KeyDoor_Open_Image", &M::Panel3_BookShelf_KeyDoor_Open_Image},
        {"Panel3_BookShelf_KeyDoor_Open", &M::Panel3_BookShelf_KeyDoor_Open},
        // bookshelf gauge
        {"Panel3_BookShelf_Gagebar4", &M::Panel3_BookShelf_Gagebar4},
        {"OnClickUse_Item_GageBar", &M::OnClickUse_Item_GageBar},
        // freezer
        {"Panel2_Freezer_UseBird", &M::Panel2_Freezer_UseBird},
        {"Panel2_Freezer_UnderOpen", &M::Panel2_Freezer_UnderOpen},
        {"OnClickFreezer_BirdLock", &M::OnClickFreezer_BirdLock},
        {"OnClickItemBox_Panel2_Freezer_UnderDoorOpen", &M::OnClickItemBox_Panel2_Freezer_UnderDoorOpen},
        // can view
        {"ItemBook_Use_CanOpener_Base", &M::ItemBook_Use_CanOpener_Base},
        {"ItemBook_Use_CanOpener", &M::ItemBook_Use_CanOpener},
        {"ItemBook_Use_CanOpenTmp1", &M::ItemBook_Use_CanOpenTmp1},
        {"Image_Large_Can_Open_Top", &M::Image_Large_Can_Open_Top},
        // toilet key panel
        {"ItemBook_Use_ToiletKey1", &M::ItemBook_Use_ToiletKey1},
        {"ItemBook_Use_ToiletLock1", &M::ItemBook_Use_ToiletLock1},
        {"ItemBook_Use_ToiletKey2", &M::ItemBook_Use_ToiletKey2},
        {"ItemBook_Use_ToiletLock2", &M::ItemBook_Use_ToiletLock2},
        // hint papers
        {"ItemBook_HintPaper", &M::ItemBook_HintPaper},
        {"ItemBook_HintPaper2", &M::ItemBook_HintPaper2},
        {"ItemBook_HintPaper3", &M::ItemBook_HintPaper3},
        {"ItemBook_HintPaper4", &M::ItemBook_HintPaper4},
        // book
        {"ItemBook_Use_Knife", &M::ItemBook_Use_Knife},
        {"BookHideBox_Open", &M::BookHideBox_Open},
        {"Image_Large_Book_page1_gageBar", &M::Image_Large_Book_page1_gageBar},
        {"Image_Large_Book_page2_NumPad", &M::Image_Large_Book_page2_NumPad},
        {"Image_Large_Book_page3_PassCode", &M::Image_Large_Book_page3_PassCode},
        {"Image_Large_Book_page4_Cutter_body", &M::Image_Large_Book_page4_Cutter_body},
        // bookshelf key box
        {"Panel3_BookShelf_KeyBox_Key_IN", &M::Panel3_BookShelf_KeyBox_Key_IN},
        {"Panel3_BookShelf_KeyBox_Key_Rot", &M::Panel3_BookShelf_KeyBox_Key_Rot},
        {"Panel3_BookShelf_KeyBox_Open", &M::Panel3_BookShelf_KeyBox_Open},
        // exit key
        {"ExitKey_Hand", &M::ExitKey_Hand},
        {"Image_Field_ExitKey_sub", &M::Image_Field_ExitKey_sub},
        {"ButtonGuard_ExitKey_Cover", &M::ButtonGuard_ExitKey_Cover},
        {"Panel2_Item_ExitKey", &M::Panel2_Item_ExitKey},
        // box objects of the items used inside an item view
        {"ItemBox_Can", &M::ItemBox_Can},
        {"ItemBox_Cable", &M::ItemBox_Cable},
        {"ItemBox_OneTimePass", &M::ItemBox_OneTimePass},
        // battery
        {"Image_PutField_Battery", &M::Image_PutField_Battery},
        {"Image_Large_Battery_LampOff", &M::Image_Large_Battery_LampOff},
        // one-time-key device
        {"ItemBook_OneTimePass_Base", &M::ItemBook_OneTimePass_Base},
        {"ItemBook_OneTimePass_Blue_Left", &M::ItemBook_OneTimePass_Blue_Left},
        {"ItemBook_OneTimePass_Blue_Center", &M::ItemBook_OneTimePass_Blue_Center},
        {"ItemBook_OneTimePass_Blue_Right", &M::ItemBook_OneTimePass_Blue_Right},
        {"Image_Large_OneTimePass_BatteryPort", &M::Image_Large_OneTimePass_BatteryPort},
        {"Image_Large_OneTimePass_BatteryCable", &M::Image_Large_OneTimePass_BatteryCable},
        {"Image_Large_OneTimePass_RampRed", &M::Image_Large_OneTimePass_RampRed},
        {"Image_Large_OneTimePass_BlueButtonParent", &M::Image_Large_OneTimePass_BlueButtonParent},
        {"Image_Large_OneTimePass_LargeBlueButton", &M::Image_Large_OneTimePass_LargeBlueButton},
        // smartphone
        {"Image_Smartfon_Base", &M::Image_Smartfon_Base},
        {"Image_Smartfon_Top", &M::Image_Smartfon_Top},
        {"Image_Smartfon_BatteryPort", &M::Image_Smartfon_BatteryPort},
        {"Image_Smartfon_CardSlot", &M::Image_Smartfon_CardSlot},
        {"OnClick_Smartfon_BatteryPort", &M::OnClick_Smartfon_BatteryPort},
        {"Image_Smartfon_PowerLamp_Green", &M::Image_Smartfon_PowerLamp_Green},
        {"Image_Smartfon_PowerLamp_Red", &M::Image_Smartfon_PowerLamp_Red},
        {"Image_Smartfon_CableConnect", &M::Image_Smartfon_CableConnect},
        {"Image_Smartfon_Icon_RemoteControll", &M::Image_Smartfon_Icon_RemoteControll},
        {"Smartfon_Icon_ErrorMassage", &M::Smartfon_Icon_ErrorMassage},
        {"ApplyImageTitle", &M::ApplyImageTitle},
        {"ApplyImageBlack", &M::ApplyImageBlack},
        {"CardSlot_CardIn_before", &M::CardSlot_CardIn_before},
        {"CardSlot_CardIn_after", &M::CardSlot_CardIn_after},
        {"OnClickCardSlot", &M::OnClickCardSlot},
    };
    // Turns each row into one binding; the first becomes
    // builder.ref("Img_Panel3_Desk_2Lock_UseCross", &M::Img_Panel3_Desk_2Lock_UseCross). No third
    // argument is passed here, so a reference that a scene may leave out cannot simply be a row of
    // the table: it needs its own call with true, like the two below.
    for (const auto& r : refs) builder.ref(r.name, r.field);
    // Laid out by the scene for the puzzle controller and the phone's buttons; nothing
    // here moves them, so a scene may leave them out.
    builder.ref("OnClick_Smartfon_CardSlot", &M::OnClick_Smartfon_CardSlot, true)
        .ref("Image_Smartfon_PassCodeBase", &M::Image_Smartfon_PassCodeBase, true);

    // These three are pictures, not scene objects, so they go through param with an explicit kind.
    // The names are easy to mix up: Image_Large_Battery_LampOff is an object and sits in the table
    // above, while Image_Large_Battery_LampOn and both Cable pictures are sprites.
    builder.param("Image_Large_Battery_LampOn", &M::Image_Large_Battery_LampOn, ParamKind::Sprite)
        .param("Image_Large_Battery_Cable_LampOn", &M::Image_Large_Battery_Cable_LampOn, ParamKind::Sprite)
        .param("Image_Large_Battery_Cable_LampOff", &M::Image_Large_Battery_Cable_LampOff, ParamKind::Sprite);

    // Hands over the function itself and does not call it, so nothing is reset while registering.
    // It goes to the registry, not to the builder, and without an object to run on.
    registry.on_reset(&M::reset_class_state);
}

}  // namespace deguchi
