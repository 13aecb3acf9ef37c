// The apartment room's items: the spots and what each use leaves behind, the items used
// inside their views, the book's pages, the toilet door's three locks, the exit key in
// the hand and at the exit, the battery with its cable and the two devices it powers,
// the smartphone's app, and putting the room back together when the scene starts.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/panel_changer.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/scene.h"
#include "shell/launch.h"
#include "shell/registration.h"
#include "shell/sound_manager.h"
#include "stage1/item_manager_stage1.h"
#include "stage1/stage1_registration.h"

namespace deguchi {
namespace {

using M = ItemManager_Stage1;

// Plays the part of the room's AudioManager: instead of making a sound it notes each requested
// name in order and counts the fades, so tests can ask what the items wanted to be heard.
class FixtureSounds : public SoundManager {
public:
    std::vector<std::string> played;
    int fade_outs = 0, fade_ins = 0;
    void OuterAudioManagerSE(const std::string& name) override { played.push_back(name); }
    void AUdioEffect_FadeOut_Stage1() { ++fade_outs; }
    void AUdioEffect_FadeIn_Stage1() { ++fade_ins; }
    int count(const std::string& name) const {
        int n = 0;
        // The comparison gives 0 or 1, so the sum is the number of matching requests.
        for (auto& p : played) n += p == name;
        return n;
    }
};

// The room's view canvas with the common mechanics; it notes the special actions the
// items ask of it (the toilet entry, the way out).
class FixturePanels : public StagePanelChanger<FixturePanels> {
public:
    static const PanelStageConfig& stage_config() { return panel_stage_config(1); }
    std::vector<std::string> special_actions;

protected:
    // Only the name is kept and the action is not carried out, so the test scene stays loaded
    // after the toilet entry or the way out.
    void run_special_action(const std::string& name) override { special_actions.push_back(name); }
};

constexpr double kFrame = 1.0 / 60;

// The game's own names file, alone in a content root, so a launch does not scan all of
// the game's art for it.
class NamesRoot {
public:
    // The process id in the directory name keeps test processes that run side by side out of each
    // other's files. A copy left by an earlier process with the same id is overwritten.
    NamesRoot()
        : dir_(std::filesystem::temp_directory_path() / ("deguchi-stage1-names-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        std::filesystem::copy_file(DEGUCHI_CONTENT_DIR "/stage1_item_names.json", dir_ / "stage1_item_names.json",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~NamesRoot() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which would end the
        // program if it happened in a destructor.
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// The static is built on the first call and shared by the tests after that; its directory is
// removed when the process ends.
const std::filesystem::path& names_root() {
    static const NamesRoot root;
    return root.dir();
}

struct Saved {
    const char* id;
    int state;  // 1 in the box, 3 used up
};

// Writes entries in order; held items take the box slots in order.
void seed_items(KeyValueStore& s, const std::vector<Saved>& items) {
    int slot = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string entry = std::to_string(i);
        s.set_string("Save_Stage1_arrayItem_" + entry, items[i].id);
        s.set_int("Save_Stage1_arrayItemFlg_" + entry, items[i].state);
        if (items[i].state == 1) s.set_string("Save_Stage1_arrayItemBox_" + std::to_string(slot++), items[i].id);
    }
}

void expect_near(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// Holds everything one launch of the room needs. A test first calls one of the begin functions,
// which may happen several times in a loop to get a fresh room for each case; the other helpers
// work on the launch made last. The lower helpers build on each other, from picking an item up to
// powering a device.
struct Stage1Items : ::testing::Test {
    // Declared ahead of launch so that it outlives it, since options hands the launch a pointer to
    // this registry.
    ControllerRegistry registry;
    LaunchOptions options;
    std::unique_ptr<Launch> launch;

    Stage1Items() {
        registry.add<FixtureSounds>("FixtureSounds")
            .op("AUdioEffect_FadeOut_Stage1", &FixtureSounds::AUdioEffect_FadeOut_Stage1)
            .op("AUdioEffect_FadeIn_Stage1", &FixtureSounds::AUdioEffect_FadeIn_Stage1);
        add_panel_changer_class<FixturePanels>(registry, "PanelChanger_Fixture");
        register_scene_flow_controllers(registry);
        register_stage1_item_controllers(registry);
        options.content_roots = {DEGUCHI_TEST_FIXTURES "/stage1_items", names_root()};
        options.start_scene = "Stage1Items";
        options.memory_store = true;
        options.registry = &registry;
    }

    // Starts the scene after the stage title has been seen; `seed` writes saved state first.
    template <class Seed>
    void begin(Seed seed) {
        // Reads options at this moment, so a test may change them before calling begin.
        launch = std::make_unique<Launch>(options);
        launch->store().set_int("Save_Stage1_StartStage_Flg", 1);
        // Runs before start() because the room is put back together from the store while the scene
        // starts; values written later would come too late for that.
        seed(launch->store());
        auto problems = launch->start();
        // The message is evaluated only when the assertion fails, so front() is not reached on an
        // empty list.
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    void begin() {
        begin([](KeyValueStore&) {});
    }
    void begin_with(const std::vector<Saved>& saved) {
        begin([&](KeyValueStore& s) { seed_items(s, saved); });
    }

    Engine& engine() { return launch->engine(); }
    KeyValueStore& store() { return launch->store(); }
    Scene& scene() { return *engine().scene(); }
    // Reports a missing name as a failure and then returns the scene's placeholder, so chained
    // calls in the test still have an object to work on.
    Object& obj(const std::string& name) {
        Object* o = scene().find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? *o : scene().placeholder();
    }
    // True only if the object and all its parents are active, whereas active() below asks for the
    // object's own switch. An item inside a closed view can be active and still not shown, so the
    // choice between the two matters in a check.
    bool shown(const std::string& name) { return obj(name).active_in_hierarchy(); }
    bool active(const std::string& name) { return obj(name).active_self(); }
    Vec3 pos(const std::string& name) { return obj(name).transform.local_position; }
    float alpha(const std::string& name) {
        ImageComponent* image = obj(name).image();
        // Minus one lies outside the range of a real alpha, so an object without an image fails
        // the check instead of passing as transparent.
        return image ? image->color.a : -1.0f;
    }
    std::string sprite(const std::string& name) {
        ImageComponent* image = obj(name).image();
        return image ? image->sprite : "(no image)";
    }
    std::string line() { return obj("ItemTextContent").text()->text; }
    bool line_framed() { return shown("ItemTextFrame"); }
    bool locked() { return shown("AllCover"); }

    M& items() { return *obj("ItemManager").controller<M>(); }
    FixturePanels& panels() { return *obj("PanelParent").controller<FixturePanels>(); }
    FixtureSounds& sounds() { return *obj("AudioManager").controller<FixtureSounds>(); }
    // The states are 0 for not held, 1 for in the box, 2 for selected and 3 for used up.
    std::int32_t state(const std::string& id) { return items().item_state(id); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().frame(kFrame);
    }
    // Rounds to whole frames, so 0.1 s is 6 frames and 0.3 s is 18. Consecutive calls add up
    // exactly in frames.
    void advance(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

    // Starts an operation by name without looking at the screen, so it also works for buttons that
    // are covered or hidden. Use tap_button where it matters that the player can reach the button.
    void call(const std::string& operation, const OpArg& arg = {}) {
        const std::string problem = engine().call_operation(obj("ItemManager"), operation, arg);
        ASSERT_TRUE(problem.empty()) << problem;
    }
    void tap_button(const std::string& name) {
        // Taps the middle of the object through the engine's own hit test, so the button must
        // really be on top there. When something else takes the tap, the failure text tells what
        // did.
        TapResult result = engine().tap(obj(name).world_transform().apply({0, 0}));
        ASSERT_TRUE(result.button && result.button->name() == name) << "tap on " << name << ": " << result.describe();
    }
    // Taking an item opens its view, which is closed again here so that the next step starts from
    // the plain room.
    void pick(const std::string& id) {
        call("OnClickItem_Main", id);
        call("OnCloseItem");
    }
    // Makes it the selected item (a tap on its icon, unless it is selected already).
    void select(const std::string& id) {
        // A tap on the icon of an item that is already selected opens its view, so that tap has to
        // be left out here.
        if (state(id) != 2) call("OnClickItemBox_Item", id);
    }
    // Opens its item view (a tap on the selected icon) and lets the picture fly in.
    void open_view(const std::string& id) {
        select(id);
        call("OnClickItemBox_Item", id);
        advance(0.3);
    }
    void press(const std::string& button) { call("OnClickLargeItem", button); }
    void use(const std::string& id) { call("OnClickUse_Item", id); }
    void close_view() { call("OnCloseItem"); }

    // The battery in the sun at the window until its sequence has run.
    void charge_battery() {
        select("Battery");
        press("Battery_Window");
        advance(3.2);
        close_view();
    }
    // Needs both Battery and Cable in the box. The view is opened first and the cable selected
    // after it, because the cable goes onto the battery that is on view. The sequence ends in the
    // battery's view, so that is closed too.
    void connect_cable() {
        open_view("Battery");
        select("Cable");
        press("Cable_to_Battery");
        advance(2.2);
        close_view();
    }
    // Expects a charged battery with its cable on and the device in the box. The port has to be
    // opened before the battery is chosen and put to it; the two devices use different button
    // names for the same steps.
    void power(const std::string& device) {
        const bool phone = device == "Smartfon";
        open_view(device);
        tap_button(phone ? "OnClick_Smartfon_BatteryPortOpen" : "OnClick_OneTimePass_BatteryPort");
        select("Battery");
        tap_button(phone ? "OnClick_Smartfon_BatteryPort" : "Battery_OneTimePass");
        advance(3.5);
        close_view();
    }
    // Takes both items and leaves the battery charged, with its cable connected and the views
    // closed, which is what power() needs.
    void ready_battery() {
        pick("Battery");
        pick("Cable");
        charge_battery();
        connect_cable();
    }
};

// ---- Spots ----

TEST_F(Stage1Items, ASpotHintsByTheStateOfItsOwnItemOnly) {
    const struct {
        const char* id;
        bool held;
        const char* message;  // "" : the spot says nothing
    } cases[] = {
        {"Cross", false, "十字のくぼみがある"},       {"Cross", true, "十字のくぼみがある"},
        {"Bar", true, "小さな穴がある"},               {"GageBar", false, "部品が欠けているようだ"},
        {"GageBar", true, ""},                         {"ToiletKey1", false, "鍵穴だ"},
        {"ToiletKey2", true, "鍵穴だ"},                {"BookShelfKey", false, "鍵穴がある"},
        {"BookHideKey", true, "鍵穴がある"},           {"ExitKey", false, "十字の鍵穴のようだ"},
        {"MediaCard", false, ""},
    };
    for (const auto& c : cases) {
        begin();
        if (c.held) {
            // A second item is picked up and selected so that the spot's own item is held but not
            // chosen; with it chosen, the spot would use it instead of giving a hint.
            pick(c.id);
            pick("Smartfon");
            select("Smartfon");  // another item is the selected one
        }
        use(c.id);
        EXPECT_EQ(line(), c.message) << c.id << (c.held ? " held" : " missing");
        // An empty message must also leave the frame hidden.
        EXPECT_EQ(line_framed(), *c.message != '\0') << c.id;
        // A hint must not use anything up or change the selection state.
        EXPECT_EQ(state(c.id), c.held ? 1 : 0) << c.id;
    }
}

// ---- Item uses in the room and in the views ----

enum class Lock { None, Room, View };

// One row of the item table. The Lock value tells what is blocked while the use plays: nothing,
// the room's arrows, or the close button of an open view.
struct UseCase {
    const char* id;
    Lock lock;
    std::function<void(Stage1Items&)> prepare;  // after the item is picked up; ends with it selected
    std::function<void(Stage1Items&)> check;    // once everything has played
};

TEST_F(Stage1Items, EachUseLocksTheScreenOnlyWhileItPlaysAndLeavesItsWorkDone) {
    // Both helpers return a function that remembers the names by pointer. That holds because the
    // names passed in are string literals, which last as long as the program.
    const auto select_it = [](const char* id) { return [id](Stage1Items& t) { t.select(id); }; };
    // For tools that work on another item: that item is picked up and its view opened first, and
    // the tool is selected last so that it is the chosen one when it is used.
    const auto in_view = [](const char* view, const char* id) {
        return [view, id](Stage1Items& t) {
            t.pick(view);
            t.open_view(view);
            t.select(id);
        };
    };
    const UseCase cases[] = {
        {"Cross", Lock::Room, select_it("Cross"),
         [](Stage1Items& t) {
             EXPECT_FLOAT_EQ(t.alpha("Img_Panel3_Desk_2Lock_UseCross"), 1);
             EXPECT_FALSE(t.active("Panel3_Desk_2Lock_ButtonGuard"));
             expect_near(t.pos("Panel3_Desk_2Lock_RightButton"), {116, 91.8f, 0}, "right button");
             expect_near(t.pos("Panel3_Desk_2Lock_LeftButton"), {20, 113.2f, 0}, "left button");
             EXPECT_TRUE(t.shown("Panel3_Desk_OnClick_2Lock_LeftButton"));
             EXPECT_TRUE(t.shown("Panel3_Desk_OnClick_2Lock_RightButton"));
         }},
        {"Bar", Lock::Room, select_it("Bar"),
         [](Stage1Items& t) {
             EXPECT_FLOAT_EQ(t.alpha("Hikidashi3_Open_AddBar"), 1);
             EXPECT_FLOAT_EQ(t.alpha("Hikidashi3_Open_AddBar_tmp"), 1);
             EXPECT_TRUE(t.shown("Hikidashi3_Open_AddBar_Open_Img"));
             EXPECT_FLOAT_EQ(t.alpha("Hikidashi3_Open_AddBar_Open_Img"), 1);
         }},
        {"BookShelfKey", Lock::Room, select_it("BookShelfKey"),
         [](Stage1Items& t) {
             EXPECT_FLOAT_EQ(t.obj("Panel3_BookShelf_KeyDoor_Key_IN").local_rotation().z, 90);
             EXPECT_FLOAT_EQ(t.alpha("Panel3_BookShelf_KeyDoor_Nobb_Close"), 0);
             EXPECT_FLOAT_EQ(t.alpha("Panel3_BookShelf_KeyDoor_Nobb_Open"), 1);
             EXPECT_TRUE(t.shown("Panel3_BookShelf_KeyDoor_Open_Image"));
             EXPECT_FLOAT_EQ(t.alpha("Panel3_BookShelf_KeyDoor_Open_Image"), 1);
         }},
        {"GageBar", Lock::None, select_it("GageBar"),
         [](Stage1Items& t) {
             EXPECT_FLOAT_EQ(t.alpha("Panel3_BookShelf_Gagebar4"), 1);
             EXPECT_FALSE(t.active("OnClickUse_Item_GageBar"));
         }},
        {"Bird", Lock::Room, select_it("Bird"),
         [](Stage1Items& t) {
             EXPECT_TRUE(t.active("Panel2_Freezer_UnderOpen"));
             EXPECT_FALSE(t.active("OnClickFreezer_BirdLock"));
             EXPECT_TRUE(t.active("OnClickItemBox_Panel2_Freezer_UnderDoorOpen"));
             EXPECT_EQ(t.sounds().count("Effect_FreezerOpenClose"), 1);
         }},
        {"ToiletKey1", Lock::None, select_it("ToiletKey1"),
         [](Stage1Items& t) {
             EXPECT_FLOAT_EQ(t.alpha("ItemBook_Use_ToiletKey1"), 1);
             EXPECT_FLOAT_EQ(t.obj("ItemBook_Use_ToiletKey1").local_rotation().z, 180);
             expect_near(t.pos("ItemBook_Use_ToiletLock1"), {0, 21.3f, 0}, "red lock");
         }},
        {"ToiletKey2", Lock::Room, select_it("ToiletKey2"),
         [](Stage1Items& t) {
             EXPECT_FLOAT_EQ(t.obj("ItemBook_Use_ToiletKey2").local_rotation().z, 180);
             expect_near(t.pos("ItemBook_Use_ToiletLock2"), {0, 21.3f, 0}, "green lock");
             EXPECT_FLOAT_EQ(t.alpha("ItemBook_Use_ToiletKey1"), 0);  // the red one is untouched
         }},
        {"HintPaper3", Lock::None, select_it("HintPaper3"),
         [](Stage1Items& t) {
             EXPECT_FLOAT_EQ(t.alpha("ItemBook_HintPaper3"), 1);
             EXPECT_FLOAT_EQ(t.alpha("ItemBook_HintPaper"), 0);
         }},
        {"BookHideKey", Lock::Room, select_it("BookHideKey"),
         [](Stage1Items& t) {
             EXPECT_FLOAT_EQ(t.alpha("Panel3_BookShelf_KeyBox_Key_IN"), 0);
             EXPECT_FLOAT_EQ(t.alpha("Panel3_BookShelf_KeyBox_Key_Rot"), 1);
             EXPECT_TRUE(t.active("Panel3_BookShelf_KeyBox_Open"));
         }},
        {"Knife", Lock::View, in_view("Book", "Knife"),
         [](Stage1Items& t) {
             expect_near(t.pos("ItemBook_Use_Knife"), {-133.1f, -68.2f, 0}, "knife");
             EXPECT_FLOAT_EQ(t.alpha("ItemBook_Use_Knife"), 0);
             EXPECT_TRUE(t.shown("Field_Item_BookHideKey"));  // the golden key in the cut-open box
         }},
        {"CanOpner", Lock::View, in_view("Can", "CanOpner"),
         [](Stage1Items& t) {
             for (const char* gone :
                  {"ItemBook_Use_CanOpener", "ItemBook_Use_CanOpenTmp1", "ItemBook_Use_CanOpener_Base"})
                 EXPECT_FLOAT_EQ(t.alpha(gone), 0) << gone;
             EXPECT_TRUE(t.shown("Field_Item_ToiletKey1"));  // the red key in the open can
         }},
    };
    for (const UseCase& c : cases) {
        // Each row starts from a new room, since the uses before it changed doors, pictures and
        // the box.
        begin();
        pick(c.id);
        c.prepare(*this);
        use(c.id);
        // The item counts as used up at once, before a single frame of its sequence has run.
        EXPECT_EQ(state(c.id), 3) << c.id;
        advance(0.3);
        // At 0.3 s the sequence is still playing, so the cover is up for the locking kinds.
        // GageBar, ToiletKey1 and HintPaper3 play without one.
        EXPECT_EQ(locked(), c.lock != Lock::None) << c.id;
        if (c.lock == Lock::Room) {
            EXPECT_FALSE(shown("ArrowRight")) << c.id;
        } else if (c.lock == Lock::View) {
            EXPECT_FALSE(shown("ItemCloseButton")) << c.id;
        }
        // Longer than any sequence in the table, so the lock must be gone and the final pictures
        // in place.
        advance(5);
        EXPECT_FALSE(locked()) << c.id << " is still locked";
        if (c.lock == Lock::View) {
            EXPECT_TRUE(shown("ItemCloseButton")) << c.id;
        }
        c.check(*this);
    }
}

TEST_F(Stage1Items, ItemsUsedInsideTheirViewAreUsedUpWithoutBeingSelected) {
    for (const char* id : {"Cable", "Can", "OneTimePass"}) {
        begin();
        pick("Smartfon");
        pick(id);
        open_view(id);
        // Opening the view turned the item from selected back to held, so the use below happens
        // without a selection.
        ASSERT_EQ(state(id), 1) << id;
        use(id);
        EXPECT_EQ(state(id), 3) << id;
        EXPECT_EQ(items().item_slot(id), -1) << id;
        // Smartfon was picked first and holds entry 0 and slot 0, so the item under test has entry
        // 1 and slot 1.
        EXPECT_EQ(store().get_int("Save_Stage1_arrayItemFlg_1"), 3) << id;
        EXPECT_EQ(store().get_string("Save_Stage1_arrayItemBox_1"), "") << id;
        // The icon keeps the x of its slot and is moved far down out of the box, while the large
        // picture goes back to its resting place below the screen.
        expect_near(pos(std::string("Image_Box_") + id), {-205, -2000, 0}, id);
        expect_near(pos(std::string("Image_Large_") + id), {0, -1600, 0}, id);
        use(id);  // used up: nothing more
        EXPECT_EQ(state(id), 3) << id;
    }
}

TEST_F(Stage1Items, AViewUsedItemOnTheHiddenPageKeepsItsIconWhereItIs) {
    begin();
    pick("Can");
    // Six more items after Can fill slots 1 to 6. A page holds six slots, so Smartfon in slot 6
    // turns the box to page 2 and Can's icon in slot 0 is hidden.
    for (const char* other : {"Bar", "Bird", "Cross", "Knife", "Book", "Smartfon"}) pick(other);
    ASSERT_FALSE(shown("Image_Box_Can"));  // page 2 is shown now
    use("Can");
    EXPECT_EQ(state("Can"), 3);
    // The icon stays at its place in slot 0 and is not moved down to -2000 as a visible one would
    // be. The emptied slot alone keeps it hidden when page 1 returns.
    expect_near(pos("Image_Box_Can"), {-300, -612, 0}, "hidden icon");
    call("OnClickItemBox_TurnButton");
    EXPECT_FALSE(shown("Image_Box_Can"));  // its slot is empty, so page 1 leaves it hidden
    EXPECT_TRUE(shown("Image_Box_Bar"));
}

// Its picture points left; turned half round it points right.
TEST_F(Stage1Items, ThePageButtonPointsToTheOtherPageWhenAPickUpTurnsTheBox) {
    begin();
    for (const char* id : {"Can", "Bar", "Bird", "Cross", "Knife", "Book"}) pick(id);
    pick("Smartfon");  // slot 6: the box turns to page 2
    // The flag is 1 while page 2 is shown and 0 for page 1.
    ASSERT_EQ(items().Button_ItemBoxTurn_Flg, 1);
    EXPECT_FLOAT_EQ(obj("Button_ItemBoxTurn").local_rotation().z, 0.0f);
    use("Can");  // frees slot 0 on page 1
    // A new item takes the first free slot, here slot 0 on page 1, so the box turns back to the
    // page where it can be seen.
    pick("Cable");
    ASSERT_EQ(items().Button_ItemBoxTurn_Flg, 0);
    EXPECT_FLOAT_EQ(obj("Button_ItemBoxTurn").local_rotation().z, 180.0f);
}

TEST_F(Stage1Items, TakingTheRedKeyFromTheOpenedCanFinishesTheCan) {
    begin();
    pick("Can");
    pick("CanOpner");
    open_view("Can");
    select("CanOpner");
    // Taps go through the hit test here, so the test also shows that the spot and, later, the key
    // can be reached inside the open view.
    tap_button("Spot_CanOpner");
    advance(4.5);
    tap_button("Field_Item_ToiletKey1");
    EXPECT_EQ(state("ToiletKey1"), 1);
    // The can was never used itself; taking the key out of it is what finishes it and sends its
    // view away.
    EXPECT_EQ(state("Can"), 3);
    EXPECT_EQ(state("CanOpner"), 3);
    expect_near(pos("Image_Large_Can"), {0, -1600, 0}, "can view");
    EXPECT_EQ(line(), "赤色の鍵");
}

TEST_F(Stage1Items, TheGoldenKeyClosesTheBookAndFinishesItOnceNothingIsLeftInIt) {
    // The book is finished only if it is the selected item and the phone code is already solved.
    // Each of the other two rows leaves one of these out and must keep the book.
    const struct {
        bool book_selected;
        bool phone_code_solved;
        bool book_used_up;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        begin([&](KeyValueStore& s) {
            // A used-up Knife is what makes the scene start show the box in the book already cut
            // open.
            seed_items(s, {{"Book", 1}, {"Knife", 3}});
            s.set_int("Save_Stage1_EventClearFlg_Smartfon_NumPad", c.phone_code_solved ? 1 : 0);
        });
        open_view("Book");
        // open_view left the book held, so it takes another tap to have it selected while its view
        // is open.
        if (c.book_selected) select("Book");
        ASSERT_TRUE(shown("Field_Item_BookHideKey"));  // the cut-open box is back after the restart
        call("OnClickItem_Main", std::string("BookHideKey"));
        expect_near(pos("Image_Large_Book"), {0, -1600, 0}, "book view");
        EXPECT_FALSE(shown("ItemEffectSelect"));
        // A book that is not finished keeps the state it had: 2 when it was selected, otherwise 1.
        EXPECT_EQ(state("Book"), c.book_used_up ? 3 : c.book_selected ? 2 : 1)
            << "selected " << c.book_selected << " solved " << c.phone_code_solved;
    }
}

TEST_F(Stage1Items, TheBookTurnsFourPagesThenClosesAndClosingTheViewShutsIt) {
    const struct {
        // One row per tap. The page 4 picture lies beneath the others and is there from the first
        // tap on, alone on the fourth; the fifth tap closes the book and the sixth begins again
        // with page 1.
        bool page1, page2, page3, page4;
    } after_tap[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}, {1, 0, 0, 1}};
    begin();
    pick("Book");
    open_view("Book");
    for (std::size_t tap = 0; tap < std::size(after_tap); ++tap) {
        // Puts a remark on the screen before each tap, so the empty line checked below proves that
        // turning a page clears it.
        items().EventTextMassaga(0, "鍵穴がある");
        tap_button("Book_NextPage");
        const auto& want = after_tap[tap];
        EXPECT_EQ(shown("Image_Large_Book_page1_gageBar"), want.page1) << "tap " << tap + 1;
        EXPECT_EQ(shown("Image_Large_Book_page2_NumPad"), want.page2) << "tap " << tap + 1;
        EXPECT_EQ(shown("Image_Large_Book_page3_PassCode"), want.page3) << "tap " << tap + 1;
        EXPECT_EQ(shown("Image_Large_Book_page4_Cutter_body"), want.page4) << "tap " << tap + 1;
        EXPECT_EQ(line(), "");
    }
    // The counter runs 1, 2, 3, 4, 0 and then 1 again, so six taps leave it at 1.
    EXPECT_EQ(items().page_counter, 1);
    EXPECT_EQ(sounds().count("Effect_BookOpen"), 6);

    close_view();
    // Closing the view sets the counter back, otherwise the next opening would go on in the middle
    // of the book.
    EXPECT_EQ(items().page_counter, 0);
    EXPECT_FALSE(active("Image_Large_Book_page1_gageBar"));
    EXPECT_FALSE(active("Image_Large_Book_page4_Cutter_body"));
    open_view("Book");
    tap_button("Book_NextPage");
    EXPECT_TRUE(shown("Image_Large_Book_page1_gageBar"));  // from the first page again
}

// ---- The toilet door ----

TEST_F(Stage1Items, TheToiletDoorOpensOnlyWithBothKeysTurnedAndTheWheelLockSolved) {
    // Rows with one lock missing, one with none solved and one with all three.
    const struct {
        bool red_key, green_key, wheel_lock, opens;
    } cases[] = {
        {true, true, false, false}, {true, false, true, false}, {false, true, true, false},
        {false, false, false, false}, {true, true, true, true},
    };
    for (const auto& c : cases) {
        begin([&](KeyValueStore& s) {
            std::vector<Saved> saved;
            // Only the solved locks are written, with the keys as used-up items, the way the game
            // saves a key that has been turned.
            if (c.red_key) saved.push_back({"ToiletKey1", 3});
            if (c.green_key) saved.push_back({"ToiletKey2", 3});
            seed_items(s, saved);
            // The puzzle controller writes this the moment the wheels match.
            s.set_int("Save_Stage1_EventClearFlg_Toilet_Door_3Lock", c.wheel_lock ? 1 : 0);
        });
        for (int knock = 0; knock < 2; ++knock) {  // each try counts afresh
            tap_button("Spot_ToiletDoorKnob");
            // Once the door opens there is no second try to make.
            if (c.opens) break;
            // A failed try puts the counter back to zero. If it kept its value, two solved locks
            // would count to 2 on the first try and pass 3 on the second.
            EXPECT_EQ(M::ToiletDoor_Hantei_counter, 0);
            EXPECT_EQ(line(), "開かない");
            EXPECT_EQ(sounds().count("Effect_DoorNobbRock"), knock + 1);
        }
        // The stored value is 3, one for each lock, when the door has opened.
        EXPECT_EQ(store().get_int("Save_Stage1_ToiletDoor_Hantei_counter"), c.opens ? 3 : 0);
        EXPECT_EQ(panels().special_actions, c.opens ? std::vector<std::string>{"Panel2_Toilet_in"}
                                                    : std::vector<std::string>{});
    }
}

TEST_F(Stage1Items, AnOpenedToiletDoorOpensAtOnceAfterARestart) {
    // With the count of three already saved, the start loads it and the locks are not counted
    // again, although no key is marked as used in this store.
    begin([](KeyValueStore& s) { s.set_int("Save_Stage1_ToiletDoor_Hantei_counter", 3); });
    EXPECT_EQ(M::ToiletDoor_Hantei_counter, 3);
    call("ToiletDoor_Hantei");
    EXPECT_EQ(panels().special_actions, std::vector<std::string>{"Panel2_Toilet_in"});
    EXPECT_EQ(sounds().count("Effect_DoorNobbRock"), 0);
}

// ---- The exit key ----

TEST_F(Stage1Items, TheExitKeyRisesIntoTheHandAfterTheTankPanelAndTakingItBringsTheRoomBack) {
    begin([](KeyValueStore& s) { s.set_int("Save_Stage1_TankRoom_EventClearFlg_TankPanel", 1); });
    // The scene starts straight into the key's appearance, so the arrows, the menu and the item
    // box are closed off from the first moment.
    EXPECT_FALSE(shown("ArrowRight"));
    EXPECT_FALSE(shown("FieldImageMenu"));
    EXPECT_TRUE(shown("ItemBoxCover"));
    advance(1.0);
    EXPECT_EQ(sounds().fade_outs, 1);
    advance(3.0);
    expect_near(pos("ExitKey_Hand"), {-19, 1450, 0}, "hand");
    EXPECT_TRUE(shown("ItemGetEffectBlur"));
    // Four seconds in, the hand is up but a cover still lies over the key, so a tap must end at
    // the cover and not take the key early.
    TapResult early = engine().tap(obj("Field_Item_ExitKey").world_transform().apply({0, 0}));
    EXPECT_TRUE(early.blocker && early.blocker->name() == "ButtonGuard_ExitKey_Cover") << early.describe();
    // Brings the clock to 5.9 s, one short step before the message is due.
    advance(1.9);
    EXPECT_EQ(line(), "");
    advance(0.1);  // six seconds in
    EXPECT_EQ(line(), "掌に鍵が現れた");
    EXPECT_TRUE(line_framed());

    tap_button("Field_Item_ExitKey");
    EXPECT_EQ(state("ExitKey"), 1);
    EXPECT_FALSE(shown("ExitKey_Hand"));
    EXPECT_EQ(sounds().fade_ins, 1);
    EXPECT_FALSE(shown("ItemBoxCover"));
    EXPECT_EQ(line(), "『Exit』と書かれた鍵");
    // The arrows and the menu return when the key's own view is closed; taking the key has only
    // freed the item box and brought the music back.
    close_view();
    EXPECT_TRUE(shown("ArrowRight"));
    EXPECT_TRUE(shown("FieldImageMenu"));
}

TEST_F(Stage1Items, TheExitKeyAppearsOnlyOnceAndOnlyAfterTheTankPanel) {
    // The appearance needs the tank panel solved and the key not yet taken; each row breaks one of
    // the two.
    const struct {
        bool tank_panel_solved;
        bool key_taken;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        begin([&](KeyValueStore& s) {
            s.set_int("Save_Stage1_TankRoom_EventClearFlg_TankPanel", c.tank_panel_solved ? 1 : 0);
            if (c.key_taken) seed_items(s, {{"ExitKey", 1}});
        });
        // Longer than the six seconds the appearance takes, so nothing can still be on its way.
        advance(7);
        EXPECT_EQ(sounds().fade_outs, 0);
        EXPECT_FALSE(shown("ItemBoxCover"));
        expect_near(pos("ExitKey_Hand"), {0, 0, 0}, "hand stays down");
        EXPECT_TRUE(active("Field_Item_ExitKey"));  // the hand holds it; the restore leaves it be
    }
}

TEST_F(Stage1Items, TurningTheExitKeyCountsTheStageClearedBeforeTheWayOutBegins) {
    begin_with({{"ExitKey", 1}});
    select("ExitKey");
    tap_button("Spot_ExitKey");
    // The clear is already stored 0.2 s after the tap, with the key still turning. Writing it
    // before the sequence means the stage counts as cleared however the rest plays out.
    advance(0.2);
    EXPECT_EQ(store().get_int("Save_Stage1_ClearFlg"), 1);
    EXPECT_EQ(M::Stage1_ClearFlg, 1);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(panels().special_actions.empty());
    // At 2.5 s the way out has not been asked for; the next tenth of a second brings it.
    advance(2.3);
    EXPECT_TRUE(panels().special_actions.empty());
    advance(0.1);
    EXPECT_EQ(panels().special_actions, std::vector<std::string>{"Panel2_Exit_DoorOpenMatrix_Sub"});
    EXPECT_FLOAT_EQ(obj("Panel2_Item_ExitKey").local_rotation().z, 180);
    advance(3);
    EXPECT_TRUE(locked());  // the way out keeps the screen
}

// ---- The battery, its cable and the devices ----

TEST_F(Stage1Items, TheWindowAndAFlatBatteryHaveTheirSay) {
    begin();
    press("Battery_Window");
    EXPECT_EQ(line(), "日差しが強い");
    EXPECT_TRUE(line_framed());

    pick("Battery");
    press("Battery_Window");  // held, not chosen
    EXPECT_EQ(line(), "日差しが強い");

    open_view("Battery");
    // Two remarks take turns on the battery, so the third tap gives the first one again. Inside
    // the view they appear without the frame.
    const char* remarks[] = {"バッテリーは切れているようだ", "ソーラーパネルが付いている", "バッテリーは切れているようだ"};
    for (const char* remark : remarks) {
        tap_button("Battery_Body");
        EXPECT_EQ(line(), remark);
        EXPECT_FALSE(line_framed());
    }
    EXPECT_EQ(M::Battery_Charged, 0);
}

TEST_F(Stage1Items, TheSunChargesTheChosenBatteryAndRenamesIt) {
    begin();
    pick("Battery");
    select("Battery");
    tap_button("Spot_Window");
    // The value is 1 while the charging plays and 2 once it is complete. The store gets 2 early in
    // the sequence, so a later start finds a charged battery and not a half-finished one.
    EXPECT_EQ(M::Battery_Charged, 1);
    items().ItemNameDictionary("Battery");
    EXPECT_EQ(line(), "");  // no name while it charges
    advance(0.2);
    EXPECT_TRUE(locked());
    EXPECT_EQ(store().get_int("Save_Stage1_Battery_Charged"), 2);
    advance(0.2);
    EXPECT_EQ(sprite("Image_Large_Battery_LampOff"), "lamp_on");
    // Brings the sequence to 3.0 s, just before the new name appears and the lock goes away at 3.1
    // s.
    advance(2.6);
    EXPECT_EQ(line(), "");
    advance(0.1);
    EXPECT_EQ(line(), "モバイルバッテリー（充電済み）");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(shown("ItemCloseButton"));
    advance(0.3);
    expect_near(pos("Image_Large_Battery"), {0, 0, 0}, "battery view");
    // Charging does not use the battery up: it stays selected, as both devices still need it.
    EXPECT_EQ(state("Battery"), 2);  // still in the box for the devices

    close_view();
    press("Battery_Window");  // charged: the window has nothing more to do
    EXPECT_EQ(line(), "");
    EXPECT_EQ(M::Battery_Charged, 2);
    press("Cable_to_Battery");
    EXPECT_EQ(line(), "使用するにはケーブルが必要だ");
}

TEST_F(Stage1Items, TheCableGoesOnFromEitherViewAndTheLampShowsIt) {
    // Each row gives the view the player starts from, whether the battery was charged, and the
    // lamp picture and name that must follow.
    const struct {
        const char* view;
        bool charged;
        const char* lamp;
        const char* name;
    } cases[] = {
        {"Battery", false, "cable_lamp_off", "モバイルバッテリー（ケーブル接続済）"},
        {"Cable", false, "cable_lamp_off", "モバイルバッテリー（ケーブル接続済）"},
        {"Battery", true, "cable_lamp_on", "モバイルバッテリー（充電済）"},
    };
    for (const auto& c : cases) {
        begin();
        pick("Battery");
        pick("Cable");
        if (c.charged) charge_battery();
        const bool from_battery = std::string(c.view) == "Battery";
        open_view(c.view);
        // The item on view is one half and the selected item is the other, so either can be shown
        // while its partner is chosen.
        select(from_battery ? "Cable" : "Battery");
        tap_button(from_battery ? "Battery_Body" : "Cable_Plug");
        // As with charging, 1 marks the sequence in progress, while the store gets 2 early on.
        EXPECT_EQ(M::Battery_UseCable, 1) << c.view;
        EXPECT_EQ(state("Cable"), 3) << c.view;
        advance(0.2);
        EXPECT_TRUE(locked()) << c.view;
        EXPECT_EQ(store().get_int("Save_Stage1_Battery_UseCable"), 2) << c.view;
        advance(1.6);
        EXPECT_EQ(sprite("Image_Large_Battery_LampOff"), c.lamp) << c.view;
        // The name of a charged battery with its cable is a different text from the one without:
        // it ends in 充電済 and lacks the み. The two must be kept apart.
        EXPECT_EQ(line(), c.name) << c.view;
        EXPECT_FALSE(locked()) << c.view;
        advance(0.3);
        expect_near(pos("Image_Large_Battery"), {0, 0, 0}, c.view);
        // Even when started from the cable's view, the sequence ends with the battery on view and
        // the cable's picture put away.
        expect_near(pos("Image_Large_Cable"), {0, -1600, 0}, c.view);
    }
}

TEST_F(Stage1Items, ThePortsRefuseABatteryThatIsNotReady) {
    // A port takes the battery only if it is charged, has its cable and is the selected item. Each
    // row leaves out one of the three.
    const struct {
        const char* what;
        bool charge, cable, select_battery;
    } cases[] = {
        {"flat", false, true, true}, {"no cable", true, false, true}, {"not chosen", true, true, false}};
    for (const auto& c : cases) {
        for (const char* port : {"Battery_Smartfon", "Battery_OneTimePass"}) {
            begin();
            pick("Battery");
            pick("Cable");
            if (c.charge) charge_battery();
            if (c.cable) connect_cable();
            if (c.select_battery) select("Battery");
            // Goes straight to the operation, so the refusal comes from the battery's own
            // conditions and not from a port button that cannot be reached.
            press(port);
            advance(3);
            EXPECT_EQ(M::Battery_Used_Smartfon, 0) << c.what << " " << port;
            EXPECT_EQ(M::Battery_Used_OneTimePass, 0) << c.what << " " << port;
            EXPECT_FLOAT_EQ(alpha("Image_Smartfon_CableConnect"), 0) << c.what;
            EXPECT_FALSE(active("Image_Large_OneTimePass_BlueButtonParent")) << c.what;
        }
    }
}

TEST_F(Stage1Items, PoweringBothDevicesSpendsTheBatteryAtTheSecondWhicheverComesFirst) {
    // Both orders are tried because the battery is spent by the second device, whichever that is,
    // and must survive the first.
    const std::vector<std::string> orders[] = {{"OneTimePass", "Smartfon"}, {"Smartfon", "OneTimePass"}};
    for (const auto& order : orders) {
        begin();
        pick("OneTimePass");
        pick("Smartfon");
        ready_battery();
        power(order[0]);
        // After one device the battery may be held or selected, but it is not used up and keeps
        // its slot.
        EXPECT_NE(state("Battery"), 3) << order[0] << " first";
        EXPECT_GE(items().item_slot("Battery"), 0);
        power(order[1]);
        EXPECT_EQ(state("Battery"), 3) << order[0] << " first";
        EXPECT_EQ(items().item_slot("Battery"), -1);
        expect_near(pos("Image_Box_Battery"), {-101, -2000, 0}, "battery icon");  // slot 2

        EXPECT_EQ(store().get_int("Save_Stage1_Battery_Used_OneTimePass"), 2);
        EXPECT_FLOAT_EQ(alpha("Image_Large_OneTimePass_RampRed"), 1);
        EXPECT_TRUE(active("Image_Large_OneTimePass_BlueButtonParent"));
        EXPECT_FALSE(active("Image_Large_OneTimePass_BatteryPort"));
        EXPECT_FLOAT_EQ(alpha("ItemBook_OneTimePass_Base"), 1);

        EXPECT_EQ(store().get_int("Save_Stage1_Battery_Used_Smartfon"), 2);
        EXPECT_FLOAT_EQ(alpha("Image_Smartfon_CableConnect"), 1);
        EXPECT_FALSE(active("OnClick_Smartfon_BatteryPort"));
        EXPECT_TRUE(active("Image_Smartfon_Base"));
        EXPECT_FLOAT_EQ(alpha("Image_Smartfon_PowerLamp_Green"), 0);  // lit, then off again
        EXPECT_FALSE(locked());
    }
}

TEST_F(Stage1Items, TheDeviceOpensItsPortUntilPoweredAndItsPadOnlyOnPower) {
    begin_with({{"OneTimePass", 1}});
    open_view("OneTimePass");
    press("OneTimePass_BlueButton");
    // Without power the blue buttons do not open, while the battery port does; after the second
    // start below it is the other way round.
    EXPECT_FALSE(active("Image_Large_OneTimePass_LargeBlueButton"));
    press("OneTimePass_BatteryPort");
    EXPECT_TRUE(active("Image_Large_OneTimePass_BatteryPort"));
    // The base picture is hidden through its alpha, not by switching the object off, so the check
    // reads the alpha.
    EXPECT_FLOAT_EQ(alpha("ItemBook_OneTimePass_Base"), 0);
    press("OneTimePass_BackArrow_FromBatteryPort");
    EXPECT_FALSE(active("Image_Large_OneTimePass_BatteryPort"));
    EXPECT_FLOAT_EQ(alpha("ItemBook_OneTimePass_Base"), 1);

    begin([](KeyValueStore& s) {
        seed_items(s, {{"OneTimePass", 1}});
        // The stored 2 stands for a finished powering, so the room starts as if the battery had
        // already been put in.
        s.set_int("Save_Stage1_Battery_Used_OneTimePass", 2);
    });
    open_view("OneTimePass");
    press("OneTimePass_BatteryPort");
    EXPECT_FALSE(active("Image_Large_OneTimePass_BatteryPort"));
    press("OneTimePass_BlueButton");
    EXPECT_TRUE(active("Image_Large_OneTimePass_LargeBlueButton"));
    for (const char* picture : {"ItemBook_OneTimePass_Base", "ItemBook_OneTimePass_Blue_Left",
                                "ItemBook_OneTimePass_Blue_Center", "ItemBook_OneTimePass_Blue_Right"})
        EXPECT_FLOAT_EQ(alpha(picture), 0) << picture;
    press("OneTimePass_BackArrow_FromBlueButton");
    EXPECT_FALSE(active("Image_Large_OneTimePass_LargeBlueButton"));
    EXPECT_FLOAT_EQ(alpha("ItemBook_OneTimePass_Blue_Center"), 1);
}

// ---- The smartphone ----

TEST_F(Stage1Items, AnUnpoweredPhoneOnlyBlinksItsRedLampAndHoldsOffTapsMeanwhile) {
    begin_with({{"Smartfon", 1}});
    open_view("Smartfon");
    tap_button("OnClick_Smartfon_Top");
    // With no power the tap does not open the phone's screen; it only starts the blinking lamp.
    EXPECT_FALSE(active("Image_Smartfon_Top"));
    advance(0.2);
    EXPECT_FLOAT_EQ(alpha("Image_Smartfon_PowerLamp_Red"), 1);
    advance(0.9);
    EXPECT_FLOAT_EQ(alpha("Image_Smartfon_PowerLamp_Red"), 0);
    // An accepted tap plays the menu sound, so an unchanged count shows that the tap at 1.1 s was
    // ignored. At 4.0 s the phone listens again and the count goes up by one.
    const int taps_heard = sounds().count("Effect_MenuSound");
    press("Smartfon_Top");  // still held off
    EXPECT_EQ(sounds().count("Effect_MenuSound"), taps_heard);
    advance(2.9);
    press("Smartfon_Top");
    EXPECT_EQ(sounds().count("Effect_MenuSound"), taps_heard + 1);

    // The card slot can be opened on a phone without power, as it needs none.
    press("Smartfon_CardSlot");
    EXPECT_FALSE(active("Image_Smartfon_Base"));
    close_view();  // the phone goes back to its base
    EXPECT_TRUE(active("Image_Smartfon_Base"));
    EXPECT_FALSE(active("Image_Smartfon_CardSlot"));
}

TEST_F(Stage1Items, ThePhoneAppWantsTheMediaCardThenOpensTheRemoteRoom) {
    begin([](KeyValueStore& s) {
        seed_items(s, {{"Smartfon", 1}, {"MediaCard", 1}});
        // Starts with the phone already powered, so this test is about the card alone.
        s.set_int("Save_Stage1_Battery_Used_Smartfon", 2);
    });
    open_view("Smartfon");
    tap_button("OnClick_Smartfon_Top");
    EXPECT_TRUE(active("Image_Smartfon_Top"));
    EXPECT_FALSE(active("Image_Smartfon_Base"));
    EXPECT_EQ(sounds().count("Effect_DigitalSwipe"), 1);
    advance(0.2);

    // The card has not been put in yet, so the app answers with an error message. It is still
    // there after 3.0 s and gone at 3.1 s.
    tap_button("Image_Smartfon_Icon_RemoteControll");
    advance(0.1);
    EXPECT_EQ(sounds().count("Effect_QuizNG"), 1);
    EXPECT_FLOAT_EQ(alpha("Smartfon_Icon_ErrorMassage"), 1);
    advance(2.9);
    EXPECT_FLOAT_EQ(alpha("Smartfon_Icon_ErrorMassage"), 1);
    advance(0.1);
    EXPECT_FLOAT_EQ(alpha("Smartfon_Icon_ErrorMassage"), 0);

    // The card goes into the slot.
    press("Smartfon_BackArrow");
    // The slot has to be on view before the card is selected and put in.
    press("Smartfon_CardSlot");
    EXPECT_TRUE(active("Image_Smartfon_CardSlot"));
    select("MediaCard");
    tap_button("OnClickCardSlot");
    // The card is used up at the tap, ahead of its 2.5 s sequence, which then returns the phone to
    // its base by itself.
    EXPECT_EQ(state("MediaCard"), 3);
    advance(0.2);
    EXPECT_TRUE(locked());
    advance(1.3);
    EXPECT_FLOAT_EQ(alpha("CardSlot_CardIn_after"), 1);
    advance(1.0);
    EXPECT_FALSE(active("OnClickCardSlot"));
    EXPECT_TRUE(active("Image_Smartfon_Base"));
    EXPECT_FALSE(active("Image_Smartfon_CardSlot"));
    EXPECT_FALSE(locked());

    tap_button("OnClick_Smartfon_Top");
    advance(0.2);
    tap_button("Image_Smartfon_Icon_RemoteControll");
    EXPECT_TRUE(locked());
    // At 3.4 s the old scene is still loaded and the screen is locked, so no tap can disturb the
    // zoom. The scene changes within the next tenth of a second.
    advance(3.4);
    EXPECT_EQ(engine().active_scene_name(), "Stage1Items");
    EXPECT_GT(obj("Image_Smartfon_Top").local_scale().x, 1.5f);  // the app zooms up to fill the screen
    advance(0.1);
    EXPECT_EQ(engine().active_scene_name(), "RemoteRoom");
}

// ---- Scene start ----

TEST_F(Stage1Items, UsesComeBackAfterARelaunch) {
    const auto dir = std::filesystem::temp_directory_path() / ("deguchi-stage1-items-" + std::to_string(::getpid()));
    // Clears what an interrupted earlier run may have left, since this test keeps its store on
    // disk and would otherwise start from old progress.
    std::filesystem::remove_all(dir);
    options.memory_store = false;
    options.data_dir = dir;
    begin();
    for (const char* id : {"Bar", "GageBar", "HintPaper2", "Cross"}) {
        pick(id);
        select(id);
        use(id);
        // Long enough for each of these uses to finish, so that the next pick-up is not made
        // behind a locked screen.
        advance(2.5);
    }
    pick("Battery");
    charge_battery();

    launch.reset();  // the process ends
    // The value is static and outlives the launch object. It has to be back at zero here, so that
    // the 2 found after the next begin can only have come from the saved data.
    EXPECT_EQ(M::Battery_Charged, 0);
    begin();
    EXPECT_EQ(M::Battery_Charged, 2);
    advance(0.1);
    for (const char* id : {"Bar", "GageBar", "HintPaper2", "Cross", "Battery"})
        EXPECT_FALSE(active(std::string("Field_Item_") + id)) << id;
    EXPECT_FLOAT_EQ(alpha("Hikidashi3_Open_AddBar_tmp"), 1);
    EXPECT_TRUE(active("Hikidashi3_Open_AddBar_Open"));
    EXPECT_FLOAT_EQ(alpha("Panel3_BookShelf_Gagebar4"), 1);
    EXPECT_FALSE(active("OnClickUse_Item_GageBar"));
    EXPECT_FLOAT_EQ(alpha("ItemBook_HintPaper2"), 1);
    EXPECT_FLOAT_EQ(alpha("ItemBook_HintPaper"), 0);
    expect_near(pos("Panel3_Desk_2Lock_LeftButton"), {20, 113.2f, 0}, "left button");
    EXPECT_TRUE(active("Panel3_Desk_OnClick_2Lock_RightButton"));
    EXPECT_EQ(sprite("Image_Large_Battery_LampOff"), "lamp_on");
    items().ItemNameDictionary("Battery");
    EXPECT_EQ(line(), "モバイルバッテリー（充電済み）");
    // The launch goes before its data directory does, so nothing is still working in the directory
    // when it is removed.
    launch.reset();
    std::filesystem::remove_all(dir);
}

// One saved state and what the room must look like after it is loaded. The keys are extra
// whole-number values beyond the item entries, such as the battery's progress.
struct RestoreCase {
    const char* what;
    std::vector<Saved> saved;
    std::vector<std::pair<const char*, int>> keys;  // more stored values
    std::function<void(Stage1Items&)> check;        // a second after the start
};

TEST_F(Stage1Items, TheSceneStartPutsBackWhatEachUseChanged) {
    const RestoreCase cases[] = {
        {"knife", {{"Book", 1}, {"Knife", 3}}, {}, [](Stage1Items& t) { EXPECT_TRUE(t.active("BookHideBox_Open")); }},
        {"media card", {{"MediaCard", 3}}, {},
         [](Stage1Items& t) {
             EXPECT_FALSE(t.active("OnClickCardSlot"));
             EXPECT_FLOAT_EQ(t.alpha("CardSlot_CardIn_after"), 1);  // still seen in the slot
         }},
        {"bird", {{"Bird", 3}}, {},
         [](Stage1Items& t) {
             EXPECT_TRUE(t.active("Panel2_Freezer_UnderOpen"));
             EXPECT_FALSE(t.active("OnClickFreezer_BirdLock"));
             EXPECT_TRUE(t.active("OnClickItemBox_Panel2_Freezer_UnderDoorOpen"));
         }},
        {"can opener", {{"Can", 1}, {"CanOpner", 3}}, {},
         [](Stage1Items& t) {
             EXPECT_TRUE(t.active("Image_Large_Can_Open_Top"));
             EXPECT_FLOAT_EQ(t.alpha("ItemBook_Use_CanOpener_Base"), 0);
         }},
        {"golden key", {{"BookHideKey", 3}}, {},
         [](Stage1Items& t) {
             EXPECT_TRUE(t.active("Panel3_BookShelf_KeyBox_Open"));
             EXPECT_FLOAT_EQ(t.alpha("Panel3_BookShelf_KeyBox_Key_Rot"), 1);
         }},
        {"small key", {{"BookShelfKey", 3}}, {},
         [](Stage1Items& t) {
             EXPECT_TRUE(t.active("Panel3_BookShelf_KeyDoor_Open"));
             EXPECT_FLOAT_EQ(t.alpha("Panel3_BookShelf_KeyDoor_Open_Image"), 1);
         }},
        {"red key", {{"Can", 3}, {"ToiletKey1", 3}}, {},
         [](Stage1Items& t) {
             EXPECT_FLOAT_EQ(t.obj("ItemBook_Use_ToiletKey1").local_rotation().z, 180);
             expect_near(t.pos("ItemBook_Use_ToiletLock1"), {0, 21.3f, 0}, "red lock");
             EXPECT_TRUE(t.active("Field_Item_ToiletKey1"));  // it lies in the can's view
         }},
        {"flat battery with its cable", {{"Battery", 1}, {"Cable", 3}}, {{"Save_Stage1_Battery_UseCable", 2}},
         [](Stage1Items& t) { EXPECT_EQ(t.sprite("Image_Large_Battery_LampOff"), "cable_lamp_off"); }},
        {"charged battery with its cable",
         {{"Cable", 3}, {"Battery", 1}},
         {{"Save_Stage1_Battery_UseCable", 2}, {"Save_Stage1_Battery_Charged", 2}},
         [](Stage1Items& t) { EXPECT_EQ(t.sprite("Image_Large_Battery_LampOff"), "cable_lamp_on"); }},
        {"spent battery", {{"Battery", 3}}, {},
         [](Stage1Items& t) {
             // Neither of the two keys for a powered device is stored in this row. A battery in
             // state 3 is enough, because it is spent only after both devices have had it.
             EXPECT_FLOAT_EQ(t.alpha("Image_Large_OneTimePass_RampRed"), 1);
             EXPECT_TRUE(t.active("Image_Large_OneTimePass_BlueButtonParent"));
             EXPECT_FLOAT_EQ(t.alpha("Image_Smartfon_CableConnect"), 1);
             EXPECT_FALSE(t.active("OnClick_Smartfon_BatteryPort"));
         }},
        {"device powered, its blue buttons solved",
         {{"Battery", 1}},
         {{"Save_Stage1_Battery_Used_OneTimePass", 2}, {"Save_Stage1_EventClearFlg_Item_OneTimePass_Blue", 1}},
         [](Stage1Items& t) {
             // The puzzle controller puts the solved device's lamps back.
             EXPECT_FLOAT_EQ(t.alpha("Image_Large_OneTimePass_RampRed"), 0);
             // The powered device alone would show its red lamp and the blue buttons; the solved
             // puzzle takes both away again. The phone was not powered here, so its port stays
             // open.
             EXPECT_FALSE(t.active("Image_Large_OneTimePass_BlueButtonParent"));
             EXPECT_TRUE(t.active("OnClick_Smartfon_BatteryPort"));
         }},
    };
    for (const RestoreCase& c : cases) {
        begin([&](KeyValueStore& s) {
            seed_items(s, c.saved);
            for (auto& [key, value] : c.keys) s.set_int(key, value);
        });
        // Gives the start-up work of all controllers a full second to settle before the room is
        // checked.
        advance(1.0);
        SCOPED_TRACE(c.what);
        c.check(*this);
    }
}

TEST_F(Stage1Items, TheDeveloperShortcutFillsTheBoxOnce) {
    begin();
    call("DebugOnClickItemGet");
    // The second call must add nothing: the ten entries stay as they are and entry 10 remains
    // empty.
    call("DebugOnClickItemGet");
    const char* expected[] = {"BookShelfKey", "Book", "Bird", "Cross", "GageBar",
                              "Battery", "Can", "CanOpner", "ToiletKey2", "OneTimePass"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(items().arrayItem_at(i), expected[i]);
        EXPECT_EQ(store().get_int("Save_Stage1_arrayItemFlg_" + std::to_string(i)), 1);
        EXPECT_EQ(store().get_string("Save_Stage1_arrayItemBox_" + std::to_string(i)), expected[i]);
    }
    EXPECT_EQ(items().arrayItem_at(10), "");
    // The items go straight into the box, with no pick-up sound and no get effect.
    EXPECT_TRUE(sounds().played.empty());
    EXPECT_FALSE(shown("ItemGetEffectBlur"));
}

}  // namespace
}  // namespace deguchi
