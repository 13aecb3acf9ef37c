#pragma once
// The sound manager of a stage or of the remote room, on the scene object "AudioManager".
// Other controllers ask it for a sound by name at the moment they need it.
//
// Every manager works the same way and differs only in its data: a table from request
// names to the scene references that hold the clips, and, for the stages, which source
// is the music, when it starts, which source the fade-out steps and which fade-in the
// stage has. The managers themselves (shell/sound_managers.h) are thin classes that hold
// the references and name their table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/controller_registry.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/task.h"

namespace deguchi {

class SoundManager : public Controller {
public:
    // Plays the named effect; unknown names and switched-off effects play nothing.
    virtual void OuterAudioManagerSE(const std::string& name) = 0;
    // The menu's sound switches: "BGM" or "Effect". The remote room has none.
    virtual void MenuAudioControll(const std::string& /*mode*/) {}
    // Whether the player has sound effects on (sounds a scene plays itself follow it too).
    virtual bool effects_on() const { return true; }
};

enum class SoundPlay : std::uint8_t {
    OneShot,  // the clip once on top of whatever the source plays
    Full,     // restarts the source itself (a loop or a piece of music)
};

template <class Manager>
struct SoundRow {
    std::string_view request;   // the name callers ask for
    std::string_view source;    // the scene reference that holds the clip
    ObjectRef Manager::*field;  // where that reference is bound
    SoundPlay play = SoundPlay::OneShot;
};

template <class Manager>
using SoundTable = std::vector<SoundRow<Manager>>;

// Looks names up in Manager::sound_table() and plays them. The first row with the name
// wins; a name in no row plays nothing.
template <class Manager>
class TableSoundManager : public SoundManager {
public:
    // Registers the table's references; every source must be bound by the scene.
    static void register_sources(ControllerClassBuilder<Manager>& builder) {
        for (const SoundRow<Manager>& row : Manager::sound_table()) builder.ref(std::string(row.source), row.field);
    }

protected:
    void start() override {
        // A source without an audio component is a scene mistake; say so once, not at every request.
        for (const SoundRow<Manager>& row : Manager::sound_table()) {
            Object* object = (self().*row.field).get();
            if (object && !object->audio())
                log::error("scene " + scene().name() + ": " + class_name() + ": \"" + std::string(row.source) +
                           "\" (" + object->path() + ") has no audio source");
        }
    }

    // False when no row has that name.
    bool play_from_table(std::string_view name) {
        for (const SoundRow<Manager>& row : Manager::sound_table()) {
            if (row.request != name) continue;
            Object* object = (self().*row.field).get();
            if (AudioSource* source = object ? object->audio() : nullptr) {
                if (row.play == SoundPlay::Full) source->play();
                else source->play_one_shot();
            }
            return true;
        }
        return false;
    }

    Manager& self() { return static_cast<Manager&>(*this); }
};

// What a stage's music does. The music starts by itself `music_delay` seconds after the
// scene starts; an ambient loop (if any) `ambient_delay` seconds after that.
template <class Manager>
struct StageMusic {
    enum class FadeIn : std::uint8_t {
        None,
        Music,   // raises the faded source back by seven steps after a pause
        Ending,  // starts the ending piece and raises its own volume
    };
    std::string_view music_name;
    ObjectRef Manager::*music;
    double music_delay;
    std::string_view ambient_name;  // empty: no ambient loop
    ObjectRef Manager::*ambient;
    double ambient_delay;
    ObjectRef Manager::*faded;  // the source the fade-out and the music fade-in step
    FadeIn fade_in;
    ObjectRef Manager::*ending;  // FadeIn::Ending: the piece (a row of the table as well)
};

// A stage's sound manager: the table, the music, the menu's two switches and the fades.
// Manager supplies sound_table() and stage_music().
template <class Manager>
class StageSoundManager : public TableSoundManager<Manager> {
public:
    std::int32_t BGM_flg = 0;  // 0 music on, 1 off; never saved
    std::int32_t SE_flg = 0;   // 0 effects on, 1 off; never saved
    float voltmp = 0.3f;       // the music volume the fades step (the music starts at 0.3)
    float voltmp_end = 0.0f;   // the ending piece's volume during its fade-in

    void OuterAudioManagerSE(const std::string& name) override {
        if (SE_flg != 0) return;
        this->play_from_table(name);
    }
    bool effects_on() const override { return SE_flg == 0; }

    void MenuAudioControll(const std::string& mode) override {
        if (mode == "BGM") {
            const bool turn_on = BGM_flg != 0;
            BGM_flg = turn_on ? 0 : 1;
            for (AudioSource* source : {music(), ambient()}) {
                if (!source) continue;
                if (turn_on) source->play();
                else source->stop();
            }
        } else if (mode == "Effect") {
            SE_flg = SE_flg == 0 ? 1 : 0;
        }
    }

    // Two fades may run at once; both step the same voltmp, as the fades have always done.
    void fade_out() { this->start_sequence(FadeOut_sub(), "AUdioEffect_FadeOut_sub"); }
    void fade_in() {
        switch (Manager::stage_music().fade_in) {
            case StageMusic<Manager>::FadeIn::Music: this->start_sequence(FadeIn_sub(), "AUdioEffect_FadeIn_sub"); break;
            case StageMusic<Manager>::FadeIn::Ending: this->start_sequence(EndingFadeIn(), "AUdioEffect_FadeIn"); break;
            case StageMusic<Manager>::FadeIn::None: break;
        }
    }

    static void register_common(ControllerClassBuilder<Manager>& builder) {
        TableSoundManager<Manager>::register_sources(builder);
        const StageMusic<Manager>& setup = Manager::stage_music();
        builder.ref(std::string(setup.music_name), setup.music);
        if (!setup.ambient_name.empty()) builder.ref(std::string(setup.ambient_name), setup.ambient);
        builder.op("OuterAudioManagerSE", &Manager::OuterAudioManagerSE)
            .op("MenuAudioControll", &Manager::MenuAudioControll);
    }

protected:
    void start() override {
        TableSoundManager<Manager>::start();
        this->start_sequence(MusicStart_sub(), "MusicStart_sub");
    }

private:
    AudioSource* source(ObjectRef Manager::*field) {
        if (!field) return nullptr;
        Object* object = (this->self().*field).get();
        return object ? object->audio() : nullptr;
    }
    AudioSource* music() { return source(Manager::stage_music().music); }
    AudioSource* ambient() {
        return Manager::stage_music().ambient_name.empty() ? nullptr : source(Manager::stage_music().ambient);
    }

    // Started whatever BGM_flg holds: it is always 0 when a scene starts.
    Task MusicStart_sub() {
        const StageMusic<Manager>& setup = Manager::stage_music();
        co_await wait_seconds(setup.music_delay);
        if (AudioSource* s = music()) s->play();
        if (setup.ambient_name.empty()) co_return;
        co_await wait_seconds(setup.ambient_delay);
        if (AudioSource* s = ambient()) s->play();
    }

    // Steps of 0.05 in single precision: from 0.3 the sixth step leaves a tiny positive
    // value and the seventh goes below zero, which is what the fade's length rests on.
    Task FadeOut_sub() {
        co_await wait_seconds(0.08);
        for (;;) {
            voltmp -= 0.05f;
            if (AudioSource* s = source(Manager::stage_music().faded)) s->set_volume(voltmp);
            if (voltmp <= 0.0f) {
                voltmp = 0.0f;
                co_return;
            }
            co_await wait_seconds(0.08);
        }
    }

    Task FadeIn_sub() {
        co_await wait_seconds(1.0);
        co_await wait_seconds(0.1);
        for (int step = 0; step < 7; ++step) {
            if (step > 0) co_await wait_seconds(0.1);
            voltmp += 0.05f;
            if (AudioSource* s = source(Manager::stage_music().faded)) s->set_volume(voltmp);
        }
    }

    Task EndingFadeIn() {
        AudioSource* piece = source(Manager::stage_music().ending);
        if (piece) piece->play();
        for (int step = 0; step < 9; ++step) {
            if (step > 0) co_await wait_seconds(0.2);
            voltmp_end += 0.05f;
            if ((piece = source(Manager::stage_music().ending))) piece->set_volume(voltmp_end);
        }
    }
};

}  // namespace deguchi
