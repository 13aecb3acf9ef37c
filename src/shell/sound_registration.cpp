/*
 * Enters the four sound managers in the controller registry under their class names and ties
 * operation names to their C++ methods. The three stage managers take a shared set from
 * register_common and add only their own fades. The remote-room manager takes register_sources
 * instead and lists its effects one by one. Each block has its own builder in its own scope, so an
 * operation cannot end up on the wrong class.
 */
#include "platform/controller_registry.h"
#include "shell/registration.h"
#include "shell/sound_managers.h"

namespace deguchi {

void register_sound_controllers(ControllerRegistry& registry) {
    {
        auto builder = registry.add<AudioManager_Stage1>("AudioManager_Stage1");
        AudioManager_Stage1::register_common(builder);
        builder.op("AUdioEffect_FadeOut_Stage1", &AudioManager_Stage1::AUdioEffect_FadeOut_Stage1)
            .op("AUdioEffect_FadeIn_Stage1", &AudioManager_Stage1::AUdioEffect_FadeIn_Stage1);
    }
    {
        auto builder = registry.add<AudioManager_Stage2>("AudioManager_Stage2");
        AudioManager_Stage2::register_common(builder);
        // Stage 2 declares a fade-out and no fade-in, so one name is bound where the other two
        // stages bind a pair.
        builder.op("AUdioEffect_FadeOut_Stage2", &AudioManager_Stage2::AUdioEffect_FadeOut_Stage2);
    }
    {
        auto builder = registry.add<AudioManager_Stage3>("AudioManager_Stage3");
        AudioManager_Stage3::register_common(builder);
        builder.op("AUdioEffect_FadeOut_Stage3", &AudioManager_Stage3::AUdioEffect_FadeOut_Stage3)
            .op("AUdioEffect_FadeIn_Stage3", &AudioManager_Stage3::AUdioEffect_FadeIn_Stage3);
    }
    {
        using R = AudioManagerRemot;
        auto builder = registry.add<R>("AudioManagerRemot");
        // OuterAudioManagerSE is overloaded, so its plain address would be ambiguous; the cast in
        // the first op below picks the form that takes just a name.
        R::register_sources(builder);
        // Buttons and the room's controllers reach the effects by these names; the
        // two-argument form stays a C++ call.
        builder.op("OuterAudioManagerSE", static_cast<void (R::*)(const std::string&)>(&R::OuterAudioManagerSE))
            .op("AudioEffect_HeatBeat", &R::AudioEffect_HeatBeat)
            .op("AudioEffect_Reel", &R::AudioEffect_Reel)
            .op("AudioEffect_Beep", &R::AudioEffect_Beep)
            .op("AudioEffect_PanelLebber", &R::AudioEffect_PanelLebber)
            .op("AudioEffect_PanelDial", &R::AudioEffect_PanelDial)
            .op("AudioEffect_BgmFactory", &R::AudioEffect_BgmFactory)
            .op("AudioEffect_LightUp", &R::AudioEffect_LightUp)
            .op("AudioEffect_AlartPipipi", &R::AudioEffect_AlartPipipi)
            .op("AudioEffect_RobotFootStep", &R::AudioEffect_RobotFootStep)
            .op("AudioEffect_BuonStart", &R::AudioEffect_BuonStart)
            .op("AudioEffect_LenzMove", &R::AudioEffect_LenzMove)
            .op("AudioEffect_DegitalButton", &R::AudioEffect_DegitalButton)
            .op("AudioEffect_DegitalClear", &R::AudioEffect_DegitalClear);
    }
}

}  // namespace deguchi
