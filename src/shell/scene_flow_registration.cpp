/*
 * Ties the string names of the boot, title, opening and scene-switching controllers to their C++
 * classes, methods and fields. An op exposes a method under a name, and a ref exposes an object
 * reference. String and member are paired only by what is written here, so renaming a member
 * leaves its string, and whatever relies on it, unchanged.
 */
#include "platform/controller_registry.h"
#include "shell/boot.h"
#include "shell/novel_text.h"
#include "shell/registration.h"
#include "shell/scene_man.h"
#include "shell/tap_effect.h"
#include "shell/title_manager.h"

namespace deguchi {

void register_scene_flow_controllers(ControllerRegistry& registry) {
    // No op or ref is needed, since its work begins in start().
    registry.add<TrackingMan>("TrackingMan");
    registry.add<LoadSceneTmp>("LoadSceneTmp");

    registry.add<TitleManager>("TitleManager")
        .op("OnClick_Title_Scene", &TitleManager::OnClick_Title_Scene)
        .op("OnClickDialog", &TitleManager::OnClickDialog)
        .ref("Image_Room", &TitleManager::Image_Room)
        .ref("Image_Binnette", &TitleManager::Image_Binnette)
        .ref("Image_Title", &TitleManager::Image_Title)
        .ref("Image_NewGame", &TitleManager::Image_NewGame)
        .ref("Image_Continue", &TitleManager::Image_Continue)
        .ref("Image_DialogBody", &TitleManager::Image_DialogBody)
        .ref("fade_Object", &TitleManager::fade_Object)
        .ref("OpeningBGM_Obj", &TitleManager::OpeningBGM_Obj)
        .ref("Effect_ButtonOn", &TitleManager::Effect_ButtonOn);

    // "OnSwitchScene" with no argument fades to the opening; with a scene name it loads
    // that scene at once, as "OnLoadScene" does.
    registry.add<SceneMan>("SceneMan")
        .op("OnSwitchScene", static_cast<void (SceneMan::*)()>(&SceneMan::OnSwitchScene))
        .op("OnSwitchScene", static_cast<void (SceneMan::*)(const std::string&)>(&SceneMan::OnSwitchScene))
        .op("OnLoadScene", &SceneMan::OnLoadScene)
        .op("OnFieldRemoteRoom", &SceneMan::OnFieldRemoteRoom)
        .op("OnClick_Title_Scene", &SceneMan::OnClick_Title_Scene)
        .ref("FadeImage", &SceneMan::FadeImage);

    registry.add<TapEffect>("TapEffect")
        .ref("tapEffect", &TapEffect::tapEffect)
        .param("deleteTime", &TapEffect::deleteTime);

    // OnClickMabataki gets no op: start() launches MabatakiSub(), which calls it after half a
    // second.
    registry.add<NovelText>("NovelText")
        .ref("AudioBirds", &NovelText::AudioBirds)
        .ref("BirdBGM", &NovelText::BirdBGM)
        .ref("MabatakiImgTop", &NovelText::MabatakiImgTop)
        .ref("MabatakiImgBottom", &NovelText::MabatakiImgBottom)
        .ref("Massage1", &NovelText::Massage1)
        .ref("Massage2", &NovelText::Massage2)
        .ref("FadeImageBlack", &NovelText::FadeImageBlack)
        .ref("FadeImageWhite", &NovelText::FadeImageWhite);
    // The field is static, so it outlasts the scene and even the Launch; ~Launch() clears it
    // through reset_class_state(). The flag saved under kOpeningClearFlg is not touched, so
    // start() still recognises a later visit.
    registry.on_reset([] { NovelText::Opening_ClearFlg = 0; });
}

}  // namespace deguchi
