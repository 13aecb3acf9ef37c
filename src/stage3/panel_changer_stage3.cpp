#include "stage3/panel_changer_stage3.h"

namespace deguchi {

const PanelStageConfig& PanelChanger_Stage3::stage_config() { return panel_stage_config(3); }

void PanelChanger_Stage3::OnClick_FreeMove(const std::string& /*ObjectName*/) {}
Task PanelChanger_Stage3::Hashigo_Climb() { co_return; }
Task PanelChanger_Stage3::Fish_Animation() { co_return; }
Task PanelChanger_Stage3::Bird_Animation() { co_return; }
void PanelChanger_Stage3::on_stage_start() {}
void PanelChanger_Stage3::stage_update(float /*dt*/) {}
bool PanelChanger_Stage3::open_by_stage_rule(const std::string& /*name*/) { return false; }
Object* PanelChanger_Stage3::close_up_for(const std::string& name) { return PanelChanger::close_up_for(name); }
void PanelChanger_Stage3::after_close_up_opened(const std::string& /*name*/) {}
void PanelChanger_Stage3::run_special_action(const std::string& /*name*/) {}
void PanelChanger_Stage3::stop_ambient(const std::string& /*sequence*/, std::vector<ObjectRef>& /*images*/) {}
void PanelChanger_Stage3::fade_all(const std::vector<ObjectRef>& /*images*/, float /*alpha*/, float /*seconds*/) {}
Object* PanelChanger_Stage3::image_at(const std::vector<ObjectRef>& /*images*/, int /*index*/, const char* /*what*/) const {
    return nullptr;
}

}  // namespace deguchi
