#pragma once
// Where content lives and what it holds. Content is found under one or more roots
// (the source tree's content/ and the build's generated content). Inside a root:
//   art/<id>.svg or art/<id>.png       sprites, id like "title/logo"
//   sounds/<id>.wav or sounds/<id>.ogg audio clips, id like "se/Effect_ItemGet"
//   videos/<id>/clip.json              a frame-sequence clip: {"fps": 12, "frames": ["videos/tunnel/f000", ...]}
//                                      where each frame is a sprite id
//   scenes/<SceneName>.json            scene files
// The first root that has a file wins, so a generated file never hides a hand-made one
// placed in an earlier root.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math_types.h"

namespace deguchi {

struct VideoClipInfo {
    double fps = 12;
    std::vector<std::string> frames;  // sprite ids
    double duration() const { return fps > 0 ? static_cast<double>(frames.size()) / fps : 0.0; }
};

class ContentLibrary {
public:
    ContentLibrary() = default;
    explicit ContentLibrary(std::vector<std::filesystem::path> roots);

    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // Rescans the roots; returns problems found (unreadable clip manifests and so on).
    std::vector<std::string> scan();
    // What the last scan found wrong (the constructor scans once).
    const std::vector<std::string>& scan_problems() const { return scan_problems_; }

    bool has_sprite(const std::string& id) const { return sprites_.count(id) != 0; }
    bool has_clip(const std::string& id) const { return clips_.count(id) != 0; }
    bool has_video(const std::string& id) const { return videos_.count(id) != 0; }

    std::optional<std::filesystem::path> sprite_file(const std::string& id) const;
    std::optional<std::filesystem::path> clip_file(const std::string& id) const;
    std::optional<std::filesystem::path> scene_file(const std::string& scene_name) const;
    // A settings or data file at the top of a root ("answers.json", "settings.json").
    std::optional<std::filesystem::path> data_file(const std::string& name) const;
    // The parsed JSON text of a data file, or empty with *error set.
    std::string read_data_file(const std::string& name, std::string* error) const;
    const VideoClipInfo* video(const std::string& id) const;

    // The natural size of a sprite in design units (an SVG's width/height or viewBox,
    // a PNG's pixel size); nullopt when unknown.
    std::optional<Vec2> sprite_size(const std::string& id) const;

    // Registers a sprite or clip that exists only in memory (tests).
    void add_sprite(const std::string& id, Vec2 size) { sprites_[id] = {{}, size}; }
    void add_clip(const std::string& id) { clips_[id] = std::filesystem::path(); }
    void add_video(const std::string& id, VideoClipInfo info) { videos_[id] = std::move(info); }

    std::vector<std::string> sprite_ids() const;

private:
    struct SpriteEntry {
        std::filesystem::path file;
        std::optional<Vec2> size;
    };
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, SpriteEntry> sprites_;
    std::map<std::string, std::filesystem::path> clips_;
    std::map<std::string, VideoClipInfo> videos_;
    std::vector<std::string> scan_problems_;
};

// The natural size of an SVG from the start of its text: the <svg> tag's width and
// height, else its viewBox; nullopt when neither gives a positive size.
std::optional<Vec2> svg_size_from_head(const std::string& head);
// A PNG's pixel size from its header, without decoding it; nullopt when it is no PNG.
std::optional<Vec2> png_size(const std::filesystem::path& file);

}  // namespace deguchi
