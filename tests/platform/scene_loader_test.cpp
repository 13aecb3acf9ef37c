// The scene loader refuses a bad scene with a message naming the file and the object.

#include <gtest/gtest.h>

#include "platform/content.h"
#include "platform/controller_registry.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/scene_loader.h"

namespace deguchi {
namespace {

// Has one field or method for each kind of binding these tests register: a single reference, a
// list of references, a number, a sprite list, and operations that take nothing, a string or an
// integer.
class Door : public Controller {
public:
    // Must be set by the scene: a Door without it is refused with "is not set". Cases that test
    // another fault of a button or parameter therefore point Knob at the object "A" itself.
    ObjectRef Knob;
    std::vector<ObjectRef> Locks;
    float OpenTime = 1.0f;
    std::vector<std::string> Sprites;
    int opened = 0;
    std::string last;
    void Open() { ++opened; }
    void Say(const std::string& s) { last = s; }
    // The int parameter is what the loader checks a button's "arg" against: 3 is accepted, "three"
    // is refused while the scene loads, before any tap.
    void Pick(int n) { opened = n; }
};

// The content library is given no folder, so "room/door" and "se/knock" are the only sprite and
// clip it knows, and any other name serves as an unknown one. GoogleTest builds the fixture anew
// for each test, so registrations don't carry over.
struct LoaderFixture : ::testing::Test {
    ContentLibrary content;
    ControllerRegistry registry;
    LoaderFixture() {
        // The size matters: an image that gives no size of its own takes it, which the good scene
        // checks.
        content.add_sprite("room/door", {200, 400});
        content.add_clip("se/knock");
        // The strings are the names that scene text uses; they must match the JSON, not the C++
        // members. Passing true goes with a list of references, and SpriteList has each string
        // checked against the content library, so "x" is refused as an unknown sprite instead of
        // being kept as plain text.
        registry.add<Door>("Door")
            .ref("Knob", &Door::Knob)
            .ref("Locks", &Door::Locks, true)
            .param("OpenTime", &Door::OpenTime)
            .param("Sprites", &Door::Sprites, ParamKind::SpriteList)
            .op("Open", &Door::Open)
            .op("Say", &Door::Say)
            .op("Pick", &Door::Pick);
    }
    // Parses the given text; the path is only a label here, and the messages begin with it. A
    // refused scene comes back as a null scene with its errors filled in, so callers check the
    // errors before they touch the scene.
    SceneLoadResult load(const std::string& text) {
        return load_scene_from_text(text, "Room", "scenes/Room.json", content, registry, nullptr);
    }
};

// Door comes before the Knob and locks it refers to, so references can be resolved only once the
// later objects are known. Locks names one object by its bare name and one by its path, to cover
// both forms.
constexpr const char* kGoodScene = R"({
  "objects": [
    {"name": "Canvas", "children": [
      {"name": "Door", "image": {"sprite": "room/door"}, "pos": [10, 20],
       "controllers": [{"class": "Door", "refs": {"Knob": "Knob", "Locks": ["Lock1", "Canvas/Lock2"]},
                        "params": {"OpenTime": 2.5, "Sprites": ["room/door"]}}]},
      {"name": "Knob", "button": {"target": "Door", "op": "Open", "area": [60, 60]}},
      {"name": "Lock1", "button": {"target": "Door", "op": "Pick", "arg": 3, "area": [60, 60]}},
      {"name": "Lock2", "active": false, "audio": {"clip": "se/knock", "volume": 0.5}}
    ]}
  ]
})";

TEST_F(LoaderFixture, GoodSceneBuildsTreeComponentsAndBindings) {
    auto result = load(kGoodScene);
    // Stops the test here on failure, since the scene would be null below. The streamed front() is
    // evaluated only when the check fails, so it is never called on an empty list.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    Scene& scene = *result.scene;
    Object* door = scene.find("Canvas/Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->image()->size, (Vec2{200, 400}));  // natural size of the sprite
    // The scene gives two numbers, [10, 20]; z is left at 0.
    EXPECT_EQ(door->transform.local_position, (Vec3{10, 20, 0}));
    auto* controller = door->controller<Door>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Knob->name(), "Knob");
    ASSERT_EQ(controller->Locks.size(), 2u);
    // Written as "Canvas/Lock2" in the scene. The object is inactive, so references and find()
    // must reach inactive objects too.
    EXPECT_EQ(controller->Locks[1]->name(), "Lock2");
    EXPECT_FLOAT_EQ(controller->OpenTime, 2.5f);
    EXPECT_FALSE(scene.find("Lock2")->active_self());
    EXPECT_FLOAT_EQ(scene.find("Lock2")->audio()->volume(), 0.5f);
}

TEST_F(LoaderFixture, EachProblemIsReportedWithFileAndObjectPath) {
    struct Case {
        const char* what;
        const char* text;
        // A part of one expected error, not the whole of it; cases that begin it with the file
        // name also check that prefix.
        const char* message;
    };
    const Case cases[] = {
        {"bad JSON", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", "scenes/Room.json: bad JSON at line 2"},
        {"no objects list", R"({"things": []})", "scenes/Room.json: unknown key \"things\""},
        {"nameless object", R"({"objects": [{"image": {}}]})", "(top level): every object needs a non-empty \"name\""},
        {"unknown sprite", R"({"objects": [{"name": "A", "children": [{"name": "B", "image": {"sprite": "room/window"}}]}]})",
         "scenes/Room.json: A/B: image: unknown sprite \"room/window\""},
        {"unknown clip", R"({"objects": [{"name": "A", "audio": {"clip": "se/bang"}}]})", "A: audio: unknown clip \"se/bang\""},
        {"unknown controller", R"({"objects": [{"name": "A", "controllers": [{"class": "Window"}]}]})",
         "A: unknown controller \"Window\""},
        {"unknown operation", R"({"objects": [{"name": "A", "controllers": [{"class": "Door", "refs": {"Knob": "A"}}]},
                                    {"name": "B", "button": {"target": "A", "op": "Slam", "area": [1, 1]}}]})",
         "B: button: unknown operation \"Slam\" of Door"},
        {"wrong argument type", R"({"objects": [{"name": "A", "controllers": [{"class": "Door", "refs": {"Knob": "A"}}]},
                                    {"name": "B", "button": {"target": "A", "op": "Pick", "arg": "three", "area": [1, 1]}}]})",
         "B: button: operation \"Pick\" takes an integer, the button passes a string"},
        {"missing reference", R"({"objects": [{"name": "A", "controllers": [{"class": "Door", "refs": {"Knob": "Handle"}}]}]})",
         "A: Door: reference \"Knob\" names a missing object \"Handle\""},
        {"unset reference", R"({"objects": [{"name": "A", "controllers": [{"class": "Door"}]}]})",
         "A: Door: reference \"Knob\" is not set"},
        {"button target missing", R"({"objects": [{"name": "B", "button": {"target": "Nowhere", "op": "Open", "area": [1, 1]}}]})",
         "B: button: target \"Nowhere\" is a missing object"},
        {"bad parameter", R"({"objects": [{"name": "A", "controllers": [{"class": "Door", "refs": {"Knob": "A"}, "params": {"OpenTime": "slow"}}]}]})",
         "A: Door: parameter \"OpenTime\": must be a number"},
        {"sprite list parameter", R"({"objects": [{"name": "A", "controllers": [{"class": "Door", "refs": {"Knob": "A"}, "params": {"Sprites": ["x"]}}]}]})",
         "parameter \"Sprites\": unknown sprite \"x\""},
        {"misspelt key", R"({"objects": [{"name": "A", "postion": [1, 2]}]})", "A: object: unknown key \"postion\""},
        {"number beyond a double", "{\"objects\": [\n  {\"name\": \"A\", \"pos\": [1e400, 0]}\n]}",
         "scenes/Room.json: bad JSON at line 2, column 29: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        auto result = load(c.text);
        EXPECT_EQ(result.scene, nullptr) << c.what;
        // One fault may give several errors, so the message may be in any of them; all are
        // gathered to be shown if none matches.
        bool found = false;
        std::string all;
        for (auto& e : result.errors) {
            found = found || e.find(c.message) != std::string::npos;
            all += e + "\n";
        }
        EXPECT_TRUE(found) << c.what << ": expected \"" << c.message << "\" among:\n" << all;
    }
}

TEST_F(LoaderFixture, ObjectsNestedTooDeeplyAreRefusedNotOverflowingTheStack) {
    std::string text = R"({"objects": [)";
    // Far above the limit of 64, so a loader that recursed without counting would go thousands of
    // calls deep. With a depth of 2 the text would be two opened objects, two "]}" to close them
    // and a last "]}" for the outer list.
    const int depth = 10000;
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    text += "]}";
    auto result = load(text);
    EXPECT_EQ(result.scene, nullptr);
    ASSERT_FALSE(result.errors.empty());
    // Looks at the first error only, so the depth must be reported ahead of anything else.
    EXPECT_NE(result.errors[0].find("objects nest more than 64 levels deep"), std::string::npos) << result.errors[0];
}

TEST_F(LoaderFixture, EngineKeepsTheCurrentSceneWhenTheNextIsRefused) {
    // Declared before the engine, which is given a reference to it, so it is destroyed after the
    // engine.
    auto store = make_memory_store();
    Engine engine(content, registry, *store);
    auto errors = engine.load_scene_now("Missing");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scenes/Missing.json"), std::string::npos);
    EXPECT_EQ(engine.scene(), nullptr);
    engine.frame(1.0 / 60);  // no scene, no crash
}

}  // namespace
}  // namespace deguchi

namespace deguchi {
namespace {

TEST(SceneFragments, IncludedObjectsTakeTheirPlaceInTheTree) {
    ContentLibrary content{{DEGUCHI_TEST_FIXTURES "/engine"}};
    ControllerRegistry registry;
    auto result = load_scene_file("Fragmented", content, registry, nullptr);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    Object* canvas = result.scene->find("Canvas");
    ASSERT_EQ(canvas->children().size(), 3u);  // Wall0, Wall1, After, in file order
    // The children are held as handles, which the scene turns into objects.
    EXPECT_EQ(result.scene->get(canvas->children()[2])->name(), "After");
    EXPECT_NE(result.scene->find("Canvas/Wall1/Poster"), nullptr);
}

TEST(SceneFragments, ControllersInAFragmentKeepTheirReferences) {
    // Hides the file's other Door inside this test. Sharing the name "Door" is no clash, because
    // each test registers into its own registry.
    class Door : public Controller {
    public:
        ObjectRef Knob;
    };
    ContentLibrary content{{DEGUCHI_TEST_FIXTURES "/engine"}};
    ControllerRegistry registry;
    registry.add<Door>("Door").ref("Knob", &Door::Knob);
    auto result = load_scene_file("ControllerInFragment", content, registry, nullptr);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_EQ(result.scene->find("Door")->controller<Door>()->Knob->name(), "Knob");
}

// Both faults must come out of a single load, so the loader has to go on after the first. Without
// the cycle check, a fragment that includes itself would be expanded without end.
TEST(SceneFragments, ProblemsNameTheFragmentFileAndCyclesAreRefused) {
    ContentLibrary content{{DEGUCHI_TEST_FIXTURES "/engine"}};
    ControllerRegistry registry;
    auto result = load_scene_file("WithParts", content, registry, nullptr);
    EXPECT_EQ(result.scene, nullptr);
    std::string all;
    for (auto& e : result.errors) all += e + "\n";
    EXPECT_NE(all.find("scenes/parts/broken.json: Bad: image: unknown sprite \"nowhere\""), std::string::npos) << all;
    EXPECT_NE(all.find("include \"parts/loop.json\" includes itself"), std::string::npos) << all;
}

TEST(SceneFragments, ReferencesButtonsAndNumbersAreReportedAgainstTheirOwnFragment) {
    class Door : public Controller {
    public:
        ObjectRef Knob;
        void Open() {}
    };
    ContentLibrary content{{DEGUCHI_TEST_FIXTURES "/engine"}};
    ControllerRegistry registry;
    registry.add<Door>("Door").ref("Knob", &Door::Knob).op("Open", &Door::Open);
    auto result = load_scene_file("FragmentFaults", content, registry, nullptr);
    EXPECT_EQ(result.scene, nullptr);
    std::string all;
    for (auto& e : result.errors) all += e + "\n";
    // Each message must name the fragment, not FragmentFaults, even for references and button
    // targets, which are looked up among the objects' names. The last text stops at "column", so
    // any column matches.
    for (const char* expected :
         {"scenes/parts/misnamed.json: Door: Door: reference \"Knob\" names a missing object \"Handle\"",
          "scenes/parts/misnamed.json: Bell: button: target \"Nowhere\" is a missing object",
          "scenes/parts/huge_number.json: bad JSON at line 2, column"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " not among:\n" << all;
}

}  // namespace
}  // namespace deguchi

namespace deguchi {
namespace {

// The value of last tells which form ran: "none" before any call, "fade" after the one without an
// argument, otherwise the string passed.
class Switcher : public Controller {
public:
    std::string last = "none";
    void Switch() { last = "fade"; }
    void SwitchTo(const std::string& scene) { last = scene; }
};

TEST(OperationForms, OneNameTakesEachFormItWasRegisteredWith) {
    ContentLibrary content;
    ControllerRegistry registry;
    // The second registration adds a form under the same name and doesn't replace the first; the
    // argument passed then picks the method.
    registry.add<Switcher>("Switcher").op("OnSwitchScene", &Switcher::Switch).op("OnSwitchScene", &Switcher::SwitchTo);
    auto store = make_memory_store();
    Engine engine(content, registry, *store);
    // Buttons A and B use the name without and with a string, so an empty error list shows that
    // the loader accepts both forms. The scene stays owned by the result, and the engine is called
    // on its object directly.
    auto result = load_scene_from_text(
        R"({"objects": [{"name": "S", "controllers": [{"class": "Switcher"}]},
                        {"name": "A", "button": {"target": "S", "op": "OnSwitchScene", "area": [1, 1]}},
                        {"name": "B", "button": {"target": "S", "op": "OnSwitchScene", "arg": "Stage2", "area": [1, 1]}}]})",
        "T", "T.json", content, registry, &engine);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    Object& s = *result.scene->find("S");
    auto* switcher = s.controller<Switcher>();
    // Empty braces pass no argument; an empty string returned means that the operation was found
    // and accepted.
    EXPECT_EQ(engine.call_operation(s, "OnSwitchScene", {}), "");
    EXPECT_EQ(switcher->last, "fade");
    EXPECT_EQ(engine.call_operation(s, "OnSwitchScene", std::string("Stage2")), "");
    EXPECT_EQ(switcher->last, "Stage2");
    // An integer fits neither form, so the message has to list both accepted kinds and name the
    // one passed.
    EXPECT_NE(engine.call_operation(s, "OnSwitchScene", 3).find("takes no argument or a string, not an integer"),
              std::string::npos);
}

}  // namespace
}  // namespace deguchi
