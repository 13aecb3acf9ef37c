// The remote room played on a plain-shaped copy of it (tests/fixtures/remote_room) with
// the real sound manager, advertising manager and room controllers, one 1/60 s frame at
// a time: the HUD's long and short boot, the scrolling codes and the sensor, walking the
// walls, the power panel right and wrong, the pad, the dial lock with its tank panel
// movie, the tank panel, the letterbox cut-in and the way back to Stage 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/content.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "remote_room/hud_manager.h"
#include "remote_room/movie_man.h"
#include "remote_room/panel_changer_remote.h"
#include "remote_room/power_panel_manager.h"
#include "remote_room/sci_dial_lock_manager.h"
#include "remote_room/sci_pad_manager.h"
#include "remote_room/tank_panel_manager.h"
#include "shell/registration.h"

namespace deguchi {
namespace {

// Times in these tests are compared to within a millionth of a second, so the step must stay the
// same throughout. A check at t - kFrame followed by one at t pins a change to a single frame.
constexpr double kFrame = 1.0 / 60;
// These keys are written out here, apart from the controllers, so a changed spelling, which would
// cut players off from their saved progress, makes the tests fail.
constexpr const char* kFirstConnectKey = "Save_Stage1_Event_RemoteRoom_1st_Connect_Flg";
constexpr const char* kPowerPanelKey = "Save_Stage1_TankRoom_EventClearFlg_PowerPanel";
constexpr const char* kSciPadKey = "Save_Stage1_TankRoom_EventClearFlg_SciPad";
constexpr const char* kSciDialLockKey = "Save_Stage1_TankRoom_EventClearFlg_SciDialLock";
constexpr const char* kTankPanelKey = "Save_Stage1_TankRoom_EventClearFlg_TankPanel";
// The fixture's answers (answers.json beside the scene).
constexpr const char* kPadCode = "80412375";
// The dial takes just 0 and 1. The code starts with 0110 and goes on with 100, so parts of it
// repeat, which is why a lock that starts over on a wrong press could miss it.
constexpr const char* kDialCode = "0110100";
constexpr const char* kTankCode = "70315246";

// A store that remembers what it held each time it was asked to write to storage.
class SavingStore : public KeyValueStore {
public:
    // One snapshot per save(), in order. An empty list shows that nothing was written out at all,
    // which get_int() cannot tell, since it also sees values that were set but not yet saved.
    std::vector<std::map<std::string, std::int32_t>> saves;

    std::int32_t get_int(const std::string& key, std::int32_t fallback) const override {
        return inner_->get_int(key, fallback);
    }
    std::string get_string(const std::string& key, const std::string& fallback) const override {
        return inner_->get_string(key, fallback);
    }
    void set_int(const std::string& key, std::int32_t value) override { inner_->set_int(key, value); }
    void set_string(const std::string& key, const std::string& value) override { inner_->set_string(key, value); }
    bool has_key(const std::string& key) const override { return inner_->has_key(key); }
    void delete_all() override { inner_->delete_all(); }
    void save() override {
        std::map<std::string, std::int32_t> ints;
        // Just the integers are copied, as the clear flags checked here are integers. The copy is
        // needed because later set_int() calls change the inner store.
        for (const Entry& e : inner_->entries())
            if (e.is_int) ints[e.key] = e.int_value;
        saves.push_back(std::move(ints));
    }
    std::vector<Entry> entries() const override { return inner_->entries(); }

private:
    // The values live in memory and belong to the fixture, not to the engine, so they survive a
    // relaunch and vanish with the test.
    std::unique_ptr<KeyValueStore> inner_ = make_memory_store();
};

// Each axis is compared on its own. Half a unit is enough for positions on the canvas; tests that
// must tell closer positions apart pass a smaller tolerance.
bool near(Vec3 a, Vec3 b, float tolerance = 0.5f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

bool near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f &&
           std::fabs(a.a - b.a) < 0.01f;
}

// The same angle, whole turns apart.
bool same_angle(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)) < 0.5f; }

struct RemoteRoom : ::testing::Test {
    ControllerRegistry registry;
    ContentLibrary content{{DEGUCHI_TEST_FIXTURES "/remote_room"}};
    SavingStore store;
    // The engine is built on the registry, the content and the store above it. They have to be
    // there before it is made and must stay until it is gone.
    std::unique_ptr<Engine> engine;
    log::Capture logs;
    std::vector<std::pair<std::string, double>> sounds_played;  // audio source, scene time

    RemoteRoom() {
        register_sound_controllers(registry);
        register_ads_controllers(registry);
        register_remote_room_controllers(registry);
    }
    ~RemoteRoom() override {
        // The engine goes first, then the static flags are cleared. Those flags are shared by the
        // whole program, so without the reset a puzzle solved in one test would start solved in
        // the next.
        engine.reset();
        registry.reset_class_state();
    }

    // A launch that goes straight into the room; by default the room was connected to
    // in an earlier launch, so the short boot plays.
    void launch(bool connected_before = true) {
        for (const std::string& problem : content.scan()) ADD_FAILURE() << problem;
        // The key must be in the store before the scene loads, because loading is when the HUD
        // chooses between its long and short boot.
        if (connected_before) store.set_int(kFirstConnectKey, 1);
        engine = std::make_unique<Engine>(content, registry, store);
        engine->set_setting("ads_mode", "nofill");
        enter_again();
    }
    // The smartphone loads the room again within the same run.
    void enter_again() {
        // The scene clock starts again with each load, so times noted before it would mix with the
        // new ones.
        sounds_played.clear();
        const std::vector<std::string> problems = engine->load_scene_now("RemoteRoom");
        // ASSERT leaves just this helper, not the test that called it. The failure is still
        // recorded, with the first problem as its text.
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    // A later launch of the game: class-wide state starts afresh, the store stays.
    void relaunch() {
        engine.reset();
        registry.reset_class_state();
        // Passing false means the first-connection key is not set here. It is not removed either:
        // if the earlier run stored it, the short boot plays.
        launch(false);
    }

    Scene& scene() { return *engine->scene(); }
    double now() { return scene().time(); }
    Object& obj(const std::string& name) {
        Object* o = scene().find(name);
        // A missing object is recorded as a failure and a placeholder is returned, so one wrong
        // name does not end the test on a null pointer and later checks still report.
        if (!o) ADD_FAILURE() << "no object " << name << " in scene " << scene().name();
        return o ? *o : scene().placeholder();
    }
    // Needs the object and its parents to be active. A part of a close-up that is not open is
    // therefore not shown, even if it is switched on itself.
    bool shown(const std::string& name) { return obj(name).active_in_hierarchy(); }
    // Switched on itself, whether or not its close-up is in view.
    bool on(const std::string& name) { return obj(name).active_self(); }
    Vec3 pos(const std::string& name) { return obj(name).local_position(); }
    float rot(const std::string& name) { return obj(name).local_rotation().z; }
    float scale(const std::string& name) { return obj(name).local_scale().x; }
    Color color(const std::string& name) {
        Object& o = obj(name);
        if (o.image()) return o.image()->color;
        // An object with neither image nor text gives -1 in each channel, a value that real
        // colours do not have, so a check against it fails instead of passing by chance.
        return o.text() ? o.text()->color : Color{-1, -1, -1, -1};
    }
    float alpha(const std::string& name) { return color(name).a; }
    std::string sprite(const std::string& name) {
        ImageComponent* image = obj(name).image();
        return image ? image->sprite : "";
    }
    std::string text(const std::string& name) {
        TextComponent* t = obj(name).text();
        return t ? t->text : "(no text)";
    }

    template <class T>
    T& controller(const std::string& object_name) {
        T* c = obj(object_name).controller<T>();
        // There is no placeholder controller to return a reference to, so this throws. GoogleTest
        // reports the exception as a failure of the running test.
        if (!c) throw std::runtime_error("no controller on " + object_name);
        return *c;
    }
    PanelChangerRemote& view() { return controller<PanelChangerRemote>("PanelParent"); }
    HudManager& hud() { return controller<HudManager>("HudManager"); }
    PowerPanelManager& power() { return controller<PowerPanelManager>("PowerPanelManager"); }
    SciPadManager& pad() { return controller<SciPadManager>("SciPadManager"); }
    SciDialLockManager& dial() { return controller<SciDialLockManager>("SciDialLockManager"); }
    TankPanelManager& tank() { return controller<TankPanelManager>("TankPanelManager"); }

    void collect_sounds() {
        // Taking the commands empties both queues, so a sound is noted once and stamped with the
        // time of this call. The times are exact because frame() collects around each step; a
        // longer gap would stamp sounds late.
        for (const AudioCommand& c : engine->take_audio()) sounds_played.emplace_back(c.source_name, now());
        if (engine->scene())
            for (const AudioCommand& c : scene().take_audio()) sounds_played.emplace_back(c.source_name, now());
    }
    std::vector<double> times_of(const std::string& source) {
        // Collecting first brings in sounds that a direct controller call started since the last
        // frame, so a test can count them straight after the call.
        collect_sounds();
        std::vector<double> at;
        for (const auto& [name, t] : sounds_played)
            if (name == source) at.push_back(t);
        return at;
    }
    std::size_t count_of(const std::string& source) { return times_of(source).size(); }
    std::size_t sound_count() {
        collect_sounds();
        return sounds_played.size();
    }

    void frame() {
        // Sounds started by direct calls are taken before the step, with the time at which they
        // were made. After the step they are taken again unless the frame has left the room, since
        // the new scene's clock would give them a meaningless time.
        collect_sounds();
        engine->frame(kFrame);
        if (engine->active_scene_name() == "RemoteRoom") collect_sounds();
    }
    // Runs frames until the scene clock reaches `t` (seconds since the scene loaded).
    void at(double t) {
        while (now() < t - 1e-6) frame();
    }
    // Counts from the present frame: after(0.25) runs fifteen frames. The target is met within a
    // millionth of a second, so rounding in the summed frame times does not add a frame.
    void after(double seconds) { at(now() + seconds); }

    // Turns the power panel to a setting: main button turns and disk turns.
    void set_power_panel(int turns1, int turns2, int turns3, int disk_turns) {
        // The calls come within one frame, as the power panel has no tap guard. Turns 3, 0, 2 and
        // two disk turns of 45 degrees give the setting "302,90".
        for (int i = 0; i < turns1; ++i) power().OnclickImageChange(1);
        for (int i = 0; i < turns2; ++i) power().OnclickImageChange(2);
        for (int i = 0; i < turns3; ++i) power().OnclickImageChange(3);
        for (int i = 0; i < disk_turns; ++i) power().RotateDisk();
    }
    // The pad, one press every quarter second (past its tap guard).
    void enter_pad_code(const std::string& code) {
        for (char c : code) {
            pad().OnClick_SciPanel_Button(c - '0');
            // 0.25 s is longer than the pad's guard of 0.2 s. The wait also follows the last
            // digit, so on return the clock stands 0.25 s after the tap that was judged.
            after(0.25);
        }
    }
};

// ---- the HUD ------------------------------------------------------------------------

TEST_F(RemoteRoom, TheHudBootsLongOnTheFirstConnectionAndShortOnEveryLaterOne) {
    using Timeline = std::vector<std::pair<double, std::string>>;
    struct Boot {
        Timeline connection;  // what the connection box shows, from each change on
        std::vector<double> lens_sound, hum, music;
        // Moments of single changes, in seconds of scene time: the frame starting to grow, frame3
        // first changing its alpha, frame3 gone, and the time at which the lens is measured.
        double pop_in, flicker, frame3_gone, lens_settled;
    };
    const Boot long_boot{{{0, "standby"},
                          {0.5, "Connecting ."},
                          {0.8, "Connecting .."},
                          {1.1, "Connecting ..."},
                          {1.6, ""},
                          {2.1, "Activate"},
                          {3.1, "(hidden)"}},
                         {3.1},
                         {5.5},
                         {6.6},
                         5.8,
                         7.2,
                         8.3,
                         7.3};
    // The short boot is not the long one played faster. It has no lens sound, and frame3 flickers
    // before the HUD grows (1.5 against 2.3 s) instead of after it (7.2 against 5.8 s). In both,
    // growth starts 0.3 s and the music 1.1 s after the hum.
    const Boot short_boot{{{0, "standby"},
                           {0.2, "Connecting ."},
                           {0.4, "Connecting .."},
                           {0.6, "Connecting ..."},
                           {0.8, ""},
                           {1.3, "Activate"},
                           {2.3, "(hidden)"}},
                          {},
                          {2.0},
                          {3.1},
                          2.3,
                          1.5,
                          2.6,
                          3.3};
    struct Case {
        const char* name;
        const Boot& boot;
        // How the room is entered the second time; null means that the first entry is itself the
        // one measured.
        void (RemoteRoom::*enter)();
    };
    const Case cases[] = {
        {"the very first connection", long_boot, nullptr},
        {"a later launch", short_boot, &RemoteRoom::relaunch},
        {"back in the room in the same run", short_boot, &RemoteRoom::enter_again},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins as a new installation: no engine, no class-wide flags, an empty store.
        // Otherwise the first connection of an earlier case would shorten the boot of the next.
        engine.reset();
        registry.reset_class_state();
        store.delete_all();
        launch(/*connected_before=*/false);
        if (c.enter) {
            // The long boot is not over at 4 s, yet the next entry must already be the short one.
            // So the first connection has to be stored early in the boot and not at its end.
            at(4);  // the first connection's boot under way
            // Drops the first-connection message of the boot just left, so the check at the end of
            // the loop sees what the second entry logs.
            logs.clear();
            (this->*c.enter)();
        }
        EXPECT_EQ(store.get_int(kFirstConnectKey, 0), 1);
        EXPECT_EQ(HudManager::Event_RemoteRoom_1st_Connect_Flg, 1);
        EXPECT_EQ(scale("frame1"), 0.0f);
        EXPECT_EQ(scale("SensorDia"), 0.0f);

        // The list opens with what the box shows at time 0 and grows when the text or visibility
        // changes. A text that lasts a single frame would be caught too, as the loop looks after
        // each frame.
        Timeline connection{{now(), shown("Connecting") ? text("Connecting_Text") : "(hidden)"}};
        double pop_in = -1, flicker = -1, frame3_gone = -1;
        float lens_scale = -1, lens_turn = 0;
        const float frame3_alpha = alpha("frame3");
        // Nine seconds go past the last event of either boot, which is frame3 leaving at 8.3 s in
        // the long one.
        while (now() < 9) {
            frame();
            const std::string box = shown("Connecting") ? text("Connecting_Text") : "(hidden)";
            if (box != connection.back().second) connection.emplace_back(now(), box);
            // A tween that starts at t has its first visible growth one frame later, so a frame is
            // taken off to get the start. The alpha and visibility changes below are seen in the
            // frame in which they happen and need no such step.
            if (pop_in < 0 && scale("frame1") > 0) pop_in = now() - kFrame;  // the tween moved in this frame
            if (flicker < 0 && alpha("frame3") != frame3_alpha) flicker = now();
            if (frame3_gone < 0 && !shown("frame3")) frame3_gone = now();
            // The lens is measured in the one frame that falls on its settling time. Were that
            // frame missed, the scale would stay at -1 and the check below would fail.
            if (std::fabs(now() - c.boot.lens_settled) < 1e-6) lens_scale = scale("LenzMini"), lens_turn = rot("LenzMini");
        }
        EXPECT_NEAR(lens_scale, 20, 1e-3);
        EXPECT_TRUE(same_angle(lens_turn, -90)) << lens_turn;
        // Asserted and not just expected, as the loop below indexes both lists by the same number.
        ASSERT_EQ(connection.size(), c.boot.connection.size());
        for (std::size_t i = 0; i < connection.size(); ++i) {
            EXPECT_NEAR(connection[i].first, c.boot.connection[i].first, 1e-6) << i;
            EXPECT_EQ(connection[i].second, c.boot.connection[i].second) << i;
        }
        EXPECT_FALSE(shown("Image_Hud_Bkack"));
        auto expect_times = [](const std::vector<double>& got, const std::vector<double>& want, const char* what) {
            ASSERT_EQ(got.size(), want.size()) << what;
            for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << what;
        };
        expect_times(times_of("Sound_LenzMove"), c.boot.lens_sound, "lens");
        expect_times(times_of("Sound_BuonStart"), c.boot.hum, "hum");
        expect_times(times_of("Sound_Factory"), c.boot.music, "music");
        EXPECT_NEAR(pop_in, c.boot.pop_in, 1e-6);
        EXPECT_NEAR(flicker, c.boot.flicker, 1e-6);
        EXPECT_NEAR(frame3_gone, c.boot.frame3_gone, 1e-6);
        for (const char* element : {"frame1", "Button_Exit", "Text4", "SensorDia"}) EXPECT_EQ(scale(element), 1.0f) << element;
        EXPECT_EQ(logs.contains("リモートルーム初回接続"), c.enter == nullptr);
    }
}

TEST_F(RemoteRoom, TheCodesScrollDownTheRowsAndTheSensorSweepsOverAndOver) {
    launch();
    auto rows = [&] {
        return std::vector<std::string>{text("HintMassag_AdTextText1"), text("HintMassag_AdTextText2"),
                                        text("HintMassag_AdTextText3"), text("HintMassag_AdTextText4")};
    };
    using Rows = std::vector<std::string>;
    // Codes 0 to 3 are blank; 4 to 11 are the clues.
    EXPECT_EQ(rows(), (Rows{"00000", "CD8EF", "YZ7AB", "UVW6X"}));
    at(1);
    EXPECT_EQ(rows(), (Rows{"00000", "00000", "CD8EF", "YZ7AB"}));
    at(11);
    EXPECT_EQ(rows(), (Rows{"CD8EF", "YZ7AB", "UVW6X", "Q5RST"}));
    at(12);  // round again from step 1: step 0 shows only on the first pass
    EXPECT_EQ(rows(), (Rows{"00000", "00000", "CD8EF", "YZ7AB"}));
    at(13);
    EXPECT_EQ(rows(), (Rows{"00000", "00000", "00000", "CD8EF"}));

    struct Marker {
        double at;
        float x;
    };
    const float y = pos("SensorDia").y;
    launch();  // a fresh clock
    // The sensor swings between x -168 and 168 at an unchanging height. The markers after 20 s
    // show that it is still sweeping long after its first pass.
    for (const Marker& m : {Marker{6, 0}, Marker{7, 168}, Marker{8, 0}, Marker{9, -168}, Marker{13, 168},
                            Marker{20, 0}, Marker{25, 0}, Marker{26, 168}, Marker{28, -168}}) {
        at(m.at);
        EXPECT_TRUE(near(pos("SensorDia"), {m.x, 471.8f, 0})) << "at " << m.at << " s: " << pos("SensorDia").x;
    }
    EXPECT_NEAR(y, 471.8f, 1e-3);
}

TEST_F(RemoteRoom, ALetterboxCutInHidesTheHudWhileItsBarsAreIn) {
    launch();
    at(5);  // the HUD is up
    const double start = now();
    // The first argument is the wait before the bars come in, the second the time they stay once
    // in place. With 1 and 3 they appear at 1 s, are in place at 2 s, leave from 5 s and are gone
    // at 6 s.
    controller<MovieMan>("MovieManager").MovieSceneController(1, 3);
    const char* hud_parts[] = {"frame1", "Text_Title", "Text_Title2", "Text1", "Text2", "Text3", "Text4", "Button_Exit"};
    at(start + 1 - kFrame);
    EXPECT_FALSE(shown("Black_Upper"));
    EXPECT_TRUE(shown("Button_Exit"));
    at(start + 1);
    EXPECT_TRUE(shown("Black_Upper"));
    EXPECT_TRUE(shown("Black_Lower"));
    // The HUD goes in the frame in which the bars appear, before they have slid into place, and it
    // comes back in the frame in which they are switched off.
    for (const char* part : hud_parts) EXPECT_FALSE(shown(part)) << part;
    at(start + 2);
    EXPECT_TRUE(near(pos("Black_Upper"), {0, 449, 0}));
    EXPECT_TRUE(near(pos("Black_Lower"), {0, -446, 0}));
    at(start + 5);  // 3 + 1 s later the bars leave
    EXPECT_TRUE(near(pos("Black_Upper"), {0, 449, 0}));
    at(start + 6 - kFrame);
    EXPECT_TRUE(shown("Black_Upper"));
    at(start + 6);
    // The bars are back 589 units from the middle when they are switched off, so they end outside
    // the picture and the next cut-in can slide them in from there.
    EXPECT_TRUE(near(pos("Black_Upper"), {0, 589, 0}));
    EXPECT_TRUE(near(pos("Black_Lower"), {0, -589, 0}));
    EXPECT_FALSE(shown("Black_Upper"));
    EXPECT_FALSE(shown("Black_Lower"));
    for (const char* part : hud_parts) EXPECT_TRUE(shown(part)) << part;
}

TEST_F(RemoteRoom, TheExitButtonAndTheForcedExitDisconnectAndReachStage1In3Point2Seconds) {
    struct Case {
        int flag;
        bool leaves;
    };
    // Flags 0 and 1 are the two ways of leaving, by the button and by force. 2 stands for an
    // unknown flag, which must start nothing.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE("OnCLickHud_ExitButton(" + std::to_string(c.flag) + ")");
        launch();
        at(4);
        const double tap = now();
        // Called by name, the way the scene connects its button, so the spelling of the operation
        // is tested too. An empty result means that the call went through.
        ASSERT_EQ(engine->call_operation(obj("HudManager"), "OnCLickHud_ExitButton", c.flag), "");
        if (!c.leaves) {
            // Five seconds are longer than the 3.2 s a real exit takes, so a late change of scene
            // would be noticed.
            after(5);
            EXPECT_EQ(engine->active_scene_name(), "RemoteRoom");
            EXPECT_EQ(alpha("HudFadeImage"), 0.0f);
            continue;
        }
        std::vector<std::pair<double, std::string>> texts;
        at(tap + 0.5 - kFrame);
        EXPECT_GT(alpha("HudFadeImage"), 0.9f);
        at(tap + 0.5);
        // The fade image turns clear at the moment the black backdrop takes over. Left opaque, it
        // would cover the texts that follow.
        EXPECT_EQ(alpha("HudFadeImage"), 0.0f);
        EXPECT_TRUE(shown("Image_Hud_Bkack"));
        EXPECT_FALSE(shown("Connecting"));
        // A second tap while disconnecting changes nothing.
        ASSERT_EQ(engine->call_operation(obj("HudManager"), "OnCLickHud_ExitButton", 0), "");
        std::string box = "(hidden)";
        // The loop stops one frame short of the change of scene. After it, the lookups would
        // search Stage1, where these objects do not belong.
        while (now() < tap + 3.2 - kFrame - 1e-6) {
            frame();
            const std::string now_showing = shown("Connecting") ? text("Connecting_Text") : "(hidden)";
            if (now_showing != box) texts.emplace_back(now() - tap, box = now_showing);
        }
        const std::vector<std::pair<double, std::string>> expected = {
            {1.0, "Disconnecting"},     {1.3, "Disconnecting ."}, {1.6, "Disconnecting .."},
            {1.9, "Disconnecting ..."}, {2.2, ""},                {2.7, "Bye"}};
        ASSERT_EQ(texts.size(), expected.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_NEAR(texts[i].first, expected[i].first, 1e-6) << i;
            EXPECT_EQ(texts[i].second, expected[i].second) << i;
        }
        EXPECT_EQ(engine->active_scene_name(), "RemoteRoom");
        // Exactly one more frame is allowed, which sets the exit at 3.2 s and neither sooner nor
        // later.
        frame();
        EXPECT_EQ(engine->active_scene_name(), "Stage1");
    }
}

// ---- the view -----------------------------------------------------------------------

TEST_F(RemoteRoom, TheArrowsWalkThreeWallsWithNoWayRoundTheEnds) {
    launch();
    struct Step {
        const char* arrow;
        int x;
        bool right_shown, left_shown;
    };
    // Going right moves the canvas left, so x falls from 0 to -720. The repeated steps press on at
    // an end wall: x stays, and the arrow on that side is hidden.
    const Step walk[] = {
        {"Right", -720, false, true}, {"Right", -720, false, true}, {"Left", 0, true, true},
        {"Left", 720, true, false},   {"Left", 720, true, false},   {"Right", 0, true, true},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(std::string(s.arrow) + " to " + std::to_string(s.x));
        const std::size_t steps_before = count_of("Robot_FootStep");
        view().OnArrow(s.arrow);
        // The footstep sounds on each press, even at an end wall where the view does not move. It
        // is counted before the slide, so it belongs to the press itself.
        EXPECT_EQ(count_of("Robot_FootStep"), steps_before + 1);
        after(0.2);
        EXPECT_EQ(view().position_val_X, s.x);
        EXPECT_TRUE(near(pos("PanelParent"), {static_cast<float>(s.x), 0, 0}));
        EXPECT_EQ(shown("ArrowRight"), s.right_shown);
        EXPECT_EQ(shown("ArrowLeft"), s.left_shown);
    }
    EXPECT_TRUE(logs.contains("ArrowDirection = Right position_val_X = 0 position_val_Y = 0"));

    // Two levels down on each wall and back up: side arrows by the wall once on it again.
    struct Wall {
        int x;
        bool right_shown, left_shown;
    };
    for (const Wall& w : {Wall{720, true, false}, Wall{0, true, true}, Wall{-720, false, true}}) {
        SCOPED_TRACE("wall at " + std::to_string(w.x));
        // The wall is set directly, which skips the slide. The close-ups take x from this value
        // and move just y: one level down is -2000, two levels -4000.
        view().position_val_X = w.x;
        view().OnClick_Panel1_PowerPanel();
        view().OnCLick_Panel2_SciBox_Panel();
        EXPECT_EQ(view().position_val_Y, -4000);
        EXPECT_TRUE(near(pos("PanelParent"), {static_cast<float>(w.x), -4000, 0}));
        EXPECT_TRUE(shown("ArrowBack"));
        EXPECT_FALSE(shown("ArrowRight") || shown("ArrowLeft"));
        // The first Back closes the inner close-up and leaves the outer one open, so the side
        // arrows must stay hidden. They return with the second Back, chosen by the wall the player
        // is on.
        view().OnArrow("Back");
        EXPECT_FALSE(shown("Panel2_SciBox_Panel"));
        EXPECT_TRUE(shown("Panel1_PowerPanel"));
        EXPECT_FALSE(shown("ArrowRight") || shown("ArrowLeft"));
        view().OnArrow("Back");
        EXPECT_TRUE(near(pos("PanelParent"), {static_cast<float>(w.x), 0, 0}));
        EXPECT_FALSE(shown("Panel1_PowerPanel"));
        EXPECT_FALSE(shown("ArrowBack"));
        EXPECT_EQ(shown("ArrowRight"), w.right_shown);
        EXPECT_EQ(shown("ArrowLeft"), w.left_shown);
    }
}

TEST_F(RemoteRoom, TheCloseUpsBehindThePowerStayShutUntilItIsOn) {
    launch();
    struct Case {
        const char* close_up;
        void (PanelChangerRemote::*open)();
    };
    const Case cases[] = {
        {"Panel0_PanelBody", &PanelChangerRemote::OnClick_Panel0_TankPanelBody},
        {"Panel2_SciBox", &PanelChangerRemote::OnCLick_Panel2_SciBox},
        {"Panel2_HintBoard", &PanelChangerRemote::OnCLick_Panel2_HintBoard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.close_up);
        // The cases expect the same message, so the log is emptied first; otherwise the first case
        // would satisfy the later ones.
        logs.clear();
        (view().*c.open)();
        EXPECT_FALSE(shown(c.close_up));
        EXPECT_EQ(view().position_val_Y, 0);
        EXPECT_TRUE(near(pos("PanelParent"), {0, 0, 0}));
        // A refused close-up makes no footstep and leaves both the canvas and the stored position
        // alone, so the player stays on the same level.
        EXPECT_EQ(count_of("Robot_FootStep"), 0u);
        EXPECT_TRUE(logs.contains("電源パネルがＯＦＦです。何もしません"));
    }
}

// ---- the power panel ----------------------------------------------------------------

TEST_F(RemoteRoom, TheMainButtonsStepThroughEightFacesAndTheDiskThroughEightAngles) {
    launch();
    view().OnClick_Panel1_PowerPanel();
    for (int turn = 1; turn <= 8; ++turn) {
        power().OnclickImageChange(2);
        // The sprite number runs one behind the counter: turn 1 shows rot0 with the counter at 1,
        // turn 8 shows rot7 with the counter back at 0. Answers compare the counter, not the
        // number in the sprite's name.
        EXPECT_EQ(sprite("MainButton2"), "power/rot" + std::to_string(turn - 1)) << "turn " << turn;
        EXPECT_EQ(power().CounterMainButton2, turn % 8) << "turn " << turn;
    }
    EXPECT_TRUE(shown("PowerPanelButton2"));
    EXPECT_FALSE(shown("PowerPanelButton1"));
    EXPECT_EQ(power().CounterMainButton1, 0);
    // A number without a button still clicks, hence nine sounds after eight turns, but it changes
    // no counter.
    power().OnclickImageChange(4);  // no such button
    EXPECT_EQ(count_of("Sound_DegitalButton"), 9u);
    EXPECT_EQ(power().setting(), "000,0");

    // After a full round the value is 360 and not 0, and the next turn gives 45. A disk that has
    // never been turned is thus the one case that reads 0, although the two look the same.
    const int angles[] = {45, 90, 135, 180, 225, 270, 315, 360, 45};
    for (int angle : angles) {
        power().RotateDisk();
        EXPECT_EQ(power().rotateval0, angle);
        after(0.3);
        // The disk turns clockwise, which is a negative z rotation, so the angle is compared with
        // its sign changed and whole turns ignored.
        EXPECT_TRUE(same_angle(rot("Disk1"), static_cast<float>(-angle))) << angle << ": " << rot("Disk1");
    }
    EXPECT_EQ(count_of("Sound_PanelDial"), 9u);
}

TEST_F(RemoteRoom, AWrongPullBlinksTheRedLampAndStartsThePanelAgainFromNothing) {
    launch();
    view().OnClick_Panel1_PowerPanel();
    set_power_panel(3, 0, 2, 2);
    // Button 2 is left unturned and reads 0. Asserted, as a setting that happened to be right
    // would make the whole test meaningless.
    ASSERT_EQ(power().setting(), "302,90");
    const double pull = now();
    power().OnClick_Lebber();
    EXPECT_TRUE(logs.contains("Failed !!"));
    // The verdict falls within the pull itself. From then until the red lamp, double_ClickFlg is 1
    // and a further pull is ignored without a sound.
    EXPECT_EQ(power().double_ClickFlg, 1);
    power().OnClick_Lebber();  // while the pull plays out
    EXPECT_EQ(count_of("Sound_PanelLebber"), 1u);

    at(pull + 0.3);
    EXPECT_TRUE(shown("Lebber_ON"));
    // The lever gives the three main buttons the same neutral face, including button 2, which had
    // not been turned.
    for (const char* b : {"MainButton1", "MainButton2", "MainButton3"}) EXPECT_EQ(sprite(b), "power/rot_all") << b;
    EXPECT_TRUE(shown("PowerPanelButton2"));
    at(pull + 1);
    EXPECT_TRUE(shown("Black_Upper"));  // the cut-in
    // This turn must not survive: the counters are set to zero when the red lamp comes on at 3.1
    // s, so what was turned during the cut-in is lost as well.
    power().OnclickImageChange(2);      // the buttons still turn meanwhile
    EXPECT_EQ(power().CounterMainButton2, 1);
    at(pull + 2.3);
    EXPECT_FALSE(shown("Lebber_ON"));
    EXPECT_FALSE(shown("Lamp_Red"));
    EXPECT_FALSE(shown("PowerPanelButton1"));
    EXPECT_TRUE(shown("Disk1"));
    EXPECT_TRUE(times_of("Sound_Beep").empty());
    at(pull + 3.1);
    EXPECT_TRUE(shown("Lamp_Red"));
    ASSERT_EQ(count_of("Sound_Beep"), 1u);
    EXPECT_NEAR(times_of("Sound_Beep")[0], pull + 3.1, 1e-6);
    EXPECT_EQ(power().setting(), "000,0");
    EXPECT_EQ(power().double_ClickFlg, 0);
    at(pull + 3.4);
    // The disk value is 0 from 3.1 s on, but the picture takes another 0.3 s to turn back.
    EXPECT_TRUE(same_angle(rot("Disk1"), 0));
    EXPECT_EQ(sprite("MainButton1"), "power/rot_all");  // until turned again

    power().OnclickImageChange(1);
    EXPECT_EQ(sprite("MainButton1"), "power/rot0");
    EXPECT_EQ(power().CounterMainButton1, 1);
    EXPECT_EQ(PowerPanelManager::EventClearFlg_PowerPanel, 0);
    // A wrong pull writes nothing. The key is missing from the store, not set to 0, and no save
    // was asked for.
    EXPECT_FALSE(store.has_key(kPowerPanelKey));
    EXPECT_TRUE(store.saves.empty());
    EXPECT_FALSE(shown("Wall2_SciBox"));
}

TEST_F(RemoteRoom, TheRightPullLightsTheRoomForGood) {
    launch();
    view().OnClick_Panel1_PowerPanel();
    // Three disk turns give 135 degrees, and no button goes round, so the turns are the digits of
    // the answer.
    set_power_panel(3, 6, 1, 3);  // the fixture's answer "361,135"
    const double pull = now();
    power().OnClick_Lebber();
    EXPECT_EQ(PowerPanelManager::EventClearFlg_PowerPanel, 1);
    // The save happens within the pull, before the lamp or the lights. Leaving the game during the
    // long sequence therefore does not cost the solved panel.
    ASSERT_EQ(store.saves.size(), 1u);
    EXPECT_EQ(store.saves[0][kPowerPanelKey], 1);
    EXPECT_TRUE(logs.contains("PowerPanel CLear"));

    at(pull + 1);
    EXPECT_TRUE(shown("Black_Upper"));
    at(pull + 3.1);
    EXPECT_FALSE(shown("Disk1"));
    EXPECT_FALSE(shown("Lamp_Red"));
    EXPECT_TRUE(shown("Lamp_Green"));
    // The button sound already played for the ten turns above, so the latest one is checked. The
    // green lamp comes on at the time the red one would have.
    EXPECT_NEAR(times_of("Sound_DegitalButton").back(), pull + 3.1, 1e-6);
    at(pull + 3.9);
    // The first layer brightens in steps of 1/20, so one step is 0.05. The HUD keeps its old
    // colour until this layer is finished.
    EXPECT_NEAR(alpha("ImagePowerPanel_Base1"), 0.05f, 1e-4);  // the first of twenty steps
    EXPECT_EQ(color("frame2_sub").b, 0.4f);                   // the HUD not recoloured yet
    at(pull + 4.5);
    EXPECT_EQ(alpha("ImagePowerPanel_Base1"), 1.0f);
    EXPECT_FALSE(shown("Lamp_Green"));
    EXPECT_NEAR(times_of("Sound_LightUp").at(0), pull + 4.5, 1e-6);
    // At 4.5 s one stage hands over to the next: the first layer is full, the lamp goes out, the
    // HUD turns blue, and the third layer is at its first step of 0.05. The box on the wall waits
    // until the last layer is lit.
    EXPECT_TRUE(near(color("frame2_sub"), {0, 0.3f, 1, 0.6f}));
    EXPECT_TRUE(near(color("HintMassag_AdTextText2"), {0, 0.3f, 1, 0.6f}));
    EXPECT_TRUE(near(color("SensorDia_sub"), {0, 0.3f, 1, 0.2f}));
    EXPECT_EQ(alpha("ImagePowerPanel_Base3"), 0.05f);
    EXPECT_FALSE(shown("Wall2_SciBox"));
    at(pull + 6.3);
    for (const char* layer : {"ImagePowerPanel_Base3", "ImagePowerPanel_Base4", "ImagePowerPanel_Base5"})
        EXPECT_EQ(alpha(layer), 1.0f) << layer;
    EXPECT_EQ(alpha("ImagePowerPanel_Base2"), 0.0f);
    EXPECT_EQ(sprite("Panel0_Field"), "wall0_lit");
    EXPECT_EQ(sprite("Panel2_Field"), "wall2_lit");
    EXPECT_TRUE(shown("Wall2_SciBox"));
    EXPECT_EQ(power().double_ClickFlg, 0);

    // The panel is done with: nothing on it answers any more.
    const std::size_t sounds_before = sound_count();
    // double_ClickFlg has been released by now, so it is the solved flag that makes the panel
    // ignore these calls.
    power().OnclickImageChange(1);
    power().RotateDisk();
    power().OnClick_Lebber();
    after(1);
    EXPECT_EQ(sound_count(), sounds_before);
    EXPECT_EQ(power().setting(), "361,135");
    EXPECT_EQ(store.saves.size(), 1u);

    // And what lay behind the power opens.
    view().OnArrow("Back");
    view().position_val_X = -720;
    view().OnCLick_Panel2_SciBox();
    EXPECT_TRUE(shown("Panel2_SciBox"));
    EXPECT_EQ(view().position_val_Y, -2000);

    // In the same run the class-wide flag is still set; in a later launch it starts at 0 and has
    // to be read from the store. Both must give the lit room straight after loading, without the
    // sequence.
    for (void (RemoteRoom::*enter)() : {&RemoteRoom::enter_again, &RemoteRoom::relaunch}) {
        SCOPED_TRACE(enter == &RemoteRoom::enter_again ? "in the same run" : "in a later launch");
        (this->*enter)();
        EXPECT_EQ(PowerPanelManager::EventClearFlg_PowerPanel, 1);
        EXPECT_EQ(alpha("ImagePowerPanel_Base5"), 1.0f);
        EXPECT_EQ(sprite("Panel1_Field"), "wall1_lit");
        EXPECT_TRUE(shown("Wall2_SciBox"));
        EXPECT_TRUE(near(color("Button_Exit_sub"), {0, 0.3f, 1, 0.6f}));
    }
}

// ---- the science box ----------------------------------------------------------------

TEST_F(RemoteRoom, PadTapsDuringItsFailSequenceAreNeitherEnteredNorJudgedButStillHoldTheGuard) {
    launch();
    enter_pad_code("1234");
    EXPECT_EQ(pad().tmp_String, "1234");
    enter_pad_code("5670");
    EXPECT_TRUE(logs.contains("False!!"));
    // A wrong code is emptied as it is judged, not when the red light ends, so the taps during the
    // sequence start from an empty entry and must leave it empty.
    EXPECT_EQ(pad().tmp_String, "");
    EXPECT_EQ(pad().click_counter, 0);
    // The helper waits 0.25 s after the last digit, so that is taken off to get the time of the
    // verdict, from which the sequence is timed.
    const double judged = now() - 0.25;  // the eighth tap
    const std::size_t presses = count_of("Sound_DegitalButton");
    ASSERT_EQ(presses, 8u);

    at(judged + 0.3);
    // The guard of the eighth tap is over, so this tap reaches the pad. The failure sequence turns
    // it away, but it still sets the guard for 0.2 s, which drops the next tap at 0.4 s.
    pad().OnClick_SciPanel_Button(3);
    EXPECT_EQ(pad().Common_DoubleClickFlg, 1);
    after(0.1);
    pad().OnClick_SciPanel_Button(4);  // dropped by that tap's guard
    at(judged + 0.5);
    EXPECT_TRUE(near(color("SciPad_B0"), {1, 0, 0, 1}));
    EXPECT_EQ(count_of("Sound_Beep"), 1u);
    // At 0.5 s the guard set at 0.3 s has just ended, so this tap sets it anew until 0.7 s. The
    // entry stays empty all the same.
    pad().OnClick_SciPanel_Button(8);
    at(judged + 0.7);
    EXPECT_EQ(pad().Common_DoubleClickFlg, 0);  // released 0.2 s after the last tap
    pad().OnClick_SciPanel_Button(0);
    EXPECT_EQ(pad().tmp_String, "");
    EXPECT_EQ(pad().click_counter, 0);
    EXPECT_EQ(count_of("Sound_DegitalButton"), presses);
    EXPECT_EQ(count_of("Sound_Beep"), 1u);  // nothing judged again

    at(judged + 1.5);
    for (int b = 0; b < 9; ++b) EXPECT_TRUE(near(color("SciPad_B" + std::to_string(b)), {0, 0, 1, 0.201f})) << b;
    // rock_Flg holds entries back during the sequence, apart from the tap guard. At 1.5 s it is
    // released as the buttons turn blue again, and the next digit begins a new code.
    EXPECT_EQ(pad().rock_Flg, 0);
    after(0.1);
    pad().OnClick_SciPanel_Button(6);  // a new code begins
    EXPECT_EQ(pad().tmp_String, "6");
    EXPECT_EQ(pad().click_counter, 1);
    EXPECT_EQ(count_of("Sound_DegitalButton"), presses + 1);
    EXPECT_EQ(SciPadManager::EventClearFlg_SciPad, 0);
    EXPECT_FALSE(store.has_key(kSciPadKey));
}

TEST_F(RemoteRoom, TheRightPadCodeOpensTheBoxAndItStaysOpen) {
    launch();
    enter_pad_code(std::string(kPadCode).substr(0, 7));
    // The last digit is pressed without the helper, so that no wait follows and now() is the
    // moment of the verdict.
    pad().OnClick_SciPanel_Button(kPadCode[7] - '0');
    const double judged = now();
    EXPECT_EQ(SciPadManager::EventClearFlg_SciPad, 1);
    ASSERT_EQ(store.saves.size(), 1u);
    EXPECT_EQ(store.saves[0][kSciPadKey], 1);
    EXPECT_TRUE(logs.contains("Clear!!"));
    // on() is used in this test and not shown(), because the close-up of the box is not open and
    // its parts would not count as shown.
    EXPECT_TRUE(on("SciPadCover"));

    at(judged + 0.7);
    EXPECT_EQ(count_of("Sound_DegitalClear"), 1u);
    EXPECT_TRUE(near(color("SciPad_B5"), {0, 1, 0, 1}));
    at(judged + 1.5);
    EXPECT_TRUE(near(color("SciPad_B5"), {0, 0, 1, 0.201f}));
    EXPECT_TRUE(on("SciBox_Panel_TextOpen"));
    EXPECT_FALSE(on("SciBox_Panel_Open0"));
    at(judged + 2.5);
    EXPECT_TRUE(on("SciBox_Panel_Open0"));
    at(judged + 5.5);
    EXPECT_TRUE(near(pos("SciBox_Panel_OpenDoor"), {573, 155, 0}));
    EXPECT_FALSE(on("Panel2_SciBox_Open_Large"));
    at(judged + 6.5);
    EXPECT_TRUE(on("Panel2_SciBox_Open_Large"));
    EXPECT_TRUE(on("Panel2_SciBox_Door"));
    // The sliding door ends at its last position and is then replaced by the large open box. Both
    // changes, with the cover coming off, fall at 6.5 s.
    EXPECT_FALSE(on("SciBox_Panel_OpenDoor"));
    EXPECT_FALSE(on("Panel2_SciBox_Panel"));
    EXPECT_FALSE(on("SciPadCover"));
    pad().OnClick_SciPanel_Button(1);
    // Unlike a wrong code, the right one stays in the entry, so a tap that was let through would
    // show as a ninth digit.
    EXPECT_EQ(pad().tmp_String, kPadCode);

    enter_again();
    EXPECT_TRUE(on("SciBox_Panel_Open0"));
    EXPECT_TRUE(on("Panel2_SciBox_Open_Large"));
    EXPECT_TRUE(on("Panel2_SciBox_Door"));
    EXPECT_FALSE(on("Panel2_SciBox_Panel"));
}

TEST_F(RemoteRoom, TheDialLockOpensOnThePressThatCompletesItsCodeWhateverCameBefore) {
    // The presses before the code are nothing, a single one, beginnings that share digits with the
    // code, and ten presses, which is longer than the code itself. None of them completes it
    // early.
    for (const std::string lead_in : {"", "1", "110", "01101", "1111111111"}) {
        SCOPED_TRACE("after \"" + lead_in + "\"");
        launch();
        const std::string presses = lead_in + kDialCode;
        for (std::size_t i = 0; i < presses.size(); ++i) {
            // Checked before each press, so opening too soon fails at the press that caused it. In
            // "01101" followed by the code, the first seven presses are 0110101, which differs
            // from the code in the last digit alone.
            ASSERT_EQ(SciDialLockManager::EventClearFlg_SciDialLock, 0) << "opened after press " << i;
            dial().OnClickArrowDial(presses[i] - '0');
            after(0.1);
        }
        EXPECT_EQ(SciDialLockManager::EventClearFlg_SciDialLock, 1);
        EXPECT_EQ(store.get_int(kSciDialLockKey, 0), 1);
        // The text holds just the last seven presses, while the counter holds them all: after
        // "110" it ends at 10.
        EXPECT_EQ(dial().Ans_String(), kDialCode);
        EXPECT_EQ(count_of("Sound_PanelLebber"), presses.size());
        EXPECT_TRUE(logs.contains(std::string("Ans_String: ") + kDialCode));
        EXPECT_TRUE(on("DialCover"));
        EXPECT_FALSE(on("ArrowDial_Left") || on("ArrowDial_Right"));
        dial().OnClickArrowDial(0);  // solved: ignored
        EXPECT_EQ(dial().click_counter(), static_cast<int>(presses.size()));
        // The next round needs a closed lock. The engine goes before the flags are cleared, and
        // the store must be emptied too, or the solved state would be read back from it.
        engine.reset();
        registry.reset_class_state();
        store.delete_all();
    }
}

TEST_F(RemoteRoom, TheDialLocksSequencePlaysTheHeartbeatAndTheTankPanelMovie) {
    launch();
    // The player stands on the right wall, two levels down. The movie moves the canvas elsewhere,
    // and the end of the test checks that this position is kept.
    view().position_val_X = -720;
    view().OnClick_Panel1_PowerPanel();
    view().OnCLick_Panel2_SciBox_Panel();
    for (char c : std::string(kDialCode).substr(0, 6)) {
        dial().OnClickArrowDial(c - '0');
        after(0.5);
    }
    dial().OnClickArrowDial(kDialCode[6] - '0');
    const double start = now();
    ASSERT_EQ(SciDialLockManager::EventClearFlg_SciDialLock, 1);

    struct Check {
        double at;
        std::function<void()> expect;
    };
    // Looks for one start at the given time and lets others pass, because the lever sound also
    // played for each of the seven presses before.
    const auto sound_at = [&](const char* source, double t) {
        const std::vector<double> times = times_of(source);
        EXPECT_TRUE(std::any_of(times.begin(), times.end(), [&](double x) { return std::fabs(x - t) < 1e-6; }))
            << source << " at " << t - start;
    };
    // The entries must stay in order of time, since the clock can run forward but not back. A late
    // entry with an earlier time would be checked at the wrong moment.
    const Check checks[] = {
        // The cut-in's wait of 0 s still takes a frame.
        {0.5, [&] { EXPECT_FALSE(shown("Black_Upper")); }},
        {0.5 + kFrame, [&] { EXPECT_TRUE(shown("Black_Upper")); }},
        {1.5, [&] { sound_at("Sound_PanelLebber", start + 1.5); }},
        {2.0, [&] { sound_at("Sound_Reel", start + 2.0); }},
        {3.0, [&] { EXPECT_NEAR(scale("ImageArrowDial"), 0.9f, 1e-3); }},
        {4.2, [&] { EXPECT_NEAR(rot("ImageArrowDial"), 360, 0.5f); }},  // one whole turn, not none
        {4.4, [&] { EXPECT_NEAR(scale("ImageArrowDial"), 1, 1e-3); }},
        {5.0, [&] { EXPECT_NEAR(alpha("FadeBlack"), 0.0f, 1e-3); }},
        {5.5, [&] {
             // The picture changes while the fade is fully black, so the jump to the heartbeat is
             // not seen. The same is done at 9 s for the move to the tank and at 17.2 s for the
             // move to the tank's close-up.
             EXPECT_NEAR(alpha("FadeBlack"), 1.0f, 1e-3);
             EXPECT_TRUE(shown("TankBeatImage"));
             sound_at("Sound_Heart", start + 5.5);
         }},
        {6.2, [&] { EXPECT_NEAR(alpha("FadeBlack"), 0.0f, 1e-3); }},
        {9.0, [&] {
             EXPECT_NEAR(alpha("FadeBlack"), 1.0f, 1e-3);
             EXPECT_FALSE(shown("TankBeatImage"));
             EXPECT_FALSE(on("DialCover"));
             // The canvas is moved to x 0 by the movie, not by the player, so the view's own
             // position values are left as they were.
             EXPECT_EQ(view().TankPanelMovie_Flg, 1);
             EXPECT_TRUE(near(pos("PanelParent"), {0, -4000, 0}));
         }},
        {9.7, [&] { EXPECT_NEAR(alpha("FadeBlack"), 0.0f, 1e-3); }},
        {12.7, [&] { EXPECT_TRUE(near(pos("Panel0_Futa"), {-523, -169, 0})); }},
        {12.9, [&] {
             // The lid has finished its slide at 12.7 s and is switched off 0.2 s later. The base
             // beneath it then starts its own move, which ends by 14.9 s.
             EXPECT_FALSE(shown("Panel0_Futa"));
             EXPECT_FALSE(shown("Panel_Ue"));
             EXPECT_TRUE(shown("Panel0_Base"));
         }},
        {14.9, [&] { EXPECT_TRUE(near(pos("Panel0_Base"), {-0.93f, -6, 0}, 0.01f)); }},
        {15.7, [&] {
             EXPECT_TRUE(shown("Panel_Final"));
             EXPECT_EQ(sprite("Panel0_PanelBody_Close"), "tank_body_open");
         }},
        {16.5 + kFrame, [&] { EXPECT_TRUE(near(pos("Black_Upper"), {0, 449, 0})); }},  // 16 s after coming in
        {17.2, [&] {
             // The bars are still in while the view jumps under the black fade. They are gone 0.3
             // s later, and the tank panel becomes usable at 18.2 s, when the fade has cleared.
             EXPECT_NEAR(alpha("FadeBlack"), 1.0f, 1e-3);
             EXPECT_TRUE(near(pos("PanelParent"), {720, -4000, 0}));
         }},
        {17.5, [&] { EXPECT_TRUE(shown("Black_Upper")); }},
        {17.5 + kFrame, [&] { EXPECT_FALSE(shown("Black_Upper")); }},
        {18.2 - kFrame, [&] { EXPECT_FALSE(on("Panel0_Panel_Active")); }},
        {18.2, [&] {
             EXPECT_TRUE(on("Panel0_Panel_Active"));
             EXPECT_NEAR(alpha("FadeBlack"), 0.0f, 1e-3);
         }},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE("at " + std::to_string(c.at) + " s");
        at(start + c.at);
        c.expect();
    }
    // Only the canvas moved: Back goes on from where the player stood.
    EXPECT_EQ(view().position_val_X, -720);
    EXPECT_EQ(view().position_val_Y, -4000);

    enter_again();
    // After a reload the tank is open and the dial arrows are gone at once, with no movie: the
    // solved flag puts the end state in place.
    EXPECT_EQ(sprite("Panel0_PanelBody_Close"), "tank_body_open");
    EXPECT_TRUE(on("Panel0_Panel_Active"));
    EXPECT_FALSE(on("ArrowDial_Left") || on("ArrowDial_Right"));
    EXPECT_TRUE(logs.contains("Save_Stage1_TankRoom_EventClearFlg_SciDialLock :1"));
}

// ---- the tank panel -----------------------------------------------------------------

TEST_F(RemoteRoom, TankPanelPressesNudgeTheirButtonAndFlashItsLight) {
    launch();
    struct Case {
        int button;
        Vec3 pressed, rest;
        double press_seconds;
    };
    // A press moves the button down by 20 units and back within 0.1 s of reaching the bottom.
    // Button 4 takes twice as long to go down, and its x differs by 0.08 between the two ends,
    // which is why the tolerance here is 0.01.
    for (const Case& c : {Case{1, {-69.6f, -56.61f, 0}, {-69.6f, -36.61f, 0}, 0.1},
                          Case{4, {126.5f, -86.1f, 0}, {126.58f, -66.1f, 0}, 0.2}}) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        const std::string b = std::to_string(c.button);
        const double press = now();
        tank().OnClick_TankPanel_Button(c.button);
        at(press + c.press_seconds);
        EXPECT_TRUE(near(pos("Image_SciTankButton" + b), c.pressed, 0.01f));
        at(press + c.press_seconds + 0.1);
        EXPECT_TRUE(near(pos("Image_SciTankButton" + b), c.rest, 0.01f));
    }
    // White, gold for a moment, and white again.
    const double press = now();
    tank().OnClick_TankPanel_Button(6);
    at(press + 0.15);
    EXPECT_TRUE(near(color("SubImage_SciTankButton6"), {1, 0.8431373f, 0, 1}));
    at(press + 0.25);
    EXPECT_TRUE(near(color("SubImage_SciTankButton6"), {1, 1, 1, 1}));

    // The digits are the three buttons pressed above, in order. Presses are not held off by a
    // guard on this panel.
    EXPECT_EQ(tank().tmp_String, "146");
    EXPECT_EQ(count_of("Sound_PanelDial"), 3u);
    tank().OnClick_TankPanel_Button(8);  // no such button
    EXPECT_EQ(tank().click_counter, 3);
}

TEST_F(RemoteRoom, AWrongTankPanelCodeFlashesRedAndTheNextPressStartsAfresh) {
    launch();
    // Eight presses within one frame are all taken, and the eighth is judged as it lands. The
    // digits are those of the answer in another order, so order must count.
    for (char c : std::string("01234567")) tank().OnClick_TankPanel_Button(c - '0');
    const double judged = now();
    EXPECT_TRUE(logs.contains("False!!"));
    EXPECT_EQ(tank().click_counter, 0);
    EXPECT_EQ(tank().tmp_String, "");
    after(0.5);
    // Locked presses are dropped without a sound, so the count stays at the eight presses of the
    // wrong code.
    tank().OnClick_TankPanel_Button(3);  // while the panel is red-locked
    EXPECT_EQ(tank().click_counter, 0);
    EXPECT_EQ(count_of("Sound_PanelDial"), 8u);
    at(judged + 1);
    EXPECT_EQ(count_of("Sound_Beep"), 1u);
    // The light blinks, with 0.3 s from one red moment to the next: 1.15, 1.45 and 1.75 s.
    // Checking between them could find it white.
    for (double t : {1.15, 1.45, 1.75}) {
        at(judged + t);
        EXPECT_TRUE(near(color("SubImage_SciTankButton6"), {1, 0.1383647f, 0.2338781f, 1})) << t;
    }
    at(judged + 1.8 - kFrame);
    // One frame before 1.8 s the panel is still locked. At 1.9 s the light is white and a press
    // counts, so the lock ends with the last blink.
    tank().OnClick_TankPanel_Button(3);
    EXPECT_EQ(tank().click_counter, 0);
    at(judged + 1.9);
    EXPECT_TRUE(near(color("SubImage_SciTankButton6"), {1, 1, 1, 1}));
    tank().OnClick_TankPanel_Button(3);
    EXPECT_EQ(tank().tmp_String, "3");
    EXPECT_EQ(TankPanelManager::EventClearFlg_TankPanel, 0);
    EXPECT_FALSE(store.has_key(kTankPanelKey));
}

TEST_F(RemoteRoom, TheSolvedTankPanelSavesItsKeyAtOnceAndTheRobotDisconnects) {
    launch();
    for (char c : std::string(kTankCode)) tank().OnClick_TankPanel_Button(c - '0');
    const double solved = now();
    EXPECT_EQ(TankPanelManager::EventClearFlg_TankPanel, 1);
    // The key is set and saved in the same call as the verdict, a good while before the room is
    // left. Its value cannot depend on the change of scene at the end.
    EXPECT_EQ(store.get_int(kTankPanelKey, 0), 1);
    ASSERT_EQ(store.saves.size(), 1u);
    EXPECT_EQ(store.saves[0][kTankPanelKey], 1);
    EXPECT_TRUE(logs.contains("Clear!!"));
    EXPECT_TRUE(on("TankCover"));

    at(solved + 0.7);
    EXPECT_EQ(count_of("Sound_DegitalClear"), 1u);
    at(solved + 0.9);
    EXPECT_TRUE(near(color("SubImage_SciTankButton0"), {0.2250491f, 1, 0.2044024f, 1}));
    at(solved + 2.4);
    EXPECT_TRUE(near(color("SubImage_SciTankButton0"), {1, 1, 1, 1}));
    // Once solved, the eight buttons stay down instead of springing back. The positions come from
    // the controller's own table, as the single presses are checked against written numbers
    // elsewhere.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(near(pos("Image_SciTankButton" + std::to_string(i)),
                         TankPanelManager::button_travel()[static_cast<std::size_t>(i)].pressed, 0.01f))
            << i;
    tank().OnClick_TankPanel_Button(0);
    EXPECT_EQ(tank().tmp_String, kTankCode);

    // The message blinks from 2.7 s: on, off, on, off, on, off, and on for good.
    std::vector<std::pair<double, bool>> blinks;
    bool message = false;
    // The last change is due at 2.7 + 6 x 0.2 = 3.9 s. Running on to 4.7 s shows that the message
    // then stays on.
    while (now() < solved + 4.7 - 1e-6) {
        frame();
        if (on("EventMassage") != message) blinks.emplace_back(now() - solved, message = on("EventMassage"));
    }
    const double blink_start = blinks.at(0).first;
    EXPECT_NEAR(blink_start, 2.7, 1e-6);
    // An odd number of changes, starting with on, must end with on: those at even places switch it
    // on, those at odd places switch it off.
    ASSERT_EQ(blinks.size(), 7u);
    for (std::size_t i = 0; i < blinks.size(); ++i) {
        EXPECT_NEAR(blinks[i].first, 2.7 + 0.2 * static_cast<double>(i), 1e-6) << i;
        EXPECT_EQ(blinks[i].second, i % 2 == 0) << i;
    }
    EXPECT_FALSE(on("TankCover"));

    // 2.7 + 5.2 is 7.9 s after the last press. The room is still there one frame earlier, and the
    // next frame has to be in Stage1.
    at(solved + blink_start + 5.2 - kFrame);
    EXPECT_EQ(engine->active_scene_name(), "RemoteRoom");
    frame();
    EXPECT_EQ(engine->active_scene_name(), "Stage1");
    EXPECT_EQ(store.get_int(kTankPanelKey, 0), 1);
}

// ---- answers --------------------------------------------------------------------------

TEST_F(RemoteRoom, APuzzleWithoutAUsableAnswerSaysSoAndNeverOpens) {
    // Set before launch(), as the controllers read their answers while the scene loads. The folder
    // with the broken answers comes first, so its file is the one found, while the scene still
    // comes from the second folder.
    content = ContentLibrary({DEGUCHI_TEST_FIXTURES "/remote_room/broken_answers", DEGUCHI_TEST_FIXTURES "/remote_room"});
    launch();
    // One case for each way to go wrong: an angle that is no multiple of 45, a value that is not a
    // string, a missing entry, and seven digits where eight are needed.
    for (const char* problem :
         {"PowerPanelManager: answers.json RemoteRoom.PowerPanel \"361,100\" must be",
          "SciPadManager: answers.json RemoteRoom.SciPad must be a string",
          "SciDialLockManager: answers.json RemoteRoom.SciDialLock is missing",
          "TankPanelManager: answers.json RemoteRoom.TankPanel \"7031524\" must be"})
        EXPECT_TRUE(logs.contains(problem)) << problem << "\nlog:\n" << logs.text();

    // The codes that open the first three puzzles elsewhere are entered, so it is the missing
    // answer that keeps them shut.
    set_power_panel(3, 6, 1, 3);
    power().OnClick_Lebber();
    enter_pad_code(kPadCode);
    for (char c : std::string(kDialCode)) dial().OnClickArrowDial(c - '0');
    // The unusable answer has seven digits, and these eight begin with the same seven. A lock that
    // compared just the shared part, or filled the gap with a 0, would open here.
    for (char c : std::string("70315240")) tank().OnClick_TankPanel_Button(c - '0');
    EXPECT_EQ(PowerPanelManager::EventClearFlg_PowerPanel, 0);
    EXPECT_EQ(SciPadManager::EventClearFlg_SciPad, 0);
    EXPECT_EQ(SciDialLockManager::EventClearFlg_SciDialLock, 0);
    EXPECT_EQ(TankPanelManager::EventClearFlg_TankPanel, 0);
    // An unsolvable puzzle fails like a wrong entry and writes nothing, so a later launch with
    // good answers starts with the puzzles still to be solved.
    EXPECT_TRUE(store.saves.empty());
}

}  // namespace
}  // namespace deguchi
