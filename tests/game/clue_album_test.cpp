// The clue album on a small room built here: a wall, a HUD the pictures leave out, a lock
// close-up and a parked one, the album's objects under their names, a menu that records
// how it was closed, and the second stage's sound manager for the effects switch. Pictures
// are kept in memory; the scene starts again (as on a relaunch) to restore the album.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/clue_album.h"
#include "platform/log.h"
#include "platform/picture_keeper.h"
#include "shell/registration.h"
#include "shell/sound_managers.h"
#include "support/test_game.h"

namespace deguchi {
namespace {

using nlohmann::json;
using testing::TestGame;

// Both the album, when it closes the menu, and the lock's key report here. The list keeps their
// order, and a test comparing it whole also sees unwanted extra calls.
class RecordingMenu : public Controller {
public:
    std::vector<std::string> calls;
    void OnMenuButton(const std::string& target) { calls.push_back(target); }
};

// An object that draws its own name as text, so a picture's draw list shows what is in it.
json labelled(const std::string& name, Vec2 pos, Vec2 size, json extra = json::object()) {
    json o = {{"name", name},
              {"pos", {pos.x, pos.y}},
              {"image", {{"color", "#808080"}, {"size", {size.x, size.y}}}},
              {"text", {{"text", name}, {"box", {size.x, size.y}}}}};
    // Merges at the top level only: a key in `extra`, such as "image", replaces the whole entry
    // built above and does not blend into it.
    o.update(extra);
    return o;
}

json album_button(const std::string& name, Vec2 pos, Vec2 size, const std::string& op, json arg = nullptr) {
    json button = {{"target", "ClueAlbum"}, {"op", op}};
    // An operation without an argument must leave the key out, so null stands for "none" here.
    // Numbers and strings both pass through as they are.
    if (!arg.is_null()) button["arg"] = arg;
    return labelled(name, pos, size, {{"button", button}});
}

// A full-screen sheet that starts hidden. Blocking taps keeps the room and the buttons beneath
// from answering while one of the album's panels is open.
json cover(const std::string& name, json children) {
    return {{"name", name},
            {"active", false},
            {"image", {{"color", "#000000"}, {"size", {720, 1280}}, {"blocks_taps", true}}},
            {"children", std::move(children)}};
}

// The pin places are a parameter so the same room can be written a second time with a malformed
// list.
json album_scene(const json& pin_places) {
    json thumbs = json::array();
    for (int i = 1; i <= kAlbumSlots; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "AlbumThumb_%02d", i);
        // Three columns, filled row by row from the top left. Thumb 5 has index 4, so column 1 and
        // row 1, at (0, 160); thumb 12 lands at (220, -360).
        const Vec2 pos{-220.0f + 220.0f * static_cast<float>((i - 1) % 3), 420.0f - 260.0f * static_cast<float>((i - 1) / 3)};
        // The number passed is the thumb's place in the grid, which differs from the picture's
        // slot as soon as a slot has been reused.
        json thumb = album_button(name, pos, {180, 240}, "OnClickThumb", i);
        thumb["children"] = {{{"name", std::string(name) + "_Picture"}, {"image", {{"size", {120, 213}}}}}};
        thumbs.push_back(thumb);
    }
    json panel_children = {labelled("AlbumTitle", {0, 590}, {600, 60}), labelled("AlbumCount", {250, 590}, {120, 40}),
                           labelled("AlbumEmptyText", {0, 0}, {500, 60})};
    for (auto& t : thumbs) panel_children.push_back(t);
    panel_children.push_back(album_button("AlbumClose", {0, -600}, {200, 70}, "OnClickAlbumClose"));

    json large_children = {labelled("AlbumLargePicture", {0, 60}, {540, 960})};
    // Middles of the picture's quarters, in the order top left, top right, bottom left, bottom
    // right. The picture is 540x960 about (0, 60), so they lie 135 to the side and 240 above or
    // below it: 60 + 240 = 300 and 60 - 240 = -180.
    const Vec2 quarters[] = {{-135, 300}, {135, 300}, {-135, -180}, {135, -180}};
    for (int q = 1; q <= 4; ++q)
        large_children.push_back(
            album_button("AlbumLargeQuarter_" + std::to_string(q), quarters[q - 1], {270, 480}, "OnClickQuarter", q));
    large_children.push_back(
        album_button("AlbumLargeZoomOut", {0, 60}, {540, 960}, "OnClickZoomOut", nullptr));
    // This button covers all four quarters, so it has to start hidden; while shown it takes the
    // tap that would otherwise zoom in.
    large_children.back()["active"] = false;
    large_children.push_back(album_button("AlbumLargeBack", {-200, -560}, {200, 70}, "OnClickLargeBack"));
    large_children.push_back(album_button("AlbumLargeDelete", {200, -560}, {200, 70}, "OnClickDelete"));

    json sound_refs = json::object();
    // The references are built from the manager's own table, so a sound added there needs no
    // change here. All of them point at one object, as the tests do not tell these sources apart.
    for (const auto& row : AudioManager_Stage2::sound_table()) sound_refs[std::string(row.source)] = "Sfx";
    sound_refs[std::string(AudioManager_Stage2::stage_music().music_name)] = "Sfx";

    // The lock's key reports to the menu's recorder, so a test sees the tap arrive.
    json lock_key = labelled("LockKey", {-200, -250}, {120, 80});
    lock_key["button"] = {{"target", "MenuBase"}, {"op", "OnMenuButton"}, {"arg", "Key"}};
    json lock_view = labelled("LockView", {0, 0}, {600, 600});
    lock_view["active"] = false;
    // json::array makes the one-element list explicit; braces around a single json value can be
    // read as a copy of it instead.
    lock_view["children"] = json::array({lock_key});

    // Being active is not the same as being on the screen, which spans -360 to 360 by -640 to 640.
    // ParkedLockView is active, but its top edge is at -1600 + 300 = -1300. MenuPanel's right edge
    // is at -700 + 320 = -380, just outside. Tests bring these objects in or send them away by
    // moving them.
    json objects = {
        labelled("Room", {0, 0}, {720, 1280}),
        {{"name", "Hud"}, {"children", {labelled("HudArrow", {0, -500}, {100, 100})}}},
        lock_view,
        labelled("ParkedLockView", {0, -1600}, {600, 600}),
        // The menu's panel, parked beside the screen until it slides in.
        labelled("MenuPanel", {-700, 115}, {640, 960}),
        {{"name", "MenuBase"},
         {"controllers", {{{"class", "RecordingMenu"}}}},
         {"children", {album_button("MenuAlbum", {0, -300}, {200, 70}, "OnClickAlbumFromMenu")}}},
        {{"name", "Sfx"}, {"audio", {{"clip", "se/Effect_Shutter"}}}},
        {{"name", "AudioManager"}, {"controllers", {{{"class", "AudioManager_Stage2"}, {"refs", sound_refs}}}}},
        album_button("AlbumCameraButton", {250, 560}, {90, 90}, "OnClickCamera"),
        album_button("AlbumOpenButton", {150, 560}, {90, 90}, "OnClickAlbum"),
        labelled("AlbumNotice", {0, 400}, {400, 60}, {{"active", false}}),
        labelled("AlbumPin", {0, 0}, {290, 515},
                 {{"active", false},
                  {"children",
                   {{{"name", "AlbumPinPicture"}, {"image", {{"size", {270, 480}}}}},
                    album_button("AlbumPinMove", {-90, -230}, {80, 50}, "OnClickPinMove"),
                    album_button("AlbumPinClose", {90, -230}, {80, 50}, "OnClickPinClose")}}}),
        cover("AlbumPanel", panel_children),
        cover("AlbumLarge", large_children),
        cover("AlbumConfirm", {labelled("AlbumConfirmText", {0, 100}, {500, 80}),
                               album_button("AlbumConfirmYes", {-120, -100}, {160, 70}, "OnClickConfirm", "YES"),
                               album_button("AlbumConfirmNo", {120, -100}, {160, 70}, "OnClickConfirm", "NO")}),
        labelled("AlbumFlash", {0, 0}, {720, 1280}, {{"active", false}}),
        {{"name", "ClueAlbum"},
         {"audio", {{"clip", "se/Effect_Shutter"}}},
         {"controllers",
          {{{"class", "ClueAlbum"},
            {"params",
             {{"album", "Stage2"},
              {"left_out", {"Hud", "AdBanner"}},
              {"lock_views", {"LockView", "ParkedLockView"}},
              {"pin_places", pin_places},
              {"covered_by", {"MenuPanel"}}}}}}}}};
    return {{"objects", objects}};
}

// The room's content folder, written once per test process.
std::filesystem::path album_content() {
    static const std::filesystem::path root = [] {
        // The process id keeps test processes running side by side from writing into the same
        // folder.
        const auto dir = std::filesystem::temp_directory_path() / ("deguchi-clue-album-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "sounds/se");
        // Four bytes are enough, since the tests look at the play commands and the clip's name,
        // not at the sound itself.
        std::ofstream(dir / "sounds/se/Effect_Shutter.wav") << "RIFF";
        std::ofstream(dir / "scenes/AlbumRoom.json") << album_scene({{180, 300}, {-180, 300}, {-180, -250}}).dump(1);
        // The second place has one number instead of two, which must make the scene be refused.
        std::ofstream(dir / "scenes/AlbumRoomBadPins.json") << album_scene({{180, 300}, {40}}).dump(1);
        return dir;
    }();
    return root;
}

// The scene files name their controllers by class, so the album, the sound manager and this file's
// recorder all have to be registered before the room can start.
void register_album_room(ControllerRegistry& registry) {
    register_framework_controllers(registry);
    register_sound_controllers(registry);
    registry.add<RecordingMenu>("RecordingMenu").op("OnMenuButton", &RecordingMenu::OnMenuButton);
}

LaunchOptions album_room() {
    LaunchOptions options;
    options.content_roots = {album_content()};
    options.start_scene = "AlbumRoom";
    // The list of pictures lives in memory, so nothing is left on disk for another test to find.
    options.memory_store = true;
    return options;
}

// The room with a keeper in memory (the game starts it again once the keeper is there).
struct AlbumRoom : ::testing::Test {
    TestGame game{register_album_room, album_room()};
    MemoryPictureKeeper pictures;

    void SetUp() override {
        game.engine().set_picture_keeper(&pictures);
        // The album decides at scene start whether it can be used, and without a keeper it hides
        // its buttons. The reload lets it start again with the keeper present.
        game.reload();
    }
    void TearDown() override { game.engine().set_picture_keeper(nullptr); }

    ClueAlbum& album() { return game.controller<ClueAlbum>("ClueAlbum"); }
    // The stored form of the album: slot numbers separated by commas, in the order the pictures
    // were taken. Checking it shows what a relaunch would find.
    std::string listed() { return game.store().get_string("Album_Stage2"); }
    bool shown(const std::string& name) { return game.object(name).active_in_hierarchy(); }
    std::string text(const std::string& name) { return game.object(name).text()->text; }
    std::string sprite(const std::string& name) { return game.object(name).image()->sprite; }
    Vec3 position(const std::string& name) { return game.object(name).local_position(); }

    void shoot(int times = 1) {
        for (int i = 0; i < times; ++i) {
            game.tap("AlbumCameraButton");
            // Long enough for the shot to be finished, short enough that the notice and the flash
            // are still up, which several tests depend on.
            game.wait(0.05);
        }
    }
    // The texts drawn into a kept picture: every fixture object draws its own name.
    std::vector<std::string> drawn_in(const std::string& picture) {
        std::vector<std::string> out;
        const std::vector<DrawItem>* items = pictures.picture(picture);
        // A picture that does not exist gives an empty list, so a check that something is missing
        // from it would pass by itself. Such checks need one for something present beside them.
        if (!items) return out;
        for (const DrawItem& item : *items)
            if (item.kind == DrawItem::Kind::Text) out.push_back(item.text.text);
        return out;
    }
    // The sprites of the visible thumbs in grid order, which makes a gap or a wrong order show in
    // one comparison.
    std::vector<std::string> thumbs_shown() {
        std::vector<std::string> out;
        for (int i = 1; i <= kAlbumSlots; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "AlbumThumb_%02d", i);
            if (shown(name)) out.push_back(sprite(std::string(name) + "_Picture"));
        }
        return out;
    }
};

using testing::contains;

// ---- taking pictures -------------------------------------------------------------------

TEST_F(AlbumRoom, AShotGoesIntoTheLowestFreeSlotAndTheGridListsThemInTheOrderTaken) {
    shoot();
    EXPECT_EQ(listed(), "1");
    EXPECT_TRUE(pictures.has("Stage2_01"));
    EXPECT_TRUE(shown("AlbumNotice"));
    EXPECT_EQ(text("AlbumNotice"), kAlbumNoticeTaken);
    game.wait(1.5);
    EXPECT_FALSE(shown("AlbumNotice"));

    shoot(2);
    EXPECT_EQ(listed(), "1,2,3");
    // Deleting the first frees slot 1, which the next shot takes; it is listed last.
    game.tap("AlbumOpenButton");
    game.tap("AlbumThumb_01");
    game.tap("AlbumLargeDelete");
    game.tap("AlbumConfirmYes");
    game.tap("AlbumClose");
    shoot();
    // After the deletion the list is "2,3" and slot 1 is the lowest free one; the new number goes
    // to the end, since the list follows time and not slots.
    EXPECT_EQ(listed(), "2,3,1");

    game.tap("AlbumOpenButton");
    EXPECT_EQ(text("AlbumTitle"), kAlbumTitleBrowse);
    EXPECT_EQ(text("AlbumCount"), "3 / 12");
    EXPECT_FALSE(shown("AlbumEmptyText"));
    // The first thumb shows slot 2: the grid follows the stored list, not the slot numbers.
    EXPECT_EQ(thumbs_shown(), (std::vector<std::string>{"kept/Stage2_02", "kept/Stage2_03", "kept/Stage2_01"}));
}

TEST_F(AlbumRoom, TheShotFlashesWhiteAndFadesOut) {
    shoot();
    Object& flash = game.object("AlbumFlash");
    EXPECT_TRUE(flash.active_self());
    EXPECT_LT(flash.image()->color.a, kAlbumFlashAlpha);
    // At 0.05 s the fade has begun but is less than half done. After another 0.3 s the object must
    // be switched off, not merely transparent.
    EXPECT_GT(flash.image()->color.a, 0.5f);
    game.wait(0.3);
    EXPECT_FALSE(flash.active_self());
}

TEST_F(AlbumRoom, AnEmptyAlbumSaysSo) {
    game.tap("AlbumOpenButton");
    EXPECT_TRUE(shown("AlbumEmptyText"));
    EXPECT_EQ(text("AlbumCount"), "0 / 12");
    EXPECT_TRUE(thumbs_shown().empty());
}

TEST_F(AlbumRoom, APictureLeavesOutTheListedObjectsAndTheAlbumsOwn) {
    // A pin and a notice are up while the second picture is taken.
    game.object("LockView").set_active(true);
    shoot();
    game.tap("AlbumOpenButton");
    game.tap("AlbumThumb_01");
    ASSERT_TRUE(shown("AlbumPin"));
    shoot();
    ASSERT_TRUE(shown("AlbumNotice"));
    // This third shot follows the second by 0.05 s, so the pin, the notice and the flash are all
    // up when it is taken. It is the one examined.
    shoot();
    const std::vector<std::string> drawn = drawn_in("Stage2_03");
    EXPECT_TRUE(contains(drawn, "Room"));
    EXPECT_TRUE(contains(drawn, "LockView"));
    EXPECT_TRUE(contains(drawn, "MenuAlbum"));  // the menu is the scene's to leave out
    // Hud draws no text of its own, so HudArrow is the name that shows its children are left out
    // with it. The album's own objects are absent from the scene's left_out list and must be
    // dropped all the same.
    for (const char* left : {"Hud", "HudArrow", "AlbumCameraButton", "AlbumOpenButton", "AlbumNotice", "AlbumPin",
                             "AlbumPinMove", "AlbumFlash"})
        EXPECT_FALSE(contains(drawn, left)) << left;
}

TEST_F(AlbumRoom, AFailedKeepSaysSoAndListsNothing) {
    pictures.fail_next_keep = true;
    shoot();
    EXPECT_EQ(listed(), "");
    EXPECT_TRUE(pictures.names().empty());
    EXPECT_EQ(text("AlbumNotice"), kAlbumNoticeFailed);
    // The failure applies to one keep. The next shot gets slot 1, so the failed one did not use it
    // up.
    shoot();
    EXPECT_EQ(listed(), "1");
}

TEST_F(AlbumRoom, AThirteenthShotAsksWhichPictureItReplaces) {
    struct Case {
        const char* what;
        std::vector<const char*> taps;
        std::string listed;
        bool third_is_new;
        bool grid_open;
    };
    const std::string all = "1,2,3,4,5,6,7,8,9,10,11,12";
    const Case cases[] = {
        {"yes: the new picture takes the slot and is listed last",
         {"AlbumThumb_03", "AlbumConfirmYes"}, "1,2,4,5,6,7,8,9,10,11,12,3", true, false},
        {"no: back to the grid, nothing changed", {"AlbumThumb_03", "AlbumConfirmNo"}, all, false, true},
        {"close: the new picture is forgotten", {"AlbumClose"}, all, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.store().set_string("Album_Stage2", "");
        // Each case needs an empty album, so both the list and the pictures go before the restart.
        for (const std::string& name : pictures.names()) pictures.remove(name);
        game.reload();
        game.object("Room").text()->text = "Room";
        shoot(12);
        ASSERT_EQ(listed(), all);
        // The label changes after the twelfth shot, so a picture's text tells whether it is one of
        // the old twelve or the new one.
        game.object("Room").text()->text = "Room, later";
        shoot();
        EXPECT_TRUE(shown("AlbumPanel"));
        EXPECT_EQ(text("AlbumTitle"), kAlbumTitleReplace);
        // The list stays untouched until the player has answered.
        EXPECT_EQ(listed(), all);
        for (const char* name : c.taps) {
            game.tap(name);
            if (std::string(name) == "AlbumThumb_03") {
                EXPECT_EQ(text("AlbumConfirmText"), kAlbumAskReplace);
            }
        }
        EXPECT_EQ(listed(), c.listed);
        // The list alone cannot show this: for "no" and "close" slot 3 must still hold the old
        // picture, and for "yes" the new one.
        EXPECT_EQ(contains(drawn_in("Stage2_03"), "Room, later"), c.third_is_new);
        EXPECT_EQ(shown("AlbumPanel"), c.grid_open);
        EXPECT_FALSE(shown("AlbumConfirm"));
        // After "no" the grid is still asking for a picture to replace, so it takes a further
        // close to drop the new one.
        if (c.grid_open) {
            EXPECT_EQ(text("AlbumTitle"), kAlbumTitleReplace);
            game.tap("AlbumClose");
        }
        // Nothing is held back afterwards: the album opens to look at.
        game.tap("AlbumOpenButton");
        EXPECT_EQ(text("AlbumTitle"), kAlbumTitleBrowse);
        game.tap("AlbumThumb_01");
        // Opening large, and not asking about a replacement, shows that no new picture is still
        // waiting for a slot.
        EXPECT_TRUE(shown("AlbumLarge"));
        game.tap("AlbumLargeBack");
        game.tap("AlbumClose");
    }
}

// ---- looking at pictures ---------------------------------------------------------------

TEST_F(AlbumRoom, DeletingAsksFirst) {
    shoot(3);
    game.tap("AlbumOpenButton");
    game.tap("AlbumThumb_02");
    EXPECT_TRUE(shown("AlbumLarge"));
    EXPECT_EQ(sprite("AlbumLargePicture"), "kept/Stage2_02");

    game.tap("AlbumLargeDelete");
    EXPECT_EQ(text("AlbumConfirmText"), kAlbumAskDelete);
    game.tap("AlbumConfirmNo");
    // "No" returns to the large picture, not to the grid.
    EXPECT_TRUE(shown("AlbumLarge"));
    EXPECT_EQ(listed(), "1,2,3");

    game.tap("AlbumLargeDelete");
    game.tap("AlbumConfirmYes");
    EXPECT_EQ(listed(), "1,3");
    EXPECT_FALSE(pictures.has("Stage2_02"));
    EXPECT_FALSE(shown("AlbumLarge"));
    EXPECT_TRUE(shown("AlbumPanel"));
    EXPECT_EQ(text("AlbumCount"), "2 / 12");
    // The remaining thumbs close up: the second one now shows slot 3.
    EXPECT_EQ(thumbs_shown(), (std::vector<std::string>{"kept/Stage2_01", "kept/Stage2_03"}));
}

TEST_F(AlbumRoom, AQuarterTapZoomsIntoThatQuarterAndATapZoomsBackOut) {
    shoot();
    game.tap("AlbumOpenButton");
    game.tap("AlbumThumb_01");
    // The picture is 540x960 at (0, 60): the quarter's middle comes to (0, 60).
    const Vec3 zoomed[] = {{270, -420, 0}, {-270, -420, 0}, {270, 540, 0}, {-270, 540, 0}};
    for (int q = 1; q <= 4; ++q) {
        SCOPED_TRACE(q);
        game.tap("AlbumLargeQuarter_" + std::to_string(q));
        game.wait(0.3);
        EXPECT_EQ(position("AlbumLargePicture"), zoomed[q - 1]);
        EXPECT_EQ(game.object("AlbumLargePicture").local_scale(), (Vec3{2, 2, 1}));
        game.tap("AlbumLargeZoomOut");
        game.wait(0.3);
        EXPECT_EQ(position("AlbumLargePicture"), (Vec3{0, 60, 0}));
        EXPECT_EQ(game.object("AlbumLargePicture").local_scale(), (Vec3{1, 1, 1}));
        // Zooming out hides its own button again, or the next pass of the loop could not reach a
        // quarter.
        EXPECT_FALSE(shown("AlbumLargeZoomOut"));
    }
    // Leaving while zoomed: the next picture opens whole.
    game.tap("AlbumLargeQuarter_2");
    game.wait(0.3);
    game.tap("AlbumLargeBack");
    game.tap("AlbumThumb_01");
    // Without a reset on leaving, the next picture would open shifted and enlarged, with the
    // quarters still out of reach.
    EXPECT_EQ(position("AlbumLargePicture"), (Vec3{0, 60, 0}));
    EXPECT_TRUE(shown("AlbumLargeQuarter_1"));
}

// ---- the pin ---------------------------------------------------------------------------

TEST_F(AlbumRoom, TheAlbumPinsAPictureOnlyBesideALockOnTheScreen) {
    shoot(2);
    // A close-up parked off the screen is not shown.
    game.tap("AlbumOpenButton");
    EXPECT_EQ(text("AlbumTitle"), kAlbumTitleBrowse);
    game.tap("AlbumClose");

    game.object("LockView").set_active(true);
    game.tap("AlbumOpenButton");
    EXPECT_EQ(text("AlbumTitle"), kAlbumTitlePin);
    game.tap("AlbumThumb_02");
    EXPECT_FALSE(shown("AlbumPanel"));
    EXPECT_TRUE(shown("AlbumPin"));
    EXPECT_EQ(sprite("AlbumPinPicture"), "kept/Stage2_02");

    // The fourth entry repeats the first because the places are gone through in a circle.
    const Vec3 places[] = {{180, 300, 0}, {-180, 300, 0}, {-180, -250, 0}, {180, 300, 0}};
    for (const Vec3& place : places) {
        EXPECT_EQ(position("AlbumPin"), place);
        game.tap("AlbumPinMove");
    }
    // The lock still takes taps beside the pin.
    game.tap("LockKey");
    EXPECT_EQ(game.controller<RecordingMenu>("MenuBase").calls, std::vector<std::string>{"Key"});

    game.tap("AlbumPinClose");
    EXPECT_FALSE(shown("AlbumPin"));
}

TEST_F(AlbumRoom, ThePinGoesWhenTheLockViewDoes) {
    shoot();
    game.object("LockView").set_active(true);
    game.tap("AlbumOpenButton");
    game.tap("AlbumThumb_01");
    ASSERT_TRUE(shown("AlbumPin"));
    // A few frames with the lock in view first, so the pin's later disappearance can be put down
    // to the lock going.
    game.wait(0.1);
    EXPECT_TRUE(shown("AlbumPin"));
    // Moved away while still active, as some close-ups are put away.
    game.object("LockView").local_position() = {0, -1600, 0};
    game.wait(0.05);
    EXPECT_FALSE(shown("AlbumPin"));
    game.object("LockView").local_position() = {0, 0, 0};
    game.wait(0.05);
    // The lock coming back does not bring the pin back; the player has to choose a picture again.
    EXPECT_FALSE(shown("AlbumPin"));
}

// ---- the menu and the shutter ----------------------------------------------------------

TEST_F(AlbumRoom, TheCameraAndAlbumButtonsStandAsideWhileTheMenuIsOnTheScreen) {
    shoot();
    EXPECT_TRUE(shown("AlbumCameraButton"));
    ASSERT_TRUE(shown("AlbumNotice"));
    // At x = 0 the panel is on the screen and lies across both buttons. Its active state has not
    // changed, so the album must be judging by position.
    game.object("MenuPanel").local_position() = {0, 115, 0};
    game.wait(0.05);
    EXPECT_FALSE(shown("AlbumNotice"));
    EXPECT_FALSE(shown("AlbumCameraButton"));
    EXPECT_FALSE(shown("AlbumOpenButton"));
    const Vec2 camera = game.object("AlbumCameraButton").world_transform().apply({0, 0});
    // A hidden button must also give up its taps, as otherwise one meant for the menu would take a
    // picture.
    EXPECT_EQ(game.engine().hit_test(camera).button, nullptr);
    game.object("MenuPanel").local_position() = {-700, 115, 0};
    game.wait(0.05);
    EXPECT_TRUE(shown("AlbumCameraButton"));
    EXPECT_TRUE(shown("AlbumOpenButton"));
}

TEST_F(AlbumRoom, TheMenusAlbumButtonClosesTheMenuAndOpensTheAlbum) {
    game.tap("MenuAlbum");
    // The recorder closes nothing itself; what counts is that the album asked the menu once, with
    // "Close".
    EXPECT_EQ(game.controller<RecordingMenu>("MenuBase").calls, std::vector<std::string>{"Close"});
    EXPECT_TRUE(shown("AlbumPanel"));
    EXPECT_EQ(text("AlbumTitle"), kAlbumTitleBrowse);
}

TEST_F(AlbumRoom, TheShutterIsSilentWithEffectsSwitchedOff) {
    const auto shutters = [&] {
        int count = 0;
        // The clip's name is not enough, because the Sfx object uses the same clip; the source's
        // name picks out the album's own shutter.
        for (const AudioCommand& c : game.engine().take_audio())
            if (c.kind == AudioCommand::Kind::PlayOneShot && c.source_name == "ClueAlbum" && c.clip == "se/Effect_Shutter")
                ++count;
        return count;
    };
    // Taking the commands also empties the queue, so this call throws away what scene start may
    // have queued and each count covers one shot.
    game.engine().take_audio();
    shoot();
    EXPECT_EQ(shutters(), 1);
    // The operation is a switch: the first call turns effects off, and the same call further down
    // turns them on again.
    game.engine().call_operation(game.object("AudioManager"), "MenuAudioControll", std::string("Effect"));
    shoot();
    EXPECT_EQ(shutters(), 0);
    EXPECT_EQ(listed(), "1,2");  // the picture is taken all the same
    game.engine().call_operation(game.object("AudioManager"), "MenuAudioControll", std::string("Effect"));
    shoot();
    EXPECT_EQ(shutters(), 1);
}

// ---- scene start -----------------------------------------------------------------------

TEST_F(AlbumRoom, SceneStartDropsMissingPicturesAndSweepsOnlyUnlistedOnes) {
    for (const char* name : {"Stage2_04", "Stage2_09", "Stage2_05", "Stage1_03", "Stage1_07", "Stage3_01"})
        pictures.keep(name, {});
    // Slot 2 is listed without a picture and gets dropped with a log line, leaving "4,9" in the
    // original order.
    game.store().set_string("Album_Stage2", "4,2,9");
    game.store().set_string("Album_Stage1", "3");
    game.store().set_string("Album_Stage3", "1");
    log::Capture log;
    game.reload();
    EXPECT_EQ(album().slots(), (std::vector<int>{4, 9}));
    EXPECT_EQ(listed(), "4,9");
    EXPECT_TRUE(log.contains("album/Stage2_02.png")) << log.text();
    // Stage2_05 and Stage1_07 are in no list and are swept away. The pictures the other two stages
    // do list stay, so the sweep has to read every stage's list and not just this album's.
    EXPECT_EQ(pictures.names(), (std::vector<std::string>{"Stage1_03", "Stage2_04", "Stage2_09", "Stage3_01"}));
}

// Slots run from 1 to 12, so 0 and 13 are refused, as are words, signs, fractions and empty
// entries. The second 4 is a duplicate, "5 " fails on its trailing space and "007" on its leading
// zeros; good entries around them are still read.
TEST(ClueAlbumSlots, TheStoresListReadsOnlyRealSlotsOnce) {
    struct Case {
        const char* stored;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"", {}}, {"3,1,7", {3, 1, 7}}, {"12,1", {12, 1}}, {"0,13,x,-1,4,4,,5 ", {4}}, {"007,1.5,2", {2}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_album_slots(c.stored), c.slots) << c.stored;
}

TEST(ClueAlbumStart, WithoutAKeeperTheCameraAndAlbumButtonsAreHidden) {
    // Built without the fixture, so no keeper is set.
    TestGame game{register_album_room, album_room()};
    for (const char* name : {"AlbumCameraButton", "AlbumOpenButton", "MenuAlbum"})
        EXPECT_FALSE(game.object(name).active_self()) << name;
    // Calls the operation directly, past the hidden button, to show that the album itself refuses
    // to open.
    game.engine().call_operation(game.object("ClueAlbum"), "OnClickAlbum", {});
    EXPECT_FALSE(game.object("AlbumPanel").active_self());
}

TEST(ClueAlbumStart, PinPlacesThatAreNotPairsRefuseTheScene) {
    TestGame game{register_album_room, album_room()};
    // The good room starts first, so the problems returned here come from the second scene alone;
    // the first of them must name the parameter at fault.
    const std::vector<std::string> problems = game.engine().load_scene_now("AlbumRoomBadPins");
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("pin_places"), std::string::npos) << problems.front();
}

}  // namespace
}  // namespace deguchi
