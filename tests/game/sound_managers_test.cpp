// The sound managers of the three stages and the remote room, each in a scene that holds
// only its "AudioManager" with every source it names (tests/fixtures/sound), played on
// the game clock one 1/60 s frame at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "shell/launch.h"
#include "shell/registration.h"
#include "shell/sound_managers.h"

namespace deguchi {
namespace {

// The length of one engine step, and also the tolerance for timed sounds: a command goes out on a
// frame boundary, so it may follow its due time by part of a frame.
constexpr double kFrame = 1.0 / 60.0;
using Kind = AudioCommand::Kind;

struct Heard {
    double at;  // scene time when the command went out
    AudioCommand command;
};

// Launches one scene and keeps a growing log of the audio commands it sends. The log is filled
// after the launch, after each frame and after each operation, so an entry carries the scene time
// at which its command was issued. Tests read it through heard() and started(), and call forget()
// to drop what came before the part they check.
class SoundRig {
public:
    explicit SoundRig(const std::string& scene) {
        // The launch gets a pointer to this registry, so the controller classes have to be in it
        // before start() loads a scene that names them.
        register_sound_controllers(registry_);
        LaunchOptions options;
        options.content_roots = {DEGUCHI_TEST_FIXTURES "/sound", DEGUCHI_GENERATED_DIR};
        options.start_scene = scene;
        // Tests build one rig after another; with the store in memory, no saved value passes from
        // one case to the next.
        options.memory_store = true;
        options.registry = &registry_;
        launch_ = std::make_unique<Launch>(options);
        const auto problems = launch_->start();
        // A fatal ASSERT returns from its function, which gtest does not allow in a constructor,
        // so problems are added as plain failures and the rig carries on.
        for (auto& p : problems) ADD_FAILURE() << p;
        // Picks up what the scene sent while starting, before any frame has run.
        collect();
    }

    Engine& engine() { return launch_->engine(); }
    double now() { return engine().scene()->time(); }

    // Rounds to whole frames: 0.2 s is 12 frames and 1.05 s is 63. Plain truncation could lose a
    // frame when the division lands just under a whole number. Collecting inside the loop gives
    // each command the time of its own frame.
    void run(double seconds) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) {
            engine().frame(kFrame);
            collect();
        }
    }

    // Runs an operation on the manager by its name; call_operation answers with a problem text,
    // empty when all went well. The collect at the end records commands sent directly by the
    // operation at the current time, before another frame moves the clock. A failed ASSERT leaves
    // this helper only, not the calling test.
    void call(const std::string& op, const OpArg& arg = {}) {
        Object* manager = engine().scene()->find("AudioManager");
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(engine().call_operation(*manager, op, arg), "");
        collect();
    }

    // T has to be the controller class that sits on this scene's AudioManager, as the result is
    // dereferenced straight away.
    template <class T>
    T& manager() {
        return *engine().scene()->find("AudioManager")->controller<T>();
    }
    AudioSource& source(const std::string& name) { return *engine().scene()->find(name)->audio(); }

    // Commands of one kind since the last forget(), optionally for one source only.
    std::vector<Heard> heard(Kind kind, const std::string& source = {}) const {
        std::vector<Heard> out;
        for (const Heard& h : heard_)
            if (h.command.kind == kind && (source.empty() || h.command.source_name == source)) out.push_back(h);
        return out;
    }
    // Anything that starts a sound: a full play or a one-shot.
    std::vector<Heard> started() const {
        // Full plays come first and one-shots after them, so the result is not in time order
        // across the two kinds. The tests use its size, or its first entry once the size is known
        // to be one.
        auto out = heard(Kind::Play);
        auto shots = heard(Kind::PlayOneShot);
        out.insert(out.end(), shots.begin(), shots.end());
        return out;
    }
    void forget() { heard_.clear(); }

private:
    // Commands can wait in the engine or in the scene, and both queues are taken over on every
    // call. Taking them also removes them there, so a command enters the log once however often
    // this runs.
    void collect() {
        for (auto& c : engine().take_audio()) heard_.push_back({now(), c});
        if (Scene* scene = engine().scene())
            for (auto& c : scene->take_audio()) heard_.push_back({now(), c});
    }

    // Declared before launch_ so that it is destroyed after it: the launch holds a pointer to this
    // registry for its whole life.
    ControllerRegistry registry_;
    std::unique_ptr<Launch> launch_;
    std::vector<Heard> heard_;
};

// Steps land on frames: each at or after its due time, less than a frame late.
void expect_steps(const std::vector<Heard>& steps, double first_due, double interval, const std::vector<float>& volumes) {
    // Fatal, because the loop below indexes volumes by the number of steps.
    ASSERT_EQ(steps.size(), volumes.size());
    double due = first_due;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The small allowance covers rounding in the summed frame times, for instance when 0.1 s
        // falls on exactly six frames.
        EXPECT_GE(steps[i].at + 1e-6, due) << "step " << i + 1;
        EXPECT_LT(steps[i].at, due + kFrame) << "step " << i + 1;
        EXPECT_NEAR(steps[i].command.volume, volumes[i], 1e-5f) << "step " << i + 1;
        // The next due time counts from when this step really ran. An interval of 0.08 s is 4.8
        // frames, so steps land 5 frames (0.0833 s) apart. Counted from the fade's start instead,
        // the seventh step would be due at 0.56 s but come at 0.583 s, more than a frame late.
        due = steps[i].at + interval;
    }
}

TEST(StageMusic, StartsByItselfAfterEachStagesWait) {
    struct Case {
        const char* scene;
        const char* source;
        double due;
    };
    // Stage3 appears twice because its two sources start at different times; each row gets a rig
    // of its own.
    const Case cases[] = {
        {"Stage1", "sound_BGMStage1", 0.5},
        {"Stage2", "sound_BGMStage2", 1.0},
        {"Stage3", "sound_BGMStage3", 0.5},
        {"Stage3", "sound_BGMStage3_Amb", 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.source);
        SoundRig rig(c.scene);
        // Stops two frames short of the due time, and the next run ends two frames past it. For
        // 0.5 s that means silence through frame 28 and one play by frame 32.
        rig.run(c.due - 2 * kFrame);
        EXPECT_TRUE(rig.heard(Kind::Play, c.source).empty());
        rig.run(4 * kFrame);
        auto plays = rig.heard(Kind::Play, c.source);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_NEAR(plays[0].at, c.due, kFrame);
        EXPECT_NEAR(plays[0].command.volume, 0.3f, 1e-6f);
        EXPECT_TRUE(plays[0].command.loop);
    }
}

TEST(StageSounds, EffectsSwitchSilencesEveryRequestUntilSwitchedBack) {
    struct Case {
        const char* scene;
        const char* footstep;
    };
    const Case cases[] = {{"Stage1", "Effect_sound_FootStepRoom1"}, {"Stage2", "Effect_FootStep"}, {"Stage3", "Effect_FootPrint_Sand"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SoundRig rig(c.scene);
        // The request flips the switch, and effects start switched on, so this first one turns
        // them off and the same request further down turns them on again.
        rig.call("MenuAudioControll", std::string("Effect"));
        rig.call("OuterAudioManagerSE", std::string(c.footstep));
        rig.call("OuterAudioManagerSE", std::string("Effect_ItemGet"));
        // No frame runs in this test, so the stage music is still waiting for its start and cannot
        // show up among the started sounds.
        EXPECT_TRUE(rig.started().empty());

        rig.call("MenuAudioControll", std::string("Effect"));
        rig.call("OuterAudioManagerSE", std::string(c.footstep));
        auto shots = rig.heard(Kind::PlayOneShot);
        // The log was not cleared since the launch, so a count of one also shows that requests
        // made while switched off are dropped and not played later.
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].command.source_name, c.footstep);
        EXPECT_EQ(shots[0].command.clip, std::string("se/") + c.footstep);
    }
}

TEST(StageSounds, NamesPlayTheirSourceAndUnknownNamesPlayNothingQuietly) {
    struct Case {
        const char* scene;
        const char* request;
        Kind kind;              // what the request starts
        const char* source;     // on which source; null: nothing at all
        const char* clip;
    };
    // The request name, the source and the clip are separate things: "Effect_ItemGet" plays on the
    // source "Effect_ItemGetSound", while that source name is no request. Matching also respects
    // upper and lower case.
    const Case cases[] = {
        {"Stage1", "Effect_ItemGet", Kind::PlayOneShot, "Effect_ItemGetSound", "se/Effect_ItemGet"},
        {"Stage1", "Effect_PaperCut", Kind::PlayOneShot, "Effect_PaperCut", "se/Effect_PaperCut"},
        {"Stage1", "Effect_ItemSel", Kind::PlayOneShot, nullptr, nullptr},  // Stage 1 selects with the menu sound
        {"Stage1", "Effect_ItemGetSound", Kind::PlayOneShot, nullptr, nullptr},  // a source name is not a request
        {"Stage1", "effect_itemget", Kind::PlayOneShot, nullptr, nullptr},
        {"Stage2", "Effect_ItemSel", Kind::PlayOneShot, "Effect_ItemSel", "se/Effect_ItemSel"},
        {"Stage2", "Effect_Nothing", Kind::PlayOneShot, nullptr, nullptr},
        {"Stage3", "Effect_Picha", Kind::PlayOneShot, "Effect_Picha", "se/Effect_Picha"},
        {"Stage3", "Effect_GameEnd", Kind::Play, "Effect_GameEnd", "se/Effect_GameEnd"},
        {"RemoteRoom", "AudioEffect_HeatBeat", Kind::PlayOneShot, "Sound_Heart", "se/Sound_Heart"},
        {"RemoteRoom", "AudioEffect_BgmFactory", Kind::Play, "Sound_Factory", "se/Sound_Factory"},
        {"RemoteRoom", "Sound_Heart", Kind::PlayOneShot, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.request);
        SoundRig rig(c.scene);
        // The latest automatic start is Stage 3's second source at 3.5 s, so after four seconds
        // the log can be cleared and no music start will be mistaken for an answer to the request.
        rig.run(4.0);  // past the music start
        rig.forget();
        // Capturing starts after the launch, so the text holds only what the request and the frame
        // after it write.
        log::Capture log;
        rig.call("OuterAudioManagerSE", std::string(c.request));
        rig.run(kFrame);
        if (!c.source) {
            EXPECT_TRUE(rig.started().empty());
            EXPECT_EQ(log.text(), "");
            // Also keeps the null source and clip of these rows away from the string comparisons
            // below, which need real text.
            continue;
        }
        auto started = rig.started();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].command.kind, c.kind);
        EXPECT_EQ(started[0].command.source_name, c.source);
        EXPECT_EQ(started[0].command.clip, c.clip);
    }
}

TEST(StageSounds, OneShotsOverlapFreely) {
    SoundRig rig("Stage2");
    // The three requests come with no frame between them, so each must give its own command
    // without cutting off the one before.
    for (int i = 0; i < 3; ++i) rig.call("OuterAudioManagerSE", std::string("Effect_Kacha"));
    EXPECT_EQ(rig.heard(Kind::PlayOneShot, "Effect_Kacha").size(), 3u);
    EXPECT_TRUE(rig.heard(Kind::Stop).empty());
}

TEST(StageMusic, SwitchedOffAndOnRestartsAtTheVolumeItHad) {
    struct Case {
        const char* scene;
        std::vector<std::string> sources;  // what the switch stops and restarts together
    };
    // Stage 3 plays two pieces, and one request has to stop and restart both.
    const Case cases[] = {
        {"Stage1", {"sound_BGMStage1"}},
        {"Stage3", {"sound_BGMStage3", "sound_BGMStage3_Amb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SoundRig rig(c.scene);
        rig.run(4.0);
        // Differs from the 0.3 the music starts with, so a restart at 0.2 shows that the current
        // volume was kept and not set back to the starting one.
        rig.source(c.sources[0]).set_volume(0.2f);
        rig.forget();

        rig.call("MenuAudioControll", std::string("BGM"));
        for (auto& s : c.sources) {
            EXPECT_EQ(rig.heard(Kind::Stop, s).size(), 1u) << s;
            EXPECT_FALSE(rig.source(s).is_playing()) << s;
        }
        EXPECT_TRUE(rig.heard(Kind::Play).empty());

        rig.call("MenuAudioControll", std::string("BGM"));
        for (auto& s : c.sources) {
            EXPECT_EQ(rig.heard(Kind::Play, s).size(), 1u) << s;
            EXPECT_TRUE(rig.source(s).is_playing()) << s;
        }
        EXPECT_NEAR(rig.heard(Kind::Play, c.sources[0])[0].command.volume, 0.2f, 1e-6f);

        rig.forget();
        rig.call("MenuAudioControll", std::string("Lights"));  // not a switch
        EXPECT_TRUE(rig.heard(Kind::Stop).empty());
        EXPECT_TRUE(rig.heard(Kind::Play).empty());
    }
}

TEST(StageMusic, StageOneFadesOutInSevenStepsAndBackToPointThreeFive) {
    SoundRig rig("Stage1");
    rig.run(1.0);
    rig.forget();

    const double out_at = rig.now();
    rig.call("AUdioEffect_FadeOut_Stage1");
    // Seven steps of five frames end after about 0.58 s; the rest of the second shows that no
    // eighth step follows.
    rig.run(1.0);
    // Single precision: the sixth step leaves a sliver above zero, the seventh goes under.
    auto down = rig.heard(Kind::SetVolume, "sound_BGMStage1");
    expect_steps(down, out_at + 0.08, 0.08, {0.25f, 0.2f, 0.15f, 0.1f, 0.05f, 0.0f, 0.0f});
    ASSERT_EQ(down.size(), 7u);
    // expect_steps allows 1e-5, which would accept zero for both of the last two steps, so the
    // sliver and the exact zero are checked apart.
    EXPECT_GT(down[5].command.volume, 0.0f);
    EXPECT_EQ(down[6].command.volume, 0.0f);
    EXPECT_EQ(rig.manager<AudioManager_Stage1>().voltmp, 0.0f);
    EXPECT_TRUE(rig.source("sound_BGMStage1").is_playing());  // faded, not stopped

    rig.forget();
    const double in_at = rig.now();
    rig.call("AUdioEffect_FadeIn_Stage1");
    // The fade in waits 1.1 s before its first step, so at 1.05 s the volume must still be
    // untouched. It then climbs from zero past the original 0.3 up to 0.35.
    rig.run(1.05);
    EXPECT_TRUE(rig.heard(Kind::SetVolume).empty());
    rig.run(1.0);
    auto up = rig.heard(Kind::SetVolume, "sound_BGMStage1");
    expect_steps(up, in_at + 1.1, 0.1, {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f});
    EXPECT_NEAR(rig.source("sound_BGMStage1").volume(), 0.35f, 1e-6f);
}

TEST(StageMusic, FadeOutStepsTheStagesFadedSourceOnly) {
    struct Case {
        const char* scene;
        const char* op;
        const char* faded;
        const char* untouched;
    };
    // In Stage 3 the fade works on the second source and the main music keeps its volume. Stage 2
    // has no other source to compare, hence the null.
    const Case cases[] = {
        {"Stage2", "AUdioEffect_FadeOut_Stage2", "sound_BGMStage2", nullptr},
        {"Stage3", "AUdioEffect_FadeOut_Stage3", "sound_BGMStage3_Amb", "sound_BGMStage3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SoundRig rig(c.scene);
        rig.run(4.0);
        rig.forget();
        const double at = rig.now();
        rig.call(c.op);
        rig.run(2.0);
        expect_steps(rig.heard(Kind::SetVolume, c.faded), at + 0.08, 0.08, {0.25f, 0.2f, 0.15f, 0.1f, 0.05f, 0.0f, 0.0f});
        if (c.untouched) {
            EXPECT_TRUE(rig.heard(Kind::SetVolume, c.untouched).empty());
        }
        EXPECT_TRUE(rig.heard(Kind::Stop).empty());
    }
}

TEST(StageMusic, StageThreeEndingPieceRisesInNineSteps) {
    SoundRig rig("Stage3");
    rig.run(4.0);
    rig.forget();
    // The piece starts inside the operation itself and its first volume step is due at once, so
    // both are measured from this time. The ninth step comes about 1.6 s later, and the run of 2.5
    // s leaves room to show that no tenth follows.
    const double at = rig.now();
    rig.call("AUdioEffect_FadeIn_Stage3");
    rig.run(2.5);
    auto plays = rig.heard(Kind::Play, "Effect_GameEnd");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NEAR(plays[0].at, at, 1e-9);
    expect_steps(rig.heard(Kind::SetVolume, "Effect_GameEnd"), at, 0.2,
                 {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f});
}

TEST(StageMusic, SwitchingTheMusicOffLeavesARunningFadeStepping) {
    SoundRig rig("Stage1");
    rig.run(1.0);
    rig.call("AUdioEffect_FadeOut_Stage1");
    // Twelve frames hold two fade steps, at frames 5 and 10, so the fade is under way when the
    // music is switched off.
    rig.run(0.2);
    rig.call("MenuAudioControll", std::string("BGM"));
    // With the log cleared after the switch, any volume command found below was sent while the
    // music was already off.
    rig.forget();
    rig.run(1.0);
    EXPECT_FALSE(rig.source("sound_BGMStage1").is_playing());
    EXPECT_FALSE(rig.heard(Kind::SetVolume, "sound_BGMStage1").empty());
    EXPECT_EQ(rig.manager<AudioManager_Stage1>().voltmp, 0.0f);
}

TEST(RemoteRoomSounds, WrappersPassTheSwitchThroughAndItSilencesThem) {
    SoundRig rig("RemoteRoom");
    struct Case {
        const char* op;
        const char* source;
    };
    const Case wrappers[] = {
        {"AudioEffect_HeatBeat", "Sound_Heart"},        {"AudioEffect_Reel", "Sound_Reel"},
        {"AudioEffect_Beep", "Sound_Beep"},             {"AudioEffect_PanelLebber", "Sound_PanelLebber"},
        {"AudioEffect_PanelDial", "Sound_PanelDial"},   {"AudioEffect_BgmFactory", "Sound_Factory"},
        {"AudioEffect_LightUp", "Sound_LightUp"},       {"AudioEffect_AlartPipipi", "Sound_DegitalAlart"},
        {"AudioEffect_RobotFootStep", "Robot_FootStep"}, {"AudioEffect_BuonStart", "Sound_BuonStart"},
        {"AudioEffect_LenzMove", "Sound_LenzMove"},     {"AudioEffect_DegitalButton", "Sound_DegitalButton"},
        {"AudioEffect_DegitalClear", "Sound_DegitalClear"},
    };
    auto& manager = rig.manager<AudioManagerRemot>();
    for (const Case& w : wrappers) {
        rig.forget();
        rig.call(w.op);
        auto started = rig.started();
        ASSERT_EQ(started.size(), 1u) << w.op;
        EXPECT_EQ(started[0].command.source_name, w.source) << w.op;
        EXPECT_EQ(manager.AudioName, w.op);
    }

    rig.forget();
    // Called directly with the switch value 1, which silences the manager. The name it passes
    // plays nothing.
    manager.OuterAudioManagerSE(1, "AudioEffect_Beep");
    rig.call("AudioEffect_Reel");
    EXPECT_TRUE(rig.started().empty());
    EXPECT_EQ(manager.SE_flg, 1);
    // The wrapper records its name even when the switch keeps it silent.
    EXPECT_EQ(manager.AudioName, "AudioEffect_Reel");

    // This direct call does not collect, so its Beep waits in the queue until the next rig.call()
    // and is counted together with Reel, which gives two.
    manager.OuterAudioManagerSE(0, "AudioEffect_Beep");
    rig.call("AudioEffect_Reel");
    EXPECT_EQ(rig.started().size(), 2u);
}

}  // namespace
}  // namespace deguchi
