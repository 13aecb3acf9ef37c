#pragma once
// Names of saved keys. Every key begins with "Save_"; stage keys continue with the
// stage scope ("Stage1_") and the name of the field they mirror; arrays are stored one
// element a key with the decimal index appended.

#include <string>
#include <string_view>

namespace deguchi::save_keys {

inline constexpr const char* kTracking1stConnect = "Save_Tracking1stConnect";
inline constexpr const char* kOpeningClearFlg = "Save_Opening_ClearFlg";

// "Save_Stage<stage>_<name>", e.g. stage(1, "EventClearFlg_Desk_2Lock").
inline std::string stage(int stage_number, std::string_view name) {
    return "Save_Stage" + std::to_string(stage_number) + "_" + std::string(name);
}

// "<base><index>", e.g. indexed(stage(1, "arrayItem_"), 3) is "Save_Stage1_arrayItem_3".
inline std::string indexed(std::string_view base, int index) { return std::string(base) + std::to_string(index); }

inline std::string stage_clear_flag(int stage_number) { return stage(stage_number, "ClearFlg"); }

}  // namespace deguchi::save_keys
