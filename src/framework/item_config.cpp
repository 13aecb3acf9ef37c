/*
 * Supplies the per-stage numbers that let one item manager serve three different item boxes, and
 * builds the store keys for its arrays. Each make function fills a complete table, and
 * item_stage_config picks one by stage number. The length of slot_x should match slots_per_page
 * times pages, because a slot beyond the list cannot be shown.
 */
#include "framework/item_config.h"

#include "platform/log.h"
#include "shell/save_keys.h"

namespace deguchi {

std::string ItemStageConfig::arrayItem_key(int index) const {
    return save_keys::indexed(save_keys::stage(stage_number, "arrayItem_"), index);
}
std::string ItemStageConfig::arrayItemFlg_key(int index) const {
    return save_keys::indexed(save_keys::stage(stage_number, "arrayItemFlg_"), index);
}
std::string ItemStageConfig::arrayItemBox_key(int index) const {
    return save_keys::indexed(save_keys::stage(stage_number, "arrayItemBox_"), index);
}

namespace {

ItemStageConfig make_stage1() {
    ItemStageConfig c;
    c.stage_number = 1;
    c.box_is_class_wide = true;
    // Both pages occupy the same six places, so the X values repeat: slot 6 stands where slot 0
    // does, and only one page's icons may be active at a time.
    c.slot_x = {-300, -205, -101, 0, 101, 200, -300, -205, -101, 0, 101, 200};
    c.slots_per_page = 6;
    c.pages = 2;
    c.pickup_last_index = 25;
    c.restore_last_index = 29;
    c.item_view_position = {0, 0, 0};
    // One final scale for each of the three item-get circles, in order.
    c.circle_scales = {16, 13, 10};
    c.box_sound = "Effect_MenuSound";
    c.use_event_lead_in = 0.2f;
    c.double_click_guard = true;
    c.select_clears_message = true;
    return c;
}

// One page of six, no page button; item uses start at once.
ItemStageConfig make_stage2() {
    ItemStageConfig c;
    c.stage_number = 2;
    c.box_is_class_wide = false;
    c.slot_x = {-295, -176, -58, 58, 176, 295};
    c.slots_per_page = 6;
    c.pages = 1;
    c.pickup_last_index = 20;
    c.restore_last_index = 19;
    c.item_view_position = {0, -24, 0};
    c.circle_scales = {14, 11, 9};
    c.box_sound = "Effect_ItemSel";
    // Zero makes the item manager skip the wait altogether.
    c.use_event_lead_in = 0;
    c.double_click_guard = true;
    c.select_clears_message = false;
    return c;
}

// Two pages of five; item uses start at once.
ItemStageConfig make_stage3() {
    ItemStageConfig c;
    c.stage_number = 3;
    c.box_is_class_wide = false;
    // Five places listed twice, once per page: slot 5 opens the second page at -295, the X of slot
    // 0.
    c.slot_x = {-295, -176, -58, 58, 176, -295, -176, -58, 58, 176};
    c.slots_per_page = 5;
    c.pages = 2;
    c.pickup_last_index = 20;
    c.restore_last_index = 19;
    c.item_view_position = {0, -24, 0};
    c.circle_scales = {14, 11, 9};
    c.box_sound = "Effect_ItemSel";
    c.use_event_lead_in = 0;
    c.double_click_guard = false;
    c.select_clears_message = true;
    return c;
}

}  // namespace

const ItemStageConfig& item_stage_config(int stage_number) {
    static const ItemStageConfig stages[] = {make_stage1(), make_stage2(), make_stage3()};
    if (stage_number < 1 || stage_number > 3) {
        log::error("there is no item box table for stage " + std::to_string(stage_number) + "; using stage 1's");
        // The fallback table carries stage_number 1, so the keys built from it are stage 1's too.
        return stages[0];
    }
    return stages[stage_number - 1];
}

}  // namespace deguchi
