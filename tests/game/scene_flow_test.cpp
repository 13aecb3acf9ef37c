// The scenes around the stages: the title's Continue and New Game, the music fade-outs,
// the scene switcher's fade, the eyes opening in the story scene and the tap bursts,
// played on the game's own scenes with a memory store.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/easing.h"
#include "platform/scene.h"
#include "shell/launch.h"
#include "shell/novel_text.h"
#include "shell/save_keys.h"

namespace deguchi {
namespace {

// Step length for each engine frame, so scenes advance by a fixed amount and not by the wall
// clock. One second is 60 frames, and the 0.05 s windows used below are three frames wide.
constexpr double kFrame = 1.0 / 60.0;

struct TimedAudio {
    double at;  // scene time of the frame that issued it
    AudioCommand command;
};

// Fixture that owns one running game and a log of the audio commands it issued. A test calls
// start() first, triggers operations or taps, then advances time with run() or frames(); the log
// is filled only there, because only frames() drains the engine's audio queue.
class SceneFlow : public ::testing::Test {
protected:
    std::unique_ptr<Launch> launch;
    std::vector<TimedAudio> audio;

    // Boots a fresh game in the given scene. Tests with case tables call it once per case, so it
    // also discards the previous game and its audio log.
    void start(const std::string& scene, const std::map<std::string, int>& saved = {}) {
        // The old launch has to be gone before the new one is built. Assigning over it would
        // construct the new one first and destroy the old one afterwards, and the two share
        // class-wide state such as NovelText::Opening_ClearFlg.
        launch.reset();
        audio.clear();
        LaunchOptions options;
        options.memory_store = true;
        options.content_roots = {DEGUCHI_CONTENT_DIR, DEGUCHI_GENERATED_DIR};
        options.start_scene = scene;
        launch = std::make_unique<Launch>(options);
        // Saved values go in between construction and start(), so the first scene already finds
        // them when it decides what to show.
        for (const auto& [key, value] : saved) launch->store().set_int(key, value);
        const auto errors = launch->start();
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    Engine& engine() { return launch->engine(); }
    KeyValueStore& store() { return launch->store(); }
    std::string scene_name() { return engine().active_scene_name(); }
    double now() { return engine().scene()->time(); }

    // Steps the engine one frame at a time and stamps that frame's audio commands with the scene
    // clock read afterwards. The clock belongs to the scene active at that moment, so times from
    // before and after a scene change are not comparable.
    void frames(long count) {
        for (long i = 0; i < count; ++i) {
            engine().frame(kFrame);
            const double at = now();
            for (auto& command : engine().take_audio()) audio.push_back({at, command});
        }
    }
    // Converts seconds to whole frames by rounding: 1.95 s gives 117 frames and 0.1 s gives 6.
    // Rounding keeps a product that lands just under an integer from losing a frame.
    void run(double seconds) { frames(std::lround(seconds / kFrame)); }

    // Throws when the name is missing, so a renamed object ends the test with a readable message
    // instead of a null dereference.
    Object& object(const std::string& name) {
        Object* o = engine().scene()->find(name);
        if (!o) throw std::runtime_error("no object " + name + " in " + scene_name());
        return *o;
    }
    // Invokes an operation on a named object directly, without advancing a frame. An empty result
    // string counts as success; other text fails the assertion and is printed.
    void call(const std::string& target, const std::string& operation, OpArg arg = {}) {
        ASSERT_EQ(engine().call_operation(object(target), operation, arg), "");
    }
    // Picks the volume commands for one audio source out of the log, in the order they were
    // issued.
    std::vector<TimedAudio> volume_changes(const std::string& source) const {
        std::vector<TimedAudio> found;
        for (const auto& a : audio)
            if (a.command.kind == AudioCommand::Kind::SetVolume && a.command.source_name == source) found.push_back(a);
        return found;
    }
};

// The title checks the flags in order and stops at the first one missing: opening, then stage 1,
// then stage 2. That is why a stage 2 flag without stage 1 still leads to Stage1, and why Stage3
// is the last destination whatever the stage 3 flag says.
TEST_F(SceneFlow, ContinueGoesWhereTheClearFlagsPointFirstMatchWins) {
    const std::string opening = save_keys::kOpeningClearFlg;
    const std::string stage1 = save_keys::stage_clear_flag(1);
    const std::string stage2 = save_keys::stage_clear_flag(2);
    const std::string stage3 = save_keys::stage_clear_flag(3);
    struct Case {
        const char* what;
        std::map<std::string, int> saved;
        // Clears the opening flag once the title is running. The flag matters twice: missing at
        // scene start, Continue does nothing; present at start but gone at the tap, Continue leads
        // to Opening.
        bool opening_erased_after_start;
        const char* lands_in;
    };
    const Case cases[] = {
        {"opening seen, nothing cleared", {{opening, 1}}, false, "Stage1"},
        {"stage 1 cleared", {{opening, 1}, {stage1, 1}}, false, "Stage2"},
        {"stages 1 and 2 cleared", {{opening, 1}, {stage1, 1}, {stage2, 1}}, false, "Stage3"},
        {"stage 2 flag without stage 1", {{opening, 1}, {stage2, 1}}, false, "Stage1"},
        {"stage 3 flag is never read", {{opening, 1}, {stage1, 1}, {stage3, 1}}, false, "Stage2"},
        {"every stage cleared", {{opening, 1}, {stage1, 1}, {stage2, 1}, {stage3, 1}}, false, "Stage3"},
        {"flag read again at the tap", {{opening, 1}, {stage1, 1}}, true, "Opening"},
        {"opening never seen: Continue ignored", {{stage1, 1}}, false, "TitleScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start("TitleScene", c.saved);
        run(5);
        if (c.opening_erased_after_start) store().set_int(opening, 0);
        call("TitleManager", "OnClick_Title_Scene", std::string("Continue"));
        // The two runs bracket the scene change: still on the title after 1.95 s, in the new scene
        // by 2.05 s.
        run(1.95);
        EXPECT_EQ(scene_name(), "TitleScene");
        run(0.1);
        EXPECT_EQ(scene_name(), c.lands_in);
    }
}

TEST_F(SceneFlow, NewGameBeforeTheOpeningWasSeenGoesStraightToItKeepingMusicAndSave) {
    // The opening flag is left out on purpose while a stage flag is saved. NewGame then skips the
    // erase dialog, and the stage flag shows at the end that nothing was wiped.
    start("TitleScene", {{save_keys::stage_clear_flag(1), 1}});
    EXPECT_FALSE(object("Image_Continue").active_self());
    run(5);
    call("TitleManager", "OnClick_Title_Scene", std::string("NewGame"));
    EXPECT_FALSE(object("Image_DialogBody").active_self());
    EXPECT_TRUE(object("Image_NewGame").active_self());
    run(1.1);
    const Color fade = object("Image_Fade").image()->color;
    EXPECT_NEAR(fade.a, 1, 0.01);
    EXPECT_NEAR(fade.r + fade.g + fade.b, 0, 0.01) << "the fade-out goes to black";
    run(0.95);
    EXPECT_EQ(scene_name(), "Opening");
    EXPECT_TRUE(volume_changes("OpeningBGM").empty()) << "the title music plays at full volume to the end";
    EXPECT_EQ(store().get_int(save_keys::stage_clear_flag(1)), 1);
}

TEST_F(SceneFlow, TitleMusicFadesOutInTenStepsWhenLeaving) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> taps;  // operation, argument
    };
    const Case cases[] = {
        {"Continue", {{"OnClick_Title_Scene", "Continue"}}},
        {"erase dialog YES", {{"OnClick_Title_Scene", "NewGame"}, {"OnClickDialog", "YES"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start("TitleScene", {{save_keys::kOpeningClearFlg, 1}});
        run(5);
        const double tapped_at = now();
        for (auto& [op, arg] : c.taps) call("TitleManager", op, std::string(arg));
        // Stops short of the scene change about two seconds after the tap, so the logged times and
        // tapped_at come from the same scene clock.
        run(1.9);
        const auto steps = volume_changes("OpeningBGM");
        ASSERT_EQ(steps.size(), 10u);
        EXPECT_GE(steps.front().at - tapped_at, 0.08 - 1e-6);
        EXPECT_LT(steps.back().at - tapped_at, 1.0);
        // Each step lowers the volume by a tenth: index 0 expects 0.9, index 3 expects 0.6 and
        // index 9 expects silence.
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_NEAR(steps[i].command.volume, 0.9f - 0.1f * static_cast<float>(i), 1e-4) << "step " << i + 1;
    }
}

TEST_F(SceneFlow, EraseDialogYesWipesTheWholeStore) {
    start("TitleScene", {{save_keys::kOpeningClearFlg, 1}, {save_keys::stage_clear_flag(2), 1}});
    // A string entry beside the integer flags, so clearing only the progress flags would leave
    // something behind and fail the empty check.
    store().set_string(save_keys::indexed(save_keys::stage(1, "arrayItem_"), 0), "Battery");
    run(5);
    call("TitleManager", "OnClick_Title_Scene", std::string("NewGame"));
    call("TitleManager", "OnClickDialog", std::string("YES"));
    // No frame has run since YES, so the wipe must happen inside the call itself and not at the
    // scene change.
    EXPECT_TRUE(store().entries().empty());
    EXPECT_FALSE(object("Image_DialogBody").active_self());
    run(2.05);
    EXPECT_EQ(scene_name(), "Opening");
    EXPECT_TRUE(object("Massage1").active_in_hierarchy()) << "the story is told as on a first visit";
}

TEST_F(SceneFlow, TitleFadesInFromWhiteThenShowsTheLogoAndSlidesTheButtonsIn) {
    start("TitleScene", {{save_keys::kOpeningClearFlg, 1}});
    EXPECT_TRUE(object("Image_Continue").active_self());
    // Checkpoints on one timeline: at 1.95 s the cover is clear and the logo still invisible, at 4
    // s the logo is opaque and the buttons are moving in from the left, at 5.05 s they rest at x =
    // -166.
    run(1.95);
    EXPECT_NEAR(object("Image_Fade").image()->color.a, 0, 0.01);
    EXPECT_NEAR(object("Image_Title").image()->color.a, 0, 0.01);
    run(2.05);
    EXPECT_NEAR(object("Image_Title").image()->color.a, 1, 0.01);
    EXPECT_LT(object("Image_NewGame").local_position().x, -166 - 1) << "still sliding";
    run(1.05);
    for (auto [name, y] : {std::pair{"Image_NewGame", -146.0f}, std::pair{"Image_Continue", -362.0f}}) {
        EXPECT_NEAR(object(name).local_position().x, -166, 0.5) << name;
        EXPECT_NEAR(object(name).local_position().y, y, 0.5) << name;
    }
    run(25);
    EXPECT_NEAR(object("Image_Room").local_scale().x, 1.4f, 1e-3);
    EXPECT_NEAR(object("Image_Binnette").local_scale().y, 1.4f, 1e-3);
}

// SceneManager reads the flags the opposite way from the title: the first flag that is set
// decides. Opening gives Stage1 even with both stages cleared, otherwise stage 1 gives Stage2,
// otherwise stage 2 gives Stage3. With no flag set, or an argument it does not know, the scene
// stays.
TEST_F(SceneFlow, SceneManChoosesScenesByItsOwnOrder) {
    const std::string opening = save_keys::kOpeningClearFlg;
    const std::string stage1 = save_keys::stage_clear_flag(1);
    const std::string stage2 = save_keys::stage_clear_flag(2);
    struct Case {
        const char* operation;
        OpArg arg;
        std::map<std::string, int> saved;
        const char* lands_in;  // "RemoteRoom", where every case starts, when nothing loads
    };
    const Case cases[] = {
        {"OnClick_Title_Scene", std::string("NewGame"), {{opening, 1}}, "TitleScene"},
        {"OnClick_Title_Scene", std::string("Continue"), {{opening, 1}, {stage1, 1}, {stage2, 1}}, "Stage1"},
        {"OnClick_Title_Scene", std::string("Continue"), {{stage1, 1}, {stage2, 1}}, "Stage2"},
        {"OnClick_Title_Scene", std::string("Continue"), {{stage2, 1}}, "Stage3"},
        {"OnClick_Title_Scene", std::string("Continue"), {}, "RemoteRoom"},
        {"OnClick_Title_Scene", std::string("Back"), {{opening, 1}}, "RemoteRoom"},
        {"OnLoadScene", std::string("Stage2"), {}, "Stage2"},
        {"OnLoadScene", std::string("Opening"), {}, "Opening"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::get<std::string>(c.arg));
        start("RemoteRoom", c.saved);
        call("SceneManager", c.operation, c.arg);
        // One frame is enough because these operations load without a fade.
        frames(1);
        EXPECT_EQ(scene_name(), c.lands_in);
    }
    start("Stage1");
    call("SceneManager", "OnFieldRemoteRoom");
    frames(1);
    EXPECT_EQ(scene_name(), "RemoteRoom");
}

TEST_F(SceneFlow, SceneManFadesInTwentyStepsKeepingTheColourThenLoadsTheOpening) {
    start("Stage1");
    Object& fade = object("FadeImage");
    // A non-black colour with zero alpha, so a fade that overwrote red or blue would be noticed.
    fade.image()->color = {0.2f, 0.4f, 0.6f, 0};
    call("SceneManager", "OnSwitchScene");
    EXPECT_TRUE(fade.active_self());
    // The first step, 0.05, is applied inside the call, so it is recorded before any frame runs.
    // The loop then appends a value only when alpha changes, giving 0.05, 0.10 and so on up to 1.
    std::vector<float> alphas{fade.image()->color.a};
    // Seventy frames are about 1.17 s, enough for all twenty steps yet before the load at 1.2 s,
    // so the reference to the Stage1 image is still good.
    for (int i = 0; i < 70; ++i) {
        frames(1);
        const Color c = fade.image()->color;
        ASSERT_NEAR(c.r, 0.2f, 1e-6);
        ASSERT_NEAR(c.b, 0.6f, 1e-6);
        if (std::fabs(c.a - alphas.back()) > 1e-6) alphas.push_back(c.a);
    }
    ASSERT_EQ(alphas.size(), 20u);
    for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], 0.05f * static_cast<float>(i + 1), 1e-4);
    EXPECT_EQ(scene_name(), "Stage1");
    run(0.05);
    EXPECT_EQ(scene_name(), "Opening") << "loaded 1.2 s after the fade began";
}

// Where the upper lid should be t seconds after the scene starts.
float upper_lid_at(double t) {
    struct Step {
        float to;
        double seconds;
        Ease curve;
    };
    const Step steps[] = {{400, 2, Ease::InCubic}, {150, 1, Ease::OutCubic}, {300, 0.5, kDefaultEase},
                          {180, 0.5, Ease::OutCubic}, {1200, 2, Ease::InCubic}};
    // The lid rests at 0 for half a second, then the steps run back to back and end at 6.5 s. At t
    // = 1.5 the first step is half done; a cubic ease-in gives 0.125, so the lid is at 50 of 400.
    double at = 0.5;
    float from = 0;
    if (t <= at) return from;
    for (const Step& s : steps) {
        if (t <= at + s.seconds) return from + (s.to - from) * ease(s.curve, static_cast<float>((t - at) / s.seconds));
        at += s.seconds;
        from = s.to;
    }
    return from;
}

TEST_F(SceneFlow, EyesOpenHalfwayCloseALittleBlinkAndOpenFullyInSixSeconds) {
    start("Opening");
    Object& top = object("MabatakiImgTop");
    Object& bottom = object("MabatakiImgBottom");
    for (int frame = 1; frame <= 60 * 7; ++frame) {
        frames(1);
        const double t = now();
        const float y = top.local_position().y;
        // A tween may start on either side of a frame boundary; allow one frame each way.
        const float a = upper_lid_at(t - kFrame), b = upper_lid_at(t), c = upper_lid_at(t + kFrame);
        ASSERT_GE(y, std::min({a, b, c}) - 0.5f) << "at " << t << " s";
        ASSERT_LE(y, std::max({a, b, c}) + 0.5f) << "at " << t << " s";
        ASSERT_FLOAT_EQ(bottom.local_position().y, -y) << "the lower lid mirrors the upper one at " << t << " s";
    }
    EXPECT_FLOAT_EQ(top.local_position().y, 1200);
}

TEST_F(SceneFlow, OpeningSingsBirdsFadesTheBackgroundSoundInTenStepsAndEndsAtTenAndAHalfSeconds) {
    start("Opening");
    EXPECT_EQ(NovelText::Opening_ClearFlg, 1);
    run(10.45);
    ASSERT_EQ(scene_name(), "Opening");
    std::vector<double> birds;
    for (const auto& a : audio)
        if (a.command.kind == AudioCommand::Kind::PlayOneShot && a.command.clip == "se/Birds") birds.push_back(a.at);
    ASSERT_EQ(birds.size(), 1u);
    EXPECT_NEAR(birds.front(), 1.0, 0.02);
    EXPECT_NEAR(object("FadeImageWhite").image()->color.a, 1, 0.02);
    const auto steps = volume_changes("BirdBGM");
    ASSERT_GE(steps.size(), 10u);
    EXPECT_GE(steps.front().at, 9.08 - 1e-6);
    // More than ten volume commands are accepted, but from the eleventh on they must stay at zero.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i].command.volume, i < 10 ? 0.9f - 0.1f * static_cast<float>(i) : 0.0f, 1e-4) << "step " << i + 1;
    run(0.05);
    EXPECT_EQ(scene_name(), "Stage1");
    // The flag is static and outlives a Launch object, so tearing the launch down has to clear it
    // or it would carry over into the next test in the process.
    launch.reset();
    EXPECT_EQ(NovelText::Opening_ClearFlg, 0) << "a new launch starts with the class-wide flag clear";
}

TEST_F(SceneFlow, EachTapLeavesABurstAtThePointerForOneSecond) {
    start("TitleScene");
    // Collects the active objects named TapParticle. The template under TapEffect shares that name
    // and is left out because it is inactive.
    auto bursts = [&] {
        std::vector<Object*> live;
        for (Object* o : engine().scene()->find_all("TapParticle"))
            if (o->active_self()) live.push_back(o);
        return live;
    };
    engine().tap({120, 250});
    frames(1);
    ASSERT_EQ(bursts().size(), 1u);
    // With no parent, a burst's local position can be compared directly with the tap coordinates.
    EXPECT_EQ(bursts().front()->parent(), nullptr);
    EXPECT_NEAR(bursts().front()->local_position().x, 120, 0.01);
    EXPECT_NEAR(bursts().front()->local_position().y, 250, 0.01);
    run(0.5);
    engine().tap({-200, -300});
    frames(1);
    EXPECT_EQ(bursts().size(), 2u);
    // Counted from the first tap, this reaches frame 59, just under a second, and the next run
    // reaches frame 62. The second tap came at frame 31, so its burst outlives the first and is
    // gone by frame 92.
    run(0.45);
    EXPECT_EQ(bursts().size(), 2u);
    run(0.05);
    ASSERT_EQ(bursts().size(), 1u) << "the first is gone a second after its tap";
    EXPECT_NEAR(bursts().front()->local_position().x, -200, 0.01);
    run(0.5);
    EXPECT_TRUE(bursts().empty());
    EXPECT_NE(engine().scene()->find("TapEffect/TapParticle"), nullptr) << "the template stays";
}

}  // namespace
}  // namespace deguchi
