/*
 * Keeps a numbered set of pictures of the view, shows them in a grid and a zoomable large view,
 * and lets the player pin one beside a lock. Start looks up the scene objects and rebuilds the
 * slot list from the store; the tap operations rely on both. Which panels are active is itself
 * part of the state: an operation first checks what is open and ignores a tap that doesn't fit. A
 * shot goes straight into a free slot, or waits in memory while the grid and the question settle
 * which picture it replaces. The grid's mode decides whether a tapped picture is enlarged,
 * replaced or pinned.
 */
#include "framework/clue_album.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>
#include <utility>

#include "framework/puzzle_feedback.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/picture_keeper.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/sound_manager.h"

namespace deguchi {

namespace {

constexpr const char* kCameraButton = "AlbumCameraButton";
constexpr const char* kOpenButton = "AlbumOpenButton";
constexpr const char* kMenuButton = "MenuAlbum";
constexpr const char* kFlash = "AlbumFlash";
constexpr const char* kPanel = "AlbumPanel";
constexpr const char* kTitle = "AlbumTitle";
constexpr const char* kCount = "AlbumCount";
constexpr const char* kEmptyText = "AlbumEmptyText";
constexpr const char* kLarge = "AlbumLarge";
constexpr const char* kLargePicture = "AlbumLargePicture";
constexpr const char* kZoomOut = "AlbumLargeZoomOut";
constexpr const char* kConfirm = "AlbumConfirm";
constexpr const char* kConfirmText = "AlbumConfirmText";
constexpr const char* kPin = "AlbumPin";
constexpr const char* kPinPicture = "AlbumPinPicture";
constexpr const char* kNotice = "AlbumNotice";
constexpr const char* kQuarters[] = {"AlbumLargeQuarter_1", "AlbumLargeQuarter_2", "AlbumLargeQuarter_3",
                                     "AlbumLargeQuarter_4"};
// The album's own objects: never in a picture, whatever the scene's list says.
constexpr const char* kOwnObjects[] = {kCameraButton, kOpenButton, kFlash, kPanel, kLarge, kConfirm, kPin, kNotice};
// The fixed names find_parts looks for, besides the numbered thumbnails. A name used with part(),
// show() or open() has to be here, or the lookup gives null and the call quietly does nothing.
constexpr const char* kPartNames[] = {kCameraButton, kOpenButton, kMenuButton, kFlash, kPanel, kTitle, kCount,
                                      kEmptyText, kLarge, kLargePicture, kZoomOut, kConfirm, kConfirmText, kPin,
                                      kPinPicture, kNotice, kQuarters[0], kQuarters[1], kQuarters[2], kQuarters[3]};
// Hidden at scene start; the album opens closed.
constexpr const char* kPanels[] = {kFlash, kPanel, kLarge, kConfirm, kPin, kNotice};

// Pads to two digits, so 3 gives "03" and 12 gives "12". The buffer has room for seven characters,
// and snprintf cuts longer text instead of overrunning.
std::string two_digits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string thumb_name(int position) { return "AlbumThumb_" + two_digits(position); }

// Writes the form parse_album_slots reads: {3, 1, 7} gives "3,1,7", and an empty list gives an
// empty string.
std::string join_slots(const std::vector<int>& slots) {
    std::string out;
    for (int slot : slots) out += (out.empty() ? "" : ",") + std::to_string(slot);
    return out;
}

}  // namespace

std::string album_store_key(const std::string& album) { return "Album_" + album; }

std::string album_picture_name(const std::string& album, int slot) { return album + "_" + two_digits(slot); }

// "3,1,,7,3,x,13" gives 3, 1, 7: the empty entry, the repeated 3, the letter and the 13 are
// dropped, and the rest keep their order. An empty value is one empty entry, so it gives no slots.
std::vector<int> parse_album_slots(const std::string& value) {
    std::vector<int> slots;
    std::size_t begin = 0;
    while (begin <= value.size()) {
        std::size_t end = value.find(',', begin);
        if (end == std::string::npos) end = value.size();
        const std::string entry = value.substr(begin, end - begin);
        // After the last entry end is value.size(), so begin becomes size + 1 and the loop ends.
        begin = end + 1;
        // The checks on length and digits come before std::stoi, which throws on text without a
        // number or on a number too large for int. What passes is at most 99. A padded "03" is
        // accepted as 3.
        if (entry.empty() || entry.size() > 2 ||
            !std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int slot = std::stoi(entry);
        if (slot < 1 || slot > kAlbumSlots || std::find(slots.begin(), slots.end(), slot) != slots.end()) continue;
        slots.push_back(slot);
    }
    return slots;
}

// ---- lookups ---------------------------------------------------------------------------

PictureKeeper* ClueAlbum::keeper() const { return offered_ ? engine().picture_keeper() : nullptr; }

// Null when the scene had no such object at start, or when the reference no longer leads to one.
// Callers have to test the result.
Object* ClueAlbum::part(std::string_view name) const {
    const auto it = parts_.find(name);
    return it == parts_.end() ? nullptr : it->second.get();
}

// The album's objects are found once: a search walks the whole scene, and the pin is
// looked at every frame.
void ClueAlbum::find_parts() {
    // std::less<> lets the set be searched with other string types without building a std::string
    // first.
    std::set<std::string, std::less<>> names(std::begin(kPartNames), std::end(kPartNames));
    for (int position = 1; position <= kAlbumSlots; ++position) {
        names.insert(thumb_name(position));
        names.insert(thumb_name(position) + "_Picture");
    }
    parts_.clear();
    scene().visit_all([&](Object& o) {
        // When two objects share a name, the first one visited is kept and later ones are ignored.
        if (names.count(o.name()) && !parts_.count(o.name())) parts_.emplace(o.name(), ObjectRef(&scene(), o.handle()));
    });
}

// Looks at the object's own active flag, not its parents'. A missing object counts as closed, so
// operations that need it open do nothing.
bool ClueAlbum::open(std::string_view name) const {
    Object* o = part(name);
    return o && o->active_self();
}

void ClueAlbum::show(std::string_view name, bool shown) const {
    if (Object* o = part(name)) o->set_active(shown);
}

void ClueAlbum::set_text(std::string_view name, const std::string& text) const {
    Object* o = part(name);
    if (TextComponent* t = o ? o->text() : nullptr) {
        t->text = text;
        t->visible_chars = -1;
    }
}

void ClueAlbum::set_picture(std::string_view name, int slot) const {
    Object* o = part(name);
    if (ImageComponent* image = o ? o->image() : nullptr)
        image->sprite = kept_picture_sprite(album_picture_name(album, slot));
}

namespace {

// A view or panel counts while it is shown and stands on the screen: some views stay
// active when the player leaves them, and the menu's panels slide off, so both are only
// moved away.
bool any_on_screen(const std::vector<ObjectRef>& refs) {
    // An empty list gives false. The test is on the object's centre, with the origin in the middle
    // of the screen: a panel whose centre is exactly half the design width away already counts as
    // gone, even though half of it may still be visible.
    for (const ObjectRef& ref : refs) {
        Object* o = ref.get();
        if (!o || !o->active_in_hierarchy()) continue;
        const Vec2 centre = o->world_transform().apply({0, 0});
        if (std::fabs(centre.x) < kDesignWidth / 2 && std::fabs(centre.y) < kDesignHeight / 2) return true;
    }
    return false;
}

}  // namespace

bool ClueAlbum::lock_view_shown() const { return any_on_screen(lock_view_refs_); }

// The menu and hint panels stop short of the top band, where the camera and album buttons
// would stand out over them and take taps meant for the panel's neighbourhood.
void ClueAlbum::follow_covers() {
    // Without a keeper or a usable name, start has hidden the buttons for good, and going on would
    // show them again. With no covering panels found there is nothing to follow, and the buttons
    // are left as they are.
    if (!offered_ || cover_refs_.empty()) return;
    const bool shown = !any_on_screen(cover_refs_);
    for (const char* name : {kCameraButton, kOpenButton})
        if (Object* button = part(name); button && button->active_self() != shown) button->set_active(shown);
    // The last shot's notice would stand over the panel.
    if (!shown && open(kNotice)) {
        // The waiting hide is stopped along with the notice, so it can't later cut short a newer
        // one.
        stop_sequence(kNotice);
        show(kNotice, false);
    }
}

// Blocks the camera and the album button while one of these is open. The pin and the notice don't
// count, so a shot can be taken with a picture pinned; both are left out of it as the album's own
// objects.
bool ClueAlbum::album_covers_the_room() const { return open(kPanel) || open(kLarge) || open(kConfirm); }

// ---- scene start ---------------------------------------------------------------------

void ClueAlbum::start() {
    // Has to come first: show() and part() below find objects through the map it fills.
    find_parts();
    for (const char* name : kPanels) show(name, false);
    for (const char* name : kOwnObjects)
        if (!part(name)) log::error("scene " + scene().name() + ": ClueAlbum: \"" + name + "\" is not in the scene");
    // Missing objects and a missing audio source are logged but don't stop the start, since the
    // code that uses them tests for null.
    if (!object().audio())
        log::error("scene " + scene().name() + ": ClueAlbum: " + object().path() + " has no audio source for the shutter");
    const auto refs_of = [this](const std::vector<std::string>& names, const char* what) {
        std::vector<ObjectRef> refs;
        for (const std::string& name : names) {
            if (Object* o = find(name)) refs.emplace_back(&scene(), o->handle());
            else log::error("scene " + scene().name() + ": ClueAlbum: the " + what + " \"" + name + "\" is not in the scene");
        }
        return refs;
    };
    lock_view_refs_ = refs_of(lock_views, "lock view");
    cover_refs_ = refs_of(covered_by, "covering panel");
    // Remembers where the picture rests before a zoom can move it. open_large, the zoom in and the
    // zoom out all work from these two values.
    if (Object* picture = part(kLargePicture)) {
        large_position_ = picture->local_position();
        large_scale_ = picture->local_scale();
    }

    // One check covers the whole album: its picture names differ only in the two digits at the
    // end.
    const bool usable_name = valid_picture_name(album_picture_name(album, kAlbumSlots));
    if (!usable_name)
        log::error("scene " + scene().name() + ": ClueAlbum: \"" + album + "\" cannot name an album's pictures");
    // keeper() returns null until this is set, and restore() uses the keeper without a test, so
    // the order matters here.
    offered_ = usable_name && engine().picture_keeper();
    if (!offered_) {
        // No camera and no album where no picture can be kept.
        for (const char* name : {kCameraButton, kOpenButton, kMenuButton}) show(name, false);
        // Leaves slots_ empty and the stored list untouched, so the player's list survives a run
        // in which pictures can't be kept.
        return;
    }
    restore();
}

void ClueAlbum::restore() {
    PictureKeeper& pictures = *keeper();
    const std::string key = album_store_key(album);
    const std::string stored = store().get_string(key);
    const std::vector<int> listed = parse_album_slots(stored);
    // Built afresh from the pictures that are really there. If the store lists "3,1,7" and picture
    // 1 is gone, slots_ becomes 3, 7 and "3,7" is saved below.
    slots_.clear();
    for (int slot : listed) {
        const std::string name = album_picture_name(album, slot);
        if (pictures.has(name)) {
            slots_.push_back(slot);
            continue;
        }
        log::warning("album " + album + ": the picture album/" + name + ".png is missing or damaged; it leaves the album");
    }
    // Compares text rather than numbers, so a list such as "03,1" is also rewritten, as "3,1".
    if (join_slots(slots_) != stored) {
        // This warning is for lists that changed by parsing alone. Where a picture was missing,
        // the loop above has already logged it.
        if (slots_.size() == listed.size())
            log::warning("album " + album + ": the store's list \"" + stored + "\" is written again as \"" +
                         join_slots(slots_) + "\"");
        save_slots();
    }

    // Must also hold the other albums' pictures, or starting this stage would sweep theirs away.
    // This album's names come from the checked slots_, the others' straight from the store.
    std::vector<std::string> kept_by_an_album;
    for (int slot : slots_) kept_by_an_album.push_back(album_picture_name(album, slot));
    for (const char* other : kAlbumNames) {
        if (other == album) continue;
        for (int slot : parse_album_slots(store().get_string(album_store_key(other))))
            kept_by_an_album.push_back(album_picture_name(other, slot));
    }
    // Runs after the corrected list has been saved, so a picture leaves the list before the sweep
    // can take its file.
    engine().remove_unlisted_pictures(kept_by_an_album);
}

void ClueAlbum::save_slots() const { store().set_string(album_store_key(album), join_slots(slots_)); }

void ClueAlbum::update(float /*dt*/) {
    // The player left the close-up the pin stood beside.
    if (open(kPin) && !lock_view_shown()) show(kPin, false);
    follow_covers();
}

// ---- the camera ----------------------------------------------------------------------

std::vector<DrawItem> ClueAlbum::picture_of_the_view() const {
    // Looked up at every shot: some are made at run time (the banner, the tap rings) and
    // are simply not there at other times.
    std::set<std::string_view> names(left_out.begin(), left_out.end());
    // The set holds views, not copies. They point into left_out and the constants, both of which
    // outlive this call.
    names.insert(std::begin(kOwnObjects), std::end(kOwnObjects));
    std::vector<ObjectHandle> skipped;
    // Skips each object with a listed name, so duplicates are left out as well, unlike in
    // find_parts.
    scene().visit_all([&](Object& o) {
        if (names.count(o.name())) skipped.push_back(o.handle());
    });
    std::vector<DrawItem> picture;
    engine().build_draw_list(picture, skipped);
    return picture;
}

void ClueAlbum::OnClickCamera() {
    if (!keeper() || album_covers_the_room()) return;
    // The view is captured before the grid can open. What is held is a draw list, not yet a stored
    // picture.
    std::vector<DrawItem> picture = picture_of_the_view();
    shutter();
    if (static_cast<int>(slots_.size()) < kAlbumSlots) {
        keep_new_picture(std::move(picture));
        return;
    }
    // With twelve pictures the shot waits in memory only. Closing the grid without choosing drops
    // it, and the album stays as it was.
    held_picture_ = std::move(picture);
    open_grid(GridMode::Replace);
}

void ClueAlbum::keep_new_picture(std::vector<DrawItem> picture) {
    // Takes the lowest free number: with slots 3, 1, 7 the new picture gets 2 and the list becomes
    // 3, 1, 7, 2. OnClickCamera calls this only with fewer than twelve slots, and slots don't
    // repeat, so the search ends at 12 or below.
    int slot = 1;
    while (std::find(slots_.begin(), slots_.end(), slot) != slots_.end()) ++slot;
    // On failure neither slots_ nor the store has changed, so the same slot is free for the next
    // shot.
    if (!keeper()->keep(album_picture_name(album, slot), picture)) {
        notice(kAlbumNoticeFailed);
        return;
    }
    slots_.push_back(slot);
    save_slots();
    notice(kAlbumNoticeTaken);
}

void ClueAlbum::shutter() {
    if (Object* flash = part(kFlash)) {
        flash->set_active(true);
        // The previous flash faded to 0, so the starting alpha has to be set again for each shot.
        set_alpha_now(tweens(), *flash, kAlbumFlashAlpha);
        // The completion runs later, when the object may be gone. It therefore captures a
        // reference to look up again instead of a raw pointer.
        const ObjectRef flash_ref(&scene(), flash->handle());
        tweens().play(Tween::alpha(flash->handle(), 0, kAlbumFlashSeconds).set_ease(Ease::Linear).on_complete([flash_ref] {
            if (Object* f = flash_ref.get()) f->set_active(false);
        }));
    }
    // The player's effects switch silences the shutter as it does every other effect.
    if (auto* sounds = find_controller<SoundManager>("AudioManager"); sounds && !sounds->effects_on()) return;
    if (AudioSource* source = object().audio()) source->play_one_shot();
}

void ClueAlbum::notice(const std::string& text) {
    set_text(kNotice, text);
    show(kNotice, true);
    // Stops the wait of an earlier notice. Otherwise a second notice shown 1.0 s after the first
    // would be hidden by the first one's 1.5 s wait, after only 0.5 s.
    stop_sequence(kNotice);
    start_sequence(hide_notice_later(), kNotice);
}

Task ClueAlbum::hide_notice_later() {
    co_await wait_seconds(kAlbumNoticeSeconds);
    show(kNotice, false);
}

// ---- the grid ------------------------------------------------------------------------

void ClueAlbum::OnClickAlbum() {
    if (!keeper() || album_covers_the_room()) return;
    // The same button serves two purposes: with a lock close-up on the screen the tapped picture
    // will be pinned, otherwise enlarged.
    open_grid(lock_view_shown() ? GridMode::Pin : GridMode::Browse);
}

void ClueAlbum::OnClickAlbumFromMenu() {
    // The menu closes the way its own close button closes it.
    if (Object* menu = find("MenuBase")) {
        const std::string problem = engine().call_operation(*menu, "OnMenuButton", std::string("Close"));
        if (!problem.empty()) log::error("scene " + scene().name() + ": ClueAlbum could not close the menu: " + problem);
    }
    // Runs even if the menu could not be closed; that failure is only logged.
    OnClickAlbum();
}

void ClueAlbum::open_grid(GridMode mode) {
    mode_ = mode;
    show(kPin, false);
    // A notice still up from the last shot would stand over the grid.
    stop_sequence(kNotice);
    show(kNotice, false);
    set_text(kTitle, mode == GridMode::Replace ? kAlbumTitleReplace
                     : mode == GridMode::Pin   ? kAlbumTitlePin
                                               : kAlbumTitleBrowse);
    // Filled before the panel is shown, so old thumbnails don't appear first.
    refresh_grid();
    show(kPanel, true);
}

void ClueAlbum::refresh_grid() const {
    const int count = static_cast<int>(slots_.size());
    set_text(kCount, std::to_string(count) + " / " + std::to_string(kAlbumSlots));
    show(kEmptyText, count == 0);
    // Positions count from 1 and follow the order taken; slots are the numbers in the picture
    // names. With slots 3, 1, 7, position 2 shows slot 1, and positions 4 to 12 are hidden.
    for (int position = 1; position <= kAlbumSlots; ++position) {
        const std::string thumb = thumb_name(position);
        show(thumb, position <= count);
        if (position <= count)
            set_picture(thumb + "_Picture", slots_[static_cast<std::size_t>(position - 1)]);
    }
}

// Also ends a pending replacement: the held shot is dropped and the mode goes back to browsing.
// Code that still needs the shot has to take it out first.
void ClueAlbum::close_grid() {
    show(kPanel, false);
    held_picture_.reset();
    mode_ = GridMode::Browse;
}

void ClueAlbum::OnClickAlbumClose() {
    // The question and the large view have their own ways back, so the grid's close button is
    // ignored while either is open.
    if (open(kConfirm) || open(kLarge)) return;
    close_grid();
}

void ClueAlbum::OnClickThumb(int position) {
    if (!open(kPanel) || open(kConfirm) || position < 1 || position > static_cast<int>(slots_.size())) return;
    // Remembered because the delete or replace answer arrives in a later tap, and OnClickConfirm
    // needs to know which picture was meant.
    chosen_ = position;
    switch (mode_) {
        case GridMode::Browse: open_large(position); break;
        case GridMode::Replace: ask(Asking::Replace); break;
        case GridMode::Pin: {
            // The slot is read before the grid closes, and it is the slot rather than the position
            // that the pin needs.
            const int slot = slots_[static_cast<std::size_t>(position - 1)];
            close_grid();
            show_pin(slot);
            break;
        }
    }
}

// ---- the large view ------------------------------------------------------------------

void ClueAlbum::open_large(int position) {
    set_picture(kLargePicture, slots_[static_cast<std::size_t>(position - 1)]);
    if (Object* picture = part(kLargePicture)) {
        // The view may have been closed in the middle of a zoom. A tween still running would pull
        // the picture away from the position and scale set next.
        tweens().kill_target(picture->handle());
        picture->local_position() = large_position_;
        picture->local_scale() = large_scale_;
    }
    zoomed_ = false;
    show(kZoomOut, false);
    for (const char* quarter : kQuarters) show(quarter, true);
    show(kPanel, false);
    show(kLarge, true);
}

// Refreshes the grid first because a picture may just have been deleted. The zoom needs no reset
// here, as open_large does that.
void ClueAlbum::close_large() {
    show(kLarge, false);
    refresh_grid();
    show(kPanel, true);
}

void ClueAlbum::OnClickQuarter(int quarter) {
    // zoomed_ is tested as well as the panels, so a second tap can't enlarge an already enlarged
    // picture.
    if (!open(kLarge) || open(kConfirm) || zoomed_ || quarter < 1 || quarter > 4) return;
    Object* picture = part(kLargePicture);
    const ImageComponent* image = picture ? picture->image() : nullptr;
    if (!image) return;
    // Twice the size, moved so that the quarter's middle comes to where the picture's was.
    const float right = quarter % 2 == 0 ? 1.0f : -1.0f;
    // Quarters 1 and 2 are the top row, where y is positive; the even ones are on the right.
    const float up = quarter <= 2 ? 1.0f : -1.0f;
    // The middle of a quarter lies a quarter of the picture's shown size from its centre. For an
    // 800 by 600 picture at scale 1, quarter 2 has its middle at (200, 150).
    const Vec3 quarter_middle{right * image->size.x * large_scale_.x / 4, up * image->size.y * large_scale_.y / 4, 0};
    zoomed_ = true;
    for (const char* q : kQuarters) show(q, false);
    show(kZoomOut, true);
    // Doubling the scale doubles that offset to (400, 300), so moving the picture by (-400, -300)
    // brings the quarter's middle to the old centre. The aim is worked out from the resting
    // values, not from where a running tween has the picture.
    zoom(large_position_ - quarter_middle * 2, {large_scale_.x * 2, large_scale_.y * 2, large_scale_.z});
}

void ClueAlbum::OnClickZoomOut() {
    if (!open(kLarge) || open(kConfirm) || !zoomed_) return;
    // The flag and the buttons change at once, before the tween ends, so the player can zoom in
    // again while the picture is still shrinking.
    zoomed_ = false;
    show(kZoomOut, false);
    for (const char* q : kQuarters) show(q, true);
    zoom(large_position_, large_scale_);
}

void ClueAlbum::zoom(Vec3 position, Vec3 scale) {
    Object* picture = part(kLargePicture);
    if (!picture) return;
    // Stops the previous zoom once, before both new tweens start, since they share a target. A
    // reversed zoom then goes on from where the picture stands.
    tweens().kill_target(picture->handle());
    tweens().play(Tween::move(picture->handle(), position, kAlbumZoomSeconds).set_ease(Ease::OutCubic));
    tweens().play(Tween::scale(picture->handle(), scale, kAlbumZoomSeconds).set_ease(Ease::OutCubic));
}

void ClueAlbum::OnClickLargeBack() {
    if (!open(kLarge) || open(kConfirm)) return;
    close_large();
}

void ClueAlbum::OnClickDelete() {
    if (!open(kLarge) || open(kConfirm)) return;
    ask(Asking::Delete);
}

// ---- the question --------------------------------------------------------------------

void ClueAlbum::ask(Asking what) {
    asking_ = what;
    set_text(kConfirmText, what == Asking::Delete ? kAlbumAskDelete : kAlbumAskReplace);
    show(kConfirm, true);
}

void ClueAlbum::OnClickConfirm(const std::string& answer) {
    // An answer other than the two known ones leaves the question open.
    if (!open(kConfirm) || (answer != "YES" && answer != "NO")) return;
    // Clears the pending question as it is read, so one question is acted on once.
    const Asking asked = std::exchange(asking_, Asking::Nothing);
    show(kConfirm, false);
    // After "NO" the panel behind the question is still open. In a replacement the held shot is
    // kept too, so the player can choose another picture.
    if (answer == "NO" || chosen_ < 1 || chosen_ > static_cast<int>(slots_.size())) return;
    // Stays usable until the erase in either branch, because nothing before that changes slots_;
    // close_grid leaves the list alone.
    const auto chosen = slots_.begin() + (chosen_ - 1);
    // Copied now because erasing makes the iterator invalid, and the number is still needed for
    // the picture's name.
    const int slot = *chosen;
    if (asked == Asking::Delete) {
        slots_.erase(chosen);
        save_slots();
        if (PictureKeeper* pictures = keeper()) pictures->remove(album_picture_name(album, slot));
        close_large();
        return;
    }
    if (asked != Asking::Replace || !held_picture_) return;
    // Moved out before close_grid, which resets held_picture_.
    const std::vector<DrawItem> picture = std::move(*held_picture_);
    close_grid();
    // Writes under the replaced picture's own name, so no thirteenth slot is needed. If it fails,
    // the list and its order stay as they were, and the shot is lost.
    if (!keeper()->keep(album_picture_name(album, slot), picture)) {
        notice(kAlbumNoticeFailed);
        return;
    }
    // The new picture is the latest one taken.
    slots_.erase(chosen);
    // The slot number is reused but moves to the end: replacing position 2 of 3, 1, 7 gives 3, 7,
    // 1.
    slots_.push_back(slot);
    save_slots();
    notice(kAlbumNoticeTaken);
}

// ---- the pin -------------------------------------------------------------------------

void ClueAlbum::show_pin(int slot) {
    set_picture(kPinPicture, slot);
    // Each new pin starts at the first place, wherever the last one was moved to.
    pin_place_ = 0;
    place_pin();
    show(kPin, true);
}

void ClueAlbum::place_pin() const {
    Object* pin = part(kPin);
    // With no places given, the pin stays where the scene put it.
    if (!pin || pin_places.empty()) return;
    const Vec2 place = pin_places[pin_place_ % pin_places.size()];
    // Only x and y come from the list; the pin keeps its own z.
    pin->local_position() = {place.x, place.y, pin->local_position().z};
}

void ClueAlbum::OnClickPinMove() {
    if (!open(kPin) || pin_places.empty()) return;
    // Wraps round: with two places the index goes 0, 1, 0. The empty list was ruled out above,
    // since a remainder by zero is undefined.
    pin_place_ = (pin_place_ + 1) % pin_places.size();
    place_pin();
}

void ClueAlbum::OnClickPinClose() { show(kPin, false); }

// Ties the names used in scene data to the members. A member can be renamed freely, but changing
// its string here breaks scenes that use the old one.
void register_clue_album(ControllerRegistry& registry) {
    registry.add<ClueAlbum>("ClueAlbum")
        .param("album", &ClueAlbum::album)
        .param("left_out", &ClueAlbum::left_out)
        .param("lock_views", &ClueAlbum::lock_views)
        .param("pin_places", &ClueAlbum::pin_places)
        .param("covered_by", &ClueAlbum::covered_by)
        .op("OnClickCamera", &ClueAlbum::OnClickCamera)
        .op("OnClickAlbum", &ClueAlbum::OnClickAlbum)
        .op("OnClickAlbumFromMenu", &ClueAlbum::OnClickAlbumFromMenu)
        .op("OnClickAlbumClose", &ClueAlbum::OnClickAlbumClose)
        .op("OnClickThumb", &ClueAlbum::OnClickThumb)
        .op("OnClickQuarter", &ClueAlbum::OnClickQuarter)
        .op("OnClickZoomOut", &ClueAlbum::OnClickZoomOut)
        .op("OnClickLargeBack", &ClueAlbum::OnClickLargeBack)
        .op("OnClickDelete", &ClueAlbum::OnClickDelete)
        .op("OnClickConfirm", &ClueAlbum::OnClickConfirm)
        .op("OnClickPinMove", &ClueAlbum::OnClickPinMove)
        .op("OnClickPinClose", &ClueAlbum::OnClickPinClose);
}

}  // namespace deguchi
