#pragma once
// The clue album: a memo camera that keeps pictures of what the player sees, and an
// album of up to twelve of them to look at later, zoomed in, or pinned beside a lock.
//
// On the scene object "ClueAlbum", with the album's objects under fixed names in the
// scene (AlbumCameraButton, AlbumOpenButton, AlbumFlash, AlbumPanel, AlbumLarge,
// AlbumConfirm, AlbumPin, AlbumNotice and their children) and its own audio source for
// the shutter:
//     {"class": "ClueAlbum", "params": {
//         "album": "Stage1",                               pictures "Stage1_01" .. "Stage1_12"
//         "left_out": ["FieldImageMenu", "AdBanner"],     never drawn into a picture
//         "lock_views": ["Panel3_Desk_2Lock"],            close-ups where the album pins a picture
//         "pin_places": [[180, 300], [-180, 300]],        where the pin stands, the first at first
//         "covered_by": ["MenuOBJ_Base", "HintOBJ_Panel"]}} panels that hide the camera and album
//                                                          buttons while they are on the screen
//
// The store key "Album_<album>" lists the slots in the order they were taken ("3,1,7").
// A picture is kept before it is listed and unlisted before it is removed, so a kill in
// between leaves at most a picture no album lists, which the next scene start sweeps.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/controller_registry.h"
#include "platform/frame_output.h"
#include "platform/math_types.h"
#include "platform/picture_keeper.h"

namespace deguchi {

inline constexpr int kAlbumSlots = 12;
// Every album of the game; a scene start sweeps only pictures none of them lists.
inline constexpr const char* kAlbumNames[] = {"Stage1", "Stage2", "Stage3"};

inline constexpr const char* kAlbumTitleBrowse = "アルバム";
inline constexpr const char* kAlbumTitleReplace = "入れ替える写真を選んでください";
inline constexpr const char* kAlbumTitlePin = "錠の横に置く写真を選んでください";
inline constexpr const char* kAlbumAskDelete = "この写真を削除しますか？";
inline constexpr const char* kAlbumAskReplace = "この写真と入れ替えますか？";
inline constexpr const char* kAlbumNoticeTaken = "写真を撮りました";
inline constexpr const char* kAlbumNoticeFailed = "写真を保存できませんでした";

inline constexpr float kAlbumFlashAlpha = 0.8f;
inline constexpr float kAlbumFlashSeconds = 0.25f;
inline constexpr double kAlbumNoticeSeconds = 1.5;
inline constexpr float kAlbumZoomSeconds = 0.2f;

// "Album_Stage1".
std::string album_store_key(const std::string& album);
// "Stage1_03".
std::string album_picture_name(const std::string& album, int slot);
// The slots a store value lists, in order; entries that are not a slot 1..12, or repeat
// one, are left out.
std::vector<int> parse_album_slots(const std::string& value);

class ClueAlbum : public Controller {
public:
    std::string album;
    std::vector<std::string> left_out;
    std::vector<std::string> lock_views;
    std::vector<Vec2> pin_places;
    std::vector<std::string> covered_by;

    void start() override;
    void update(float dt) override;

    void OnClickCamera();
    void OnClickAlbum();
    void OnClickAlbumFromMenu();
    void OnClickAlbumClose();
    // The grid position 1..12, in the order the pictures were taken.
    void OnClickThumb(int position);
    // 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    void OnClickQuarter(int quarter);
    void OnClickZoomOut();
    void OnClickLargeBack();
    void OnClickDelete();
    // "YES" or "NO".
    void OnClickConfirm(const std::string& answer);
    void OnClickPinMove();
    void OnClickPinClose();

    // The slots listed, in the order taken.
    const std::vector<int>& slots() const { return slots_; }

private:
    enum class GridMode { Browse, Replace, Pin };
    enum class Asking { Nothing, Delete, Replace };

    PictureKeeper* keeper() const;
    void find_parts();
    Object* part(std::string_view name) const;
    bool open(std::string_view name) const;
    void show(std::string_view name, bool shown) const;
    void set_text(std::string_view name, const std::string& text) const;
    void set_picture(std::string_view name, int slot) const;

    void restore();
    void save_slots() const;
    bool lock_view_shown() const;
    void follow_covers();
    bool album_covers_the_room() const;

    std::vector<DrawItem> picture_of_the_view() const;
    void keep_new_picture(std::vector<DrawItem> picture);
    void shutter();
    void notice(const std::string& text);
    Task hide_notice_later();

    void open_grid(GridMode mode);
    void refresh_grid() const;
    void close_grid();
    void open_large(int position);
    void close_large();
    void ask(Asking what);
    void zoom(Vec3 position, Vec3 scale);
    void show_pin(int slot);
    void place_pin() const;

    std::map<std::string, ObjectRef, std::less<>> parts_;
    std::vector<int> slots_;
    std::vector<ObjectRef> lock_view_refs_;
    std::vector<ObjectRef> cover_refs_;
    std::optional<std::vector<DrawItem>> held_picture_;  // a shot waiting for a slot to replace
    GridMode mode_ = GridMode::Browse;
    Asking asking_ = Asking::Nothing;
    int chosen_ = 0;  // grid position of the picture being looked at or replaced
    bool zoomed_ = false;
    std::size_t pin_place_ = 0;
    Vec3 large_position_{};
    Vec3 large_scale_{1, 1, 1};
    bool offered_ = false;  // a keeper and a usable album name
};

void register_clue_album(ControllerRegistry& registry);

}  // namespace deguchi
