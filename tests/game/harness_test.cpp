// The automation harness: its commands against a small two-wall room, and the reports
// it gives when a script fails.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "harness/script_runner.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace deguchi {
namespace {

// A two-wall room with one close-up, moved the way the stages' view canvas moves.
class Panel : public Controller {
public:
    // The canvas offset: x is 0 or -720 for the two walls, y is 0 in the room and -2000 in the
    // close-up. Both handlers change these first and then write them to PanelParent, so the scene
    // position always follows them.
    int x = 0, y = 0;
    // Static, so it belongs to the class and outlives any one Panel. It goes back to 0 only
    // through the on_reset hook that the fixture registers.
    static inline int class_wide_presses = 0;
    void OnClickArrow(const std::string& direction) {
        Object* canvas = find("PanelParent");
        // With two walls a single arrow is enough: Right goes from 0 to -720 and the next Right
        // goes back to 0.
        if (direction == "Right") x = x == 0 ? -720 : 0;
        // Undoes the -2000 of OnClickObject, so -2000 becomes 0 again. The step is relative and
        // unchecked; hiding ArrowBack while y is 0 is what keeps a player from going back too far.
        if (direction == "Back") {
            y += 2000;
            find("DrawerView")->set_active(false);
        }
        canvas->local_position() = {static_cast<float>(x), static_cast<float>(y), 0};
        // The arrows depend on y alone: a close-up offers only the way back, a wall offers only
        // the turn.
        find("ArrowBack")->set_active(y != 0);
        find("ArrowRight")->set_active(y == 0);
    }
    void OnClickObject(const std::string& view) {
        find(view)->set_active(true);
        // x is left alone, so Back returns to the wall the close-up was opened from.
        y -= 2000;
        find("PanelParent")->local_position() = {static_cast<float>(x), static_cast<float>(y), 0};
        find("ArrowBack")->set_active(true);
        find("ArrowRight")->set_active(false);
    }
    // Written again at every start, so after a script with a relaunch it tells about the last
    // launch. Static, because the test reads it after run has returned.
    static inline bool keeper_at_start = false;
    void start() override { keeper_at_start = engine().picture_keeper() != nullptr; }
    // Hands the keeper the draw list of the scene as it stands now. It uses the keeper directly,
    // so a script may call Snap only when options.picture_keeper supplies one.
    void Snap(const std::string& name) {
        std::vector<DrawItem> view;
        engine().build_draw_list(view);
        engine().picture_keeper()->keep(name, view);
    }
    // Leaves three separate traces of a press, one for each kind of check: the class-wide count, a
    // stored value such as Save_Pressed_Key = 1, and the log line "pressed Key".
    void Press(const std::string& what) {
        ++class_wide_presses;
        store().set_int("Save_Pressed_" + what, 1);
        log::info("pressed " + what);
        // Puts the cover over the room, which the tests use to block taps that would otherwise
        // succeed.
        if (what == "Lights") find("Cover")->set_active(true);
    }
};

struct HarnessFixture : ::testing::Test {
    ControllerRegistry registry;
    HarnessOptions options;
    HarnessFixture() {
        // The strings are the operation names scripts use, as in "call Logic Press Lights". A name
        // that is not listed here, such as Fly, is reported as a missing operation.
        registry.add<Panel>("Panel")
            .op("OnClickArrow", &Panel::OnClickArrow)
            .op("OnClickObject", &Panel::OnClickObject)
            .op("Press", &Panel::Press)
            .op("Snap", &Panel::Snap);
        registry.on_reset([] { Panel::class_wide_presses = 0; });
        options.launch.content_roots = {DEGUCHI_TEST_FIXTURES "/harness"};
        options.launch.start_scene = "Room";
        options.launch.memory_store = true;
        // Only a pointer is handed over. The registry is declared before the options and is
        // therefore destroyed after them.
        options.launch.registry = &registry;
    }
    // Returns the exit code (0 for a passing script, 1 for a failing one) with the whole report.
    // The options are read at call time, so a test can change them before calling this.
    std::pair<int, std::string> run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        const int code = run_script(in, "test.script", options, out);
        return {code, out.str()};
    }
};

TEST_F(HarnessFixture, ReachLooksAroundUntilTheTargetCanBeTapped) {
    // Key lies inside DrawerView, so reaching it opens the close-up and y becomes -2000. Poster
    // then needs Back, which brings y to 0, and Right, which brings x to -720; the last position
    // check proves both moves happened.
    auto [code, out] = run(
        "reach Key\n"
        "tap Key\n"
        "expect-store Save_Pressed_Key 1\n"
        "expect-log pressed Key\n"
        "expect DrawerView visible true\n"
        "expect PanelParent pos 0 -2000\n"
        "reach Poster\n"  // back out of the close-up and turn to the other wall
        "expect PanelParent pos -720 0\n");
    EXPECT_EQ(code, 0) << out;
}

TEST_F(HarnessFixture, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
    struct Case {
        std::string script;
        const char* report;
    };
    // Each report is a fragment that must appear in the output, so a case can check just the part
    // that matters to it. The first case and the last put a good line in front, to show that the
    // reported line number is 2 and not a constant. The long line has over 70000 bytes against a
    // limit of 65536, and 86401 is one second past the longest wait.
    const Case cases[] = {
        {"wait 0.1\ntap Key\n", "test.script:2: tap Key\n  expected: to tap Key\n  found:    PanelParent/DrawerView/Key is hidden"},
        {"tap Label\n", "found:    Label has no tap area"},
        {"tap Nothing\n", "found:    no such object in scene Room"},
        {"call Logic OnClickObject DrawerView\ncall Logic Press Lights\ntap ArrowBack\n",
         "found:    cover Cover takes the tap at (0, -500)"},
        {"expect Label text さようなら\n", "expected: text \"さようなら\"\n  found:    text \"ようこそ\""},
        {"expect ArrowRight pos 10 0\n", "expected: pos 10 0\n  found:    pos 300 0"},
        {"expect-scene Stage1\n", "expected: scene Stage1\n  found:    scene Room"},
        {"expect-store Save_Missing 1\n", "found:    Save_Missing = (missing)"},
        {"expect-log never written\n", "found:    no such line since the last expect-log"},
        {"expect-sound Effect_ItemGet\n", "found:    no sound started"},
        {"wait soon\n", "expected: a number of seconds"},
        {"tap\n", "expected: usage: tap NAME"},
        {"jump Key\n", "found:    \"jump\""},
        {"expect Label text \"unclosed\n", "test.script:1: expect Label text \"unclosed\n  malformed line: a quoted word is not closed"},
        {"call Logic Fly\n", "found:    no controller on Logic has an operation \"Fly\""},
        {"screenshot shot.png\n", "found:    this build has none"},
        {"expect-picture Room_01 absent\n", "found:    this build keeps none"},
        {"wait 1e300\n", "expected: a wait of at most 86400 seconds\n  found:    \"1e300\""},
        {"wait 86401\n", "expected: a wait of at most 86400 seconds"},
        {"wait 0.1\nexpect Label text \"" + std::string(70000, 'x') + "\"\n",
         "test.script:2: a line longer than 65536 bytes; this is not a script"},
    };
    for (const Case& c : cases) {
        auto [code, out] = run(c.script);
        EXPECT_EQ(code, 1) << c.script;
        EXPECT_NE(out.find(c.report), std::string::npos) << "script:\n" << c.script << "report:\n" << out;
    }
}

TEST_F(HarnessFixture, ByteOrderMarkIsAcceptedAndUnreadableScriptsFail) {
    // The three leading bytes are the UTF-8 byte order mark. If they were taken as part of the
    // first word, "wait" would not be recognised.
    auto [code, out] = run("\xEF\xBB\xBFwait 0.1\nexpect Label text ようこそ\n");
    EXPECT_EQ(code, 0) << out;

    // A folder opens like a file on Linux; reading it fails.
    std::ifstream folder(DEGUCHI_TEST_FIXTURES "/harness");
    std::ostringstream report;
    // Called directly, because run builds its stream from a string and could not pass on one that
    // fails while being read.
    EXPECT_EQ(run_script(folder, "harness", options, report), 1);
    EXPECT_NE(report.str().find("harness: cannot be read after line 0"), std::string::npos) << report.str();
}

TEST_F(HarnessFixture, TapRandomTapsOnlyWhatAPlayerCouldTapNow) {
    // The key lies in a close-up: random taps find it by opening the drawer first.
    auto [code, out] = run("tap-random 7 60\nexpect-store Save_Pressed_Key 1\nexpect-store Save_Pressed_Poster 1\n");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("tap-random: 60 taps on 5 objects"), std::string::npos) << out;

    // Under a cover that takes every tap there is nothing to tap, and nothing is pressed.
    std::tie(code, out) = run(
        "call Logic Press Lights\ntap-random 7 10\nexpect-store Save_Pressed_Poster (missing)\n"
        "expect PanelParent pos 0 0\n");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("10 times nothing could be tapped"), std::string::npos) << out;

    // Objects named after the count are left alone.
    std::tie(code, out) = run("tap-random 7 60 Poster\nexpect-store Save_Pressed_Key 1\nexpect-store Save_Pressed_Poster (missing)\n");
    EXPECT_EQ(code, 0) << out;

    // A missing count, a word in place of a number and a negative count must each fail the script
    // instead of running zero taps.
    for (const char* bad : {"tap-random 7\n", "tap-random seven 3\n", "tap-random 7 -1\n"}) {
        std::tie(code, out) = run(bad);
        EXPECT_EQ(code, 1) << bad;
    }
}

// Says a picture is there that it cannot show, as a cut-off file on disk would.
struct DamagingKeeper : MemoryPictureKeeper {
    // Only this answer is changed; keep is still the one of the base class, so Snap works as usual
    // before the check.
    bool has(const std::string&) const override { return false; }
};

TEST_F(HarnessFixture, ExpectPictureAsksTheKeeperOfEveryLaunch) {
    auto kept = std::make_shared<MemoryPictureKeeper>();
    // kept is captured by reference and returned afresh for each launch. A relaunch therefore gets
    // the same keeper with its pictures, and assigning another keeper to kept below takes effect
    // in the next run.
    options.picture_keeper = [&](const ContentLibrary&) { return kept; };
    auto [code, out] = run(
        "expect-picture Room_01 absent\n"
        "call Logic Snap Room_01\n"
        "expect-picture Room_01 present\n"
        "relaunch\n"
        "expect-picture Room_01 present\n"
        "expect-picture Room_02 absent\n");
    EXPECT_EQ(code, 0) << out;
    EXPECT_TRUE(Panel::keeper_at_start);

    struct Case {
        std::shared_ptr<MemoryPictureKeeper> keeper;
        std::string script;
        const char* report;
    };
    // Every case brings its own keeper, since a picture snapped in one case would otherwise still
    // be there in the next. A damaged picture has to fail both present and absent.
    const Case cases[] = {
        {std::make_shared<MemoryPictureKeeper>(), "expect-picture Room_01 present\n",
         "expected: the picture Room_01 kept and whole\n  found:    no such picture"},
        {std::make_shared<MemoryPictureKeeper>(), "call Logic Snap Room_01\nexpect-picture Room_01 absent\n",
         "expected: no picture Room_01\n  found:    it is kept"},
        {std::make_shared<DamagingKeeper>(), "call Logic Snap Room_01\nexpect-picture Room_01 present\n",
         "found:    it is there but damaged"},
        {std::make_shared<DamagingKeeper>(), "call Logic Snap Room_01\nexpect-picture Room_01 absent\n",
         "found:    it is there but damaged"},
        {std::make_shared<MemoryPictureKeeper>(), "expect-picture Room_01 gone\n",
         "expected: expect-picture NAME present|absent\n  found:    \"gone\" in the script"},
        {std::make_shared<MemoryPictureKeeper>(), "expect-picture Room_01\n", "expected: usage: expect-picture NAME present|absent"},
    };
    for (const Case& c : cases) {
        // The factory lambda reads this variable, so no option has to be set again.
        kept = c.keeper;
        std::tie(code, out) = run(c.script);
        EXPECT_EQ(code, 1) << c.script;
        EXPECT_NE(out.find(c.report), std::string::npos) << "script:\n" << c.script << "report:\n" << out;
    }
}

TEST_F(HarnessFixture, RelaunchKeepsTheStoreAndDropsClassWideState) {
    // The store has to be on disk here for the values to be read back by a new launch. The process
    // id in the folder name keeps test processes running side by side apart, and the folder is
    // emptied first in case an earlier run left one.
    options.launch.memory_store = false;
    const auto dir = std::filesystem::temp_directory_path() / ("deguchi-harness-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    options.launch.data_dir = dir;
    auto [code, out] = run(
        "tap Drawer\n"
        "tap Key\n"
        "relaunch\n"
        "expect-store Save_Pressed_Key 1\n"
        "expect DrawerView visible false\n");
    EXPECT_EQ(code, 0) << out;
    // The stored value shows that Key was pressed once, so the count had reached 1; zero here
    // means the on_reset hook ran.
    EXPECT_EQ(Panel::class_wide_presses, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace deguchi
