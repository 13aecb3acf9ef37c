#pragma once
// What the puzzle mechanics do differently from stage to stage. The puzzle controller
// is one mechanism; each stage (and the remote room) hands it one of these tables.

#include <cstdint>
#include <string>

namespace deguchi {

struct PuzzleStageConfig {
    int stage_number = 1;          // scope of the saved keys ("Save_Stage<n>_")
    // The section of answers.json holding this scene's answers; empty: the scene's name.
    std::string answers_section;
    // Clear flags are this prefix followed by the puzzle's name unless a puzzle names
    // its flag itself.
    std::string flag_prefix = "EventClearFlg_";
    std::string success_sound = "Effect_QuizOK";
    std::string failure_sound = "Effect_QuizNG";
    std::string unlock_sound = "Effect_KeyKachakon";
    // Seconds every clear sequence waits before its first step.
    float lead_in = 0.5f;
    float after_success_sound = 1.0f;
};

// The table of stage 1, 2 or 3; any other number is reported in the log and gets stage 1's.
const PuzzleStageConfig& puzzle_stage_config(int stage_number);

// A class-wide clear flag of a stage: 0 unsolved, 1 solved, saved under
// "Save_Stage<n>_" + name.
struct ClearFlag {
    const char* name;
    std::int32_t* field;
};

}  // namespace deguchi
