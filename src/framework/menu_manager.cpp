/*
 * Slides the menu panels between fixed places according to the name a button passes, and runs the
 * hint requests. A hint or answer tap puts the first pending step in HintAns_Return_Num, then
 * opens that step's page or asks for a rewarded advertisement. The later ReturnHint or
 * ReturnAnswer call reads the same number, so it must still name the step the advertisement was
 * for. Unlock flags live in the class-wide state, are written to the store as they are set, and
 * are read back by start().
 */
#include "framework/menu_manager.h"

#include <nlohmann/json.hpp>

#include "framework/item_manager.h"
#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/ads_manager.h"
#include "shell/sound_manager.h"

namespace deguchi {

namespace {

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kTitleScene = "TitleScene";

void set_color_now(Object* object, Color color) {
    if (!object) return;
    if (ImageComponent* image = object->image()) image->color = color;
}

// Text is preferred when an object has both a text and an image; an object with neither is left
// unchanged.
void set_text_alpha(Object* object, float alpha) {
    if (!object) return;
    if (TextComponent* text = object->text()) text->color.a = alpha;
    else if (ImageComponent* image = object->image()) image->color.a = alpha;
}

}  // namespace

// What the hint table's conditions read, at the moment of the question.
class MenuManager::Query : public HintQuery {
public:
    explicit Query(const MenuManager& menu) : menu_(menu), items_(menu.items()) {}

    // Entry 0 is a real entry, hence >= 0. Without an item manager nothing counts as obtained.
    bool obtained(const std::string& item) const override { return items_ && items_->item_entry(item) >= 0; }
    std::int32_t item_state(const std::string& item) const override { return items_ ? items_->item_state(item) : 0; }
    std::int32_t stored_int(const std::string& key) const override {
        return key.empty() ? 0 : menu_.store().get_int(key, 0);
    }
    // An unknown name and a name defined with an empty function both give nullopt, which keeps "no
    // such value" apart from a value of 0 and avoids calling an empty std::function.
    std::optional<std::int32_t> value(const std::string& name) const override {
        auto it = menu_.hint_values_.find(name);
        if (it == menu_.hint_values_.end() || !it->second) return std::nullopt;
        return it->second();
    }

private:
    const MenuManager& menu_;
    ItemManager* items_;  // looked up once per question, used only within it
};

// Both arguments are kept as references, so the table and the state must outlive the controller.
MenuManager::MenuManager(const MenuStageConfig& config, HintClassState& class_state)
    : config_(config), class_state_(class_state) {}

// A second definition under the same name replaces the first. The function is called at each
// question, not here, so whatever it captures must live as long as this controller.
void MenuManager::define_hint_value(std::string name, std::function<std::int32_t()> read) {
    hint_values_[std::move(name)] = std::move(read);
}

void MenuManager::start() {
    KeyValueStore& kv = store();
    // Entries 0 to 29 take the stored value, or 0 when the key is absent; entries 30 to 35 keep
    // what the class-wide state already holds.
    for (int i = 0; i < kHintFlagsRestored; ++i) {
        class_state_.arrayHintEvent_Flg[static_cast<std::size_t>(i)] = kv.get_int(config_.hint_key(i), 0);
        class_state_.arrayAnswerEvent_Flg[static_cast<std::size_t>(i)] = kv.get_int(config_.answer_key(i), 0);
    }
    // Runs last, so that a stage's hook sees the restored flags.
    after_start();
}

// ---- reading -----------------------------------------------------------------------

const std::string& MenuManager::arrayHintEvent_at(int i) const {
    // The result is a reference, so the out-of-range case needs an empty string that outlives the
    // call.
    static const std::string none;
    return valid_event(i) ? config_.hints[static_cast<std::size_t>(i)].name : none;
}

const char* MenuManager::arrayHintEvent_Type_at(int i) const {
    return valid_event(i) ? hint_kind_name(config_.hints[static_cast<std::size_t>(i)].kind) : "";
}

// Bounded by the flag array and not by the hint table: with a table of 20 steps, index 25 still
// reads its flag here while arrayHintEvent_at(25) gives "".
std::int32_t MenuManager::arrayHintEvent_Flg_at(int i) const {
    return i >= 0 && i < kHintFlagCount ? class_state_.arrayHintEvent_Flg[static_cast<std::size_t>(i)] : 0;
}

std::int32_t MenuManager::arrayAnswerEvent_Flg_at(int i) const {
    return i >= 0 && i < kHintFlagCount ? class_state_.arrayAnswerEvent_Flg[static_cast<std::size_t>(i)] : 0;
}

bool MenuManager::event_pending(int i) const {
    return valid_event(i) && is_pending(config_.hints[static_cast<std::size_t>(i)], Query(*this));
}

// ---- lookups and small steps -------------------------------------------------------

PanelChanger* MenuManager::panels() const { return find_controller<PanelChanger>("PanelParent"); }
ItemManager* MenuManager::items() const { return find_controller<ItemManager>("ItemManager"); }
SoundManager* MenuManager::sounds() const { return find_controller<SoundManager>("AudioManager"); }
GoogleAds_Manager* MenuManager::ads() const { return find_controller<GoogleAds_Manager>("GoogleAdsense"); }

void MenuManager::play_menu_sound() {
    if (SoundManager* s = sounds()) s->OuterAudioManagerSE(config_.menu_sound);
}

// Only 1 covers the item box; any other pattern uncovers it. The panel changer and the item
// manager are handled separately, so the absence of one does not hold back the other.
void MenuManager::hide_field_controls(int pattern) {
    if (PanelChanger* p = panels()) {
        p->MenuDispControl("Arrow", pattern);
        p->MenuDispControl("Menu", pattern);
        p->MenuDispControl("ItemBox", pattern);
    }
    if (ItemManager* i = items()) {
        if (pattern == 1) i->EffectMenu();
        else i->EffectMenu_close();
    }
}

// Gives null, after a log line, both for an index outside the list and for a reference that
// resolves to no object. Callers must accept null, as move_panel() and the colour helpers do.
Object* MenuManager::menu_part(const std::vector<ObjectRef>& refs, int index, const char* what) const {
    Object* o = index >= 0 && index < static_cast<int>(refs.size()) ? refs[static_cast<std::size_t>(index)].get() : nullptr;
    if (!o) log::error(class_name() + ": " + what + "[" + std::to_string(index) + "] is not in the scene");
    return o;
}

void MenuManager::move_panel(Object* panel, Vec3 to, float seconds) {
    if (!panel) return;
    // Zero seconds or less places the panel at once instead of starting a tween. The menu uses
    // this to park pages before a visible slide and to clear everything on Close.
    if (seconds <= 0) {
        set_position_now(tweens(), *panel, to);
        return;
    }
    tweens().play(Tween::move(panel->handle(), to, seconds).set_ease(Ease::InOutExpo));
}

// ---- the menu panels ---------------------------------------------------------------

void MenuManager::OnMenuButton(const std::string& TargetMenu) {
    if (config_.log_menu_button) log::info(TargetMenu);
    play_menu_sound();
    // Looked up before the name is examined, so a missing base panel is logged on every menu
    // button, even one that does not move it.
    Object* base = menu_part(MenuOBJ, 0, "MenuOBJ");
    if (TargetMenu == "MenuBase") {
        hide_field_controls(1);
        move_panel(base, kMenuPanelOpen, kMenuMoveSeconds);
    } else if (TargetMenu == "Hint") {
        hide_field_controls(1);
        move_panel(menu_part(HintOBJ, 0, "HintOBJ"), kMenuPanelOpen, kMenuMoveSeconds);
        // Worked out anew at each opening, because which steps are pending depends on items and
        // stored values that change during play.
        set_answer_button_state();
    } else if (TargetMenu == "Reset" || TargetMenu == "Audio" || TargetMenu == "Home" || TargetMenu == "How2") {
        const int chosen = TargetMenu == "Reset" ? 1 : TargetMenu == "Audio" ? 2 : TargetMenu == "Home" ? 3 : 4;
        move_panel(base, kMenuBaseClosed, kMenuMoveSeconds);
        // All four pages are parked first, so a page shown earlier cannot stay beside the chosen
        // one; only the chosen page then slides in.
        for (int page = 1; page <= 4; ++page) move_panel(menu_part(MenuOBJ, page, "MenuOBJ"), kMenuPageWaiting, 0);
        move_panel(menu_part(MenuOBJ, chosen, "MenuOBJ"), kMenuPageShown, kMenuMoveSeconds);
    } else if (TargetMenu == "Back") {
        move_panel(base, kMenuPanelOpen, kMenuMoveSeconds);
        // The how-to-play page keeps its place.
        for (int page = 1; page <= 3; ++page) move_panel(menu_part(MenuOBJ, page, "MenuOBJ"), kMenuPageWaiting, 0);
    } else if (TargetMenu == "Close") {
        hide_field_controls(0);
        // The base and the hint panel are both sent away, whichever was open, and without a slide,
        // so neither lingers over the room once the field controls are back.
        move_panel(base, kMenuBaseClosed, 0);
        move_panel(menu_part(HintOBJ, 0, "HintOBJ"), kHintPanelClosed, 0);
        for (int page = 1; page <= 3; ++page) move_panel(menu_part(MenuOBJ, page, "MenuOBJ"), kMenuPageWaiting, 0);
        // The how-to-play page goes too: Back leaves it where it was, and a page left
        // standing over the room would hide it and take its taps.
        move_panel(menu_part(MenuOBJ, 4, "MenuOBJ"), kMenuPageWaiting, 0);
    }
}

// Sets the locked look first, then switches to the open look at the first step that is still
// pending and has its hint unlocked. If the scan finds none, an empty table included, the locked
// look stands.
void MenuManager::set_answer_button_state() {
    Object* button = menu_part(HintOBJ, 2, "HintOBJ");
    Object* note = menu_part(HintOBJ_text, 0, "HintOBJ_text");
    set_color_now(button, kAnswerLockedTint);
    set_text_alpha(note, 1);
    // One query serves the whole scan, so the item manager is looked up once and not once per
    // step.
    const Query query(*this);
    for (int i = 0; i < hint_event_count(); ++i) {
        if (arrayHintEvent_Flg_at(i) == 1 && is_pending(config_.hints[static_cast<std::size_t>(i)], query)) {
            set_color_now(button, kAnswerOpenTint);
            set_text_alpha(note, 0);
            return;
        }
    }
}

// ---- the large buttons -------------------------------------------------------------

void MenuManager::OnClick_LargeMenu_Button(const std::string& TargetMenu) {
    if (!config_.large_button_log_prefix.empty()) log::info(config_.large_button_log_prefix + TargetMenu);
    if (TargetMenu == "Hint" || TargetMenu == "Answer") {
        play_menu_sound();
        // The step has to be chosen before the request is handled, because Hint_Ans_Event_sub()
        // takes it from HintAns_Return_Num. Choosing on each tap lets the buttons move on when the
        // player has finished a step.
        Hint_Ans_BreakPoint();
        Hint_Ans_Event_sub(TargetMenu);
    } else if (TargetMenu == "CloseButton_HintAns") {
        play_menu_sound();
        close_hint_view();
    } else if (TargetMenu == "Home_Yes") {
        play_menu_sound();
        leave_for_title(false);
    } else if (TargetMenu == "Reset_Yes") {
        play_menu_sound();
        leave_for_title(true);
    } else if (TargetMenu == "Home_No" || TargetMenu == "Reset_No") {
        // No sound here, since OnMenuButton() plays it; a call in this branch would request it
        // twice.
        OnMenuButton("Back");
    }
}

void MenuManager::close_hint_view() {
    HintAnsFrame->set_active(false);
    if (Object* parent = HintAnsParent.get()) {
        // Switches off the pages of every named step instead of just the last one opened, so
        // closing does not rely on HintAns_Return_Num.
        for (const HintEvent& e : config_.hints) {
            if (e.name.empty()) continue;
            for (const char* prefix : {"Page_Hint_", "Page_Answer_"})
                if (Object* page = parent->find_descendant(prefix + e.name)) page->set_active(false);
        }
    }
    // Closing a page ends the whole hint menu: the field controls return and the hint panel leaves
    // with it.
    hide_field_controls(0);
    move_panel(menu_part(HintOBJ, 0, "HintOBJ"), kHintPanelClosed, 0);
}

void MenuManager::leave_for_title(bool reset) {
    if (PanelChanger* p = panels()) p->EfadeInOut("out", "black");
    // With no interstitial loaded the title scene is requested directly. A reset clears the store
    // before that request, so the title does not start from the old progress.
    if (GoogleAds_Manager::OnLoad_No_Interstitial_ad != 1) {
        if (reset) engine().clear_progress();
        engine().load_scene(kTitleScene);
        return;
    }
    log::info(kInterstitialFirstLog);
    // Progress is cleared before the advertisement is shown, so the reset does not depend on how
    // the advertisement ends.
    if (reset) {
        engine().clear_progress();
        OnMenuButton("Close");
    }
    if (PanelChanger* p = panels()) p->MenuDispControl("Movie", 1);
    // This path requests no scene itself. The mode records which exit was chosen and must be set
    // before ShowInterstitialAd() is called.
    GoogleAds_Manager::OnSet_Interstitial_Mode = reset ? "Reset" : "TitleBack";
    if (GoogleAds_Manager* a = ads()) a->ShowInterstitialAd();
}

// ---- hints and answers -------------------------------------------------------------

void MenuManager::Hint_Ans_BreakPoint() { HintAns_Return_Num = first_pending(config_.hints, Query(*this)); }

void MenuManager::open_page(const std::string& prefix, int index) {
    HintAnsFrame->set_active(true);
    const std::string page_name = prefix + arrayHintEvent_at(index);
    // A missing parent is treated like a missing page, and both end in the log line below.
    Object* page = HintAnsParent ? HintAnsParent->find_descendant(page_name) : nullptr;
    if (!page) {
        log::error(class_name() + ": HintAnsParent has no page \"" + page_name + "\"");
        return;
    }
    page->set_active(true);
}

// Handles the taps and the advertisement replies for one step. On a fresh step "Hint" finds flag 0
// and requests an advertisement; "ReturnHint" sets the flag to 1, stores it and opens the page.
// "Answer" and "ReturnAnswer" then do the same with the answer flag. After that, both buttons open
// their pages without an advertisement.
void MenuManager::Hint_Ans_Event_sub(const std::string& mode) {
    const int n = HintAns_Return_Num;
    // Nothing pending: the buttons open nothing.
    if (!valid_event(n)) return;
    const std::size_t i = static_cast<std::size_t>(n);
    // References, so the assignments below change the class-wide flags themselves. valid_event()
    // checks only the table's length, so a hint table must hold no more than kHintFlagCount steps
    // for these accesses to stay in range.
    std::int32_t& hint = class_state_.arrayHintEvent_Flg[i];
    std::int32_t& answer = class_state_.arrayAnswerEvent_Flg[i];
    if (mode == "Hint") {
        if (hint == 1) open_page("Page_Hint_", n);
        else if (GoogleAds_Manager* a = ads()) a->UserChoseToWatchAd("ReturnHint");
    } else if (mode == "Answer") {
        // Refused before an advertisement is requested, so the player does not watch one for an
        // answer that "ReturnAnswer" would turn down.
        if (hint != 1) {
            log::info(kAnswerBeforeHintLog);
            return;
        }
        if (answer == 1) open_page("Page_Answer_", n);
        else if (GoogleAds_Manager* a = ads()) a->UserChoseToWatchAd("ReturnAnswer");
    } else if (mode == "ReturnHint") {
        // A repeated reply is dropped, so it neither writes the flag again nor reopens a page the
        // player has closed.
        if (hint == 1) return;
        if (!config_.hint_saved_log.empty()) log::info(config_.hint_saved_log);
        hint = 1;
        // Stored before the page is opened, so the unlock is kept even when the page cannot be
        // found.
        store().set_int(config_.hint_key(n), 1);
        open_page("Page_Hint_", n);
    } else if (mode == "ReturnAnswer") {
        if (hint != 1 || answer == 1) return;
        answer = 1;
        store().set_int(config_.answer_key(n), 1);
        open_page("Page_Answer_", n);
    }
}

// ---- sound switches and review -----------------------------------------------------

void MenuManager::OnMenuSoundButton(const std::string& targetmode) {
    play_menu_sound();
    // Comes after the tap sound is requested; in the other order, a tap that turns the effects off
    // could lose its own sound.
    if (SoundManager* s = sounds()) s->MenuAudioControll(targetmode);
    if (targetmode == "BGM") flip_switch(0, MenuSoundButton_Flg_BGM, config_.bgm_knob_off_x);
    else if (targetmode == "Effect") flip_switch(1, MenuSoundButton_Flg_Effect, config_.effect_knob_off_x);
}

void MenuManager::flip_switch(int index, std::int32_t& flag, float off_x) {
    const bool turning_off = flag == 0;
    flag = turning_off ? 1 : 0;
    if (Object* knob = menu_part(AudioToggle_Switch, index, "AudioToggle_Switch")) {
        const Vec3 to{turning_off ? off_x : config_.knob_on_x, 0, 0};
        tweens().play(Tween::move(knob->handle(), to, kKnobMoveSeconds).set_ease(Ease::InOutExpo));
    }
    set_color_now(menu_part(AudioToggle_Base, index, "AudioToggle_Base"), turning_off ? kSwitchOffTint : kSwitchOnTint);
}

void MenuManager::OnClick_Review_Button() {
    std::string error;
    const std::string text = engine().content().read_data_file(kSettingsFile, &error);
    // Parsing runs with exceptions off: malformed text gives a discarded value and a failed read
    // leaves a null one. Neither is an object, so both fall into the check below.
    const nlohmann::json settings = error.empty() ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    auto it = settings.is_object() ? settings.find("review_url") : settings.end();
    // The order matters: the iterator is read only once the key is known to exist, and
    // get<std::string>() would throw on a value that is not a string.
    if (!settings.is_object() || it == settings.end() || !it->is_string() || it->get<std::string>().empty()) {
        // A read error is reported as it came; every other failure, malformed JSON included, is
        // logged as a missing review_url.
        log::error(class_name() + ": " + (error.empty() ? std::string(kSettingsFile) + " has no review_url" : error) +
                   "; the review button opens nothing");
        return;
    }
    if (!engine().open_url(it->get<std::string>()))
        log::error(class_name() + ": the review address could not be opened");
}

}  // namespace deguchi
