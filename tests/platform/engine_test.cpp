// Taps, scene changes and the draw list of the engine, on small fixture scenes.

#include <gtest/gtest.h>

#include "platform/content.h"
#include "platform/controller_registry.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/scene_loader.h"
#include "platform/scheduler.h"

namespace deguchi {
namespace {

// Controller of the fixture scenes' Logic object that records what reaches it. The counters are
// static because a controller is gone once its scene has been replaced, and a test must still be
// able to read them then.
class Counter : public Controller {
public:
    static inline int started = 0;
    static inline int resumed_after_change = 0;
    std::vector<std::string> taps;
    void start() override { ++started; }
    void Tap(const std::string& which) { taps.push_back(which); }
    void LeaveAfterWait() { start_sequence(leave(), "leave"); }
    void Leave() { engine().load_scene("Second"); }

private:
    // load_scene only asks for the change, so the sequence runs on into its second wait. The scene
    // is replaced as that frame ends, and a scheduler that kept old sequences alive would betray
    // itself by reaching the increment.
    Task leave() {
        co_await wait_seconds(0.5);
        engine().load_scene("Second");
        co_await wait_seconds(0.1);
        ++resumed_after_change;  // never reached: the scene is gone by then
    }
};

// Loads the scene First into a fresh engine for each test. The engine is declared last, so it is
// destroyed first, while the content, registry and store it was built from still exist.
struct EngineFixture : ::testing::Test {
    ContentLibrary content{{DEGUCHI_TEST_FIXTURES "/engine"}};
    ControllerRegistry registry;
    std::unique_ptr<KeyValueStore> store = make_memory_store();
    std::unique_ptr<Engine> engine;
    EngineFixture() {
        registry.add<Counter>("Counter").op("Tap", &Counter::Tap).op("LeaveAfterWait", &Counter::LeaveAfterWait);
        engine = std::make_unique<Engine>(content, registry, *store);
        // Static counters carry over between tests in one process, so they are zeroed before the
        // load that may start a controller.
        Counter::started = 0;
        Counter::resumed_after_change = 0;
        auto errors = engine->load_scene_now("First");
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    }
    // Looks the controller up at each call, since a load replaces the scene. A reference kept
    // across a scene change would dangle.
    Counter& counter() { return *engine->scene()->find("Logic")->controller<Counter>(); }
    // Steps of a sixtieth of a second: 30 frames make 0.5 s.
    void run_frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(1.0 / 60);
    }
};

TEST_F(EngineFixture, TapsGoToTheTopmostShownButtonUnlessACoverIsAbove) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> arrange;
        Vec2 point;
        const char* expected_tap;  // nullptr: nothing reached
        const char* taken_by;
    };
    // The last two cases go through Canvas's transform. Turned by 90 degrees, Canvas carries the
    // point (-200, 0), which hits Low in the first case, to (0, -200). At half scale a tap at -200
    // means -400 in Canvas's own units, which lies beyond Low.
    const Case cases[] = {
        {"lower button alone", [](Scene&) {}, {-200, 0}, "Low", "button Canvas/Low"},
        {"upper button over lower", [](Scene&) {}, {0, 0}, "High", "button Canvas/High"},
        {"upper button hidden", [](Scene& s) { s.find("High")->set_active(false); }, {0, 0}, "Low", "button Canvas/Low"},
        {"parent hidden hides children", [](Scene& s) { s.find("Canvas")->set_active(false); }, {0, 0}, nullptr, "nothing"},
        {"cover above both", [](Scene& s) { s.find("Cover")->set_active(true); }, {0, 0}, nullptr, "cover Canvas/Cover"},
        {"button above the cover", [](Scene& s) { s.find("Cover")->set_active(true); }, {0, 500}, "Top", "button Canvas/Top"},
        {"outside every area", [](Scene&) {}, {300, 600}, nullptr, "nothing"},
        {"rotated parent turns the areas", [](Scene& s) { s.find("Canvas")->local_rotation().z = 90; }, {0, -200}, "Low",
         "button Canvas/Low"},
        {"scaled-down parent shrinks the areas", [](Scene& s) { s.find("Canvas")->local_scale() = {0.5f, 0.5f, 1}; },
         {-200, 0}, nullptr, "nothing"},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case drops the previous arrangement and gives a new controller
        // with an empty tap list, so exactly one tap can be expected.
        ASSERT_TRUE(engine->load_scene_now("First").empty());
        Scene& scene = *engine->scene();
        c.arrange(scene);
        TapResult result = engine->tap(c.point);
        EXPECT_EQ(result.describe(), c.taken_by) << c.what;
        auto& taps = counter().taps;
        if (c.expected_tap) {
            ASSERT_EQ(taps.size(), 1u) << c.what;
            EXPECT_EQ(taps[0], c.expected_tap) << c.what;
        } else {
            EXPECT_TRUE(taps.empty()) << c.what;
        }
    }
}

TEST_F(EngineFixture, LoadingASceneEndsTheOldScenesSequencesAtTheEndOfTheFrame) {
    counter().LeaveAfterWait();
    // 29 frames are about 0.483 s, just short of the 0.5 s wait, so the change must not have
    // happened yet.
    run_frames(29);
    EXPECT_EQ(engine->active_scene_name(), "First");
    run_frames(1);  // 0.5 s: the sequence asks for the next scene; it replaces this one as the frame ends
    EXPECT_EQ(engine->active_scene_name(), "Second");
    // Another 0.5 s, well past the remaining 0.1 s wait, so a sequence that survived the change
    // would have had time to resume.
    run_frames(30);
    EXPECT_EQ(Counter::resumed_after_change, 0);
    EXPECT_EQ(engine->scene()->scheduler().running_count(), 0u);
}

TEST_F(EngineFixture, DrawListFollowsTreeOrderWithWorldTransformsAndSkipsHiddenObjects) {
    Scene& scene = *engine->scene();
    scene.find("Canvas")->local_position() = {100, 0, 0};
    // The horizontal scale becomes cos 60° = 0.5, which is the transform's a below. Canvas's shift
    // of 100 arrives as its tx.
    scene.find("High")->local_rotation() = {0, 60, 0};  // a flip about y squashes the picture to half its width
    std::vector<DrawItem> items;
    engine->build_draw_list(items);
    std::vector<std::string> sprites;
    for (auto& item : items)
        if (item.kind == DrawItem::Kind::Sprite) sprites.push_back(item.sprite.sprite);
    EXPECT_EQ(sprites, (std::vector<std::string>{"box", "box", "box"}));  // Low, High, Top; the cover is hidden
    const DrawItem& high = items[1];
    EXPECT_NEAR(high.sprite.transform.tx, 100, 1e-3);
    EXPECT_NEAR(high.sprite.transform.a, 0.5, 1e-3);
    const DrawItem& label = items.back();
    ASSERT_EQ(label.kind, DrawItem::Kind::Text);
    EXPECT_EQ(label.text.text, "出口");
}

TEST_F(EngineFixture, TypingRevealsWholeCodePoints) {
    Scene& scene = *engine->scene();
    // The character 出 takes three bytes in UTF-8, so counting bytes instead of code points would
    // cut it apart.
    scene.find("Label")->text()->visible_chars = 1;
    std::vector<DrawItem> items;
    engine->build_draw_list(items);
    EXPECT_EQ(items.back().text.text, "出");
}

}  // namespace
}  // namespace deguchi

namespace deguchi {
namespace {

TEST_F(EngineFixture, AFinishedClipKeepsItsLastFrameOnScreenUntilStopped) {
    content.add_sprite("clip/f0", {10, 10});
    content.add_sprite("clip/f1", {10, 10});
    // Two pictures at 10 per second.
    content.add_video("clip", {10, {"clip/f0", "clip/f1"}});  // 0.2 s long
    Scene& scene = *engine->scene();
    VideoPlayer& clip = scene.create("Clip", nullptr).add_video();
    clip.clip = "clip";
    int finished = 0;
    clip.on_finished = [&] { ++finished; };
    // Gives the first drawn sprite whose name starts with "clip/", which leaves out the boxes the
    // fixture scene draws as well.
    auto shown = [&] {
        std::vector<DrawItem> items;
        engine->build_draw_list(items);
        for (auto& item : items)
            if (item.kind == DrawItem::Kind::Sprite && item.sprite.sprite.rfind("clip/", 0) == 0) return item.sprite.sprite;
        return std::string("nothing");
    };
    clip.play();
    EXPECT_EQ(shown(), "clip/f0");
    // 0.5 s is more than twice the clip's length, so a clip that looped or reported its end
    // repeatedly would raise the count above 1.
    run_frames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(clip.is_playing());
    EXPECT_EQ(shown(), "clip/f1");  // the fade that follows the end starts from this picture
    clip.stop();
    EXPECT_EQ(shown(), "nothing");
}

}  // namespace
}  // namespace deguchi
