#include "shell/scene_man.h"

#include "platform/engine.h"
#include "platform/kv_store.h"
#include "shell/save_keys.h"

namespace deguchi {

void SceneMan::OnSwitchScene() { start_sequence(FadeImageLos(), "FadeImageLos"); }

void SceneMan::OnSwitchScene(const std::string& SceneName) { engine().load_scene(SceneName); }

void SceneMan::OnLoadScene(const std::string& SceneName) { engine().load_scene(SceneName); }

void SceneMan::OnFieldRemoteRoom() { engine().load_scene("RemoteRoom"); }

void SceneMan::OnClick_Title_Scene(const std::string& TargetButton) {
    if (TargetButton == "NewGame") {
        engine().load_scene("TitleScene");
    } else if (TargetButton == "Continue") {
        // This order is not the title's: the title scene has its own Continue.
        if (store().get_int(save_keys::kOpeningClearFlg, 0) == 1) engine().load_scene("Stage1");
        else if (store().get_int(save_keys::stage_clear_flag(1), 0) == 1) engine().load_scene("Stage2");
        else if (store().get_int(save_keys::stage_clear_flag(2), 0) == 1) engine().load_scene("Stage3");
    }
}

Task SceneMan::FadeImageLos() {
    FadeImage->set_active(true);
    ImageComponent* image = FadeImage->image();
    const Color keep = image ? image->color : Color{0, 0, 0, 1};
    // Twenty held steps rather than a tween, so the screen is wholly covered for the
    // last quarter second before the load.
    float alpha = 0.0f;
    for (int step = 0; step < 20; ++step) {
        alpha += 0.05f;
        if ((image = FadeImage->image())) image->color = {keep.r, keep.g, keep.b, alpha};
        co_await wait_seconds(0.05);
    }
    co_await wait_seconds(0.2);
    engine().load_scene("Opening");
}

}  // namespace deguchi
