#pragma once
// The item box of a stage: the items obtained (in pick-up order), their states, the box
// slots along the bottom of the screen with their pages and selection frame, the item
// view that shows one item large, the message line and the display names. Every change
// is written to the store at once; the scene start reads it all back.
//
// A stage's item manager derives from StageItemManager<Itself>, gives a static
// stage_config(), and adds its item uses through the hooks below. Register it with
// add_item_manager_class<Itself>(registry, "ItemManager_Stage1").
//
// The entries and their states are class-wide: one set per stage class, living as long
// as the process (a relaunch resets them). The box slots are class-wide too when the
// stage's table says so, else they belong to the instance.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "framework/item_config.h"
#include "platform/controller.h"
#include "platform/controller_registry.h"
#include "platform/task.h"
#include "platform/tween.h"

namespace deguchi {

class PanelChanger;

struct ItemClassState {
    std::array<std::string, kArrayItemSize> arrayItem{};
    std::array<std::int32_t, kArrayItemFlgSize> arrayItemFlg{};
    std::array<std::string, kArrayItemSize> arrayItemBox{};  // used when the box is class-wide
    // Back to the state of a fresh process.
    void reset();
};

class ItemManager : public Controller {
public:
    ItemManager(const ItemStageConfig& config, ItemClassState& class_state);

    // Scene references.
    ObjectRef ItemTextContent, ItemTextFrame;  // the message line
    ObjectRef ItemGetEffectBlur, ItemGetEffectBack_Color;
    ObjectRef ItemGetEffectCircle1, ItemGetEffectCircle2, ItemGetEffectCircle3;
    ObjectRef ItemCloseButton, ItemEffectSelect;
    ObjectRef Button_ItemBoxTurn;  // absent in a stage with one page
    ObjectRef ParentItem;          // parent of every "Image_Box_" icon
    ObjectRef ItemBoxFrame;

    // Display names by item id, set with the scene; ItemNamesFile names a content data
    // file holding more of them ({"Battery": "モバイルバッテリー", ...}).
    std::map<std::string, std::string> ItemNames;
    std::string ItemNamesFile;

    std::int32_t Button_ItemBoxTurn_Flg = 0;  // 0 page 1 shown, 1 page 2 shown
    std::int32_t Common_DoubleClickFlg = 0;

    void start() final;

    void OnClickItem_Main(const std::string& TargetItem);
    void OnClickItemBox_Item(const std::string& TargetItem);
    void OnClickItemBox_TurnButton();
    void OnCloseItem();
    void OnClickUse_Item(const std::string& TargetItem);
    void ItemNameDictionary(const std::string& TargetItem);
    void ItemEffectSub(const std::string& EffectPattern);
    void EffectMenu();
    void EffectMenu_close();
    void OnClickLogGet();
    // The message line: mode 0 shows Massage, mode 1 clears it, other modes do nothing.
    void EventTextMassaga(int mode, const std::string& Massage);
    // A spot that only describes itself: a button passes its text, shown as mode 0 shows it.
    void ShowMassage(const std::string& Massage) { EventTextMassaga(0, Massage); }
    // Starts the timed sequence that clears Common_DoubleClickFlg after GuardTime seconds.
    void Common_DoubleClickGuard(float GuardTime);

    // Reading the inventory. Out-of-range indices read as "" and 0.
    const std::string& arrayItem_at(int i) const;
    std::int32_t arrayItemFlg_at(int i) const;
    const std::string& arrayItemBox_at(int i) const;
    // The entry of an item in pick-up order, -1 when never obtained.
    int item_entry(const std::string& id) const;
    // The box slot holding an item, -1 when it is in none.
    int item_slot(const std::string& id) const;
    // The item's state (0 when never obtained).
    std::int32_t item_state(const std::string& id) const;

    const ItemStageConfig& config() const { return config_; }

protected:
    std::array<std::string, kArrayItemSize>& arrayItem() { return class_state_.arrayItem; }
    std::array<std::int32_t, kArrayItemFlgSize>& arrayItemFlg() { return class_state_.arrayItemFlg; }
    std::array<std::string, kArrayItemSize>& arrayItemBox() {
        return config_.box_is_class_wide ? class_state_.arrayItemBox : instance_box_;
    }
    const std::array<std::string, kArrayItemSize>& arrayItemBox() const {
        return config_.box_is_class_wide ? class_state_.arrayItemBox : instance_box_;
    }

    // Hooks for the stages. The defaults are the common rules.
    virtual void after_pick_up(const std::string& /*id*/) {}
    // Return true when the stage's own rule decided this use (state 0: never obtained).
    virtual bool use_item_by_stage_rule(const std::string& /*id*/, std::int32_t /*state*/) { return false; }
    // What a spot says when its item is missing (state 0) or held but not selected (1).
    virtual std::string use_hint_message(const std::string& /*id*/, std::int32_t /*state*/) const { return {}; }
    // The stage's item-use sequence; the table's lead-in wait comes before it.
    virtual Task Use_Item_Event(std::string TargetItem);
    virtual std::string display_name(const std::string& id) const;
    virtual Vec3 item_view_position(const std::string& /*id*/) const { return config_.item_view_position; }
    virtual void on_item_view_closed() {}
    // Scene start.
    virtual void before_restore() {}
    virtual bool has_field_object(const std::string& /*id*/) const { return true; }
    virtual void restore_taken_item(const std::string& /*id*/, std::int32_t /*state*/) {}
    virtual void restore_used_item(const std::string& /*id*/) {}
    virtual void after_restore() {}

    // Building blocks for the stages.
    // Records the item in the first free entry and slot, saves both and places its icon
    // (turning to its page); no effect. Returns the slot, or -1 when the box is full.
    int take_into_box(const std::string& id);
    struct UseUp {
        bool hide_box_icon = true;     // move "Image_Box_" + id out of sight
        bool park_large_view = false;  // park "Image_Large_" + id as well
    };
    // State 3, slot emptied, selection frame parked; both keys written.
    void use_up_item(const std::string& id, UseUp how);
    void use_up_item(const std::string& id) { use_up_item(id, UseUp{}); }
    void start_use_event(const std::string& id);
    void show_use_hint(const std::string& id, std::int32_t state);
    void set_item_state(int entry, std::int32_t state);  // writes the key unless it is 2
    void show_page(int page);
    void clear_selection();  // every selected item back to held
    void park_select_frame();
    void park_large_view(const std::string& id);
    void open_large_view(const std::string& id);
    bool take_double_click_guard();
    void play_sound(const std::string& name);
    PanelChanger* panels() const;
    Object* field_object(const std::string& id) const;
    Object* box_icon(const std::string& id) const;
    Object* large_view(const std::string& id) const;
    float slot_x(int slot) const;
    bool slot_has_place(int slot) const;

private:
    Task use_event_after_lead_in(std::string id);
    void load_item_names();
    void stop_effect_circles();
    void dim_message_line(bool dim);

    const ItemStageConfig& config_;
    ItemClassState& class_state_;
    std::array<std::string, kArrayItemSize> instance_box_{};
    std::map<std::string, std::string> names_;
    // The running tween of each large picture, so parking it can finish it first.
    std::map<std::string, TweenId> large_view_tweens_;
    // The message line's own colours while the menu dims it; empty when it is not dimmed.
    std::optional<std::pair<Color, Color>> undimmed_message_;
};

template <class Stage>
class StageItemManager : public ItemManager {
public:
    // The class-wide inventory of this stage's class.
    static ItemClassState& class_items() {
        static ItemClassState state;
        return state;
    }

protected:
    StageItemManager() : ItemManager(Stage::stage_config(), class_items()) {}
};

// The operations, scene references and parameters every item manager has.
template <class T>
void register_item_manager_operations(ControllerClassBuilder<T>& builder) {
    const ItemStageConfig& config = T::stage_config();
    builder.op("OnClickItem_Main", &T::OnClickItem_Main)
        .op("OnClickItemBox_Item", &T::OnClickItemBox_Item)
        .op("OnClickItemBox_TurnButton", &T::OnClickItemBox_TurnButton)
        .op("OnCloseItem", &T::OnCloseItem)
        .op("OnClickUse_Item", &T::OnClickUse_Item)
        .op("ItemNameDictionary", &T::ItemNameDictionary)
        .op("ItemEffectSub", &T::ItemEffectSub)
        .op("EffectMenu", &T::EffectMenu)
        .op("EffectMenu_close", &T::EffectMenu_close)
        .op("OnClickLogGet", &T::OnClickLogGet)
        .op("EventTextMassaga", &T::ShowMassage)
        .ref("ItemTextContent", &T::ItemTextContent)
        .ref("ItemTextFrame", &T::ItemTextFrame)
        .ref("ItemGetEffectBlur", &T::ItemGetEffectBlur)
        .ref("ItemGetEffectBack_Color", &T::ItemGetEffectBack_Color)
        .ref("ItemGetEffectCircle1", &T::ItemGetEffectCircle1)
        .ref("ItemGetEffectCircle2", &T::ItemGetEffectCircle2)
        .ref("ItemGetEffectCircle3", &T::ItemGetEffectCircle3)
        .ref("ItemCloseButton", &T::ItemCloseButton)
        .ref("ItemEffectSelect", &T::ItemEffectSelect)
        .ref("Button_ItemBoxTurn", &T::Button_ItemBoxTurn, config.pages <= 1)
        .ref("ParentItem", &T::ParentItem)
        .ref("ItemBoxFrame", &T::ItemBoxFrame)
        .template param<std::map<std::string, std::string>>("ItemNames", &T::ItemNames)
        .template param<std::string>("ItemNamesFile", &T::ItemNamesFile);
}

template <class T>
ControllerClassBuilder<T> add_item_manager_class(ControllerRegistry& registry, const std::string& class_name) {
    ControllerClassBuilder<T> builder = registry.add<T>(class_name);
    register_item_manager_operations(builder);
    registry.on_reset([] { T::class_items().reset(); });
    return builder;
}

}  // namespace deguchi
