// The item box: picking up into entries and slots with the two pages, selecting and
// opening the item view, using an item on a spot, restoring it all from the store at
// scene start, display names and the message line.

#include <gtest/gtest.h>

#include <unistd.h>

#include "fixtures/framework_view/framework_fixture.h"
#include "platform/kv_store.h"
#include "platform/log.h"

namespace deguchi {
namespace {

using framework_fixture::FixtureItems;
using framework_fixture::StageTest;

// Picked in this order into an empty box, the item at index i gets entry i and slot i, which lets
// the tests use the index for both.
constexpr const char* kItems[] = {"Apple", "Ball", "Coin", "Dice", "Egg", "Fork", "Glove", "Hat"};
// The x of each slot, index for index with kItems. A page has six places, so slots 6 and 7 repeat
// the x of slots 0 and 1.
constexpr float kSlotX[] = {-300, -205, -101, 0, 101, 200, -300, -205};

struct ItemBox : StageTest {
    // Picks an item up and closes the view that the pick-up opens, so the next step starts with
    // the room and its arrows showing again.
    void pick(const std::string& id) {
        call("ItemManager", "OnClickItem_Main", id);
        call("ItemManager", "OnCloseItem");
    }
    std::string icon(const std::string& id) { return "Image_Box_" + id; }
    // The values the tests meet: 1 is held, 2 is selected, 3 is used up.
    std::int32_t state(const std::string& id) { return items().item_state(id); }
};

TEST_F(ItemBox, TheSeventhItemTurnsTheBoxToPageTwoAndTheEighthStaysThere) {
    begin_seen();
    // Six items just fill the first page, so there is no second page to turn to and the button
    // stays hidden.
    for (int i = 0; i < 6; ++i) pick(kItems[i]);
    EXPECT_EQ(items().Button_ItemBoxTurn_Flg, 0);
    EXPECT_FALSE(shown("Button_ItemBoxTurn"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pos(icon(kItems[i])), (Vec3{kSlotX[i], -612, 0})) << kItems[i];

    pick("Glove");
    // Slot 6 is the first place of page two (6 - 6 = 0), so Glove lands exactly where Apple is.
    // That is why the icons of page one have to be hidden.
    EXPECT_EQ(pos(icon("Glove")), (Vec3{-300, -612, 0}));
    EXPECT_TRUE(shown(icon("Glove")));
    EXPECT_EQ(items().Button_ItemBoxTurn_Flg, 1);
    EXPECT_TRUE(shown("Button_ItemBoxTurn"));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(shown(icon(kItems[i]))) << kItems[i];
    // One pick-up writes three keys: the entry's id, the entry's state, and the id in the slot.
    EXPECT_EQ(store().get_string("Save_Stage1_arrayItem_6"), "Glove");
    EXPECT_EQ(store().get_int("Save_Stage1_arrayItemFlg_6"), 1);
    EXPECT_EQ(store().get_string("Save_Stage1_arrayItemBox_6"), "Glove");

    pick("Hat");
    EXPECT_EQ(pos(icon("Hat")), (Vec3{-205, -612, 0}));
    EXPECT_TRUE(shown(icon("Hat")));
    EXPECT_TRUE(shown(icon("Glove")));
    EXPECT_EQ(items().Button_ItemBoxTurn_Flg, 1);
    EXPECT_FALSE(shown(icon("Apple")));
}

TEST_F(ItemBox, ThePageButtonSwapsThePagesAndDropsTheSelection) {
    begin_seen();
    // Eight pick-ups leave the box on page two, so Hat can be tapped at once and the first turn
    // below leads to page one.
    for (const char* id : kItems) pick(id);
    tap_button(icon("Hat"));
    EXPECT_EQ(state("Hat"), 2);

    tap_button("Button_ItemBoxTurn");
    EXPECT_EQ(items().Button_ItemBoxTurn_Flg, 0);
    EXPECT_EQ(state("Hat"), 1);
    // This is where the frame is parked when nothing is selected; it would otherwise mark a place
    // whose icon has just changed.
    EXPECT_EQ(pos("ItemSelectFrame"), (Vec3{0, -2000, 0}));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown(icon(kItems[i])), i < 6) << kItems[i];
    // Gives the turn animation time to end; the icons and the flag above have already changed
    // without waiting for it.
    advance(0.4);
    EXPECT_FLOAT_EQ(obj("ItemBoxFrame").local_rotation().x, 0.0f);  // flipped and back
    EXPECT_FLOAT_EQ(obj("Button_ItemBoxTurn").local_rotation().z, 180.0f);

    tap_button("Button_ItemBoxTurn");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown(icon(kItems[i])), i >= 6) << kItems[i];
    advance(0.4);
    EXPECT_FLOAT_EQ(obj("Button_ItemBoxTurn").local_rotation().z, 0.0f);
}

TEST_F(ItemBox, TheSceneStartPutsTheBoxBackOnItsFirstPage) {
    // The lambda fills the store before the scene starts, so the checks below see what the start
    // itself restores.
    begin([](KeyValueStore& s) {
        s.set_int("Save_Stage1_StartStage_Flg", 1);
        const struct {
            int entry;
            const char* id;
            int state;
            int slot;  // -1: used up, in no slot
        } saved[] = {{0, "Apple", 1, 0}, {1, "Ball", 3, -1}, {2, "Coin", 1, 7}, {3, "Hat", 1, 1}};
        for (auto& e : saved) {
            s.set_string("Save_Stage1_arrayItem_" + std::to_string(e.entry), e.id);
            s.set_int("Save_Stage1_arrayItemFlg_" + std::to_string(e.entry), e.state);
            if (e.slot >= 0) s.set_string("Save_Stage1_arrayItemBox_" + std::to_string(e.slot), e.id);
        }
    });
    EXPECT_EQ(pos(icon("Apple")), (Vec3{-300, -612, 0}));
    EXPECT_TRUE(shown(icon("Apple")));
    // Coin was saved in slot 7, which is place 7 - 6 = 1 of page two. It shares its position with
    // Hat in slot 1, and only the page decides which of them is shown.
    EXPECT_EQ(pos(icon("Coin")), (Vec3{-205, -612, 0}));
    EXPECT_FALSE(shown(icon("Coin")));
    EXPECT_TRUE(shown(icon("Hat")));
    // Three items would fit on one page, but one of them sits in slot 7, so the button is still
    // needed to reach it.
    EXPECT_TRUE(shown("Button_ItemBoxTurn"));
    EXPECT_EQ(items().Button_ItemBoxTurn_Flg, 0);

    EXPECT_FALSE(obj("Field_Item_Apple").active_self());
    EXPECT_FALSE(obj("Field_Item_Ball").active_self());  // used up: gone from the room too
    EXPECT_FALSE(obj("Field_Item_Coin").active_self());
    EXPECT_TRUE(obj("Field_Item_Hat").active_self());    // the stage says it has none of its own
    EXPECT_TRUE(obj("Field_Item_Dice").active_self());   // never taken
    EXPECT_EQ(items().restored_used, std::vector<std::string>{"Ball"});
    EXPECT_EQ(state("Ball"), 3);
    // Coin has entry 2 but slot 7: the entry and the slot are saved separately and need not match.
    EXPECT_EQ(items().item_slot("Coin"), 7);

    tap_button("Button_ItemBoxTurn");
    EXPECT_TRUE(shown(icon("Coin")));
    EXPECT_FALSE(shown(icon("Apple")));
}

TEST_F(ItemBox, ATapSelectsAndASecondTapOnTheSelectedItemOpensItsView) {
    begin_seen();
    pick("Apple");
    pick("Ball");
    // The pick-ups made sounds of their own; clearing them makes the count further down cover the
    // taps alone.
    sounds().played.clear();

    tap_button(icon("Apple"));
    EXPECT_EQ(state("Apple"), 2);
    EXPECT_EQ(pos("ItemSelectFrame"), (Vec3{-300, -612, 0}));

    // Just one item can be selected, so choosing Ball puts Apple back to 1 and moves the frame.
    tap_button(icon("Ball"));
    EXPECT_EQ(state("Apple"), 1);
    EXPECT_EQ(state("Ball"), 2);
    EXPECT_EQ(pos("ItemSelectFrame"), (Vec3{-205, -612, 0}));

    tap_button(icon("Ball"));
    EXPECT_EQ(state("Ball"), 1);  // not selected while it is viewed
    EXPECT_EQ(pos("ItemSelectFrame"), (Vec3{0, -2000, 0}));
    EXPECT_TRUE(shown("ItemCloseButton"));
    EXPECT_TRUE(shown("ItemEffectSelect"));
    EXPECT_FALSE(shown("ItemGetEffectCircle1"));
    EXPECT_FALSE(shown("ArrowRight"));
    EXPECT_FALSE(shown("FieldImageMenu"));
    EXPECT_EQ(text("ItemTextContent"), "ボール");
    EXPECT_FALSE(shown("ItemTextFrame"));  // the name goes on the line without its frame
    // The large picture moves in over time, so its position is checked only after a wait.
    advance(0.3);
    EXPECT_EQ(pos("Image_Large_Ball"), (Vec3{0, 0, 0}));
    // Ball was picked second and so has entry 1. Its stored state stays at 1 although the item was
    // at 2 in between.
    EXPECT_EQ(store().get_int("Save_Stage1_arrayItemFlg_1"), 1);  // a selection is never saved
    EXPECT_EQ(sounds().count("Effect_MenuSound"), 4);  // two selections, the close before the view, the view

    tap_button("ItemCloseButton");
    EXPECT_EQ(pos("Image_Large_Ball"), (Vec3{0, -1600, 0}));
    EXPECT_FALSE(shown("ItemEffectSelect"));
    EXPECT_EQ(text("ItemTextContent"), "");
    EXPECT_TRUE(shown("ArrowRight"));
    EXPECT_TRUE(shown("FieldImageMenu"));
}

TEST_F(ItemBox, AnItemUsedOnItsSpotLeavesItsSlotEmptyForTheNextItem) {
    begin_seen();
    pick("Apple");
    pick("Ball");
    pick("Coin");
    tap_button(icon("Apple"));
    tap_button("Open_Desk");
    // Read before the tap, so that the delay measured below counts from the moment of use.
    const double used_at = scene().time();
    tap_button("Desk_Lock");

    EXPECT_EQ(state("Apple"), 3);
    EXPECT_EQ(items().arrayItemBox_at(0), "");
    // The icon keeps its x and only drops from -612 to -2000, out of the box.
    EXPECT_EQ(pos(icon("Apple")), (Vec3{-300, -2000, 0}));
    EXPECT_EQ(pos("ItemSelectFrame"), (Vec3{0, -2000, 0}));
    EXPECT_EQ(store().get_int("Save_Stage1_arrayItemFlg_0"), 3);
    EXPECT_EQ(store().get_string("Save_Stage1_arrayItemBox_0"), "");
    EXPECT_EQ(pos(icon("Ball")), (Vec3{-205, -612, 0}));  // the others keep their places
    EXPECT_EQ(pos(icon("Coin")), (Vec3{-101, -612, 0}));

    EXPECT_TRUE(items().use_events.empty());  // the use begins after its lead-in
    // The state, the slot and the store change at the tap itself; only the use event waits for the
    // 0.2 seconds.
    advance(0.2);
    ASSERT_EQ(items().use_events.size(), 1u);
    EXPECT_EQ(items().use_events[0].id, "Apple");
    EXPECT_NEAR(items().use_events[0].at - used_at, 0.2, 1e-6);

    // Dice takes the lowest free slot, the 0 that Apple left. Its entry is 3, because Apple still
    // holds entry 0 as a used item, and that record is what tells the room and the spot that it is
    // gone.
    pick("Dice");
    EXPECT_EQ(items().item_slot("Dice"), 0);
    EXPECT_EQ(pos(icon("Dice")), (Vec3{-300, -612, 0}));
    EXPECT_EQ(store().get_string("Save_Stage1_arrayItemBox_0"), "Dice");
    EXPECT_EQ(items().item_entry("Dice"), 3);  // entries are never reused
}

TEST_F(ItemBox, ASpotAnswersByTheStateOfItsItem) {
    begin_seen();
    // Clears the message line first, so that any text found afterwards comes from this use and not
    // from the one before.
    auto use_on_spot = [&] {
        items().EventTextMassaga(1, "");
        call("ItemManager", "OnClickUse_Item", std::string("Apple"));
    };
    use_on_spot();  // never obtained
    EXPECT_EQ(text("ItemTextContent"), "くぼみがある");
    EXPECT_TRUE(shown("ItemTextFrame"));

    pick("Apple");
    use_on_spot();  // held, not selected
    EXPECT_EQ(text("ItemTextContent"), "くぼみがある");
    EXPECT_EQ(state("Apple"), 1);

    // Selects Apple, moving it from 1 to 2, the one state in which the spot accepts it.
    call("ItemManager", "OnClickItemBox_Item", std::string("Apple"));
    use_on_spot();  // selected: used up, no message
    EXPECT_EQ(state("Apple"), 3);
    EXPECT_EQ(text("ItemTextContent"), "");

    use_on_spot();  // used up: nothing at all
    // Longer than the 0.2 second lead-in, so the event of the accepted use has arrived, and a
    // second one from the repeated use would have shown up as well.
    advance(0.5);
    EXPECT_EQ(text("ItemTextContent"), "");
    EXPECT_EQ(items().use_events.size(), 1u);
}

TEST_F(ItemBox, TheMessageLineShowsClearsOrIgnoresByMode) {
    struct Case {
        int mode;
        const char* message;
        const char* text;
        bool frame;
    };
    const Case cases[] = {
        {0, "開かない", "開かない", true},
        {0, "", "", true},  // the frame without text
        {1, "ignored", "", false},
        {2, "まだ", "鍵穴がある", true},  // other modes leave the line as it was
        {-1, "まだ", "鍵穴がある", true},
    };
    begin_seen();
    for (const Case& c : cases) {
        // Puts a known message and the frame on the line before each mode is tried. Without it, a
        // mode that changes nothing could not be told from one that clears.
        items().EventTextMassaga(0, "鍵穴がある");
        items().EventTextMassaga(c.mode, c.message);
        EXPECT_EQ(text("ItemTextContent"), c.text) << "mode " << c.mode;
        EXPECT_EQ(shown("ItemTextFrame"), c.frame) << "mode " << c.mode;
    }
}

TEST_F(ItemBox, DisplayNamesComeFromTheContentFileAndTheSceneWhichWins) {
    begin_seen();
    const struct {
        // Knife has no display name and comes after Coin on purpose: the empty result shows that
        // an unknown id clears the line rather than leaving the previous name on it.
        const char* id;
        const char* name;
    } cases[] = {{"Apple", "りんご"}, {"Ball", "ボール"}, {"Coin", "銀色のコイン"}, {"Knife", ""}};
    for (auto& c : cases) {
        items().ItemNameDictionary(c.id);
        EXPECT_EQ(text("ItemTextContent"), c.name) << c.id;
    }
}

TEST_F(ItemBox, ThePickUpEffectGrowsTheCirclesAndClosingResetsThem) {
    begin_seen();
    call("ItemManager", "OnClickItem_Main", std::string("Apple"));
    EXPECT_FALSE(obj("Field_Item_Apple").active_self());
    EXPECT_EQ(sounds().count("Effect_ItemGet"), 1);
    EXPECT_EQ(text("ItemTextContent"), "りんご");
    EXPECT_TRUE(shown("ItemGetEffectBlur"));
    EXPECT_FALSE(shown("ArrowLeft"));
    // Long enough for the circles to reach their full sizes and for the picture to arrive in the
    // middle.
    advance(1.0);
    const char* circles[] = {"ItemGetEffectCircle1", "ItemGetEffectCircle2", "ItemGetEffectCircle3"};
    const float scales[] = {16, 13, 10};
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(shown(circles[c]));
        EXPECT_FLOAT_EQ(obj(circles[c]).local_scale().x, scales[c]);
    }
    EXPECT_GT(obj(circles[0]).local_rotation().z, 0.0f);
    EXPECT_LT(obj(circles[1]).local_rotation().z, 0.0f);  // the middle circle turns the other way
    EXPECT_EQ(pos("Image_Large_Apple"), (Vec3{0, 0, 0}));

    call("ItemManager", "OnCloseItem");
    for (const char* c : circles) {
        EXPECT_FALSE(shown(c));
        // Back to scale 1, so that the next pick-up grows the circles from their starting size
        // again.
        EXPECT_FLOAT_EQ(obj(c).local_scale().x, 1.0f);
    }
    EXPECT_FALSE(shown("ItemGetEffectBlur"));
    EXPECT_TRUE(shown("ArrowLeft"));
    EXPECT_EQ(pos("Image_Large_Apple"), (Vec3{0, -1600, 0}));
}

TEST_F(ItemBox, TheMenuDimsTheMessageLineOnceAndClosingItBringsItsColoursBack) {
    begin_seen();
    items().EventTextMassaga(0, "鍵穴がある");
    // The colours are copied before the menu opens, to be compared exactly once it has closed.
    const Color frame = obj("ItemTextFrame").image()->color;
    const Color ink = obj("ItemTextContent").text()->color;

    call("ItemManager", "EffectMenu");
    call("ItemManager", "EffectMenu");  // the hint panel opened over the menu does not dim it twice
    const Color dimmed = obj("ItemTextContent").text()->color;
    // One dimming already takes the ink below 60 percent of its brightness. The later comparison
    // with this value shows that a new message is dimmed just as much, and not a further time.
    EXPECT_LT(dimmed.r, ink.r * 0.6f);
    EXPECT_FLOAT_EQ(dimmed.r, dimmed.g);
    EXPECT_FLOAT_EQ(dimmed.a, ink.a);  // darker, not see-through
    EXPECT_FLOAT_EQ(obj("ItemTextFrame").image()->color.a, frame.a);
    items().EventTextMassaga(0, "開かない");  // a message shown under the menu is dimmed too
    EXPECT_FLOAT_EQ(obj("ItemTextContent").text()->color.r, dimmed.r);

    // Closing twice matches the two openings, and the second close must leave the restored colours
    // as they are.
    call("ItemManager", "EffectMenu_close");
    call("ItemManager", "EffectMenu_close");
    EXPECT_EQ(obj("ItemTextContent").text()->color, ink);
    EXPECT_EQ(obj("ItemTextFrame").image()->color, frame);
    EXPECT_EQ(text("ItemTextContent"), "開かない");
}

TEST_F(ItemBox, ClosingWhileThePictureStillFliesInLeavesItParked) {
    begin_seen();
    call("ItemManager", "OnClickItem_Main", std::string("Apple"));
    // A few frames only, so the picture is still on its way when the view is closed.
    frames(6);
    call("ItemManager", "OnCloseItem");
    // Waits well past the flight, since a movement that was still running would pull the picture
    // from its parked place back to the middle.
    advance(3.5);
    EXPECT_EQ(pos("Image_Large_Apple"), (Vec3{0, -1600, 0}));
}

TEST_F(ItemBox, ASlotWithoutAPlaceIsReportedAndTheItemIsStillKept) {
    begin_seen();
    // Set up before the pick-ups, so that it catches the line logged while they run.
    log::Capture log;
    // Two pages of six give places for slots 0 to 11, so the thirteenth item, Thing12, is the
    // first without one. It still gets its slot and is saved there.
    for (int i = 0; i < 13; ++i) call("ItemManager", "OnClickItem_Main", "Thing" + std::to_string(i));
    EXPECT_EQ(items().item_slot("Thing12"), 12);
    EXPECT_EQ(store().get_string("Save_Stage1_arrayItemBox_12"), "Thing12");
    EXPECT_TRUE(log.contains("slot 12 has no place"));
}

TEST_F(ItemBox, EntriesAreClassWideUntilARelaunchAndTheStoreBringsThemBack) {
    const auto dir = std::filesystem::temp_directory_path() / ("deguchi-items-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The store must be on disk, because this test ends the launch and starts another one that has
    // to find the items again.
    options.memory_store = false;
    options.data_dir = dir;
    begin_seen();
    pick("Apple");
    pick("Ball");
    EXPECT_EQ(FixtureItems::class_items().arrayItem[1], "Ball");
    EXPECT_EQ(FixtureItems::class_items().arrayItemBox[1], "Ball");  // this stage keeps its box class-wide

    // A reload starts the scene again within the same launch, so the class-wide arrays are still
    // filled.
    reload();
    EXPECT_EQ(items().arrayItem_at(1), "Ball");
    EXPECT_EQ(pos(icon("Ball")), (Vec3{-205, -612, 0}));

    launch.reset();  // the process ends
    // Ending the launch has cleared the class-wide arrays, so what the next begin shows can only
    // come from the store.
    EXPECT_EQ(FixtureItems::class_items().arrayItem[1], "");
    EXPECT_EQ(FixtureItems::class_items().arrayItemFlg[1], 0);
    begin();
    EXPECT_EQ(state("Ball"), 1);
    EXPECT_EQ(pos(icon("Ball")), (Vec3{-205, -612, 0}));
    EXPECT_FALSE(obj("Field_Item_Ball").active_self());
    // The launch is ended before its data folder is deleted, so nothing is using the folder any
    // more.
    launch.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace deguchi
