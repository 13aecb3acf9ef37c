/*
 * Supplies the data that drives the shared sound code: for each manager a table from request names
 * to clip references, and for the stages a description of their music. The templates in
 * sound_manager.h read the tables to register references, to check them at scene start and to play
 * a request. Rows hold pointers to members, not objects, so one static table serves every instance
 * of its class. The remote room has a table but no stage music, and adds a play call that carries
 * its own on/off flag.
 */
#include "shell/sound_managers.h"

namespace deguchi {

// Stage 1 names its sources like its requests, except the item-get sound. Selecting an
// item plays "Effect_MenuSound" here, so "Effect_ItemSel" is deliberately not in the table.
const SoundTable<AudioManager_Stage1>& AudioManager_Stage1::sound_table() {
    using M = AudioManager_Stage1;
    // The columns are the name callers ask for, the name the scene binds, and the field. They
    // differ in one row: a request for "Effect_ItemGet" plays the source bound as
    // "Effect_ItemGetSound", while asking for "Effect_ItemGetSound" matches no row and stays
    // silent. No row sets a play mode, so all are one-shots that can overlap.
    static const SoundTable<M> table = {
        {"Effect_sound_FootStepRoom1", "Effect_sound_FootStepRoom1", &M::Effect_sound_FootStepRoom1},
        {"Effect_MenuSound", "Effect_MenuSound", &M::Effect_MenuSound},
        {"Effect_GoldenDiskSound", "Effect_GoldenDiskSound", &M::Effect_GoldenDiskSound},
        {"Effect_GoldenDiskRotates", "Effect_GoldenDiskRotates", &M::Effect_GoldenDiskRotates},
        {"Effect_GageMoveSound", "Effect_GageMoveSound", &M::Effect_GageMoveSound},
        {"Effect_ClockCLickSound", "Effect_ClockCLickSound", &M::Effect_ClockCLickSound},
        {"Effect_ItemGet", "Effect_ItemGetSound", &M::Effect_ItemGetSound},
        {"Effect_NumPadSound", "Effect_NumPadSound", &M::Effect_NumPadSound},
        {"Effect_KeyOpenSound", "Effect_KeyOpenSound", &M::Effect_KeyOpenSound},
        {"Effect_HikidashiOpenSound", "Effect_HikidashiOpenSound", &M::Effect_HikidashiOpenSound},
        {"Effect_FreezerOpenClose", "Effect_FreezerOpenClose", &M::Effect_FreezerOpenClose},
        {"Effect_KeyKachakon", "Effect_KeyKachakon", &M::Effect_KeyKachakon},
        {"Effect_IronOpenSound", "Effect_IronOpenSound", &M::Effect_IronOpenSound},
        {"Effect_PartKachakon", "Effect_PartKachakon", &M::Effect_PartKachakon},
        {"Effect_DoorNobbOpen", "Effect_DoorNobbOpen", &M::Effect_DoorNobbOpen},
        {"Effect_CapsuleOpen", "Effect_CapsuleOpen", &M::Effect_CapsuleOpen},
        {"Effect_BookOpen", "Effect_BookOpen", &M::Effect_BookOpen},
        {"Effect_WoodDoorOpen", "Effect_WoodDoorOpen", &M::Effect_WoodDoorOpen},
        {"Effect_PutObject", "Effect_PutObject", &M::Effect_PutObject},
        {"Effect_SmartSoundObj", "Effect_SmartSoundObj", &M::Effect_SmartSoundObj},
        {"Effect_QuizOK", "Effect_QuizOK", &M::Effect_QuizOK},
        {"Effect_QuizNG", "Effect_QuizNG", &M::Effect_QuizNG},
        {"Effect_ApplyStart", "Effect_ApplyStart", &M::Effect_ApplyStart},
        {"Effect_ApplyFone", "Effect_ApplyFone", &M::Effect_ApplyFone},
        {"Effect_Water", "Effect_Water", &M::Effect_Water},
        {"Effect_DoorOpen", "Effect_DoorOpen", &M::Effect_DoorOpen},
        {"Effect_GameClear", "Effect_GameClear", &M::Effect_GameClear},
        {"Effect_ExitMatrix", "Effect_ExitMatrix", &M::Effect_ExitMatrix},
        {"Effect_CanOpen", "Effect_CanOpen", &M::Effect_CanOpen},
        {"Effect_DoorNobbRock", "Effect_DoorNobbRock", &M::Effect_DoorNobbRock},
        {"Effect_DigitalSwipe", "Effect_DigitalSwipe", &M::Effect_DigitalSwipe},
        {"Effect_PaperCut", "Effect_PaperCut", &M::Effect_PaperCut},
    };
    return table;
}

const StageMusic<AudioManager_Stage1>& AudioManager_Stage1::stage_music() {
    using M = AudioManager_Stage1;
    // Must be static: MusicStart_sub() keeps a reference to it across its waits. The music starts
    // at 0.5 s; the empty ambient name makes ambient() return null, so the menu's "BGM" switch
    // acts on the music alone. The same source is faded both ways. After a complete fade-out
    // voltmp is 0, and the fade-in's seven steps of 0.05 bring it to about 0.35, slightly above
    // the starting 0.3.
    static const StageMusic<M> music = {"sound_BGMStage1", &M::sound_BGMStage1, 0.5, {}, nullptr, 0.0,
                                        &M::sound_BGMStage1, StageMusic<M>::FadeIn::Music, nullptr};
    return music;
}

const SoundTable<AudioManager_Stage2>& AudioManager_Stage2::sound_table() {
    using M = AudioManager_Stage2;
    // Request and source names are the same in every row here. Unlike Stage 1, this table does
    // answer "Effect_ItemSel", so callers cannot assume that a name valid in one stage plays in
    // another.
    static const SoundTable<M> table = {
        {"Effect_FootStep", "Effect_FootStep", &M::Effect_FootStep},
        {"Effect_Answer_OK", "Effect_Answer_OK", &M::Effect_Answer_OK},
        {"Effect_Answer_NG", "Effect_Answer_NG", &M::Effect_Answer_NG},
        {"Effect_DoorOpen", "Effect_DoorOpen", &M::Effect_DoorOpen},
        {"Effect_ItemGet", "Effect_ItemGet", &M::Effect_ItemGet},
        {"Effect_ItemSel", "Effect_ItemSel", &M::Effect_ItemSel},
        {"Effect_DriverRot", "Effect_DriverRot", &M::Effect_DriverRot},
        {"Effect_CanOpen", "Effect_CanOpen", &M::Effect_CanOpen},
        {"Effect_AirLock", "Effect_AirLock", &M::Effect_AirLock},
        {"Effect_SelectClick", "Effect_SelectClick", &M::Effect_SelectClick},
        {"Effect_Kacha", "Effect_Kacha", &M::Effect_Kacha},
        {"Effect_Shuin", "Effect_Shuin", &M::Effect_Shuin},
        {"Effect_Buon", "Effect_Buon", &M::Effect_Buon},
        {"Effect_FoneSound", "Effect_FoneSound", &M::Effect_FoneSound},
        {"Effect_DegitalButton", "Effect_DegitalButton", &M::Effect_DegitalButton},
        {"Effect_Pushu", "Effect_Pushu", &M::Effect_Pushu},
        {"Effect_GameClear", "Effect_GameClear", &M::Effect_GameClear},
        {"Effect_Button", "Effect_Button", &M::Effect_Button},
    };
    return table;
}

const StageMusic<AudioManager_Stage2>& AudioManager_Stage2::stage_music() {
    using M = AudioManager_Stage2;
    // The music waits a full second. fade_out() works on it as usual, but with FadeIn::None
    // fade_in() does nothing, so once faded to zero the music is not raised again by this
    // manager's fades.
    static const StageMusic<M> music = {"sound_BGMStage2", &M::sound_BGMStage2, 1.0, {}, nullptr, 0.0,
                                        &M::sound_BGMStage2, StageMusic<M>::FadeIn::None, nullptr};
    return music;
}

// The ending piece is played in full rather than on top of itself.
const SoundTable<AudioManager_Stage3>& AudioManager_Stage3::sound_table() {
    using M = AudioManager_Stage3;
    // The "Effect_GameEnd" row also registers the reference that stage_music() names as its
    // ending, because register_common() adds only the music and the ambient loop itself; without
    // the row that field would go unregistered. A request for it obeys SE_flg, whereas
    // EndingFadeIn() plays the source directly and does not look at the flag.
    static const SoundTable<M> table = {
        {"Effect_Answer_OK", "Effect_Answer_OK", &M::Effect_Answer_OK},
        {"Effect_Answer_NG", "Effect_Answer_NG", &M::Effect_Answer_NG},
        {"Effect_GameEnd", "Effect_GameEnd", &M::Effect_GameEnd, SoundPlay::Full},
        {"Effect_ItemGet", "Effect_ItemGet", &M::Effect_ItemGet},
        {"Effect_ItemSel", "Effect_ItemSel", &M::Effect_ItemSel},
        {"Effect_FootPrint_Sand", "Effect_FootPrint_Sand", &M::Effect_FootPrint_Sand},
        {"Effect_Button", "Effect_Button", &M::Effect_Button},
        {"Effect_DoorOpen", "Effect_DoorOpen", &M::Effect_DoorOpen},
        {"Effect_CanOpen", "Effect_CanOpen", &M::Effect_CanOpen},
        {"Effect_Kacha", "Effect_Kacha", &M::Effect_Kacha},
        {"Effect_Kacha2", "Effect_Kacha2", &M::Effect_Kacha2},
        {"Effect_DegitalButton", "Effect_DegitalButton", &M::Effect_DegitalButton},
        {"Effect_Stone", "Effect_Stone", &M::Effect_Stone},
        {"Effect_DriverRot", "Effect_DriverRot", &M::Effect_DriverRot},
        {"Effect_Bulb", "Effect_Bulb", &M::Effect_Bulb},
        {"Effect_Battery", "Effect_Battery", &M::Effect_Battery},
        {"Effect_Pipo", "Effect_Pipo", &M::Effect_Pipo},
        {"Effect_Dosa", "Effect_Dosa", &M::Effect_Dosa},
        {"Effect_LightUp", "Effect_LightUp", &M::Effect_LightUp},
        {"Effect_Boat", "Effect_Boat", &M::Effect_Boat},
        {"Effect_InWater", "Effect_InWater", &M::Effect_InWater},
        {"Effect_Gun", "Effect_Gun", &M::Effect_Gun},
        {"Effect_Hashigo", "Effect_Hashigo", &M::Effect_Hashigo},
        {"Effect_Buon", "Effect_Buon", &M::Effect_Buon},
        {"Effect_Teron", "Effect_Teron", &M::Effect_Teron},
        {"Effect_DegitalSwitch", "Effect_DegitalSwitch", &M::Effect_DegitalSwitch},
        {"Effect_Goal", "Effect_Goal", &M::Effect_Goal},
        {"Effect_WoodDoor", "Effect_WoodDoor", &M::Effect_WoodDoor},
        {"Effect_Picha", "Effect_Picha", &M::Effect_Picha},
    };
    return table;
}

// The island's fade-out lowers the ambient loop and leaves the music itself alone.
const StageMusic<AudioManager_Stage3>& AudioManager_Stage3::stage_music() {
    using M = AudioManager_Stage3;
    // The delays add up: the music starts at 0.5 s and the ambient loop at 3.5 s. The fade-out
    // steps voltmp from 0.3, so its first step sets the loop to 0.25 whatever its volume was. The
    // ending uses voltmp_end instead: nine steps of 0.05, the first at once and the rest 0.2 s
    // apart, reach about 0.45 after 1.6 s.
    static const StageMusic<M> music = {"sound_BGMStage3",     &M::sound_BGMStage3,     0.5,
                                        "sound_BGMStage3_Amb", &M::sound_BGMStage3_Amb, 3.0,
                                        &M::sound_BGMStage3_Amb, StageMusic<M>::FadeIn::Ending, &M::Effect_GameEnd};
    return music;
}

// The factory loop is the room's background and restarts its source rather than layering.
const SoundTable<AudioManagerRemot>& AudioManagerRemot::sound_table() {
    using M = AudioManagerRemot;
    // Here request and source names differ in every row, and not just by prefix:
    // "AudioEffect_AlartPipipi" plays the source bound as "Sound_DegitalAlart". Callers must use
    // the first column and scenes the second.
    static const SoundTable<M> table = {
        {"AudioEffect_RobotFootStep", "Robot_FootStep", &M::Robot_FootStep},
        {"AudioEffect_BuonStart", "Sound_BuonStart", &M::Sound_BuonStart},
        {"AudioEffect_LenzMove", "Sound_LenzMove", &M::Sound_LenzMove},
        {"AudioEffect_DegitalButton", "Sound_DegitalButton", &M::Sound_DegitalButton},
        {"AudioEffect_DegitalClear", "Sound_DegitalClear", &M::Sound_DegitalClear},
        {"AudioEffect_AlartPipipi", "Sound_DegitalAlart", &M::Sound_DegitalAlart},
        {"AudioEffect_LightUp", "Sound_LightUp", &M::Sound_LightUp},
        {"AudioEffect_BgmFactory", "Sound_Factory", &M::Sound_Factory, SoundPlay::Full},
        {"AudioEffect_PanelDial", "Sound_PanelDial", &M::Sound_PanelDial},
        {"AudioEffect_PanelLebber", "Sound_PanelLebber", &M::Sound_PanelLebber},
        {"AudioEffect_Beep", "Sound_Beep", &M::Sound_Beep},
        {"AudioEffect_Reel", "Sound_Reel", &M::Sound_Reel},
        {"AudioEffect_HeatBeat", "Sound_Heart", &M::Sound_Heart},
    };
    return table;
}

// The caller passes the effects flag with each request: 0 plays, anything else is silent. Flag and
// name are stored either way, so AudioName holds the last request even if it was muted or matched
// no row.
void AudioManagerRemot::OuterAudioManagerSE(int audioflt, const std::string& audfilename) {
    SE_flg = audioflt;
    AudioName = audfilename;
    if (audioflt == 0) play_from_table(audfilename);
}

}  // namespace deguchi
