/*
 * Binds the puzzle controller SolveManager_Stage1 by name: first the button handlers, then, puzzle
 * by puzzle, the scene objects and sprite lists those puzzles use. Everything is one chained
 * expression on the builder that add_puzzle_controller_class returns. State that other code reads
 * straight from the class stays out of the chain; the menu's hint table, for example, takes
 * EventClearFlg_Smartfon_NumPad and EventClearFlg_Item_OneTimePass_Blue as static members. Some
 * puzzles are split between this class and the item manager, so a name missing from one list may
 * be bound in the other.
 */
#include "stage1/solve_manager_stage1.h"
#include "stage1/stage1_registration.h"

namespace deguchi {

// Works only with member addresses, so no controller has to exist yet. Two puzzles bind a second
// handler ending in Hantei beside their button handler: the golden disks and the toilet door. The
// toilet one, OnClick_Toilet_Door_3Lock_Button_Hantei, is a different operation from the item
// manager's ToiletDoor_Hantei, which is what the door knob calls. The toilet lock objects are
// divided too: ItemBook_Use_ToiletLock0 is bound here, ItemBook_Use_ToiletLock1 and 2 with the
// item manager.
void register_stage1_puzzle_controllers(ControllerRegistry& registry) {
    using S = SolveManager_Stage1;
    // The kind of call follows the member, not its name. OnClick_OneTimePass_RedButton is an
    // object bound with ref, while OnClick_Item_OneTimePass_Red_Button is a handler bound with op.
    // Likewise each lock with a Rot_Images list binds its Button_Images with ref and the
    // Rot_Images as a param of kind SpriteList. The strings repeat the members' uneven spelling,
    // such as HIkidashi3 beside Hikidashi3 and Goldendisk beside GoldenDisk, so copy them exactly.
    // New bindings go before the final semicolon, which ends the chain.
    add_puzzle_controller_class<S>(registry, "SolveManager_Stage1")
        .op("OnClick_BookShelf_Goldendisk_Button", &S::OnClick_BookShelf_Goldendisk_Button)
        .op("OnClick_BookShelf_Goldendisk_Hantei", &S::OnClick_BookShelf_Goldendisk_Hantei)
        .op("OnClick_Desk_Left_Hikidashi_4Lock_Button", &S::OnClick_Desk_Left_Hikidashi_4Lock_Button)
        .op("OnClick_Desk_RightHikidashi2_5Lock_Button", &S::OnClick_Desk_RightHikidashi2_5Lock_Button)
        .op("OnClick_Desk_RightHikidashi3_3Lock_Button", &S::OnClick_Desk_RightHikidashi3_3Lock_Button)
        .op("OnClick_Shelf_Hikidashi1_NumPad_Button", &S::OnClick_Shelf_Hikidashi1_NumPad_Button)
        .op("OnClick_Shelf_Hikidashi2_ReafLock_Button", &S::OnClick_Shelf_Hikidashi2_ReafLock_Button)
        .op("OnClick_Shelf_Hikidashi3_6Lock_Button", &S::OnClick_Shelf_Hikidashi3_6Lock_Button)
        .op("OnClick_Desk_2Lock_Button", &S::OnClick_Desk_2Lock_Button)
        .op("OnClick_BookShelf_Gage_Button", &S::OnClick_BookShelf_Gage_Button)
        .op("OnClick_Item_OneTimePass_Blue_Button", &S::OnClick_Item_OneTimePass_Blue_Button)
        .op("OnClick_Item_OneTimePass_Red_Button", &S::OnClick_Item_OneTimePass_Red_Button)
        .op("OnClick_Toilet_Door_3Lock_Button", &S::OnClick_Toilet_Door_3Lock_Button)
        .op("OnClick_Toilet_Door_3Lock_Button_Hantei", &S::OnClick_Toilet_Door_3Lock_Button_Hantei)
        .op("OnClick_Smartfon_NumPad_Button", &S::OnClick_Smartfon_NumPad_Button)
        // Golden disks.
        .ref("BookShelf_Goldendisk_Images", &S::BookShelf_Goldendisk_Images)
        .ref("BookShelf_Goldendisk_Button_Images", &S::BookShelf_Goldendisk_Button_Images)
        .ref("GoldenDisk_ItemCover", &S::GoldenDisk_ItemCover)
        // Desk drawers.
        .ref("Desk_Left_Hikidashi_4Lock_Button_Images", &S::Desk_Left_Hikidashi_4Lock_Button_Images)
        .param("Desk_Left_Hikidashi_4Lock_Rot_Images", &S::Desk_Left_Hikidashi_4Lock_Rot_Images, ParamKind::SpriteList)
        .ref("Panel3_LeftHikidashi_Open", &S::Panel3_LeftHikidashi_Open)
        .ref("Desk_RightHikidashi2_5Lock_Button_Images", &S::Desk_RightHikidashi2_5Lock_Button_Images)
        .param("Desk_RightHikidashi2_5Lock_Rot_Images", &S::Desk_RightHikidashi2_5Lock_Rot_Images,
               ParamKind::SpriteList)
        .ref("Panel3_RightHikidashi2_Open", &S::Panel3_RightHikidashi2_Open)
        .ref("Desk_RightHikidashi3_3Lock_Button_Images", &S::Desk_RightHikidashi3_3Lock_Button_Images)
        .param("Desk_RightHikidashi3_3Lock_Rot_Images", &S::Desk_RightHikidashi3_3Lock_Rot_Images,
               ParamKind::SpriteList)
        .ref("Panel3_RightHikidashi3_Open", &S::Panel3_RightHikidashi3_Open)
        // Shelf drawers.
        .ref("Shelf_Hikidashi1_NumPad_Images", &S::Shelf_Hikidashi1_NumPad_Images)
        .ref("NumPad_DisplayNumber", &S::NumPad_DisplayNumber)
        .ref("Panel3_Shelf_Hikidashi1_Open_tmp", &S::Panel3_Shelf_Hikidashi1_Open_tmp)
        .ref("Panel3_Shelf_Hikidashi1_Open", &S::Panel3_Shelf_Hikidashi1_Open)
        .ref("Shelf_Hikidashi2_ReafLock_Button_Images", &S::Shelf_Hikidashi2_ReafLock_Button_Images)
        .ref("Panel3_Shelf_Hikidashi1_ReafLock_Open", &S::Panel3_Shelf_Hikidashi1_ReafLock_Open)
        .ref("Shelf_Hikidashi3_6Lock_Button_Images", &S::Shelf_Hikidashi3_6Lock_Button_Images)
        .param("Shelf_Hikidashi3_6Lock_Rot_Images", &S::Shelf_Hikidashi3_6Lock_Rot_Images, ParamKind::SpriteList)
        .ref("Panel3_Shelf_HIkidashi3_Close", &S::Panel3_Shelf_HIkidashi3_Close)
        .ref("Panel3_Shelf_HIkidashi3_Open", &S::Panel3_Shelf_HIkidashi3_Open)
        // Desk two-button lock and bookshelf gauge.
        .ref("Desk_2Lock_Button_Images", &S::Desk_2Lock_Button_Images)
        .ref("Panel3_Desk_2LockOpen", &S::Panel3_Desk_2LockOpen)
        .ref("BookShelf_Gage_Button_Images", &S::BookShelf_Gage_Button_Images)
        .ref("Panel3_BookShelf_UnderDoor_Left_Open", &S::Panel3_BookShelf_UnderDoor_Left_Open)
        // One-time pass.
        .ref("Item_OneTimePass_Blue_Button_Images", &S::Item_OneTimePass_Blue_Button_Images)
        .ref("Item_OneTimePass_RedLamp", &S::Item_OneTimePass_RedLamp)
        .ref("Item_OneTimePass_GreenLamp", &S::Item_OneTimePass_GreenLamp)
        .ref("Item_OneTimePass_BlueLamp", &S::Item_OneTimePass_BlueLamp)
        .ref("Item_OneTimePass_RedButton", &S::Item_OneTimePass_RedButton)
        .ref("Item_OneTimePass_GreenLamp_Small", &S::Item_OneTimePass_GreenLamp_Small)
        .ref("Item_OneTimePass_BlueLamp_Small", &S::Item_OneTimePass_BlueLamp_Small)
        .ref("Item_OneTimePass_RedLamp_Small", &S::Item_OneTimePass_RedLamp_Small)
        .ref("Item_OneTimePass_RedButton_Small", &S::Item_OneTimePass_RedButton_Small)
        .ref("OnClick_OneTimePass_RedButton", &S::OnClick_OneTimePass_RedButton)
        .ref("OnClick_OneTimePass_BlueButton", &S::OnClick_OneTimePass_BlueButton)
        .ref("Item_OneTimePass_Dial_Images", &S::Item_OneTimePass_Dial_Images)
        .param("Item_OneTimePass_Dial_Sprite", &S::Item_OneTimePass_Dial_Sprite, ParamKind::SpriteList)
        // Toilet door lock.
        .ref("Toilet_Door_3Lock_Button_Images", &S::Toilet_Door_3Lock_Button_Images)
        .param("Toilet_Door_3Lock_Rot_Images", &S::Toilet_Door_3Lock_Rot_Images, ParamKind::SpriteList)
        .ref("ItemBook_Use_ToiletLock0", &S::ItemBook_Use_ToiletLock0)
        .ref("ItemBook_Use_ToiletLock_HanteiButton", &S::ItemBook_Use_ToiletLock_HanteiButton)
        // Smartphone.
        .ref("Smartfon_NumPad_Images", &S::Smartfon_NumPad_Images)
        .ref("Smartfon_NumPad_DisplayNumber", &S::Smartfon_NumPad_DisplayNumber)
        .ref("Smartfon_HomeBase", &S::Smartfon_HomeBase)
        .ref("Smartfon_PassCodeBase", &S::Smartfon_PassCodeBase);
}

}  // namespace deguchi
