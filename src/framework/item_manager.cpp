/*
 * Runs a stage's item box: picking up, selecting, viewing, paging and using items, with progress
 * mirrored to the store. An item takes an entry, which holds its id and state, and separately a
 * box slot. Using it frees the slot but keeps the entry, so the game still knows it was obtained.
 * start() must rebuild these arrays before the click handlers work on them. The first tap on a
 * held item selects it and the second opens its picture; unless a stage rule steps in, only a
 * selected item can be used.
 */
#include "framework/item_manager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/panel_changer.h"
#include "platform/content.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/sound_manager.h"

namespace deguchi {

namespace {

constexpr float kLargeViewMoveSeconds = 0.3f;
constexpr float kLargeViewZoomSeconds = 3.0f;
constexpr float kLargeViewZoom = 1.1f;
constexpr float kCircleGrowSeconds = 0.3f;
// A full turn every so many seconds; the second circle turns backwards.
constexpr float kCircleTurnSeconds[3] = {50, 40, 20};
constexpr float kCircleTurnDegrees[3] = {360, -360, 360};
// Under the open menu or hint panel the message line keeps this share of its brightness.
constexpr float kMessageDimmedUnderMenu = 0.45f;

// The array readers return references, so the "nothing here" answer needs a string that outlives
// the call.
const std::string kNoItem;

}  // namespace

// Clears memory only; the stored keys keep their values, and a later start() reads them back.
void ItemClassState::reset() {
    arrayItem.fill({});
    arrayItemFlg.fill(kItemNone);
    arrayItemBox.fill({});
}

ItemManager::ItemManager(const ItemStageConfig& config, ItemClassState& class_state)
    : config_(config), class_state_(class_state) {}

// Restores the box from the store. Names are loaded and the page reset first, then before_restore
// runs ahead of any array read and after_restore once every slot has been placed. Entries and
// slots share the loop index but are independent: entry 4 and slot 4 may belong to different
// items.
void ItemManager::start() {
    load_item_names();
    Button_ItemBoxTurn_Flg = 0;  // the box always starts on its first page
    before_restore();
    auto& items = arrayItem();
    auto& flags = arrayItemFlg();
    auto& box = arrayItemBox();
    const int last = std::min(config_.restore_last_index, kArrayItemSize - 1);
    for (int i = 0; i <= last; ++i) {
        items[i] = store().get_string(config_.arrayItem_key(i));
        // The flag array is one element shorter than the other two, so index 36 has no state and
        // is treated as kItemNone.
        if (i < kArrayItemFlgSize) flags[i] = store().get_int(config_.arrayItemFlg_key(i), 0);
        box[i] = store().get_string(config_.arrayItemBox_key(i));

        const std::string id = items[i];
        const std::int32_t state = i < kArrayItemFlgSize ? flags[i] : kItemNone;
        // A used-up item passes through both restore calls: first as taken, then as used. A held
        // one gets only the first.
        if (!id.empty() && state > kItemNone) {
            if (has_field_object(id))
                if (Object* field = field_object(id)) field->set_active(false);
            restore_taken_item(id, state);
            if (state == kItemUsedUp) restore_used_item(id);
        }

        if (box[i].empty()) continue;
        Object* icon = box_icon(box[i]);
        if (!icon) {
            log::warning("item box: the save puts \"" + box[i] + "\" in slot " + std::to_string(i) + " (" +
                         config_.arrayItemBox_key(i) + "), but this stage has no such item; the slot stays empty");
            continue;
        }
        if (slot_has_place(i)) icon->local_position() = {slot_x(i), kBoxSlotY, 0};
        // The box opens on page 0, so icons of later pages start hidden. With six slots per page,
        // an icon in slot 6 is hidden and its presence brings up the turn button.
        if (config_.pages > 1 && i >= config_.slots_per_page) {
            icon->set_active(false);
            Button_ItemBoxTurn->set_active(true);
        }
    }
    after_restore();
}

void ItemManager::load_item_names() {
    names_.clear();
    if (!ItemNamesFile.empty()) {
        std::string error;
        const std::string text = engine().content().read_data_file(ItemNamesFile, &error);
        if (!error.empty()) {
            log::error("item names: " + error);
        } else {
            // With exceptions turned off, malformed text gives a discarded value, which is not an
            // object, so broken JSON ends in the same log message as a wrong top-level type.
            const nlohmann::json names = nlohmann::json::parse(text, nullptr, false);
            if (!names.is_object()) {
                log::error("item names: " + ItemNamesFile + " must hold one object of item ids and names");
            } else {
                for (auto& [id, name] : names.items()) {
                    if (name.is_string()) names_[id] = name.get<std::string>();
                    else log::error("item names: " + ItemNamesFile + ": the name of \"" + id + "\" is not a string");
                }
            }
        }
    }
    // Applied after the file, so a name given here replaces the file's name for the same id.
    for (auto& [id, name] : ItemNames) names_[id] = name;
}

// ---- Reading the inventory ----

const std::string& ItemManager::arrayItem_at(int i) const {
    return i >= 0 && i < kArrayItemSize ? class_state_.arrayItem[i] : kNoItem;
}

std::int32_t ItemManager::arrayItemFlg_at(int i) const {
    return i >= 0 && i < kArrayItemFlgSize ? class_state_.arrayItemFlg[i] : kItemNone;
}

const std::string& ItemManager::arrayItemBox_at(int i) const {
    return i >= 0 && i < kArrayItemSize ? arrayItemBox()[i] : kNoItem;
}

int ItemManager::item_entry(const std::string& id) const {
    // Free entries hold an empty string, so searching for an empty id would otherwise match the
    // first free one. item_slot has the same check for the same reason.
    if (id.empty()) return -1;
    for (int i = 0; i < kArrayItemSize; ++i)
        if (class_state_.arrayItem[i] == id) return i;
    return -1;
}

int ItemManager::item_slot(const std::string& id) const {
    if (id.empty()) return -1;
    const auto& box = arrayItemBox();
    for (int s = 0; s < kArrayItemSize; ++s)
        if (box[s] == id) return s;
    return -1;
}

// An item never obtained gives entry -1, which arrayItemFlg_at turns into kItemNone, so callers
// need no separate check.
std::int32_t ItemManager::item_state(const std::string& id) const { return arrayItemFlg_at(item_entry(id)); }

// ---- Picking up ----

void ItemManager::OnClickItem_Main(const std::string& TargetItem) {
    log::info("OnClickItem_Main " + TargetItem);
    if (Object* field = field_object(TargetItem)) field->set_active(false);
    // Without a place in the box there is no picture, effect or name, and after_pick_up is not
    // called.
    if (take_into_box(TargetItem) < 0) return;

    if (Object* large = large_view(TargetItem)) {
        Sequence show;
        show.append(Tween::move(large->handle(), item_view_position(TargetItem), kLargeViewMoveSeconds)
                        .set_ease(Ease::InOutQuart))
            .append(Tween::scale(large->handle(), {kLargeViewZoom, kLargeViewZoom, 0}, kLargeViewZoomSeconds));
        // Kept by item id so that park_large_view can finish this sequence if the view is closed
        // during the 0.3 second flight or the 3 second zoom.
        large_view_tweens_[TargetItem] = tweens().play(std::move(show));
    }
    ItemEffectSub("ItemGet");
    ItemNameDictionary(TargetItem);
    after_pick_up(TargetItem);
}

// Finds the first free entry and the first free slot separately, and writes each to the store at
// once. The two numbers drift apart once items are used: after three pick-ups, using the second
// frees slot 1 but leaves entries 0 to 2 taken, so the next item gets entry 3 and slot 1. Returns
// the slot, or -1 if either search fails.
int ItemManager::take_into_box(const std::string& id) {
    auto& items = arrayItem();
    auto& flags = arrayItemFlg();
    auto& box = arrayItemBox();
    const int entry_last = std::min(config_.pickup_last_index, kArrayItemFlgSize - 1);
    int entry = -1;
    for (int i = 0; i <= entry_last && entry < 0; ++i)
        if (items[i].empty()) entry = i;
    if (entry < 0) {
        log::error("item box: no free entry for \"" + id + "\"; the item is not taken");
        return -1;
    }
    items[entry] = id;
    flags[entry] = kItemHeld;
    store().set_string(config_.arrayItem_key(entry), id);
    store().set_int(config_.arrayItemFlg_key(entry), kItemHeld);

    const int slot_last = std::min(config_.pickup_last_index, kArrayItemSize - 1);
    int slot = -1;
    for (int s = 0; s <= slot_last && slot < 0; ++s)
        if (box[s].empty()) slot = s;
    if (slot < 0) {
        log::error("item box: no free slot for \"" + id + "\"");
        return -1;
    }
    box[slot] = id;
    store().set_string(config_.arrayItemBox_key(slot), id);

    Object* icon = box_icon(id);
    if (!slot_has_place(slot)) {
        log::error("item box: slot " + std::to_string(slot) + " has no place; \"" + id + "\" cannot be shown");
        return slot;
    }
    if (icon) icon->local_position() = {slot_x(slot), kBoxSlotY, 0};
    // Keep the new icon on the page shown.
    if (config_.pages > 1) {
        // Integer division gives the page: with five slots per page, slot 7 is on page 1. If that
        // page is not the one shown, the box turns to it; otherwise activating the icon is enough.
        const int page = slot / config_.slots_per_page;
        if (page != Button_ItemBoxTurn_Flg) {
            Button_ItemBoxTurn->set_active(true);
            show_page(page);
        } else if (icon) {
            icon->set_active(true);
        }
    }
    return slot;
}

// ---- The item view ----

void ItemManager::ItemEffectSub(const std::string& EffectPattern) {
    ItemCloseButton->set_active(true);
    ItemGetEffectBlur->set_active(true);
    ItemGetEffectBack_Color->set_active(true);
    if (PanelChanger* view = panels()) {
        view->MenuDispControl("Arrow", 1);
        view->MenuDispControl("Menu", 1);
    }
    if (EffectPattern == "ItemGet") {
        play_sound("Effect_ItemGet");
        stop_effect_circles();
        const ObjectRef* circles[3] = {&ItemGetEffectCircle1, &ItemGetEffectCircle2, &ItemGetEffectCircle3};
        for (int c = 0; c < 3; ++c) {
            Object& circle = **circles[c];
            circle.set_active(true);
            const float s = config_.circle_scales[c];
            tweens().play(Tween::scale(circle.handle(), {s, s, 0}, kCircleGrowSeconds).set_ease(Ease::InQuad));
            // From wherever it stands, so an effect played again inside an open view turns on smoothly.
            const float from = std::fmod(circle.local_rotation().z, 360.0f);
            // Reducing the angle keeps it from growing with each replay: 730 becomes 10, and the
            // first circle then turns to 370. One full turn ends at the orientation it began with,
            // so the endless loop restarts without a jump.
            circle.local_rotation().z = from;
            tweens().play(Tween::rotate(circle.handle(), {0, 0, from + kCircleTurnDegrees[c]}, kCircleTurnSeconds[c],
                                        RotateMode::Beyond360)
                              .set_ease(Ease::Linear)
                              .set_loops(-1));
        }
    } else if (EffectPattern == "ItemSel") {
        play_sound(config_.box_sound);
        ItemEffectSelect->set_active(true);
    }
}

void ItemManager::stop_effect_circles() {
    // The endless turns of an earlier item-get would otherwise pile up under the new ones.
    for (const ObjectRef* circle : {&ItemGetEffectCircle1, &ItemGetEffectCircle2, &ItemGetEffectCircle3})
        tweens().kill_target((*circle)->handle());
}

// Handles a tap on a box icon, with the item's state deciding what happens: held becomes selected,
// selected opens the view, and used up does nothing. Flags are changed in memory without a store
// write, since a selection is not saved.
void ItemManager::OnClickItemBox_Item(const std::string& TargetItem) {
    if (config_.select_clears_message) EventTextMassaga(1, "");
    const int entry = item_entry(TargetItem);
    if (entry < 0 || entry >= kArrayItemFlgSize) return;
    const int slot = item_slot(TargetItem);
    auto& flags = arrayItemFlg();
    if (flags[entry] == kItemHeld) {
        // Has to run before the new flag is set, or it would turn the tapped item back to held as
        // well.
        clear_selection();
        flags[entry] = kItemSelected;
        if (slot_has_place(slot))
            if (Object* frame = find("ItemSelectFrame")) frame->local_position() = {slot_x(slot), kBoxSlotY, 0};
        play_sound(config_.box_sound);
    } else if (flags[entry] == kItemSelected) {
        // A second tap opens the item view; the item is not selected while it is viewed.
        OnCloseItem();
        flags[entry] = kItemHeld;
        open_large_view(TargetItem);
        // Must come after OnCloseItem, which hides the same close button, blur and backdrop that
        // this call shows.
        ItemEffectSub("ItemSel");
        ItemNameDictionary(TargetItem);
        park_select_frame();
    }
}

void ItemManager::OnCloseItem() {
    if (PanelChanger* view = panels()) {
        view->MenuDispControl("Arrow", 0);
        view->MenuDispControl("Menu", 0);
    }
    play_sound(config_.box_sound);
    ItemCloseButton->set_active(false);
    ItemGetEffectBlur->set_active(false);
    ItemGetEffectBack_Color->set_active(false);
    // Stopped before the scales are reset, because a circle still growing would overwrite the 1
    // set below. The next item-get then grows from 1 again.
    stop_effect_circles();
    for (const ObjectRef* circle : {&ItemGetEffectCircle1, &ItemGetEffectCircle2, &ItemGetEffectCircle3}) {
        (*circle)->local_scale() = {1, 1, 0};
        (*circle)->set_active(false);
    }
    const auto& box = arrayItemBox();
    // Does not track which picture is open; it parks the picture of each item found in the scanned
    // slots, and those already parked simply stay put.
    for (int s = 0; s < kSelectionScanCount; ++s)
        if (!box[s].empty()) park_large_view(box[s]);
    if (TextComponent* text = ItemTextContent->text()) text->text.clear();
    ItemTextFrame->set_active(false);
    ItemEffectSelect->set_active(false);
    on_item_view_closed();
}

void ItemManager::open_large_view(const std::string& id) {
    Object* large = large_view(id);
    if (!large) return;
    // Only the flight is played here; the slow zoom belongs to picking up. The handle is kept for
    // park_large_view, as there.
    large_view_tweens_[id] = tweens().play(
        Tween::move(large->handle(), item_view_position(id), kLargeViewMoveSeconds).set_ease(Ease::InOutQuart));
}

void ItemManager::park_large_view(const std::string& id) {
    Object* large = large_view(id);
    if (!large) return;
    // Closing while the picture still flies in would let the flight carry it back into
    // view; finishing it first leaves the picture parked with its zoom done.
    if (auto it = large_view_tweens_.find(id); it != large_view_tweens_.end()) {
        tweens().kill(it->second, true);
        large_view_tweens_.erase(it);
    }
    large->local_position() = kLargeViewParked;
}

// Borrows the item view's blur and backdrop for the menu, without the close button or circles.
// EffectMenu_close is its counterpart and also gives the message line its colours back.
void ItemManager::EffectMenu() {
    ItemGetEffectBlur->set_active(true);
    ItemGetEffectBack_Color->set_active(true);
    dim_message_line(true);
}

void ItemManager::EffectMenu_close() {
    ItemGetEffectBlur->set_active(false);
    ItemGetEffectBack_Color->set_active(false);
    dim_message_line(false);
}

void ItemManager::dim_message_line(bool dim) {
    // The message line lies below the menu and hint panels, outside the backdrop that dims
    // the room; left bright it would pull the eye away from the open panel.
    ImageComponent* frame = ItemTextFrame ? ItemTextFrame->image() : nullptr;
    TextComponent* text = ItemTextContent ? ItemTextContent->text() : nullptr;
    // The saved colours double as the "already dimmed" mark, so a repeated call changes nothing.
    // Dimming twice would otherwise leave 0.45 x 0.45, about 0.2 of the brightness, and save the
    // dimmed colours as the originals.
    if (!frame || !text || dim == undimmed_message_.has_value()) return;
    if (dim) {
        undimmed_message_ = std::pair{frame->color, text->color};
        for (Color* c : {&frame->color, &text->color}) {
            c->r *= kMessageDimmedUnderMenu;
            c->g *= kMessageDimmedUnderMenu;
            c->b *= kMessageDimmedUnderMenu;
        }
    } else {
        frame->color = undimmed_message_->first;
        text->color = undimmed_message_->second;
        undimmed_message_.reset();
    }
}

// ---- Pages ----

void ItemManager::OnClickItemBox_TurnButton() {
    if (config_.pages <= 1) return;
    play_sound(config_.box_sound);
    Sequence flip;
    flip.append(Tween::rotate(ItemBoxFrame->handle(), {90, 0, 0}, 0.1f))
        .append(Tween::rotate(ItemBoxFrame->handle(), {0, 0, 0}, 0.2f));
    tweens().play(std::move(flip));

    // Read before show_page changes the flag. It decides both the button's direction and the page
    // to show.
    const bool back_to_first = Button_ItemBoxTurn_Flg == 1;
    const ObjectHandle button = Button_ItemBoxTurn->handle();
    Sequence press;
    press.append(Tween::scale(button, {0.8f, 0.8f, 0}, 0.2f).set_ease(Ease::OutQuart))
        .append(Tween::rotate(button, {0, 0, back_to_first ? 180.0f : 0.0f}, 0))
        .append(Tween::scale(button, {1, 1, 0}, 0.2f));
    tweens().play(std::move(press));
    show_page(back_to_first ? 0 : 1);

    park_select_frame();
    clear_selection();
}

// Sets the page number and the icons together, so the flag matches what is visible. With two pages
// of six it walks slots 0 to 11, and slot 7 is active only on page 1. Empty slots have no icon to
// switch.
void ItemManager::show_page(int page) {
    Button_ItemBoxTurn_Flg = page;
    const auto& box = arrayItemBox();
    const int slots = std::min(config_.pages * config_.slots_per_page, kArrayItemSize);
    for (int s = 0; s < slots; ++s) {
        if (box[s].empty()) continue;
        if (Object* icon = box_icon(box[s])) icon->set_active(s / config_.slots_per_page == page);
    }
}

void ItemManager::clear_selection() {
    auto& flags = arrayItemFlg();
    // No store write is needed: set_item_state does not save kItemSelected, so the store is not
    // left holding a selection.
    for (int i = 0; i < kSelectionScanCount; ++i)
        if (flags[i] == kItemSelected) flags[i] = kItemHeld;
}

void ItemManager::park_select_frame() {
    if (Object* frame = find("ItemSelectFrame")) frame->local_position() = kSelectFrameParked;
}

// ---- Using ----

void ItemManager::OnClickUse_Item(const std::string& TargetItem) {
    const std::int32_t state = item_state(TargetItem);
    if (use_item_by_stage_rule(TargetItem, state)) return;
    if (state == kItemNone || state == kItemHeld) {
        show_use_hint(TargetItem, state);
    } else if (state == kItemSelected) {
        // This only starts the sequence; use_up_item follows without waiting for it to finish, so
        // the item leaves the box while the event may still be running.
        start_use_event(TargetItem);
        use_up_item(TargetItem);
    }
}

void ItemManager::show_use_hint(const std::string& id, std::int32_t state) {
    const std::string message = use_hint_message(id, state);
    if (!message.empty()) EventTextMassaga(0, message);
}

void ItemManager::start_use_event(const std::string& id) {
    start_sequence(use_event_after_lead_in(id), "Use_Item_Event");
}

// The id is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait.
Task ItemManager::use_event_after_lead_in(std::string id) {
    if (config_.use_event_lead_in > 0) co_await wait_seconds(config_.use_event_lead_in);
    co_await Use_Item_Event(id);
}

// This body ends at once, so with it a use sequence consists of the lead-in wait alone.
Task ItemManager::Use_Item_Event(std::string /*TargetItem*/) { co_return; }

// Marks the entry used up and frees the slot, both in memory and in the store. The entry keeps its
// id, so item_state goes on reporting kItemUsedUp and the item is not mistaken for one never
// obtained. The caller chooses through UseUp whether the icon and the large picture are put away
// too.
void ItemManager::use_up_item(const std::string& id, UseUp how) {
    const int entry = item_entry(id);
    if (entry < 0 || entry >= kArrayItemFlgSize) {
        log::error("item box: \"" + id + "\" cannot be used up: it was never obtained");
        return;
    }
    set_item_state(entry, kItemUsedUp);
    // The slot stays empty: the other icons keep their places and the next item fills it.
    if (const int slot = item_slot(id); slot >= 0) {
        arrayItemBox()[slot].clear();
        store().set_string(config_.arrayItemBox_key(slot), "");
        if (how.hide_box_icon)
            if (Object* icon = box_icon(id))
                icon->local_position() = {slot_has_place(slot) ? slot_x(slot) : icon->local_position().x, kBoxIconGoneY, 0};
    }
    park_select_frame();
    if (how.park_large_view) park_large_view(id);
}

void ItemManager::set_item_state(int entry, std::int32_t state) {
    if (entry < 0 || entry >= kArrayItemFlgSize) return;
    arrayItemFlg()[entry] = state;
    // A selection lasts only while the scene lives.
    if (state != kItemSelected) store().set_int(config_.arrayItemFlg_key(entry), state);
}

// ---- Names and the message line ----

void ItemManager::ItemNameDictionary(const std::string& TargetItem) {
    // Writes to the same text as EventTextMassaga, so a name and a message replace each other. An
    // id without a name clears the text.
    if (TextComponent* text = ItemTextContent->text()) text->text = display_name(TargetItem);
}

std::string ItemManager::display_name(const std::string& id) const {
    auto it = names_.find(id);
    return it == names_.end() ? std::string() : it->second;
}

// Mode 0 shows the message with its frame, mode 1 clears and hides both, and any other mode leaves
// the line untouched.
void ItemManager::EventTextMassaga(int mode, const std::string& Massage) {
    if (mode != 0 && mode != 1) return;
    if (TextComponent* text = ItemTextContent->text()) text->text = mode == 0 ? Massage : std::string();
    ItemTextFrame->set_active(mode == 0);
}

void ItemManager::OnClickLogGet() {
    constexpr int kLogged = 30;
    for (int i = 0; i < kLogged; ++i)
        log::info("arrayItem[" + std::to_string(i) + "] = \"" + arrayItem_at(i) + "\"  arrayItemFlg[" +
                  std::to_string(i) + "] = " + std::to_string(arrayItemFlg_at(i)) + "  arrayItemBox[" +
                  std::to_string(i) + "] = \"" + arrayItemBox_at(i) + "\"");
}

// ---- Guard, lookups ----

bool ItemManager::take_double_click_guard() {
    if (!config_.double_click_guard) return true;
    if (Common_DoubleClickFlg != 0) return false;
    Common_DoubleClickFlg = 1;
    return true;
}

void ItemManager::Common_DoubleClickGuard(float GuardTime) {
    start_sequence(release_double_click_flag(Common_DoubleClickFlg, GuardTime), "Common_DoubleClickGuard");
}

void ItemManager::play_sound(const std::string& name) {
    // Without a sound manager in the scene the call is silently skipped.
    if (auto* sounds = find_controller<SoundManager>("AudioManager")) sounds->OuterAudioManagerSE(name);
}

PanelChanger* ItemManager::panels() const { return find_controller<PanelChanger>("PanelParent"); }

Object* ItemManager::field_object(const std::string& id) const { return find("Field_Item_" + id); }

// Searches below ParentItem first and falls back to the general lookup, so an icon in the box wins
// over an object of the same name elsewhere.
Object* ItemManager::box_icon(const std::string& id) const {
    const std::string name = "Image_Box_" + id;
    if (ParentItem)
        if (Object* icon = ParentItem->find_descendant(name)) return icon;
    return find(name);
}

Object* ItemManager::large_view(const std::string& id) const { return find("Image_Large_" + id); }

float ItemManager::slot_x(int slot) const {
    // The 0 for a slot without a place is also a real position, such as slot 3 in stage 1, so
    // callers must ask slot_has_place to tell them apart.
    return slot_has_place(slot) ? static_cast<float>(config_.slot_x[static_cast<std::size_t>(slot)]) : 0.0f;
}

bool ItemManager::slot_has_place(int slot) const {
    // Also false for the -1 that item_slot returns for an item not in the box. In stage 1, whose
    // list has 12 values, slot 11 has a place and slot 12 does not.
    return slot >= 0 && static_cast<std::size_t>(slot) < config_.slot_x.size();
}

}  // namespace deguchi
