/*
 * Makes the island's item manager known to a controller registry under its class name, so that its
 * operations and fields can be reached by text name. One builder collects the callable operations,
 * then the single object references, the lists of references, the three optional references and
 * the sprite parameters. The class-wide reset goes to the registry itself and not through the
 * builder. The instance counters and flags are not bound here and start from the initialisers in
 * the class.
 */
#include "framework/item_manager.h"
#include "stage3/item_manager_stage3.h"
#include "stage3/stage3_registration.h"

namespace deguchi {

// A new scene field needs both its member in the class and an entry here, and the member's type
// decides where: an ObjectRef goes in the first table, a vector of them in the second, a sprite
// name among the parameters.
void register_stage3_item_controllers(ControllerRegistry& registry) {
    using M = ItemManager_Stage3;
    // This has to come first, since it yields the builder that the operations, references and
    // parameters below are added to.
    auto builder = add_item_manager_class<M>(registry, "ItemManager_Stage3");
    // OnClickLargeItem and OnClickClear_Button take a string argument, the other three take none.
    // The timed sequences are not offered by name: Movie_Boat is listed, for example, but
    // Movie_Boat_Sub is not.
    builder.op("OnClickLargeItem", &M::OnClickLargeItem)
        .op("Movie_Boat", &M::Movie_Boat)
        .op("Movie_GoIsland", &M::Movie_GoIsland)
        .op("OnClickClear_Button", &M::OnClickClear_Button)
        .op("DebugOnClickItemGet", &M::DebugOnClickItemGet);

    // Name and field are paired by hand. Every row has the same type, so two swapped fields would
    // still compile and bind the wrong objects.
    const struct {
        const char* name;
        // A pointer to member picks a field of the class without needing a manager object, so the
        // table can be built before one exists.
        ObjectRef M::*field;
    } refs[] = {
        {"ItemBox_Beacon", &M::ItemBox_Beacon},
        // the stone of wall 0 and the palm tree
        {"OnClick_Panel0_StoneObject", &M::OnClick_Panel0_StoneObject},
        {"OnClick_Panel0_StoneItemStone", &M::OnClick_Panel0_StoneItemStone},
        {"Yashi_HoldStone", &M::Yashi_HoldStone},
        {"Yashi_FallenYashinomi", &M::Yashi_FallenYashinomi},
        {"Ground_Yashinomi", &M::Ground_Yashinomi},
        // the coin on the boat's ladder and on the left door
        {"Hashigo_Coin1", &M::Hashigo_Coin1},
        {"Hashigo_Coin2", &M::Hashigo_Coin2},
        {"Hashigo_Neji1", &M::Hashigo_Neji1},
        {"Hashigo_Neji2", &M::Hashigo_Neji2},
        {"Hashigo_Tomegu", &M::Hashigo_Tomegu},
        {"ObjOnClick_Item_get_Hashigo", &M::ObjOnClick_Item_get_Hashigo},
        {"Field_Boat_Hashigo", &M::Field_Boat_Hashigo},
        {"Panel2_DoorLeft_Panel", &M::Panel2_DoorLeft_Panel},
        // valve, jewel box, ladder on wall 2, box of wall 2
        {"Panel2_Pipe_Bulb", &M::Panel2_Pipe_Bulb},
        {"Box_To_Item_GreenJewel", &M::Box_To_Item_GreenJewel},
        {"Box_Futa_Close", &M::Box_Futa_Close},
        {"Box_Futa_Open", &M::Box_Futa_Open},
        {"Panel2_Hashigo", &M::Panel2_Hashigo},
        {"Panel2_FieldHashigo_Small", &M::Panel2_FieldHashigo_Small},
        {"BoxKey", &M::BoxKey},
        {"Panel2_BoxKey_Open", &M::Panel2_BoxKey_Open},
        {"Panel2_BoxKey_Close", &M::Panel2_BoxKey_Close},
        {"Obj_OnClick_Item_GPSCard", &M::Obj_OnClick_Item_GPSCard},
        // the beacon's item view
        {"Image_Large_Beacon_Omote", &M::Image_Large_Beacon_Omote},
        {"Image_Large_Beacon_Ura", &M::Image_Large_Beacon_Ura},
        {"Image_Large_Beacon_TurnArrow", &M::Image_Large_Beacon_TurnArrow},
        {"Image_Large_Beacon_Futa_Oppen", &M::Image_Large_Beacon_Futa_Oppen},
        {"Image_Large_Beacon_Futa_Close", &M::Image_Large_Beacon_Futa_Close},
        {"Image_Large_Beacon_Futa_Battery", &M::Image_Large_Beacon_Futa_Battery},
        {"Image_Large_Beacon_RedLamp", &M::Image_Large_Beacon_RedLamp},
        {"Image_Large_Beacon_GreenLamp", &M::Image_Large_Beacon_GreenLamp},
        {"Image_Large_Beacon_RedButton", &M::Image_Large_Beacon_RedButton},
        // the scope and the harpoon
        {"Image_Large_Scope_Omote", &M::Image_Large_Scope_Omote},
        {"Image_Large_Harpoon", &M::Image_Large_Harpoon},
        {"Harpoon_Attach_Scope", &M::Harpoon_Attach_Scope},
        {"Harpoon_Attach_Rope", &M::Harpoon_Attach_Rope},
        {"Harpoon_Attach_Arrow", &M::Harpoon_Attach_Arrow},
        {"Rock_Onthe_Sea", &M::Rock_Onthe_Sea},
        {"ScopeSite", &M::ScopeSite},
        {"ScopeClose", &M::ScopeClose},
        {"Harpoon_TriggerParent", &M::Harpoon_TriggerParent},
        {"Harpoon_Trigger", &M::Harpoon_Trigger},
        {"Harpoon_Arrow", &M::Harpoon_Arrow},
        // the last box ashore
        {"Img_FieldLastBox", &M::Img_FieldLastBox},
        {"Img_FieldLastBox_tmp", &M::Img_FieldLastBox_tmp},
        {"OnClick_Lastbox_Futa", &M::OnClick_Lastbox_Futa},
        {"Lastbox_Futa", &M::Lastbox_Futa},
        // the boat
        {"Panel1_Boat_FuelCap_Open", &M::Panel1_Boat_FuelCap_Open},
        {"Panel1_Boat_FuelCap_Close", &M::Panel1_Boat_FuelCap_Close},
        {"Panel1_Boat_FuelCap_Can", &M::Panel1_Boat_FuelCap_Can},
        {"Boat_GPSCard_Before", &M::Boat_GPSCard_Before},
        {"Boat_GPSCard_After", &M::Boat_GPSCard_After},
        {"Boat_Key", &M::Boat_Key},
        {"Text_Massage1_Red", &M::Text_Massage1_Red},
        {"Text_Massage1_Green", &M::Text_Massage1_Green},
        {"Text_Massage2_Red", &M::Text_Massage2_Red},
        {"Text_Massage2_Green", &M::Text_Massage2_Green},
        {"Boat_StartButton", &M::Boat_StartButton},
        {"OnClick_Boat_StartButton", &M::OnClick_Boat_StartButton},
        {"OnCLickBoat_Obj", &M::OnCLickBoat_Obj},
        {"MovieCome_Boat", &M::MovieCome_Boat},
        // the departure and the ending
        {"Go_Boat_Base", &M::Go_Boat_Base},
        {"MovieGo_Boat1", &M::MovieGo_Boat1},
        {"GameLogo", &M::GameLogo},
        {"GameClear_Home", &M::GameClear_Home},
        {"OnClick_GameHome", &M::OnClick_GameHome},
        {"OnClick_GameReview", &M::OnClick_GameReview},
    };
    // The first row, for instance, becomes builder.ref("ItemBox_Beacon", &M::ItemBox_Beacon).
    for (const auto& r : refs) builder.ref(r.name, r.field);

    // A pointer to a vector member is a different type from a pointer to an ObjectRef member, so
    // the lists cannot share the table above. Order inside a list matters: in Boat_Panel, entries
    // 2 and 4 are fuel and 3 and 5 are map.
    const struct {
        const char* name;
        std::vector<ObjectRef> M::*field;
    } lists[] = {
        {"Panel0_Neji", &M::Panel0_Neji}, {"Panel0_Coin", &M::Panel0_Coin}, {"Boat_Panel", &M::Boat_Panel},
        {"Boat", &M::Boat},               {"PanelBoat", &M::PanelBoat},     {"Boat2", &M::Boat2},
    };
    for (const auto& l : lists) builder.ref(l.name, l.field);

    // Named with the box; nothing here moves them, so a scene may leave them out.
    builder.ref("ItemBoxCover", &M::ItemBoxCover, true)
        .ref("ItemText", &M::ItemText, true)
        .ref("ItemBoxSelectFrame", &M::ItemBoxSelectFrame, true);

    // These hold sprite names as strings, not scene objects, so MovieGo_Boat1 is in the reference
    // table while MovieGo_Boat2 and MovieGo_Boat3 are here. Image_Large_Scope must keep its order,
    // because the scope's picture is chosen by index 0 to 2.
    builder.param("Image_Large_Scope", &M::Image_Large_Scope, ParamKind::SpriteList)
        .param("MovieGo_Boat2", &M::MovieGo_Boat2, ParamKind::Sprite)
        .param("MovieGo_Boat3", &M::MovieGo_Boat3, ParamKind::Sprite);

    // Stage3_ClearFlg is static and outlives any one manager, so creating a new manager does not
    // set it back to 0. The hook is a static function too and can be called without an instance.
    registry.on_reset(&M::reset_class_state);
}

}  // namespace deguchi
