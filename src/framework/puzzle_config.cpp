/*
 * Builds the tables that make one puzzle mechanism behave differently in each of three stages, and
 * hands them out by number.
 */
#include "framework/puzzle_config.h"

#include "platform/log.h"

namespace deguchi {

namespace {

PuzzleStageConfig make_stage(int number) {
    PuzzleStageConfig c;
    c.stage_number = number;
    c.answers_section = "Stage" + std::to_string(number);
    // Stage 1 keeps the struct's default sounds.
    if (number >= 2) {
        c.success_sound = "Effect_Answer_OK";
        c.failure_sound = "Effect_Answer_NG";
    }
    if (number == 3) c.flag_prefix = "Event_Clearflg_";
    return c;
}

}  // namespace

const PuzzleStageConfig& puzzle_stage_config(int stage_number) {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const PuzzleStageConfig stages[] = {make_stage(1), make_stage(2), make_stage(3)};
    if (stage_number < 1 || stage_number > 3) {
        log::error("there is no puzzle table for stage " + std::to_string(stage_number) + "; using stage 1's");
        return stages[0];
    }
    return stages[stage_number - 1];
}

}  // namespace deguchi
