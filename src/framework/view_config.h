#pragma once
// What the view canvas does differently from stage to stage. The panel changer is one
// mechanism; each stage hands it one of these tables.

#include <string>

namespace deguchi {

// What the stage-start title covers while it plays.
enum class StartScreenLock {
    Movie,              // arrows, menu buttons, item box and the full-screen cover
    ArrowsMenuItemBox,  // arrows, menu buttons and item box; the full-screen cover stays off
};

// The stage title sequence, in seconds: wait lead_in, fade the logo in over logo_in,
// wait hold, fade it out over logo_out, then unlock after unlock_after (0: at the
// moment the fade-out starts).
struct StageTitleTimings {
    float lead_in = 1;
    float logo_in = 2;
    float hold = 1.5f;
    float logo_out = 1;
    float unlock_after = 1;
};

struct PanelStageConfig {
    int stage_number = 1;                // scope of the saved keys ("Save_Stage<n>_")
    std::string footstep_sound;          // played by the arrows and by close-ups
    float arrow_pop_scale = 1.4f;        // how far a tapped arrow swells
    int wall_count = 4;                  // walls at X 0, -720, ... along one row
    bool walls_wrap = true;              // Right from the last wall comes round to the first
    int deepest_level = 4;               // close-up levels whose lists Back hides
    float unload_interval = 0;           // seconds between unloads of unused assets; 0 never
    bool double_click_guard = true;      // whether the panel changer's own guard holds taps off
    bool close_up_clears_message = true; // opening a close-up clears the message line
    StartScreenLock start_lock = StartScreenLock::Movie;
    StageTitleTimings title;
    std::string title_logo_field;        // the scene reference naming the stage title logo

    // "Save_Stage<n>_StartStage_Flg": 1 once the stage title has been played.
    std::string start_stage_key() const;
};

inline constexpr int kWallWidth = 720;     // canvas X between neighbouring walls
inline constexpr int kLevelHeight = 2000;  // canvas Y between close-up levels

// The table of stage 1, 2 or 3; any other number is reported in the log and gets stage 1's.
const PanelStageConfig& panel_stage_config(int stage_number);

}  // namespace deguchi
