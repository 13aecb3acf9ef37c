/*
 * Indexes the sprites, sound clips and frame-sequence videos under the content roots into maps
 * keyed by id, and answers lookups from those maps. Construction runs scan(), which walks the
 * roots in order and keeps the first usable entry for an id. Sprites are measured during that walk
 * from the start of their file alone. Scene and data files stay out of the index and are looked
 * for on disk at each request. A new scan() empties the maps and fills them again.
 */
#include "platform/content.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

namespace deguchi {
namespace fs = std::filesystem;

namespace {

// `file` was found under `base`, so the id is its path below it, worked out from the
// names alone (fs::relative asks the file system about every component of both).
std::string content_id(const fs::path& base, const fs::path& file) {
    fs::path rel = file.lexically_relative(base);
    // Only the last extension goes, so art/title/logo.svg gets the id title/logo. generic_string()
    // then writes forward slashes whatever separator the system uses.
    rel.replace_extension();
    return rel.generic_string();
}

// The value of attribute `name` inside an opening tag, quoted with " or '.
std::optional<std::string> tag_attribute(const std::string& tag, const std::string& name) {
    // A hit counts only as a whole attribute name: white space before it and, after optional
    // spaces, an equals sign. In stroke-width="2" width="64" the first hit for width follows a
    // hyphen and is passed over, so the result is 64.
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        const bool starts_word = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (!starts_word || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i];
        const std::size_t close = tag.find(quote, i + 1);
        if (close == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

std::optional<float> positive_number(const std::string& s) {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // strtof stops at the first character it cannot use, so "64px" gives 64. Text without a
    // leading number leaves end at the start. Written as !(v > 0), the test turns away NaN as well
    // as zero and negatives.
    if (end == s.c_str() || !(v > 0)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<Vec2> svg_size_from_head(const std::string& head) {
    const auto start = head.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    const auto end = head.find('>', start);
    // When the text was cut before the tag closes, the tag runs to the end of it, so attributes
    // ahead of the cut still count.
    const std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto w = tag_attribute(tag, "width"), h = tag_attribute(tag, "height");
    // A percentage says nothing about natural size, yet strtof would read "100%" as 100, so it is
    // ruled out first. With width and height both "100%" and viewBox "0 0 320 200", the result is
    // 320 by 200. One absolute side is not enough; both must be usable.
    if (w && h && w->find('%') == std::string::npos && h->find('%') == std::string::npos) {
        auto wv = positive_number(*w), hv = positive_number(*h);
        if (wv && hv) return Vec2{*wv, *hv};
    }
    if (auto vb = tag_attribute(tag, "viewBox")) {
        std::istringstream parts(*vb);
        float x = 0, y = 0, vw = 0, vh = 0;
        if (parts >> x >> y >> vw >> vh && vw > 0 && vh > 0) return Vec2{vw, vh};
    }
    return std::nullopt;
}

std::optional<Vec2> png_size(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // gcount() falls short for a file that cannot be opened as well as for one under 24 bytes, so
    // neither reaches the header fields below.
    if (in.gcount() != sizeof header || !std::equal(std::begin(kSignature), std::end(kSignature), header))
        return std::nullopt;
    auto be32 = [&](int at) {
        // Bytes come most significant first: 00 00 01 40 gives 256 + 64 = 320. Widening to
        // unsigned 32 bits before the shift keeps a byte of 0x80 or more out of an int's sign bit.
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | header[at + 3];
    };
    // The first chunk is the 13-byte header with the width and height.
    if (be32(8) != 13 || std::string_view(reinterpret_cast<const char*>(header + 12), 4) != "IHDR") return std::nullopt;
    // Width and height follow the 8-byte signature, the 4-byte chunk length and the 4-byte chunk
    // type, hence offsets 16 and 20.
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

namespace {

// Only the opening <svg ...> tag is needed: read until it closes, 4 KiB at the most.
std::optional<Vec2> svg_size(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head;
    char chunk[512];
    // Eight chunks of 512 bytes reach the limit. A short last read puts the stream in a failed
    // state but still reports its bytes through gcount(), so they are appended; the next read then
    // yields 0 and ends the loop.
    while (head.size() < 4096 && in.read(chunk, sizeof chunk).gcount() > 0) {
        head.append(chunk, static_cast<std::size_t>(in.gcount()));
        // The search covers all of head each time, so a tag split between two chunks is still
        // found.
        const auto tag = head.find("<svg");
        if (tag != std::string::npos && head.find('>', tag) != std::string::npos) break;
    }
    return svg_size_from_head(head);
}

}  // namespace

ContentLibrary::ContentLibrary(std::vector<fs::path> roots) : roots_(std::move(roots)) { scan(); }

std::vector<std::string> ContentLibrary::scan() {
    std::vector<std::string> problems;
    // Entries registered through add_sprite, add_clip and add_video are dropped here too.
    sprites_.clear();
    clips_.clear();
    videos_.clear();
    std::error_code ec;
    for (const fs::path& root : roots_) {
        const fs::path art = root / "art", sounds = root / "sounds", videos = root / "videos";
        if (fs::is_directory(art, ec)) {
            for (auto& entry : fs::recursive_directory_iterator(art, ec)) {
                if (!entry.is_regular_file()) continue;
                const auto ext = entry.path().extension();
                if (ext != ".svg" && ext != ".png") continue;
                const std::string id = content_id(art, entry.path());
                // Checked before the file is measured, so a sprite hidden by an earlier root is
                // not opened.
                if (sprites_.count(id)) continue;
                sprites_[id] = {entry.path(), ext == ".svg" ? svg_size(entry.path()) : png_size(entry.path())};
            }
        }
        if (fs::is_directory(sounds, ec)) {
            for (auto& entry : fs::recursive_directory_iterator(sounds, ec)) {
                if (!entry.is_regular_file()) continue;
                const auto ext = entry.path().extension();
                if (ext != ".wav" && ext != ".ogg") continue;
                // emplace leaves an existing entry alone, which gives clips the same earlier-root
                // rule as sprites.
                clips_.emplace(content_id(sounds, entry.path()), entry.path());
            }
        }
        if (fs::is_directory(videos, ec)) {
            for (auto& entry : fs::recursive_directory_iterator(videos, ec)) {
                if (!entry.is_regular_file() || entry.path().filename() != "clip.json") continue;
                // The folder names the video, not the file: videos/tunnel/clip.json gets the id
                // tunnel.
                const std::string id = entry.path().parent_path().lexically_relative(videos).generic_string();
                if (videos_.count(id)) continue;
                std::ifstream in(entry.path());
                // With exceptions turned off, malformed JSON comes back as a discarded value, so
                // one bad manifest becomes a reported problem and the scan goes on. Nothing is
                // stored for it, so a later root can still supply that id.
                auto json = nlohmann::json::parse(in, nullptr, false);
                VideoClipInfo info;
                if (json.is_discarded() || !json.is_object() || !json.contains("frames") || !json["frames"].is_array()) {
                    problems.push_back(entry.path().string() + ": not a clip manifest ({\"fps\": N, \"frames\": [...]})");
                    continue;
                }
                info.fps = json.value("fps", 12.0);
                for (auto& f : json["frames"])
                    if (f.is_string()) info.frames.push_back(f.get<std::string>());
                videos_[id] = std::move(info);
            }
        }
    }
    // Frames are checked only after all roots are indexed, because a video in one root may use
    // sprites from a later one. A video with a missing frame is reported but stays available.
    for (auto& [id, video] : videos_)
        for (auto& frame : video.frames)
            if (!sprites_.count(frame)) problems.push_back("video " + id + ": frame sprite " + frame + " not found");
    scan_problems_ = problems;
    return problems;
}

std::optional<fs::path> ContentLibrary::sprite_file(const std::string& id) const {
    auto it = sprites_.find(id);
    // Sprites registered in memory have an empty path: has_sprite() accepts them and sprite_size()
    // answers, but there is no file to hand out.
    if (it == sprites_.end() || it->second.file.empty()) return std::nullopt;
    return it->second.file;
}

std::optional<fs::path> ContentLibrary::clip_file(const std::string& id) const {
    auto it = clips_.find(id);
    if (it == clips_.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

std::optional<fs::path> ContentLibrary::scene_file(const std::string& scene_name) const {
    std::error_code ec;
    for (const fs::path& root : roots_) {
        fs::path file = root / "scenes" / (scene_name + ".json");
        // The error_code overload does not throw; a path that cannot be examined counts as absent
        // and the next root is tried.
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<fs::path> ContentLibrary::data_file(const std::string& name) const {
    std::error_code ec;
    for (const fs::path& root : roots_) {
        fs::path file = root / name;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

// Returns the raw text without parsing it. An empty file also gives an empty string, and *error is
// left untouched on success, so a caller should clear its error string first and test that rather
// than the result.
std::string ContentLibrary::read_data_file(const std::string& name, std::string* error) const {
    auto file = data_file(name);
    if (!file) {
        if (error) *error = name + ": not found in the content folders";
        return {};
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!in && !in.eof()) {
        if (error) *error = file->string() + ": cannot be read";
        return {};
    }
    return buffer.str();
}

const VideoClipInfo* ContentLibrary::video(const std::string& id) const {
    auto it = videos_.find(id);
    // The pointer refers into the map and stays valid while other videos are added, but not past
    // the next scan().
    return it == videos_.end() ? nullptr : &it->second;
}

std::optional<Vec2> ContentLibrary::sprite_size(const std::string& id) const {
    auto it = sprites_.find(id);
    // No value means either an unknown id or a known sprite whose size could not be read.
    return it == sprites_.end() ? std::nullopt : it->second.size;
}

std::vector<std::string> ContentLibrary::sprite_ids() const {
    std::vector<std::string> ids;
    // The map is ordered, so ids come out sorted.
    for (auto& [id, entry] : sprites_) ids.push_back(id);
    return ids;
}

}  // namespace deguchi
