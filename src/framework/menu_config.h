#pragma once
// What the in-game menu and its hint system do differently from stage to stage. The
// menu controller is one mechanism; each stage hands it one of these tables.

#include <string>

#include "framework/hint_system.h"

namespace deguchi {

// The hint and answer flag arrays of every stage are this long; the scene start reads
// the first kHintFlagsRestored of them.
inline constexpr int kHintFlagCount = 36;
inline constexpr int kHintFlagsRestored = 30;

struct MenuStageConfig {
    int stage_number = 1;                   // scope of the saved keys ("Save_Stage<n>_")
    std::string menu_sound = "Effect_MenuSound";  // every menu, hint and switch tap
    HintTable hints;
    // Knob places of the two sound switches (local X; Y is 0).
    float bgm_knob_off_x = -66.9f;
    float effect_knob_off_x = -66.98f;
    float knob_on_x = 66.9f;
    // Diagnostic lines some stages write.
    bool log_menu_button = false;         // OnMenuButton writes its argument
    std::string large_button_log_prefix;  // OnClick_LargeMenu_Button writes this + its argument
    std::string hint_saved_log;           // written when a rewarded hint is about to be stored

    // "Save_Stage<n>_arrayHintEvent_Flg_<i>" and "Save_Stage<n>_arrayAnswerEvent_Flg_<i>".
    std::string hint_key(int index) const;
    std::string answer_key(int index) const;
};

// The table of stage 1, 2 or 3; any other number is reported in the log and gets stage 1's.
const MenuStageConfig& menu_stage_config(int stage_number);

}  // namespace deguchi
