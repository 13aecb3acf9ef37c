/*
 * Builds the three stage tables once, on the first request, and hands out references that stay
 * valid while the process runs. Stage 1 keeps the struct's defaults plus its hint table; stages 2
 * and 3 add their own sound and log lines. The flag keys carry the stage number, so the same index
 * in two stages does not share a stored value.
 */
#include "framework/menu_config.h"

#include "framework/hint_tables.h"
#include "platform/log.h"
#include "shell/save_keys.h"

namespace deguchi {

std::string MenuStageConfig::hint_key(int index) const {
    return save_keys::indexed(save_keys::stage(stage_number, "arrayHintEvent_Flg_"), index);
}

std::string MenuStageConfig::answer_key(int index) const {
    return save_keys::indexed(save_keys::stage(stage_number, "arrayAnswerEvent_Flg_"), index);
}

namespace {

MenuStageConfig make_stage(int number) {
    MenuStageConfig c;
    c.stage_number = number;
    c.hints = stage_hint_table(number);
    if (number >= 2) {
        c.menu_sound = "Effect_ItemSel";
        c.log_menu_button = true;
        // The argument is appended directly, so "Hint" is logged as
        // "OnClick_LargeMenu_Button;Hint" in stage 2 and "OnClick_LargeMenu_Button: Hint" in stage
        // 3.
        c.large_button_log_prefix = number == 2 ? "OnClick_LargeMenu_Button;" : "OnClick_LargeMenu_Button: ";
        c.hint_saved_log = "リワード広告を見終えたのでセーブします";
    }
    return c;
}

}  // namespace

const MenuStageConfig& menu_stage_config(int stage_number) {
    static const MenuStageConfig stages[] = {make_stage(1), make_stage(2), make_stage(3)};
    if (stage_number < 1 || stage_number > 3) {
        log::error("there is no menu table for stage " + std::to_string(stage_number) + "; using stage 1's");
        return stages[0];
    }
    return stages[stage_number - 1];
}

}  // namespace deguchi
