// Stage 1's view canvas: the freezer doors, the corridor walk and its guard, entering
// the toilet the first time and afterwards, the knife's sparkle, both ways through the
// exit door, the ending that follows the tunnel clip, and the clear screen's buttons
// with and without an interstitial. Played on a cut-down Stage 1
// (tests/fixtures/stage1_panels) with the real advertising manager and scene switcher,
// a sound manager that records what it is asked for and an item manager that counts the
// toilet door checks, one 1/60 s frame at a time.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/item_manager.h"
#include "platform/content.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/scene.h"
#include "shell/ads_manager.h"
#include "shell/launch.h"
#include "shell/registration.h"
#include "shell/sound_manager.h"
#include "stage1/panel_changer_stage1.h"
#include "stage1/stage1_registration.h"

namespace deguchi {
namespace {

// Runs Stage 1's panel changer inside a whole game and checks views, fades, sounds and scene
// changes against the clock. A test calls begin() to launch the stage, stand_at() to walk to a
// view, and then a click handler on the panel changer; frames() and advance() move time on in
// steps of this length. The results are read from the objects' alpha and position, from the times
// SoundRecorder noted, and from the store. begin() must come first, because the accessors all
// reach through the launch it creates. Many checks stop one frame short of an event and then step
// once more, so they depend on this step being exact.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kFootstep = "Effect_sound_FootStepRoom1";
// Stands in the list of played sounds for the music fade, which has no effect name of its own. The
// brackets keep it apart from the effect names the tests look for.
constexpr const char* kMusicFadeOut = "(music fade-out)";

// Takes the place of the stage's sound manager and notes each request with the scene time. Tests
// use the times for order and delay, and the number of entries to show that something happened
// once or was refused.
class SoundRecorder : public SoundManager {
public:
    struct Played {
        std::string name;
        double at;  // scene time
    };
    std::vector<Played> played;
    void OuterAudioManagerSE(const std::string& name) override { played.push_back({name, scene().time()}); }
    void AUdioEffect_FadeOut_Stage1() { played.push_back({kMusicFadeOut, scene().time()}); }
    // Times come back in the order the sounds were asked for. A sound that was not played gives an
    // empty list, so callers assert the size before they index into it.
    std::vector<double> times_of(const std::string& name) const {
        std::vector<double> at;
        for (const Played& p : played)
            if (p.name == name) at.push_back(p.at);
        return at;
    }
};

// Passes itself to StageItemManager as the template argument and names stage 1's configuration.
// Its door check just counts, so a tap on the knob has no outcome here beyond the number.
class ToiletDoorItems : public StageItemManager<ToiletDoorItems> {
public:
    static const ItemStageConfig& stage_config() { return item_stage_config(1); }
    int door_checks = 0;
    void ToiletDoor_Hantei() { ++door_checks; }
};

// The launch is declared after the registry and the options, so it is destroyed before them. That
// order matters because options.registry is a plain pointer to the registry member.
struct Stage1Panels : ::testing::Test {
    ControllerRegistry registry;
    LaunchOptions options;
    std::unique_ptr<Launch> launch;

    // Registers the controllers and fills in the options without starting anything. A test can
    // therefore still change an option, such as the advertising mode, before it calls begin().
    Stage1Panels() {
        register_scene_flow_controllers(registry);
        register_ads_controllers(registry);
        register_stage1_panel_controllers(registry);
        registry.add<SoundRecorder>("SoundRecorder")
            .op("OuterAudioManagerSE", &SoundRecorder::OuterAudioManagerSE)
            .op("AUdioEffect_FadeOut_Stage1", &SoundRecorder::AUdioEffect_FadeOut_Stage1);
        add_item_manager_class<ToiletDoorItems>(registry, "ToiletDoorItems")
            .op("ToiletDoor_Hantei", &ToiletDoorItems::ToiletDoor_Hantei);
        options.content_roots = {DEGUCHI_TEST_FIXTURES "/stage1_panels"};
        options.start_scene = "Stage1";
        options.memory_store = true;
        options.registry = &registry;
        options.ads_mode = "nofill";
    }

    // A visit after the stage title has been seen, so nothing locks the screen at start.
    void begin(bool toilet_entered_before = false) {
        // Tests that loop over cases call begin() once per case, which replaces the running game.
        // The new Launch is built before the old one is destroyed, and references taken from the
        // old scene are dead afterwards.
        launch = std::make_unique<Launch>(options);
        // The visit flags go into the store before start(), so that they are there when the scene
        // comes up.
        store().set_int("Save_Stage1_StartStage_Flg", 1);
        if (toilet_entered_before) store().set_int("Save_Stage1_Panel2_Toilet_First_in", 1);
        auto problems = launch->start();
        // A failed assertion here returns from begin() and not from the test that called it.
        ASSERT_TRUE(problems.empty()) << problems.front();
    }

    Engine& engine() { return launch->engine(); }
    KeyValueStore& store() { return launch->store(); }
    Scene& scene() { return *engine().scene(); }
    double now() { return scene().time(); }
    // A missing name fails the test but still yields an object, the scene's placeholder, so the
    // remaining checks can run instead of dereferencing null.
    Object& obj(const std::string& name) {
        Object* o = scene().find(name);
        if (!o) ADD_FAILURE() << "no object " << name << " in scene " << scene().name();
        return o ? *o : scene().placeholder();
    }
    bool shown(const std::string& name) { return obj(name).active_in_hierarchy(); }
    // The image takes precedence over the text. An object with neither gives -1, which cannot
    // equal the 0 or 1 that the tests compare with.
    float alpha(const std::string& name) {
        Object& o = obj(name);
        if (o.image()) return o.image()->color.a;
        return o.text() ? o.text()->color.a : -1;
    }
    Vec3 pos(const std::string& name) { return obj(name).local_position(); }
    // True when both covers are up and the menu and both arrows are gone. A false result means
    // that at least one of these five differs, not that all of them are back to normal.
    bool locked() {
        return shown("AllCover") && shown("ItemBoxCover") && !shown("FieldImageMenu") && !shown("ArrowBack") &&
               !shown("ArrowRight");
    }

    PanelChanger_Stage1& panels() { return *obj("PanelParent").controller<PanelChanger_Stage1>(); }
    SoundRecorder& sounds() { return *obj("AudioManager").controller<SoundRecorder>(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().frame(kFrame);
    }
    // Rounds to whole frames instead of truncating, because a product such as seconds * 60 can
    // land a hair under the intended count. 0.2 s is 12 frames and 1.5 s is 90.
    void advance(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
    // Calls the panel changer's handler directly instead of tapping the screen, so nothing that
    // covers the object can swallow the click. This is how a test can click while a walk is still
    // under way.
    void special(const std::string& name) { panels().OnClickObjectETC(name); }

    // Stands the player at a view of the corridor side of wall 2: level 1 the corridor,
    // 2 a door, 3 what lies behind it.
    void stand_at(std::initializer_list<const char*> close_ups) {
        // Sets the wall without walking there, then opens the close-ups from the outside in. Each
        // level moves the view 2000 down: the corridor is at y -2000, a door at -4000 and what
        // lies behind it at -6000.
        panels().position_val_X = -1440;
        for (const char* close_up : close_ups) panels().OnClickObject(close_up);
    }
};

TEST_F(Stage1Panels, TheFreezerDoorsOpenInOppositeSenses) {
    struct Case {
        const char* door;
        int counter_before;  // -1: as the scene sets it
        bool open_after[3];  // after each of three taps
    };
    // From a counter of 1 the top door goes closed, open, closed, and the bottom door does the
    // same from 0. The two counters therefore read the opposite way round, while with the scene's
    // own values both doors open on the first tap.
    const Case cases[] = {
        {"Panel2_Freezer_TopOpen", -1, {true, false, true}},
        {"Panel2_Freezer_UnderOpen", -1, {true, false, true}},
        {"Panel2_Freezer_TopOpen", 1, {false, true, false}},
        {"Panel2_Freezer_UnderOpen", 0, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.door) + " from " + std::to_string(c.counter_before));
        begin();
        stand_at({"Panel2_Freezer"});
        const bool top = std::string(c.door) == "Panel2_Freezer_TopOpen";
        // Refers into the controller of the game begin() has just started, so it has to be taken
        // again for each case.
        std::int32_t& counter = top ? panels().freezerdoor_cnt_top : panels().freezerdoor_cnt_bottom;
        if (c.counter_before >= 0) counter = c.counter_before;
        for (int tap = 0; tap < 3; ++tap) {
            special(c.door);
            EXPECT_EQ(shown(c.door), c.open_after[tap]) << "tap " << tap + 1;
        }
        // One sound for each of the three taps, whether the door opened or closed.
        EXPECT_EQ(sounds().times_of("Effect_FreezerOpenClose").size(), 3u);
        EXPECT_EQ(panels().position_val_Y, -2000);  // a door swings in place
    }
}

TEST_F(Stage1Panels, TheToiletDoorKnobAsksTheItemManager) {
    begin();
    special("Panel2_Toilet_DoorNobbRock");
    // The count shows that the click reached the item manager, and that it did so once.
    EXPECT_EQ(obj("ItemManager").controller<ToiletDoorItems>()->door_checks, 1);
}

TEST_F(Stage1Panels, TheCorridorWalkTakesASecondAndTheGuardRefusesASecondWalk) {
    begin();
    panels().position_val_X = -1440;  // at wall 2
    advance(1);
    const double start = now();

    special("Panel2_Rouka");
    // 18 frames are 0.3 s into the walk. With the 41 below they make 59, one short of the full
    // second, so the view must not have changed yet.
    frames(18);
    EXPECT_GT(alpha("FadeImage"), 0.3f);  // fading out to black
    EXPECT_EQ(obj("FadeImage").image()->color.r, 0.0f);
    special("Panel2_Rouka");  // a second tap during the walk
    frames(41);
    EXPECT_FALSE(shown("Panel2_Rouka"));
    EXPECT_EQ(pos("PanelParent").y, 0);
    // The 60th frame. The corridor appears and the parent moves in this same frame, while the
    // screen is fully black, so the jump is hidden.
    frames(1);
    EXPECT_TRUE(shown("Panel2_Rouka"));
    EXPECT_EQ(pos("PanelParent"), (Vec3{-1440, -2000, 0}));
    EXPECT_TRUE(shown("ArrowBack"));
    EXPECT_FALSE(shown("ArrowRight"));
    const std::vector<double> steps = sounds().times_of(kFootstep);
    // The first walk makes two footsteps, at 0 and 0.5 s. A second walk let through by the
    // repeated tap would have added more.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_NEAR(steps[0] - start, 0.0, 1e-6);
    EXPECT_NEAR(steps[1] - start, 0.5, 1e-6);
    EXPECT_EQ(alpha("FadeImage"), 1.0f);  // and fading back in from black

    // The guard holds for a second after the walk, then lets the next one go.
    advance(0.9);
    special("Panel2_Rouka");
    EXPECT_EQ(sounds().times_of(kFootstep).size(), 2u);
    advance(0.2);
    special("Panel2_Rouka");
    EXPECT_EQ(sounds().times_of(kFootstep).size(), 3u);
}

TEST_F(Stage1Panels, TheFirstToiletEntryShowsTheDoorOpeningAndLaterOnesSkipIt) {
    struct Entry {
        bool picture;
        double seconds;  // from the tap until the toilet is in view
    };
    struct Case {
        const char* name;
        bool entered_before;  // in an earlier visit
        std::vector<Entry> entries;
    };
    // The door picture costs 0.8 s: 2.0 s with it and 1.2 s without. The first case enters twice
    // in one visit, and the second starts with the flag already saved, so both ways of having been
    // there before are covered.
    const Case cases[] = {
        {"first visit", false, {{true, 2.0}, {false, 1.2}}},
        {"a later visit", true, {{false, 1.2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.entered_before);
        stand_at({"Panel2_Rouka", "Panel2_Rouka_ToiletDoor"});
        for (std::size_t e = 0; e < c.entries.size(); ++e) {
            SCOPED_TRACE("entry " + std::to_string(e + 1));
            const Entry& entry = c.entries[e];
            // Emptied for each entry, so that the single door sound expected below is the one from
            // this entry.
            sounds().played.clear();
            const double start = now();
            special("Panel2_Toilet_in");
            float brightest = 0;
            // 2.0 s gives 120 frames and 1.2 s gives 72. The loop runs one fewer, checking in
            // every frame that the toilet is still hidden, and the last frame must bring it into
            // view.
            const int until_in = static_cast<int>(std::lround(entry.seconds * 60));
            for (int f = 0; f < until_in - 1; ++f) {
                frames(1);
                brightest = std::max(brightest, alpha("Panel2_Rouka_Toilet_DoorOpen"));
                ASSERT_FALSE(shown("Panel2_Rouka_Toilet")) << "at " << now() - start << " s";
            }
            frames(1);
            EXPECT_TRUE(shown("Panel2_Rouka_Toilet"));
            EXPECT_EQ(pos("PanelParent"), (Vec3{-1440, -6000, 0}));
            EXPECT_EQ(alpha("Panel2_Rouka_Toilet_DoorOpen"), 0.0f);
            // Compares two truth values: the picture must come up fully when it is expected, and
            // must stay below that when it is not. Its brightest frame is kept because by now it
            // has faded out again.
            EXPECT_EQ(brightest > 0.99f, entry.picture) << "the door picture reached alpha " << brightest;
            const std::vector<double> door = sounds().times_of("Effect_DoorOpen");
            ASSERT_EQ(door.size(), 1u);
            EXPECT_NEAR(door[0] - start, 0.2, 1e-6);
            EXPECT_EQ(store().get_int("Save_Stage1_Panel2_Toilet_First_in"), 1);

            // Goes back to the door so that the next entry starts from the same place.
            panels().OnClickArrow("Back");
            advance(1.1);  // past the guard
        }
    }
}

TEST_F(Stage1Panels, TheKnifeSparklesWhileTheToiletIsInViewAndStartsAfreshOnReturn) {
    begin();
    stand_at({"Panel2_Rouka", "Panel2_Rouka_ToiletDoor", "Panel2_Rouka_Toilet"});
    const double entered = now();
    // Three blinks five seconds after the toilet comes into view, and again every 7.5 s.
    std::vector<double> blinks;
    float previous = 0;
    // 15.5 s covers two rounds of three blinks. A third round would start at 20 s.
    while (now() - entered < 15.5) {
        frames(1);
        const float a = alpha("Panel2_Rouka_ToiletDoor_Kirakira");
        // A blink is counted at the frame where the alpha leaves exactly zero, so a long glow
        // counts once. That frame comes slightly after the nominal time, which the tolerance of
        // 2.5 frames, about 0.04 s, allows for.
        if (previous == 0 && a > 0) blinks.push_back(now() - entered);
        previous = a;
    }
    const double expected[] = {5, 6, 7, 12.5, 13.5, 14.5};
    ASSERT_EQ(blinks.size(), std::size(expected));
    for (std::size_t i = 0; i < blinks.size(); ++i)
        EXPECT_NEAR(blinks[i], expected[i], 2.5 * kFrame) << "blink " << i + 1;

    // Leaving half-way through a blink puts it out.
    while (alpha("Panel2_Rouka_ToiletDoor_Kirakira") < 0.3f) frames(1);
    panels().OnClickArrow("Back");
    frames(1);
    // The running flag must drop in the frame after leaving. The three seconds that follow show
    // that no blink left over from the old round lights the picture again.
    EXPECT_EQ(panels().Act_Panel2_Rouka_ToiletDoor_Kirakira, 0);
    advance(3);
    EXPECT_EQ(alpha("Panel2_Rouka_ToiletDoor_Kirakira"), 0.0f);

    panels().OnClickObject("Panel2_Rouka_Toilet");
    const double returned = now();
    while (alpha("Panel2_Rouka_ToiletDoor_Kirakira") == 0 && now() - returned < 6) frames(1);
    // The wait is measured from the return, so the five seconds must start over and not carry on
    // from the earlier visit. The loop gives up at 6 s, which would fail this check.
    EXPECT_NEAR(now() - returned, 5.0, 2.5 * kFrame);
}

// Store contents as lines, to compare before and after.
std::vector<std::string> dump(const KeyValueStore& store) {
    // Strings are put in quotes, so an integer 1 and a string "1" give different lines.
    std::vector<std::string> lines;
    for (const auto& e : store.entries())
        lines.push_back(e.key + "=" + (e.is_int ? std::to_string(e.int_value) : "\"" + e.string_value + "\""));
    return lines;
}

TEST_F(Stage1Panels, TheExitDoorKnobLeadsBackToTheOpeningWithNothingSaved) {
    begin();
    stand_at({"Panel2_Rouka", "Panel2_Rouka_ExitDoor", "Panel2_Rouka_ExitDoorNobb"});
    // Taken after the walk to the knob, so that what the walk itself may save does not count as a
    // change.
    const std::vector<std::string> saved_before = dump(store());

    special("Panel2_Exit_DoorNobb");
    EXPECT_EQ(alpha("Panel2_Rouka_ExitDoorNobb_On"), 1.0f);  // the knob turns
    EXPECT_EQ(alpha("Panel2_Rouka_ExitDoorNobb_Off"), 0.0f);
    EXPECT_EQ(sounds().times_of("Effect_DoorNobbOpen").size(), 1u);
    EXPECT_FALSE(locked());
    // The knob stays turned for 0.2 s with the controls free, and the lock comes on as it springs
    // back. The checks that follow are at 0.7, 2.2, 3.2 and 4.2 s from the click.
    advance(0.2);
    EXPECT_TRUE(locked());
    EXPECT_EQ(alpha("Panel2_Rouka_ExitDoorNobb_On"), 0.0f);  // and springs back
    EXPECT_EQ(alpha("Panel2_Rouka_ExitDoorNobb_Off"), 1.0f);
    advance(0.5);
    EXPECT_EQ(pos("PanelParent"), (Vec3{-1440, -4000, 0}));  // back at the door itself
    EXPECT_FALSE(shown("Panel2_Rouka_ExitDoorNobb"));
    EXPECT_TRUE(locked());
    EXPECT_EQ(alpha("Panel2_Rouka_ExitDoor_Open0"), 1.0f);
    EXPECT_EQ(sounds().times_of(kMusicFadeOut).size(), 1u);
    advance(1.5);
    EXPECT_EQ(sounds().times_of("Effect_DoorOpen").size(), 1u);
    EXPECT_NEAR(alpha("Panel2_Rouka_ExitDoor_Open1"), 1.0f, 1e-4);
    advance(1.0);
    // The second picture of the opening door has given way to the third by 3.2 s.
    EXPECT_NEAR(alpha("Panel2_Rouka_ExitDoor_Open1"), 0.0f, 1e-4);
    EXPECT_NEAR(alpha("Panel2_Rouka_ExitDoor_Open2"), 1.0f, 1e-4);
    advance(1.0);  // 4.2 s: fading out to white since 3.7 s
    EXPECT_GT(obj("FadeImage").image()->color.a, 0.4f);
    EXPECT_EQ(obj("FadeImage").image()->color.g, 1.0f);
    // 59 frames after 4.2 s is one frame short of the scene change at 5.2 s.
    frames(59);
    EXPECT_EQ(engine().active_scene_name(), "Stage1");
    frames(1);  // 5.2 s
    EXPECT_EQ(engine().active_scene_name(), "Opening");
    // The store belongs to the launch and outlives the scene change, so it can still be read from
    // the opening. Leaving this way must cost the player no progress.
    EXPECT_EQ(dump(store()), saved_before);
}

// Follows the way out from the turned exit key to the start of the tunnel clip.
// Returns the scene time the clip started, or a negative time when it did not.
double play_exit_through_the_pattern(Stage1Panels& t) {
    // Walks to the knob itself, so a caller needs no more than begin(). The limit of 12 s leaves
    // room beyond the 8.9 s at which the clip is due, and stops the loop if it does not start.
    t.stand_at({"Panel2_Rouka", "Panel2_Rouka_ExitDoor", "Panel2_Rouka_ExitDoorNobb"});
    const double start = t.now();
    t.special("Panel2_Exit_DoorOpenMatrix_Sub");
    VideoPlayer* tunnel = t.obj("Mov_Tunnel").video();
    while (!tunnel->is_playing() && t.now() - start < 12) t.frames(1);
    return tunnel->is_playing() ? t.now() : -1;
}

TEST_F(Stage1Panels, TheExitPatternGlowsThenTheDoorOpensOntoTheTunnel) {
    begin();
    stand_at({"Panel2_Rouka", "Panel2_Rouka_ExitDoor", "Panel2_Rouka_ExitDoorNobb"});
    const double start = now();
    special("Panel2_Exit_DoorOpenMatrix_Sub");
    EXPECT_EQ(sounds().times_of(kMusicFadeOut).size(), 1u);
    EXPECT_FALSE(locked());

    struct Checkpoint {
        double at;  // seconds from the key turn
        const char* image;
        float alpha;
    };
    // The rows must stay in order of time, because the loop below can only run forward; rows with
    // the same time are checked in the same frame. The first pattern swells to 0.7 three times
    // before it reaches 1, and the second pulses once a second while the door opens behind it.
    const Checkpoint checkpoints[] = {
        {0.2, "Panel2_Rouka_ExitDoor_Open0", 1},   {1.2, "Panel2_Rouka_ExitDoor_Matrix1", 0},
        {1.7, "Panel2_Rouka_ExitDoor_Matrix1", 0.7}, {2.2, "Panel2_Rouka_ExitDoor_Matrix1", 0},
        {2.7, "Panel2_Rouka_ExitDoor_Matrix1", 0.7}, {3.2, "Panel2_Rouka_ExitDoor_Matrix1", 0},
        {3.7, "Panel2_Rouka_ExitDoor_Matrix1", 0.7}, {4.2, "Panel2_Rouka_ExitDoor_Matrix1", 1},
        {4.7, "Panel2_Rouka_ExitDoor_Matrix2", 1},   {5.2, "Panel2_Rouka_ExitDoor_Matrix2", 0},
        {5.2, "Panel2_Rouka_ExitDoor_Open1", 0},     {5.7, "Panel2_Rouka_ExitDoor_Matrix2", 1},
        {5.7, "Panel2_Rouka_ExitDoor_Open1", 1},     {6.2, "Panel2_Rouka_ExitDoor_Matrix2", 0},
        {6.4, "Panel2_Rouka_ExitDoor_Open2", 0},     {6.7, "Panel2_Rouka_ExitDoor_Matrix2", 1},
        {6.9, "Panel2_Rouka_ExitDoor_Open1", 0},     {6.9, "Panel2_Rouka_ExitDoor_Open2", 1},
        {7.2, "Panel2_Rouka_ExitDoor_Matrix2", 0},   {7.4, "FadeImage", 0},
        {8.4, "FadeImage", 1},
    };
    for (const Checkpoint& c : checkpoints) {
        while (now() - start < c.at - 1e-6) frames(1);
        EXPECT_NEAR(alpha(c.image), c.alpha, 0.01f) << c.image << " at " << c.at << " s";
        EXPECT_TRUE(locked()) << "at " << c.at << " s";
    }
    // By now the view has stepped back from the knob to the door, one level up from -6000.
    EXPECT_EQ(pos("PanelParent"), (Vec3{-1440, -4000, 0}));
    const std::vector<double> door = sounds().times_of("Effect_DoorOpen");
    ASSERT_EQ(door.size(), 1u);
    EXPECT_NEAR(door[0] - start, 5.4, 1e-6);
    EXPECT_EQ(obj("FadeImage").image()->color.b, 1.0f);  // white

    VideoPlayer* tunnel = obj("Mov_Tunnel").video();
    while (now() - start < 8.9 - kFrame - 1e-6) frames(1);
    EXPECT_FALSE(tunnel->is_playing());
    // The loop above stops one frame before 8.9 s, so the clip must start in exactly this frame,
    // half a second after the screen has turned white.
    frames(1);
    EXPECT_TRUE(tunnel->is_playing());
    EXPECT_TRUE(locked());
}

TEST_F(Stage1Panels, TheTunnelsEndOpensTheEyesOnTheTankAndTheClearScreenBeckons) {
    begin();
    ASSERT_GT(play_exit_through_the_pattern(*this), 0);
    VideoPlayer* tunnel = obj("Mov_Tunnel").video();
    while (tunnel->is_playing()) frames(1);
    // Counted from the frame in which the clip stops, so the times below do not depend on how long
    // the clip is.
    const double end = now();
    sounds().played.clear();

    // Runs on to a moment given in seconds since the clip's end. It cannot go back, so calls must
    // come in rising order; the small margin absorbs rounding in the summed frame times.
    auto at = [&](double seconds) {
        while (now() - end < seconds - 1e-6) frames(1);
    };
    at(0.5);
    EXPECT_GT(alpha("FadeImage"), 0.3f);  // dark first
    EXPECT_EQ(obj("FadeImage").image()->color.r, 0.0f);
    at(1.0);
    EXPECT_FALSE(tunnel->is_playing());
    ASSERT_EQ(sounds().times_of("Effect_Water").size(), 1u);
    EXPECT_NEAR(sounds().times_of("Effect_Water")[0] - end, 1.0, 1e-6);
    EXPECT_TRUE(shown("GameClear_Movie_Water"));
    EXPECT_EQ(alpha("MabatakiImgTop"), 1.0f);
    EXPECT_EQ(alpha("MabatakiImgBottom"), 1.0f);

    // The eyelids part, half close once (quickly at first), then open wide.
    struct Lids {
        double at;
        float top_y;
    };
    // The half close runs from 438 to 226, a distance of 212. It covers 185.5 of that in its first
    // quarter second and the remaining 26.5 in the second, hence the check in the middle. The
    // lower lid mirrors the upper one.
    for (const Lids& l : {Lids{2.0, 438}, Lids{2.25, 252.5f}, Lids{2.5, 226}, Lids{4.5, 1099}}) {
        at(l.at);
        EXPECT_NEAR(pos("MabatakiImgTop").y, l.top_y, 0.5f) << "at " << l.at << " s";
        EXPECT_NEAR(pos("MabatakiImgBottom").y, -l.top_y, 0.5f) << "at " << l.at << " s";
    }
    EXPECT_FALSE(shown("GameClear_Parent"));

    at(6.5);
    EXPECT_TRUE(shown("GameClear_Parent"));
    EXPECT_EQ(sounds().times_of("Effect_GameClear").size(), 1u);
    at(8.5);
    for (const char* part :
         {"GameClear", "GameClear_Congrat", "GameClear_msg", "GameClear_Home", "Home1", "GameClear_Arrow"})
        EXPECT_NEAR(alpha(part), 1.0f, 1e-4) << part;
    // The picture behind the texts stops at 0.6 and does not become fully opaque.
    EXPECT_NEAR(alpha("GameClear_GameImage"), 0.6f, 1e-4);
    EXPECT_LT(alpha("Arrow1"), 1.0f);  // the button's labels take a second longer
    at(9.5);
    EXPECT_NEAR(pos("ExitSciRoom_water").y, -1062, 0.5f);
    for (const char* label : {"Arrow1", "Arrow2", "Arrow3"}) EXPECT_NEAR(alpha(label), 1.0f, 1e-4) << label;

    // Twenty-one pulses of the next-stage button, one a second, then it waits.
    std::vector<double> pulses;
    bool swollen = false;
    // Twenty-one pulses from about 9.5 s end near 29.5 s. Watching until 40 s shows that no more
    // follow.
    while (now() - end < 40) {
        frames(1);
        // A pulse is counted as the scale rises past 1.1, and not again until it has dropped back,
        // so one swell gives one entry.
        const bool big = obj("GameClear_Arrow").local_scale().x > 1.1f;
        if (big && !swollen) pulses.push_back(now() - end);
        swollen = big;
    }
    ASSERT_EQ(pulses.size(), 21u);
    EXPECT_NEAR(pulses.front(), 9.5, 0.2);
    EXPECT_NEAR(pulses.back() - pulses.front(), 20.0, 1e-3);
    EXPECT_TRUE(shown("GameClear_Parent"));
    EXPECT_TRUE(shown("AllCover"));
    EXPECT_EQ(engine().active_scene_name(), "Stage1");
}

// Ties together the mode given to the click handler, the scene it must lead to, and the mode
// string the advertising manager must hold while the interstitial is up.
struct ClearButton {
    const char* mode;
    const char* scene;
    const char* interstitial_mode;
};
const ClearButton kClearButtons[] = {
    {"Clear_NextStage", "Stage2", "NextStage2"},
    {"Clear_TitleBack", "TitleScene", "TitleBack"},
};

TEST_F(Stage1Panels, WithNoInterstitialTheClearButtonsLeaveASecondAfterTheTap) {
    for (const ClearButton& c : kClearButtons) {
        SCOPED_TRACE(c.mode);
        begin();
        advance(3);
        // Zero here means that no interstitial is ready, whatever the name suggests; the test with
        // advertisements waits for it to become 1. It is a static member and so not tied to one
        // launch.
        ASSERT_EQ(GoogleAds_Manager::OnLoad_No_Interstitial_ad, 0);
        panels().OnClickClear_Button(c.mode);
        EXPECT_EQ(sounds().times_of("Effect_MenuSound").size(), 1u);
        frames(59);
        EXPECT_EQ(engine().active_scene_name(), "Stage1");
        // This way out has no fade: the screen is still clear in the last frame before the change.
        EXPECT_EQ(alpha("FadeImage"), 0.0f);
        frames(1);
        EXPECT_EQ(engine().active_scene_name(), c.scene);
    }
}

TEST_F(Stage1Panels, WithAnInterstitialReadyTheClearButtonsShowItAndLeaveWhenItCloses) {
    // Overrides the constructor's "nofill", and has to do so before begin() builds the launch from
    // the options.
    options.ads_mode = "fill";
    for (const ClearButton& c : kClearButtons) {
        SCOPED_TRACE(c.mode);
        begin();
        while (GoogleAds_Manager::OnLoad_No_Interstitial_ad == 0 && now() < 5) frames(1);
        ASSERT_EQ(GoogleAds_Manager::OnLoad_No_Interstitial_ad, 1);

        panels().OnClickClear_Button(c.mode);
        EXPECT_EQ(GoogleAds_Manager::OnSet_Interstitial_Mode, c.interstitial_mode);
        EXPECT_TRUE(locked());
        frames(30);
        EXPECT_GT(alpha("FadeImage"), 0.4f);
        EXPECT_EQ(obj("FadeImage").image()->color.r, 0.0f);
        // By 1.5 s the fade has finished and the advertisement is up. The two further seconds show
        // that the scene does not change by itself.
        advance(1.0);
        Object* advert = scene().find("AdInterstitial");
        ASSERT_TRUE(advert && advert->active_in_hierarchy()) << "the interstitial is not showing";
        advance(2.0);
        EXPECT_EQ(engine().active_scene_name(), "Stage1");  // until the player closes it

        Object* close = advert->find_child("AdCloseButton");
        ASSERT_TRUE(close);
        // A real tap, aimed at the button's own origin turned into world coordinates, so the close
        // button must be reachable on screen.
        engine().tap(close->world_transform().apply({0, 0}));
        frames(2);
        EXPECT_EQ(engine().active_scene_name(), c.scene);
    }
}

TEST_F(Stage1Panels, AnUnknownClearButtonOnlyClicks) {
    begin();
    panels().OnClickClear_Button("Clear_Elsewhere");
    // Twice the second after which a known button leaves, so a delayed scene change would show up
    // here.
    advance(2);
    EXPECT_EQ(sounds().times_of("Effect_MenuSound").size(), 1u);
    EXPECT_EQ(engine().active_scene_name(), "Stage1");
    EXPECT_FALSE(locked());
}

TEST(Stage1TunnelClip, IsAShortClipOfFramesThatExist) {
    // Reads the game's own content and not the cut-down fixture, since the length and the frames
    // of the real clip are what counts here.
    ContentLibrary content({DEGUCHI_CONTENT_DIR});
    content.scan();
    const VideoClipInfo* clip = content.video("tunnel");
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->duration(), 1.0);
    EXPECT_LE(clip->duration(), 4.0);
    for (const std::string& frame : clip->frames) EXPECT_TRUE(content.has_sprite(frame)) << frame;
}

}  // namespace
}  // namespace deguchi
