#include "stage2/panel_changer_stage2.h"

namespace deguchi {

const PanelStageConfig& PanelChanger_Stage2::stage_config() { return panel_stage_config(2); }

void PanelChanger_Stage2::reset_class_state() {
    hallflg = 0;
    LaboRoomflg = 0;
    FrontOfStrage1Flg = 0;
}

void PanelChanger_Stage2::on_stage_start() {}
void PanelChanger_Stage2::turn(const std::string&) {}
void PanelChanger_Stage2::go_back() {}
void PanelChanger_Stage2::show_arrows_for_position() {}
bool PanelChanger_Stage2::open_by_stage_rule(const std::string&) { return true; }
void PanelChanger_Stage2::run_special_action(const std::string&) {}

}  // namespace deguchi
