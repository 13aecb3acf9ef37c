// The menu and its hint system: which step is pending, the stage tables' conditions,
// and the menu played through taps on a small stage with the real advertising manager
// (its simulated advertisements), item box and screen lock.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fixtures/framework_puzzles/fixture_stage.h"
#include "framework/hint_system.h"
#include "framework/hint_tables.h"
#include "platform/log.h"
#include "shell/ads_manager.h"

namespace deguchi {
namespace {

using fixture::contains;
using fixture::FixtureGame;
using fixture::FixtureMenu;
using fixture::FixturePuzzles;

// ---- pending steps -----------------------------------------------------------------

struct FakeQuery : HintQuery {
    // Presence in the map is what obtained() tests and the number is the state, so an item entered
    // with state 0 would still count as obtained.
    std::map<std::string, std::int32_t> items;  // obtained items and their states
    std::map<std::string, std::int32_t> stored;
    std::map<std::string, std::int32_t> values;
    bool obtained(const std::string& item) const override { return items.count(item) != 0; }
    std::int32_t item_state(const std::string& item) const override {
        auto it = items.find(item);
        return it == items.end() ? 0 : it->second;
    }
    // A missing key reads as 0, the same as a stored zero, which is why
    // stored_is_zero("Save_Missing") is expected to hold.
    std::int32_t stored_int(const std::string& key) const override {
        auto it = stored.find(key);
        return it == stored.end() ? 0 : it->second;
    }
    // An undefined value is told apart from zero by nullopt, because a condition with a mirror key
    // turns to stored_int() when no value is defined.
    std::optional<std::int32_t> value(const std::string& name) const override {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

TEST(HintConditions, EachTestReadsWhatItNames) {
    FakeQuery q;
    // State 1 counts as not yet used up and state 3 as used up: item_not_used_up holds for Key and
    // fails for Card.
    q.items = {{"Key", 1}, {"Card", 3}};
    q.stored = {{"Save_Flag", 1}, {"Save_Counter", 2}};
    // Counter is 3 while its mirror Save_Counter is 2, so against the limit 3 the two sources
    // disagree: 3 < 3 fails and 2 < 3 holds. The result therefore shows which source was read.
    q.values = {{"Counter", 3}};
    struct Case {
        HintCondition condition;
        bool pending;
    };
    const Case cases[] = {
        {HintCondition::item_not_obtained("Key"), false},
        {HintCondition::item_not_obtained("Coin"), true},
        {HintCondition::item_not_used_up("Key"), true},
        {HintCondition::item_not_used_up("Card"), false},
        {HintCondition::item_not_used_up("Coin"), true},  // never obtained is not used up either
        {HintCondition::stored_is_zero("Save_Flag"), false},
        {HintCondition::stored_is_zero("Save_Missing"), true},
        // A defined value wins over the key that mirrors it; an undefined one reads the key.
        {HintCondition::value_below("Counter", 3, "Save_Counter"), false},
        {HintCondition::value_below("Other", 3, "Save_Counter"), true},
        {HintCondition::value_is_zero("Other", "Save_Flag"), false},
        {HintCondition::custom_test([](const HintQuery& query) { return query.obtained("Key"); }), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.condition.holds(q), c.pending) << c.condition.describe();
}

TEST(HintTable, TheFirstPendingStepInTableOrderIsCurrent) {
    // An item row without a condition is pending until the item of its own name is obtained. The
    // event row without one is skipped, so index 1 is not returned at any point below.
    const HintTable table = {
        {"Bar", HintKind::Item, std::nullopt},
        {"Talk", HintKind::Event, std::nullopt},  // no condition: never pending
        {"Door", HintKind::Event, HintCondition::stored_is_zero("Save_Door")},
        {"Key", HintKind::Item, std::nullopt},
    };
    FakeQuery q;
    EXPECT_EQ(first_pending(table, q), 0);
    q.items["Bar"] = 1;
    EXPECT_EQ(first_pending(table, q), 2);
    q.items["Key"] = 1;  // obtained early; the door is still the step to do
    EXPECT_EQ(first_pending(table, q), 2);
    q.stored["Save_Door"] = 1;
    EXPECT_EQ(first_pending(table, q), -1);
}

TEST(StageHintTables, StageOneStepsFollowTheirConditions) {
    const HintTable& table = stage_hint_table(1);
    ASSERT_EQ(table.size(), 27u);
    auto index_of = [&](const std::string& name) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].name == name) return static_cast<int>(i);
        // An unknown name gives -2, a value apart from the -1 that first_pending returns when
        // nothing is pending, so a misspelt name cannot pass for a finished table.
        return -2;
    };
    FakeQuery q;
    // Marking the item rows' own names as obtained gets the plain item steps out of the way, so
    // that the checks below turn on the event conditions.
    for (const HintEvent& e : table)
        if (e.kind == HintKind::Item) q.items[e.name] = 1;
    q.stored = {{"Save_Stage1_Battery_Used_Smartfon", 2},
                {"Save_Stage1_EventClearFlg_Smartfon_NumPad", 1},
                {"Save_Stage1_EventClearFlg_Item_OneTimePass_Blue", 1},
                {"Save_Stage1_ToiletDoor_Hantei_counter", 2}};
    // The door counter is stored as 2 and no value of that name is defined yet, so the step is
    // judged by the stored number and is pending. The value 3 set next takes precedence over that
    // 2 and finishes the step.
    EXPECT_EQ(first_pending(table, q), index_of("ToiletDoor"));
    q.values["ToiletDoor_Hantei_counter"] = 3;  // the stage's lookup, once defined, is what counts
    EXPECT_EQ(first_pending(table, q), index_of("RemoteControl"));
    for (const char* key : {"Save_Stage1_Event_RemoteRoom_1st_Connect_Flg", "Save_Stage1_TankRoom_EventClearFlg_PowerPanel",
                            "Save_Stage1_TankRoom_EventClearFlg_SciPad", "Save_Stage1_TankRoom_EventClearFlg_SciDialLock"})
        q.stored[key] = 1;
    EXPECT_EQ(first_pending(table, q), index_of("RC_TankPanel"));
    q.items["ExitKey"] = 1;
    EXPECT_EQ(first_pending(table, q), index_of("ExitDoor"));
    q.items["ExitKey"] = 3;
    EXPECT_EQ(first_pending(table, q), -1);

    // Whole vectors are compared, so the order counts as well as the names. The four names are
    // those of the keys stored above without their Save_Stage1_ prefix.
    EXPECT_EQ(hint_value_names(table), (std::vector<std::string>{"Battery_Used_Smartfon", "EventClearFlg_Smartfon_NumPad",
                                                                 "EventClearFlg_Item_OneTimePass_Blue",
                                                                 "ToiletDoor_Hantei_counter"}));
}

TEST(StageHintTables, EveryStepNameIsUniqueWithinItsStage) {
    for (int stage = 1; stage <= 3; ++stage) {
        std::set<std::string> names;
        // insert() reports false in second when the name is already in the set. A duplicate would
        // hide the later step from a lookup by name such as index_of above, which stops at the
        // first match.
        for (const HintEvent& e : stage_hint_table(stage)) EXPECT_TRUE(names.insert(e.name).second) << stage << " " << e.name;
    }
}

// ---- the menu on the stage ---------------------------------------------------------

Vec3 pos(FixtureGame& game, const std::string& name) { return game.object(name).local_position(); }
bool shown(FixtureGame& game, const std::string& name) { return game.object(name).active_in_hierarchy(); }

FixtureGame::Options with_ads() {
    FixtureGame::Options o;
    o.ads_mode = "fill";
    return o;
}

TEST(MenuPanels, OpenChoosePageGoBackAndClose) {
    FixtureGame game;
    game.tap("FieldImageMenu");
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_MenuSound"});
    // These three checks come before any time passes: the controls change with the tap itself,
    // while the panel needs the following wait to finish its slide.
    EXPECT_FALSE(shown(game, "ArrowRight"));
    EXPECT_FALSE(shown(game, "FieldImageHint"));
    EXPECT_TRUE(shown(game, "ItemBoxCover"));
    game.wait(0.5);
    EXPECT_EQ(pos(game, "MenuPanel"), kMenuPanelOpen);

    game.tap("Menu_Reset");
    EXPECT_EQ(pos(game, "Page_Audio"), kMenuPageWaiting);  // at once
    game.wait(0.5);
    EXPECT_EQ(pos(game, "MenuPanel"), kMenuBaseClosed);
    EXPECT_EQ(pos(game, "Page_Reset"), kMenuPageShown);

    game.tap("Reset_No");
    EXPECT_EQ(pos(game, "Page_Reset"), kMenuPageWaiting);
    game.wait(0.5);
    EXPECT_EQ(pos(game, "MenuPanel"), kMenuPanelOpen);

    game.tap("Menu_How2");
    game.wait(0.5);
    game.tap("How2_Back");
    game.wait(0.5);
    EXPECT_EQ(pos(game, "Page_How2"), kMenuPageShown);  // Back leaves the how-to-play page where it is

    game.tap("Menu_Close");
    EXPECT_EQ(pos(game, "MenuPanel"), kMenuBaseClosed);
    EXPECT_EQ(pos(game, "HintPanel"), kHintPanelClosed);
    EXPECT_TRUE(shown(game, "ArrowRight"));
    EXPECT_FALSE(shown(game, "ItemBoxCover"));
}

TEST(MenuSoundSwitches, KnobsMoveAndBasesTurnRedThenGreen) {
    FixtureGame game;
    game.tap("FieldImageMenu");
    game.wait(0.5);
    game.tap("Menu_Audio");
    game.wait(0.5);
    struct Step {
        const char* knob;
        const char* base;
        float x;
        Color tint;
    };
    // The rows run in sequence on one game and depend on their order: both switches start on, so
    // the first tap of a knob turns it off and the second turns it on again. The off position of
    // Knob_Effect is -66.98, not the -66.9 of Knob_BGM, and the comparison is exact.
    const Step steps[] = {
        {"Knob_BGM", "Base_BGM", -66.9f, kSwitchOffTint},
        {"Knob_BGM", "Base_BGM", 66.9f, kSwitchOnTint},
        {"Knob_Effect", "Base_Effect", -66.98f, kSwitchOffTint},
        {"Knob_Effect", "Base_Effect", 66.9f, kSwitchOnTint},
    };
    for (const Step& s : steps) {
        game.take_sounds();
        game.tap(s.knob);
        EXPECT_EQ(game.object(s.base).image()->color, s.tint) << s.knob;
        game.wait(0.25);
        EXPECT_EQ(pos(game, s.knob), (Vec3{s.x, 0, 0})) << s.knob;
        EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_MenuSound"});
    }
    EXPECT_EQ(game.sounds().switched, (std::vector<std::string>{"BGM", "BGM", "Effect", "Effect"}));
}

TEST(MenuReview, OpensTheAddressFromTheSettings) {
    FixtureGame game;
    std::vector<std::string> opened;
    game.engine().open_url_handler = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    game.tap("FieldImageMenu");
    game.wait(0.5);
    game.tap("Menu_Review");
    EXPECT_EQ(opened, std::vector<std::string>{"https://apps.example/deguchi/review"});
}

TEST(Hints, ARewardedHintOpensItsPageAndStaysUnlocked) {
    FixtureGame game(with_ads());
    game.wait(2);  // the rewarded advertisement loads
    game.tap("FieldImageHint");
    game.wait(0.5);
    game.tap("Hint_Button");
    // The tap fixes the step being asked about, here 0 for Bar, before the advertisement appears;
    // the reward arriving later opens the page of that step.
    EXPECT_EQ(game.menu().HintAns_Return_Num, 0);
    game.wait(0.1);
    ASSERT_TRUE(game.engine().scene()->find("AdRewarded")) << "the rewarded advertisement did not show";
    EXPECT_FALSE(shown(game, "Page_Hint_Bar"));

    game.wait(3.2);  // the sample pays out after its countdown
    EXPECT_TRUE(shown(game, "Page_Hint_Bar"));
    EXPECT_TRUE(shown(game, "HintAnsFrame"));
    // The unlock is saved under the step's index when the reward comes, while the advertisement is
    // still open, so keeping the hint does not depend on closing it.
    EXPECT_EQ(game.store().get_int("Save_Stage1_arrayHintEvent_Flg_0"), 1);
    game.tap("AdCloseButton");
    game.wait(0.1);

    game.tap("HintAns_Close");
    EXPECT_FALSE(shown(game, "Page_Hint_Bar"));
    EXPECT_FALSE(shown(game, "HintAnsFrame"));
    EXPECT_EQ(pos(game, "HintPanel"), kHintPanelClosed);

    // Asked again, the page opens at once.
    game.tap("FieldImageHint");
    game.wait(0.5);
    game.tap("Hint_Button");
    EXPECT_TRUE(shown(game, "Page_Hint_Bar"));
    // The first request had its advertisement on screen after this same 0.1 s, so finding none now
    // shows that an unlocked hint asks for none.
    game.wait(0.1);
    EXPECT_FALSE(game.engine().scene()->find("AdRewarded"));
}

TEST(Hints, TheAnswerIsRefusedBeforeItsHint) {
    FixtureGame game(with_ads());
    game.wait(2);
    game.tap("FieldImageHint");
    game.wait(0.5);
    log::Capture log;
    game.tap("Answer_Button");
    EXPECT_TRUE(log.contains(kAnswerBeforeHintLog));
    game.wait(0.1);
    EXPECT_FALSE(game.engine().scene()->find("AdRewarded"));
    EXPECT_FALSE(shown(game, "HintAnsFrame"));
    // One sound comes from opening the hint panel and one from the refused tap, which clicks
    // although nothing opens.
    EXPECT_EQ(game.take_sounds(), (std::vector<std::string>{"Effect_MenuSound", "Effect_MenuSound"}));
}

TEST(Hints, ARewardForWhatIsAlreadyUnlockedOrNotYetReachableChangesNothing) {
    FixtureGame game;
    game.store().set_int("Save_Stage1_arrayHintEvent_Flg_0", 1);
    // The flags are written straight to the store, and the reload makes the game read them. The
    // menu is fetched again after each reload rather than kept across it.
    game.reload();
    FixtureMenu& menu = game.menu();
    // This call works out the current step and leaves it in HintAns_Return_Num. The reward carries
    // just a kind, not a step, so the number has to be set before the reward is handed over.
    menu.Hint_Ans_BreakPoint();
    ASSERT_EQ(menu.HintAns_Return_Num, 0);
    // The advertising manager hands the reward on by name.
    ASSERT_EQ(game.engine().call_operation(game.object("MenuBase"), "Hint_Ans_Event_sub", OpArg(std::string("ReturnHint"))), "");
    EXPECT_FALSE(shown(game, "Page_Hint_Bar"));
    EXPECT_FALSE(shown(game, "HintAnsFrame"));

    game.store().set_int("Save_Stage1_arrayAnswerEvent_Flg_0", 1);
    game.reload();
    game.menu().Hint_Ans_BreakPoint();
    game.menu().Hint_Ans_Event_sub("ReturnAnswer");
    EXPECT_FALSE(shown(game, "Page_Answer_Bar"));

    // An answer reward for a step whose hint is still locked.
    game.store().set_string("Save_Stage1_arrayItem_0", "Bar");
    game.store().set_int("Save_Stage1_arrayItemFlg_0", 1);
    game.reload();
    game.menu().Hint_Ans_BreakPoint();
    ASSERT_EQ(game.menu().HintAns_Return_Num, 1);
    game.menu().Hint_Ans_Event_sub("ReturnAnswer");
    EXPECT_FALSE(shown(game, "Page_Answer_Drawer"));
    EXPECT_EQ(game.store().get_int("Save_Stage1_arrayAnswerEvent_Flg_1"), 0);
    // get_int gives 0 for a missing key too, so has_key is needed to show that nothing was
    // written, not even a zero.
    EXPECT_FALSE(game.store().has_key("Save_Stage1_arrayAnswerEvent_Flg_1"));
}

TEST(Hints, TheCurrentStepSkipsDoneStepsAndNothingOpensOnceAllAreDone) {
    FixtureGame game;
    game.tap("Field_Item_Bar");
    game.wait(3);
    game.menu().Hint_Ans_BreakPoint();
    EXPECT_EQ(game.menu().HintAns_Return_Num, 1);

    game.taps("Drawer_W0", 2);
    game.taps("Drawer_W1", 1);
    game.taps("Drawer_W2", 3);
    game.menu().Hint_Ans_BreakPoint();
    EXPECT_EQ(game.menu().HintAns_Return_Num, 2);
    game.wait(3);

    // The clear flag is set without a reload, so the step it finishes must be judged from the
    // store as it stands when the button is tapped.
    game.store().set_int("Save_Stage1_ClearFlg", 1);
    game.tap("FieldImageHint");
    game.wait(0.5);
    game.take_sounds();
    game.tap("Hint_Button");
    game.tap("Answer_Button");
    EXPECT_EQ(game.menu().HintAns_Return_Num, -1);
    EXPECT_FALSE(shown(game, "HintAnsFrame"));
    EXPECT_EQ(game.take_sounds(), (std::vector<std::string>{"Effect_MenuSound", "Effect_MenuSound"}));
}

TEST(Hints, TheAnswerButtonLightsOnlyWithAnUnlockedHintForAPendingStep) {
    struct Case {
        const char* what;
        bool bar_obtained;
        std::vector<int> hints_unlocked;
        bool lit;
    };
    // Having some hint unlocked is not enough: in the third row hint 0 is open, but Bar is already
    // obtained, so step 0 is no longer pending and the button stays dark. The fourth row adds hint
    // 1, which belongs to the step that is pending then.
    const Case cases[] = {
        {"no hint unlocked", false, {}, false},
        {"hint of the pending step", false, {0}, true},
        {"hint of a step already done", true, {0}, false},
        {"hints of a done and a pending step", true, {0, 1}, true},
    };
    for (const Case& c : cases) {
        FixtureGame game;
        if (c.bar_obtained) {
            game.store().set_string("Save_Stage1_arrayItem_0", "Bar");
            game.store().set_int("Save_Stage1_arrayItemFlg_0", 1);
        }
        for (int i : c.hints_unlocked) game.store().set_int("Save_Stage1_arrayHintEvent_Flg_" + std::to_string(i), 1);
        game.reload();
        game.tap("FieldImageHint");
        EXPECT_EQ(game.object("Answer_Button").image()->color, c.lit ? kAnswerOpenTint : kAnswerLockedTint) << c.what;
        EXPECT_EQ(game.object("Answer_Note").text()->color.a, c.lit ? 0.0f : 1.0f) << c.what;
    }
}

TEST(LeavingForTheTitle, ResetAndHomeWithAndWithoutAnInterstitial) {
    struct Case {
        const char* page;
        const char* yes;
        const char* ads;
        bool store_cleared;
        const char* mode;
    };
    const Case cases[] = {
        {"Menu_Reset", "Reset_Yes", "nofill", true, ""},
        {"Menu_Reset", "Reset_Yes", "fill", true, "Reset"},
        {"Menu_Home", "Home_Yes", "nofill", false, ""},
        {"Menu_Home", "Home_Yes", "fill", false, "TitleBack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.yes) + " with ads " + c.ads);
        FixtureGame::Options options;
        options.ads_mode = c.ads;
        FixtureGame game(options);
        game.wait(2);
        const bool interstitial = std::string(c.ads) == "fill";
        ASSERT_EQ(GoogleAds_Manager::OnLoad_No_Interstitial_ad, interstitial ? 1 : 0);
        // One saved key serves as a probe for the store: Reset must erase it and Home must keep
        // it. It is checked right after the tap, so the erasing does not wait for the
        // advertisement.
        game.store().set_int("Save_Stage1_arrayHintEvent_Flg_0", 1);

        game.tap("FieldImageMenu");
        game.wait(0.5);
        game.tap(c.page);
        game.wait(0.5);
        log::Capture log;
        game.tap(c.yes);
        EXPECT_EQ(game.store().has_key("Save_Stage1_arrayHintEvent_Flg_0"), !c.store_cleared);
        EXPECT_EQ(log.contains(kInterstitialFirstLog), interstitial);
        // Without an interstitial the title is active within 0.05 s. With one the stage stays
        // active under its cover, the mode records which way out was chosen, and the title follows
        // once the advertisement is closed.
        game.wait(0.05);
        if (!interstitial) {
            EXPECT_EQ(game.engine().active_scene_name(), "TitleScene");
            continue;
        }
        EXPECT_EQ(game.engine().active_scene_name(), "Stage1");
        EXPECT_TRUE(game.object("AllCover").active_self());
        EXPECT_EQ(GoogleAds_Manager::OnSet_Interstitial_Mode, c.mode);
        if (c.store_cleared) {
            EXPECT_EQ(pos(game, "MenuPanel"), kMenuBaseClosed);  // the reset closes the menu first
        }
        game.wait(1.1);
        game.tap("AdCloseButton");
        game.wait(0.1);
        EXPECT_EQ(game.engine().active_scene_name(), "TitleScene");
    }
}

TEST(HintRelaunch, ClassWideHintFlagsDieWithTheProcess) {
    {
        // The inner block ends the game's life before the last check. Reading 1 inside it proves
        // that the flag did reach the menu, so the 0 afterwards is a real clearing and not a flag
        // that was never loaded.
        FixtureGame game;
        game.store().set_int("Save_Stage1_arrayHintEvent_Flg_2", 1);
        game.reload();
        EXPECT_EQ(game.menu().arrayHintEvent_Flg_at(2), 1);
    }
    EXPECT_EQ(FixtureMenu::class_hints().arrayHintEvent_Flg[2], 0);
}

}  // namespace
}  // namespace deguchi
