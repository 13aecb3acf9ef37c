#pragma once
// The four sound managers. Each field is a scene reference of the same name to an object
// with an audio source; the tables in sound_managers.cpp say which request plays which.

#include <cstdint>
#include <string>

#include "shell/sound_manager.h"

namespace deguchi {

class AudioManager_Stage1 final : public StageSoundManager<AudioManager_Stage1> {
public:
    ObjectRef sound_BGMStage1;
    ObjectRef Effect_sound_FootStepRoom1, Effect_MenuSound, Effect_GoldenDiskSound, Effect_GoldenDiskRotates,
        Effect_GageMoveSound, Effect_ClockCLickSound, Effect_ItemGetSound, Effect_NumPadSound, Effect_KeyOpenSound,
        Effect_HikidashiOpenSound, Effect_FreezerOpenClose, Effect_KeyKachakon, Effect_IronOpenSound,
        Effect_PartKachakon, Effect_DoorNobbOpen, Effect_CapsuleOpen, Effect_BookOpen, Effect_WoodDoorOpen,
        Effect_PutObject, Effect_SmartSoundObj, Effect_QuizOK, Effect_QuizNG, Effect_ApplyStart, Effect_ApplyFone,
        Effect_Water, Effect_DoorOpen, Effect_GameClear, Effect_ExitMatrix, Effect_CanOpen, Effect_DoorNobbRock,
        Effect_DigitalSwipe, Effect_PaperCut;

    // The exit-key event and the exit doors fade the music out; picking up the exit key
    // brings it back.
    void AUdioEffect_FadeOut_Stage1() { fade_out(); }
    void AUdioEffect_FadeIn_Stage1() { fade_in(); }

    static const SoundTable<AudioManager_Stage1>& sound_table();
    static const StageMusic<AudioManager_Stage1>& stage_music();
};

class AudioManager_Stage2 final : public StageSoundManager<AudioManager_Stage2> {
public:
    ObjectRef sound_BGMStage2;
    ObjectRef Effect_FootStep, Effect_Answer_OK, Effect_Answer_NG, Effect_DoorOpen, Effect_ItemGet, Effect_ItemSel,
        Effect_DriverRot, Effect_CanOpen, Effect_AirLock, Effect_SelectClick, Effect_Kacha, Effect_Shuin, Effect_Buon,
        Effect_FoneSound, Effect_DegitalButton, Effect_Pushu, Effect_GameClear, Effect_Button;

    // The exit door fades the music out; the stage has no fade-in.
    void AUdioEffect_FadeOut_Stage2() { fade_out(); }

    static const SoundTable<AudioManager_Stage2>& sound_table();
    static const StageMusic<AudioManager_Stage2>& stage_music();
};

class AudioManager_Stage3 final : public StageSoundManager<AudioManager_Stage3> {
public:
    ObjectRef sound_BGMStage3;
    ObjectRef sound_BGMStage3_Amb;  // the ambient loop beside the music; the one the fade-out steps
    ObjectRef Effect_Answer_OK, Effect_Answer_NG, Effect_GameEnd, Effect_ItemGet, Effect_ItemSel,
        Effect_FootPrint_Sand, Effect_Button, Effect_DoorOpen, Effect_CanOpen, Effect_Kacha, Effect_Kacha2,
        Effect_DegitalButton, Effect_Stone, Effect_DriverRot, Effect_Bulb, Effect_Battery, Effect_Pipo, Effect_Dosa,
        Effect_LightUp, Effect_Boat, Effect_InWater, Effect_Gun, Effect_Hashigo, Effect_Buon, Effect_Teron,
        Effect_DegitalSwitch, Effect_Goal, Effect_WoodDoor, Effect_Picha;

    // The island ending fades the ambient loop out and starts the ending piece.
    void AUdioEffect_FadeOut_Stage3() { fade_out(); }
    void AUdioEffect_FadeIn_Stage3() { fade_in(); }

    static const SoundTable<AudioManager_Stage3>& sound_table();
    static const StageMusic<AudioManager_Stage3>& stage_music();
};

// The remote room: effects only, no music of its own and no menu switches (its factory
// loop is one of the effects, played in full).
class AudioManagerRemot final : public TableSoundManager<AudioManagerRemot> {
public:
    ObjectRef Robot_FootStep, Sound_BuonStart, Sound_LenzMove, Sound_DegitalButton, Sound_DegitalClear,
        Sound_DegitalAlart, Sound_LightUp, Sound_Factory, Sound_PanelDial, Sound_PanelLebber, Sound_Beep, Sound_Reel,
        Sound_Heart;
    std::int32_t SE_flg = 0;  // the room has no switch, so it stays 0
    std::string AudioName;    // the last name asked for

    // Stores the switch and the name; plays the name when the switch is 0.
    void OuterAudioManagerSE(int audioflt, const std::string& audfilename);
    void OuterAudioManagerSE(const std::string& name) override { OuterAudioManagerSE(SE_flg, name); }

    void AudioEffect_HeatBeat() { OuterAudioManagerSE(SE_flg, "AudioEffect_HeatBeat"); }
    void AudioEffect_Reel() { OuterAudioManagerSE(SE_flg, "AudioEffect_Reel"); }
    void AudioEffect_Beep() { OuterAudioManagerSE(SE_flg, "AudioEffect_Beep"); }
    void AudioEffect_PanelLebber() { OuterAudioManagerSE(SE_flg, "AudioEffect_PanelLebber"); }
    void AudioEffect_PanelDial() { OuterAudioManagerSE(SE_flg, "AudioEffect_PanelDial"); }
    void AudioEffect_BgmFactory() { OuterAudioManagerSE(SE_flg, "AudioEffect_BgmFactory"); }
    void AudioEffect_LightUp() { OuterAudioManagerSE(SE_flg, "AudioEffect_LightUp"); }
    void AudioEffect_AlartPipipi() { OuterAudioManagerSE(SE_flg, "AudioEffect_AlartPipipi"); }
    void AudioEffect_RobotFootStep() { OuterAudioManagerSE(SE_flg, "AudioEffect_RobotFootStep"); }
    void AudioEffect_BuonStart() { OuterAudioManagerSE(SE_flg, "AudioEffect_BuonStart"); }
    void AudioEffect_LenzMove() { OuterAudioManagerSE(SE_flg, "AudioEffect_LenzMove"); }
    void AudioEffect_DegitalButton() { OuterAudioManagerSE(SE_flg, "AudioEffect_DegitalButton"); }
    void AudioEffect_DegitalClear() { OuterAudioManagerSE(SE_flg, "AudioEffect_DegitalClear"); }

    static const SoundTable<AudioManagerRemot>& sound_table();
};

}  // namespace deguchi
