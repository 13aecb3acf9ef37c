#pragma once
// The island's item manager. Besides the item box it carries what the island's items
// do: the stone that brings down a coconut, the beacon with its battery lid whose red
// button calls a boat, the coin that serves twice as a screwdriver, the scope and its
// eyepiece, the harpoon loaded, aimed at the far rock and shot to pull the last box
// ashore, the valve, the jewel and the keys, the boat's fuel, map card and start-up,
// the departure, and the ending whose title button starts the whole game afresh.
//
// The item box itself is the shared mechanism (framework/item_manager.h). The boat,
// the harpoon and the ending live in boat_stage3.cpp, the item views' controls in
// item_controls_stage3.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/item_config.h"
#include "framework/item_manager.h"
#include "platform/easing.h"
#include "platform/math_types.h"
#include "platform/task.h"

namespace deguchi {

class ItemManager_Stage3 : public StageItemManager<ItemManager_Stage3> {
public:
    static const ItemStageConfig& stage_config() { return item_stage_config(3); }

    // Class-wide: 1 once the boat has been started. The menu's last hint waits on it.
    static inline std::int32_t Stage3_ClearFlg = 0;
    static void reset_class_state();

    // ---- Scene references ----
    // Named with the box, but nothing here moves them.
    ObjectRef ItemBoxCover, ItemText, ItemBoxSelectFrame;
    // The beacon's box icon while it is used from its own item view.
    ObjectRef ItemBox_Beacon;
    // The stone of wall 0.
    ObjectRef OnClick_Panel0_StoneObject, OnClick_Panel0_StoneItemStone;
    // The palm tree and its coconut.
    ObjectRef Yashi_HoldStone, Yashi_FallenYashinomi, Ground_Yashinomi;
    // The coin on the boat's ladder.
    ObjectRef Hashigo_Coin1, Hashigo_Coin2, Hashigo_Neji1, Hashigo_Neji2, Hashigo_Tomegu, ObjOnClick_Item_get_Hashigo,
        Field_Boat_Hashigo;
    // The coin on the left door's panel: its four screws and the coin drawn on each.
    std::vector<ObjectRef> Panel0_Neji, Panel0_Coin;
    ObjectRef Panel2_DoorLeft_Panel;
    // The valve on the pipe, the jewel box, the ladder on wall 2, the box of wall 2.
    ObjectRef Panel2_Pipe_Bulb;
    ObjectRef Box_To_Item_GreenJewel, Box_Futa_Close, Box_Futa_Open;
    ObjectRef Panel2_Hashigo, Panel2_FieldHashigo_Small;
    ObjectRef BoxKey, Panel2_BoxKey_Open, Panel2_BoxKey_Close, Obj_OnClick_Item_GPSCard;
    // The beacon's item view.
    ObjectRef Image_Large_Beacon_Omote, Image_Large_Beacon_Ura, Image_Large_Beacon_TurnArrow,
        Image_Large_Beacon_Futa_Oppen, Image_Large_Beacon_Futa_Close, Image_Large_Beacon_Futa_Battery,
        Image_Large_Beacon_RedLamp, Image_Large_Beacon_GreenLamp, Image_Large_Beacon_RedButton;
    // The scope's item view: the picture, and its sprites (0 with the missing part
    // remarked, 1 the plain scope, 2 assembled).
    ObjectRef Image_Large_Scope_Omote;
    std::vector<std::string> Image_Large_Scope;
    // The harpoon's item view.
    ObjectRef Image_Large_Harpoon, Harpoon_Attach_Scope, Harpoon_Attach_Rope, Harpoon_Attach_Arrow;
    // The view of the far rock through the scope, and the harpoon's sight and trigger.
    ObjectRef Rock_Onthe_Sea, ScopeSite, ScopeClose, Harpoon_TriggerParent, Harpoon_Trigger, Harpoon_Arrow;
    // The last box ashore and its lid.
    ObjectRef Img_FieldLastBox, Img_FieldLastBox_tmp, OnClick_Lastbox_Futa, Lastbox_Futa;
    // The boat: fuel cap, card slot, key, control panel and start button.
    ObjectRef Panel1_Boat_FuelCap_Open, Panel1_Boat_FuelCap_Close, Panel1_Boat_FuelCap_Can;
    ObjectRef Boat_GPSCard_Before, Boat_GPSCard_After, Boat_Key;
    std::vector<ObjectRef> Boat_Panel;  // six lamps and displays; 2 and 4 fuel, 3 and 5 map
    ObjectRef Text_Massage1_Red, Text_Massage1_Green, Text_Massage2_Red, Text_Massage2_Green;
    ObjectRef Boat_StartButton, OnClick_Boat_StartButton;
    // The boat arriving: its tap area at the pier, the clip and the boat on the island's panels.
    ObjectRef OnCLickBoat_Obj, MovieCome_Boat;
    std::vector<ObjectRef> Boat;       // three images of the arriving boat
    std::vector<ObjectRef> PanelBoat;  // three: the boat on the island's panels
    // The departure and the ending.
    ObjectRef Go_Boat_Base, MovieGo_Boat1;
    std::string MovieGo_Boat2, MovieGo_Boat3;  // sprites of the departure picture
    std::vector<ObjectRef> Boat2;              // two images of the leaving boat
    ObjectRef GameLogo, GameClear_Home, OnClick_GameHome, OnClick_GameReview;

    // ---- Instance state ----
    std::int32_t Use_Coin_Counter = 0;  // 0, 1, 2: the coin is used up at its second use
    std::int32_t Panel1_Boat_Hashigo_coin_Flg = 0;
    std::int32_t Panel2_DoorLeft_coin_Flg = 0;
    std::int32_t Harpoon_Scope = 0;  // 1 once the scope is mounted on the harpoon
    std::int32_t ItemBeacon_cnt = 0;       // 0 the beacon's front is shown, 1 its back
    std::int32_t ItemBeacon_Futa_cnt = 0;  // 0 the battery lid is closed, 1 open
    std::int32_t FuleCap_cnt = 0;          // 0 the fuel cap is closed, 1 open
    std::int32_t ItemScope_cnt = 0;
    // Each 1 once its sequence has been accepted; they keep a second tap from running it again.
    std::int32_t beacon_SingleClick = 0, boat_SingleClick = 0, harpoon_SingleClick = 0;

    // ---- Operations ----
    // The item views' controls and the field objects that are no item spot.
    void OnClickLargeItem(const std::string& Button);
    void Movie_Boat();
    void Movie_GoIsland();
    // "Clear_TitleBack": the ending's button back to the title.
    void OnClickClear_Button(const std::string& mode);
    // Developer shortcut: puts a set of items straight into the box, without effects.
    void DebugOnClickItemGet();

    // Timed sequences.
    Task Use_Item_Event(std::string TargetItem) override;
    Task Beacon_RedButton_Sub();
    Task Movie_Boat_Sub();
    Task Movie_Gunshot();
    Task Movie_GoIsland_Sub();
    Task Clear_Button_Sub(std::string mode);

protected:
    bool use_item_by_stage_rule(const std::string& id, std::int32_t state) override;
    std::string use_hint_message(const std::string& id, std::int32_t state) const override;
    Vec3 item_view_position(const std::string& id) const override;
    void after_pick_up(const std::string& id) override;
    void before_restore() override;
    void restore_taken_item(const std::string& id, std::int32_t state) override;
    void restore_used_item(const std::string& id) override;
    void after_restore() override;

private:
    // Where the stone of wall 0 lies once slid aside.
    static constexpr Vec3 kStoneSlid{64.5f, -180, 0};
    // The spot the coin would go into now.
    enum class CoinSpot { None, Ladder, Door };
    CoinSpot coin_spot() const;

    // Item uses.
    void use_in_full(const std::string& id);
    void use_up_wood_box(bool selected);
    Task use_coin_on_ladder();
    Task use_coin_on_door();
    Task use_bulb();
    Task use_green_jewel();
    Task use_battery();
    Task use_scope_part();
    Task use_scope();
    Task use_stone();
    Task use_fuel_can();
    Task use_gps_card();
    Task use_key(ObjectRef key);
    void use_hashigo();
    Task use_arrow();
    // At once (0 s, on restore) or lit up over `seconds`.
    void light_start_button(float seconds);
    void show_fuel_lamps(float seconds);
    void show_map_lamps(float seconds);

    // Controls (item_controls_stage3.cpp).
    void slide_stone_aside();
    void turn_beacon_over();
    void click_beacon_battery();
    void click_beacon_red_button();
    void click_scope();
    void open_rock_view();
    void aim_at_rock();
    void close_rock_view();
    void click_fuel_cap();
    void click_boat_ladder();
    void click_placed_ladder();
    void mount_on_harpoon();
    void pull_trigger();
    void start_boat();
    void open_last_box_lid();

    bool obtained(const std::string& id) const { return item_state(id) != kItemNone; }
    bool selected(const std::string& id) const { return item_state(id) == kItemSelected; }
    bool used_up(const std::string& id) const { return item_state(id) == kItemUsedUp; }

    // Small steps every sequence is made of.
    void screen_lock(const std::string& control, int pattern);
    void fade_screen(const std::string& mode);  // "in" or "out", in black
    void set_line_text(const std::string& text);
    // The item-get effect inside an open view, with `line` on the name line unless empty.
    void show_item_get_effect(const std::string& line);
    void call_sound(const std::string& operation);
    void set_alpha(const ObjectRef& target, float alpha);
    void fade(const ObjectRef& target, float alpha, float seconds, Ease ease = kDefaultEase);
    void move(const ObjectRef& target, Vec3 to, float seconds, Ease ease = Ease::InOutQuart);
    void move_now(const ObjectRef& target, Vec3 to);
    void rotate(const ObjectRef& target, float degrees, float seconds, Ease ease = Ease::InOutQuart);
    void scale(const ObjectRef& target, float s, float seconds, Ease ease = Ease::InOutQuart);
    void set_scope_sprite(int index);
    Object* part(const std::vector<ObjectRef>& refs, int index, const char* what) const;
    void save_int(const std::string& name, std::int32_t value);
    std::int32_t stored_int(const std::string& name) const;
};

}  // namespace deguchi
