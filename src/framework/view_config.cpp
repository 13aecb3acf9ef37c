/*
 * Builds one settings record for each of stages 1 to 3 and hands it out by stage number. The
 * records are made together on the first request and live until the program ends, so callers may
 * keep the reference. A record's own stage_number also forms its save key.
 */
#include "framework/view_config.h"

#include "platform/log.h"
#include "shell/save_keys.h"

namespace deguchi {

std::string PanelStageConfig::start_stage_key() const { return save_keys::stage(stage_number, "StartStage_Flg"); }

namespace {

PanelStageConfig make_stage1() {
    PanelStageConfig c;
    c.stage_number = 1;
    c.footstep_sound = "Effect_sound_FootStepRoom1";
    c.arrow_pop_scale = 1.4f;
    c.unload_interval = 10;
    c.double_click_guard = true;
    c.close_up_clears_message = true;
    c.start_lock = StartScreenLock::Movie;
    // The values fill the title's fields by position, so reordering those fields would silently
    // change all three stages.
    c.title = {1, 2, 1.5f, 1, 1};
    c.title_logo_field = "TitleLoog_Stage1";
    return c;
}

// The first room's values; the hall and the lab room bring their own rules.
PanelStageConfig make_stage2() {
    PanelStageConfig c;
    c.stage_number = 2;
    c.footstep_sound = "Effect_FootStep";
    c.arrow_pop_scale = 1.2f;
    c.unload_interval = 0;
    c.double_click_guard = false;
    c.close_up_clears_message = false;
    c.start_lock = StartScreenLock::Movie;
    c.title = {1, 2, 2.5f, 1, 0};
    c.title_logo_field = "TitleLoog_Stage2";
    return c;
}

PanelStageConfig make_stage3() {
    PanelStageConfig c;
    c.stage_number = 3;
    c.footstep_sound = "Effect_FootPrint_Sand";
    c.arrow_pop_scale = 1.2f;
    c.unload_interval = 0;
    c.double_click_guard = false;
    c.close_up_clears_message = false;
    c.start_lock = StartScreenLock::ArrowsMenuItemBox;
    c.title = {1, 2, 3, 2, 0};
    // Unlike the other two, this name has no stage suffix, so it cannot be built from the stage
    // number.
    c.title_logo_field = "TitleLoog";
    return c;
}

}  // namespace

const PanelStageConfig& panel_stage_config(int stage_number) {
    // The order matters: stage n is read from index n - 1, so stage 2 gets the second record.
    static const PanelStageConfig stages[] = {make_stage1(), make_stage2(), make_stage3()};
    if (stage_number < 1 || stage_number > 3) {
        log::error("there is no view canvas table for stage " + std::to_string(stage_number) + "; using stage 1's");
        // The fallback record still says stage 1, so its start_stage_key() is stage 1's as well.
        return stages[0];
    }
    return stages[stage_number - 1];
}

}  // namespace deguchi
