#pragma once
// What the item box does differently from stage to stage. The item manager is one
// mechanism; each stage hands it one of these tables.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math_types.h"

namespace deguchi {

// Sizes of the inventory arrays, the same in every stage.
inline constexpr int kArrayItemSize = 37;
inline constexpr int kArrayItemFlgSize = 36;
// Selections are cleared, and large pictures parked, among this many entries.
inline constexpr int kSelectionScanCount = 21;

// Item states.
inline constexpr std::int32_t kItemNone = 0;
inline constexpr std::int32_t kItemHeld = 1;
inline constexpr std::int32_t kItemSelected = 2;
inline constexpr std::int32_t kItemUsedUp = 3;

// Where things are parked out of sight.
inline constexpr float kBoxSlotY = -612;
inline constexpr float kBoxIconGoneY = -2000;
inline constexpr Vec3 kSelectFrameParked{0, -2000, 0};
inline constexpr Vec3 kLargeViewParked{0, -1600, 0};

struct ItemStageConfig {
    int stage_number = 1;            // scope of the saved keys ("Save_Stage<n>_")
    bool box_is_class_wide = true;   // the box slots live as long as the process, like the entries
    std::vector<int> slot_x;         // X of each box slot; slots beyond the list have no place
    int slots_per_page = 6;
    int pages = 2;
    int pickup_last_index = 25;      // pick-up looks for a free entry and slot in 0..this
    int restore_last_index = 29;     // scene start reads entries and slots 0..this
    Vec3 item_view_position{0, 0, 0};
    std::array<float, 3> circle_scales{16, 13, 10};
    std::string box_sound;           // selecting, opening, closing and turning the box
    float use_event_lead_in = 0.2f;  // wait before an item-use sequence begins
    bool double_click_guard = true;  // whether the item manager's own guard holds taps off
    bool select_clears_message = true;

    // One key per array element: "Save_Stage<n>_arrayItem_<i>" and so on.
    std::string arrayItem_key(int index) const;
    std::string arrayItemFlg_key(int index) const;
    std::string arrayItemBox_key(int index) const;
};

// The table of stage 1, 2 or 3; any other number is reported in the log and gets stage 1's.
const ItemStageConfig& item_stage_config(int stage_number);

}  // namespace deguchi
