/*
 * Turns scene JSON into a Scene, or into a list of error messages; a scene is handed out only if
 * that list stays empty. The text is parsed first, then a Builder walks the object tree, creating
 * objects and components as it goes and queuing controllers and buttons. References and button
 * targets are resolved only once the whole tree stands, since they may name objects that come
 * later. Most problems are recorded and the walk goes on, so one load can report many of them.
 * Each message carries the file it belongs to, which may be an included fragment.
 */
#include "platform/scene_loader.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/content.h"
#include "platform/controller_registry.h"

namespace deguchi {
namespace {

using json = nlohmann::json;

// Where in the text a JSON problem lies, as "line L, column C".
std::string describe_json_error(const std::string& text, std::size_t byte, std::string what) {
    // Both counts start at 1, and the column counts bytes, so a character of several UTF-8 bytes
    // moves it by more than one.
    std::size_t line = 1, column = 1;
    const std::size_t end = std::min<std::size_t>(byte == 0 ? 0 : byte - 1, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    if (auto at = what.find("; "); at != std::string::npos) what = what.substr(at + 2);
    // Drops the library's tag when it still leads the message: "[json.exception.out_of_range.406]
    // number overflow" becomes "number overflow".
    if (what.rfind("[json.exception.", 0) == 0)
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
    return "bad JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
}

// Takes the first problem the parser meets, with its position: a number too large for a
// double arrives as an out-of-range error, not a parse error, and its exception alone
// does not say where it stands.
class FirstJsonError : public nlohmann::json_sax<json> {
public:
    std::size_t position = 0;
    std::string what = "unreadable";
    // The value callbacks store nothing; returning true just keeps the parser moving towards the
    // problem.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Returning false stops the parser here, so a later problem cannot overwrite the first one.
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) override {
        position = byte;
        what = e.what();
        return false;
    }
};

// The parsed text, or nothing with `problem` telling what is wrong and where. Never throws.
std::optional<json> parse_json(const std::string& text, std::string& problem) {
    // With exceptions off, a failed parse comes back as a discarded value, which is a different
    // thing from a valid JSON null.
    json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_discarded()) return value;
    // The text is parsed a second time only on failure, since the first pass gives no position.
    FirstJsonError first;
    json::sax_parse(text, &first);
    problem = describe_json_error(text, first.position, first.what);
    return std::nullopt;
}

// A controller whose references wait until every object exists. The scene owns the controller; the
// pointer here only borrows it, so the queue must not outlive the scene.
struct PendingController {
    Controller* controller;
    const ControllerClass* cls;
    json refs;  // a copy: a fragment's parsed text is gone before references are bound
    std::string where;
    std::string file;  // the scene file or fragment the controller stands in
};

// A button whose target is checked after the tree is complete. It keeps a handle, and
// check_buttons looks the object and its button up again.
struct PendingButton {
    ObjectHandle object;
    std::string where;
    std::string file;
};

// Fills one scene from one parsed file. Call build() once and then read `errors`; the depth,
// include stack, name cache and queues all belong to that single run. It holds content, registry
// and scene by reference, so these must outlive it.
class Builder {
public:
    Builder(std::string file, const ContentLibrary& content, const ControllerRegistry& registry, Scene& scene)
        : file_(std::move(file)), content_(content), registry_(registry), scene_(scene) {}

    // Any entry here makes the load fail, so code that records an error may leave the object half
    // set and carry on looking for more problems.
    std::vector<std::string> errors;

    // Works in two phases: the tree is built first, then the queued references and buttons are
    // checked against it.
    void build(const json& root) {
        if (!root.is_object()) return error("", "the file must hold an object with an \"objects\" list");
        // Unknown keys are errors, so a misspelt key fails the load instead of silently having no
        // effect.
        for (auto& [key, value] : root.items())
            if (key != "objects" && key != "scene" && key != "comment") error("", "unknown key \"" + key + "\"");
        // The key is optional, but when present it must equal the name the scene was loaded under.
        if (root.contains("scene") && !(root["scene"].is_string() && root["scene"] == scene_.name()))
            error("", "\"scene\" must be the scene's own name \"" + scene_.name() + "\"");
        const json* objects = root.contains("objects") ? &root["objects"] : nullptr;
        if (!objects || !objects->is_array()) return error("", "\"objects\" must be a list");
        for (auto& o : *objects) build_object(o, nullptr, "");
        // Must follow the loop above: a reference may name an object further down, and find_cached
        // also remembers misses, so an early lookup would stay null.
        bind_references();
        check_buttons();
    }

private:
    void error(const std::string& where, const std::string& what) { error_in_file(file_, where, what); }
    // Messages read "file: place: problem"; the place and its colon are left out when `where` is
    // empty.
    void error_in_file(const std::string& file, const std::string& where, const std::string& what) {
        errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
    }
    // References and buttons are checked once the whole tree is read: name the file they stand in.
    template <class Pending>
    void error_in(const Pending& pending, const std::string& what) {
        error_in_file(pending.file, pending.where, what);
    }

    // Reads a list of `min` to `max` numbers into `out`, which must have room for `max`. A shorter
    // list leaves the remaining entries alone, so callers fill `out` with defaults first.
    bool read_floats(const json& v, std::size_t min, std::size_t max, float* out, const std::string& where,
                     const char* what) {
        if (v.is_number() && min <= 1) {
            out[0] = v.get<float>();
            return true;
        }
        if (!v.is_array() || v.size() < min || v.size() > max) {
            error(where, std::string(what) + " must be a list of " + std::to_string(min) +
                             (min == max ? "" : " to " + std::to_string(max)) + " numbers");
            return false;
        }
        // Numbers ahead of a bad entry are already written when this returns false, so `out` can
        // then hold a mix of new values and defaults.
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) {
                error(where, std::string(what) + " must hold numbers");
                return false;
            }
            out[i] = v[i].get<float>();
        }
        return true;
    }

    // Accepts "#RRGGBB", "#RRGGBBAA" or a list of three or four numbers; `color` is left untouched
    // on failure.
    bool read_color(const json& v, Color& color, const std::string& where) {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            // The length and digit tests come before any conversion, so std::stoi below gets
            // exactly two hex digits and cannot throw.
            if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
                // Maps a pair of hex digits to 0..1. "#FF8000" gives 255/255 = 1, 128/255 = about
                // 0.502 and 0, with alpha 1 because there is no fourth pair.
                auto byte = [&](std::size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
                color = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
                return true;
            }
            error(where, "colour \"" + s + "\" must be #RRGGBB or #RRGGBBAA");
            return false;
        }
        float c[4] = {color.r, color.g, color.b, color.a};
        if (!read_floats(v, 3, 4, c, where, "colour")) return false;
        // A list of three numbers means fully opaque; the alpha the colour had before is not kept.
        color = {c[0], c[1], c[2], v.size() == 4 ? c[3] : 1.0f};
        return true;
    }

    // Returns false both for a value that is not an object and for an unknown key. The component
    // builders then skip the component, while build_object ignores the result and goes on to find
    // more problems.
    bool check_keys(const json& v, std::initializer_list<const char*> allowed, const std::string& where,
                    const std::string& what) {
        if (!v.is_object()) {
            error(where, what + " must be an object");
            return false;
        }
        // The loop does not stop at the first unknown key, so each one gets its own message.
        bool ok = true;
        for (auto& [key, value] : v.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) {
                error(where, what + ": unknown key \"" + key + "\"");
                ok = false;
            }
        }
        return ok;
    }

    // Returns an empty string for a missing or mistyped field, so a caller cannot tell these from
    // an empty string in the file. A missing field is an error only when `required`. `v` must
    // already be known to be an object.
    std::string string_field(const json& v, const char* key, const std::string& where, const std::string& what,
                             bool required) {
        if (!v.contains(key)) {
            if (required) error(where, what + ": \"" + key + "\" is missing");
            return {};
        }
        if (!v[key].is_string()) {
            error(where, what + ": \"" + key + "\" must be a string");
            return {};
        }
        return v[key].get<std::string>();
    }

    // Builds one object with its components and then its children, recursively. `parent` is null
    // at the top level, and `parent_path` is the "A/B" trail used in error messages.
    void build_object(const json& o, Object* parent, const std::string& parent_path) {
        // Tested before the name check, because an include entry has no name of its own.
        if (o.is_object() && o.contains("include")) return build_include(o, parent, parent_path);
        if (!o.is_object() || !o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty()) {
            error(parent_path.empty() ? "(top level)" : parent_path, "every object needs a non-empty \"name\"");
            return;
        }
        const std::string name = o["name"].get<std::string>();
        const std::string where = parent_path.empty() ? name : parent_path + "/" + name;
        // The builder recurses once per level: a runaway tree must be refused before it
        // runs out of stack.
        if (depth_ >= kMaxObjectDepth)
            return error(where, "objects nest more than " + std::to_string(kMaxObjectDepth) + " levels deep");
        // Top-level objects are built at depth 0, so 64 levels are allowed and the 65th is
        // refused. The count runs on through includes, as build_include calls back into
        // build_object while the outer levels are still open.
        ++depth_;
        // Lowers the depth on every way out of this function, exceptions included, so siblings
        // start from the same count.
        struct LeaveLevel {
            int& depth;
            ~LeaveLevel() { --depth; }
        } leave{depth_};
        // '/' separates the steps of a path in Scene::find, so a name holding one would be
        // ambiguous.
        if (name.find('/') != std::string::npos) error(where, "a name may not contain '/'");
        check_keys(o,
                   {"name", "active", "pos", "scale", "rot", "image", "text", "button", "audio", "video",
                    "controllers", "children", "comment"},
                   where, "object");
        // The scene's slots hold objects through unique_ptr, so `obj` stays valid while the
        // recursion below adds more objects.
        Object& obj = scene_.create(name, parent);
        if (o.contains("active")) {
            if (o["active"].is_boolean()) obj.set_active(o["active"].get<bool>());
            else error(where, "\"active\" must be true or false");
        }
        if (o.contains("pos")) {
            // A list of two numbers leaves z at 0.
            float p[3] = {0, 0, 0};
            if (read_floats(o["pos"], 2, 3, p, where, "pos")) obj.transform.local_position = {p[0], p[1], p[2]};
        }
        if (o.contains("scale")) {
            // A single number scales x and y and leaves z at 1: 2 gives {2, 2, 1}.
            float s[3] = {1, 1, 1};
            if (o["scale"].is_number()) s[0] = s[1] = o["scale"].get<float>();
            else read_floats(o["scale"], 2, 3, s, where, "scale");
            obj.transform.local_scale = {s[0], s[1], s[2]};
        }
        if (o.contains("rot")) {
            // A single number turns the object about z alone, so 90 gives {0, 0, 90}; a list must
            // give all three angles.
            float r[3] = {0, 0, 0};
            if (o["rot"].is_number()) r[2] = o["rot"].get<float>();
            else read_floats(o["rot"], 3, 3, r, where, "rot");
            obj.transform.local_rotation = {r[0], r[1], r[2]};
        }
        // The image has to be built before the button, because build_button accepts a missing
        // "area" only if the object already has an image.
        if (o.contains("image")) build_image(o["image"], obj, where);
        if (o.contains("text")) build_text(o["text"], obj, where);
        if (o.contains("button")) build_button(o["button"], obj, where);
        if (o.contains("audio")) build_audio(o["audio"], obj, where);
        if (o.contains("video")) build_video(o["video"], obj, where);
        if (o.contains("controllers")) {
            if (!o["controllers"].is_array()) error(where, "\"controllers\" must be a list");
            else
                for (auto& c : o["controllers"]) build_controller(c, obj, where);
        }
        if (o.contains("children")) {
            if (!o["children"].is_array()) error(where, "\"children\" must be a list");
            else
                for (auto& child : o["children"]) build_object(child, &obj, where);
        }
    }

    // {"include": "Stage1/wall0.json"} stands for the objects of a fragment file under
    // scenes/, placed where the entry stands, so a large scene can be kept in parts.
    void build_include(const json& o, Object* parent, const std::string& parent_path) {
        const std::string where = parent_path.empty() ? "(top level)" : parent_path;
        // An include entry takes no other keys: position, name and the like belong to the objects
        // inside the fragment.
        if (o.size() != 1 || !o["include"].is_string()) return error(where, "an include entry holds only \"include\": \"file\"");
        const std::string name = o["include"].get<std::string>();
        // Refuses an empty name, a leading '/' and ".." anywhere in the name, even in the middle
        // of a file name.
        if (name.find("..") != std::string::npos || name.empty() || name[0] == '/')
            return error(where, "include \"" + name + "\" must name a file inside the scenes folder");
        // At most eight fragments can be open inside one another; the ninth is refused.
        if (include_stack_.size() >= 8) return error(where, "includes nest too deeply at \"" + name + "\"");
        // Only fragments still open are compared, so the same fragment can be included several
        // times side by side, but not from within itself.
        for (auto& open : include_stack_)
            if (open == name) return error(where, "include \"" + name + "\" includes itself");
        std::string problem;
        // A read failure is reported through `problem`; an empty `problem` means the text can be
        // used.
        const std::string text = content_.read_data_file("scenes/" + name, &problem);
        if (!problem.empty()) return error(where, "include: " + problem);
        std::string bad_json;
        std::optional<json> parsed = parse_json(text, bad_json);
        if (!parsed) {
            // Written straight to the list because file_ still names the including file, while the
            // bad JSON stands in the fragment.
            errors.push_back("scenes/" + name + ": " + bad_json);
            return;
        }
        const json& fragment = *parsed;
        // While the fragment is read, file_ names it, so errors and queued controllers and buttons
        // are tied to the right file. Its objects get the outer parent and path, as if written in
        // place of the entry, and the outer name is put back afterwards.
        const std::string outer_file = file_;
        file_ = "scenes/" + name;
        include_stack_.push_back(name);
        if (!fragment.is_object() || !fragment.contains("objects") || !fragment["objects"].is_array())
            error("", "a fragment must hold an object with an \"objects\" list");
        else
            for (auto& child : fragment["objects"]) build_object(child, parent, parent_path);
        include_stack_.pop_back();
        file_ = outer_file;
    }

    void build_image(const json& v, Object& obj, const std::string& where) {
        if (!check_keys(v, {"sprite", "color", "size", "blocks_taps"}, where, "image")) return;
        ImageComponent& image = obj.add_image();
        image.sprite = string_field(v, "sprite", where, "image", false);
        if (!image.sprite.empty() && !content_.has_sprite(image.sprite))
            error(where, "image: unknown sprite \"" + image.sprite + "\"");
        if (v.contains("color")) read_color(v["color"], image.color, where);
        // The size comes from the first source that applies: the given "size", then the sprite's
        // natural size. A known sprite with no natural size is an error, an image without a sprite
        // gets the full design area, and an unknown sprite adds no second error, having been
        // reported above.
        if (v.contains("size")) {
            float s[2] = {0, 0};
            if (read_floats(v["size"], 2, 2, s, where, "image size")) image.size = {s[0], s[1]};
        } else if (auto natural = content_.sprite_size(image.sprite)) {
            image.size = *natural;
        } else if (!image.sprite.empty() && content_.has_sprite(image.sprite)) {
            error(where, "image: the size of sprite \"" + image.sprite + "\" is unknown; give \"size\"");
        } else if (image.sprite.empty()) {
            image.size = {kDesignWidth, kDesignHeight};
        }
        if (v.contains("blocks_taps")) {
            if (v["blocks_taps"].is_boolean()) image.blocks_taps = v["blocks_taps"].get<bool>();
            else error(where, "image: \"blocks_taps\" must be true or false");
        }
    }

    void build_text(const json& v, Object& obj, const std::string& where) {
        if (!check_keys(v, {"text", "color", "size", "align", "valign", "box"}, where, "text")) return;
        TextComponent& text = obj.add_text();
        text.text = string_field(v, "text", where, "text", false);
        if (v.contains("color")) read_color(v["color"], text.color, where);
        if (v.contains("size")) {
            // Zero and negative sizes are refused, and the component then keeps the font size it
            // started with.
            if (v["size"].is_number() && v["size"].get<float>() > 0) text.font_size = v["size"].get<float>();
            else error(where, "text: \"size\" must be a positive number");
        }
        // A missing "align" and "center" both leave the alignment as add_text set it; only left
        // and right assign a value. "valign" works the same way with "middle".
        const std::string align = string_field(v, "align", where, "text", false);
        if (align == "left") text.align = TextAlign::Left;
        else if (align == "right") text.align = TextAlign::Right;
        else if (!align.empty() && align != "center") error(where, "text: \"align\" must be left, center or right");
        const std::string valign = string_field(v, "valign", where, "text", false);
        if (valign == "top") text.valign = TextVAlign::Top;
        else if (valign == "bottom") text.valign = TextVAlign::Bottom;
        else if (!valign.empty() && valign != "middle") error(where, "text: \"valign\" must be top, middle or bottom");
        if (v.contains("box")) {
            float b[2] = {0, 0};
            if (read_floats(v["box"], 2, 2, b, where, "text box")) text.box = {b[0], b[1]};
        }
    }

    void build_button(const json& v, Object& obj, const std::string& where) {
        if (!check_keys(v, {"target", "op", "arg", "area"}, where, "button")) return;
        ButtonComponent& button = obj.add_button();
        button.target = string_field(v, "target", where, "button", true);
        button.operation = string_field(v, "op", where, "button", true);
        // The argument keeps its kind, string or integer, because check_buttons later compares
        // that kind with what the operation accepts. A number such as 1.5 is refused.
        if (v.contains("arg")) {
            const json& a = v["arg"];
            if (a.is_string()) button.arg = a.get<std::string>();
            else if (a.is_number_integer()) button.arg = a.get<int>();
            else error(where, "button: \"arg\" must be a string or an integer");
        }
        // Without an "area" the button relies on the object's image for its size, so having
        // neither is an error.
        if (v.contains("area")) {
            float s[2] = {0, 0};
            if (read_floats(v["area"], 2, 2, s, where, "button area")) button.area = Vec2{s[0], s[1]};
        } else if (!obj.image()) {
            error(where, "button: no \"area\" and no image to take its size from");
        }
        // The target may not exist yet, so the check waits for check_buttons; the current file_ is
        // copied because it will have changed by then.
        buttons_.push_back({obj.handle(), where, file_});
    }

    void build_audio(const json& v, Object& obj, const std::string& where) {
        if (!check_keys(v, {"clip", "volume", "loop", "play_on_start"}, where, "audio")) return;
        AudioSource& source = obj.add_audio();
        source.clip = string_field(v, "clip", where, "audio", false);
        if (!source.clip.empty() && !content_.has_clip(source.clip))
            error(where, "audio: unknown clip \"" + source.clip + "\"");
        if (v.contains("volume")) {
            if (v["volume"].is_number()) source.set_volume(v["volume"].get<float>());
            else error(where, "audio: \"volume\" must be a number");
        }
        if (v.contains("loop")) source.loop = v["loop"].is_boolean() && v["loop"].get<bool>();
        if (v.contains("play_on_start")) source.play_on_start = v["play_on_start"].is_boolean() && v["play_on_start"].get<bool>();
        scene_.take_audio();  // the loader's own volume settings are not commands
    }

    void build_video(const json& v, Object& obj, const std::string& where) {
        if (!check_keys(v, {"clip", "size", "loop"}, where, "video")) return;
        VideoPlayer& player = obj.add_video();
        player.clip = string_field(v, "clip", where, "video", false);
        if (!player.clip.empty() && !content_.has_video(player.clip))
            error(where, "video: unknown clip \"" + player.clip + "\"");
        if (v.contains("size")) {
            float s[2] = {0, 0};
            if (read_floats(v["size"], 2, 2, s, where, "video size")) player.size = {s[0], s[1]};
        }
        if (v.contains("loop")) player.loop = v["loop"].is_boolean() && v["loop"].get<bool>();
    }

    // Creates the controller and sets its parameters at once, since they need only the value and
    // the content library. References need the finished tree and are queued.
    void build_controller(const json& v, Object& obj, const std::string& where) {
        if (!check_keys(v, {"class", "refs", "params"}, where, "controller")) return;
        const std::string class_name = string_field(v, "class", where, "controller", true);
        if (class_name.empty()) return;
        const ControllerClass* cls = registry_.find(class_name);
        if (!cls) return error(where, "unknown controller \"" + class_name + "\"");
        // The object takes the new controller and hands back a plain pointer, which is good for
        // setting parameters now and binding references later.
        Controller* controller = obj.add_controller(cls->create(), class_name);
        const std::string cwhere = where + ": " + class_name;
        if (v.contains("params")) {
            if (!v["params"].is_object()) error(cwhere, "\"params\" must be an object");
            else
                for (auto& [key, value] : v["params"].items()) {
                    auto p = cls->params.find(key);
                    if (p == cls->params.end()) {
                        error(cwhere, "unknown parameter \"" + key + "\"");
                        continue;
                    }
                    // `assign` returns a description of the problem, or an empty string when the
                    // value was taken.
                    const std::string problem = p->second.assign(*controller, value, &content_);
                    if (!problem.empty()) error(cwhere, "parameter \"" + key + "\": " + problem);
                }
        }
        // Stays a JSON null when "refs" is absent or not an object; bind_references then skips the
        // binding but still reports each required reference as not set.
        json refs;
        if (v.contains("refs")) {
            if (!v["refs"].is_object()) error(cwhere, "\"refs\" must be an object");
            else refs = v["refs"];
        }
        controllers_.push_back({controller, cls, refs, cwhere, file_});
    }

    // Resolves each queued controller's object names to ObjectRefs, then checks that no required
    // reference was left out.
    void bind_references() {
        for (auto& pending : controllers_) {
            // Holds the known fields present in the file. A field is added before its value is
            // checked, so a malformed reference is not also reported as "not set".
            std::set<std::string> given;
            if (pending.refs.is_object()) {
                for (auto& [field, value] : pending.refs.items()) {
                    auto binding = pending.cls->refs.find(field);
                    if (binding == pending.cls->refs.end()) {
                        error_in(pending, "unknown reference \"" + field + "\"");
                        continue;
                    }
                    given.insert(field);
                    std::vector<std::string> names;
                    // A lone string is accepted for a list reference too and becomes a list of
                    // one; an array is accepted only for a list reference.
                    if (value.is_string()) names.push_back(value.get<std::string>());
                    else if (value.is_array() && binding->second.is_list) {
                        for (auto& n : value) {
                            if (n.is_string()) names.push_back(n.get<std::string>());
                            else error_in(pending, "reference \"" + field + "\" must list object names");
                        }
                    } else {
                        error_in(pending, "reference \"" + field + "\" must name " +
                                                 (binding->second.is_list ? "objects (a list)" : "an object"));
                        continue;
                    }
                    // Missing objects are reported and left out: for ["A", "B", "C"] without a B,
                    // one error is added and `refs` holds A and C. The assignment still takes
                    // place, with an empty list if no name was found.
                    std::vector<ObjectRef> refs;
                    for (auto& n : names) {
                        Object* target = find_cached(n);
                        if (!target) error_in(pending, "reference \"" + field + "\" names a missing object \"" + n + "\"");
                        else refs.emplace_back(&scene_, target->handle());
                    }
                    binding->second.assign(*pending.controller, refs);
                }
            }
            for (auto& [field, binding] : pending.cls->refs)
                if (!binding.optional && !given.count(field))
                    error_in(pending, "reference \"" + field + "\" is not set");
        }
    }

    // Checks each button with both a target and an operation: the target must exist, one of its
    // controllers must offer the operation, and the operation must accept the button's argument.
    void check_buttons() {
        for (auto& pending : buttons_) {
            Object* obj = scene_.get(pending.object);
            ButtonComponent* button = obj ? obj->button() : nullptr;
            if (!button || button->target.empty() || button->operation.empty()) continue;
            Object* target = find_cached(button->target);
            if (!target) {
                error_in(pending, "button: target \"" + button->target + "\" is a missing object");
                continue;
            }
            // The first controller offering the operation wins, in the order the target holds
            // them. `classes` gathers the names tried, for the message when none offers it.
            const OperationBinding* op = nullptr;
            std::string classes;
            for (auto& c : target->controllers()) {
                const ControllerClass* cls = registry_.find(c->class_name());
                // Controllers whose class is not in the registry are passed over, so a target with
                // only such controllers is reported as having none.
                if (!cls) continue;
                classes += (classes.empty() ? "" : ", ") + cls->name;
                auto it = cls->operations.find(button->operation);
                if (it != cls->operations.end()) {
                    op = &it->second;
                    break;
                }
            }
            if (classes.empty()) {
                error_in(pending, "button: target \"" + button->target + "\" has no controller");
                continue;
            }
            if (!op) {
                error_in(pending, "button: unknown operation \"" + button->operation + "\" of " + classes);
                continue;
            }
            // An operation that exists can still be wrong for this button, for instance when it
            // takes an integer and the button passes a string.
            if (!op->accepts(arg_kind(button->arg)))
                error_in(pending, "button: operation \"" + button->operation + "\" takes " + op->describe() +
                                         ", the button passes " + arg_kind_name(arg_kind(button->arg)));
        }
    }

    // Many buttons and references name the same few objects; look each name up once.
    Object* find_cached(const std::string& name) {
        // The null entry goes in first and is then filled, so a name that is not found is cached
        // as well and costs one search. The pointers stay good because the loader destroys no
        // objects.
        auto [it, inserted] = found_.try_emplace(name, nullptr);
        if (inserted) it->second = scene_.find(name);
        return it->second;
    }

    static constexpr int kMaxObjectDepth = 64;

    std::map<std::string, Object*> found_;
    // Names of the fragments being read, outermost first; used for the nesting limit and to catch
    // a fragment that includes itself.
    std::vector<std::string> include_stack_;
    int depth_ = 0;
    // The file being read at the moment, either the scene file or an open fragment.
    std::string file_;
    const ContentLibrary& content_;
    const ControllerRegistry& registry_;
    Scene& scene_;
    std::vector<PendingController> controllers_;
    std::vector<PendingButton> buttons_;
};

}  // namespace

// Returns either a scene and no errors, or errors and no scene. `file_label` is only used in
// messages. The scene keeps pointers to `content` and `engine`, so both must outlive it.
SceneLoadResult load_scene_from_text(const std::string& text, const std::string& scene_name,
                                     const std::string& file_label, const ContentLibrary& content,
                                     const ControllerRegistry& registry, Engine* engine) {
    SceneLoadResult result;
    std::string bad_json;
    std::optional<json> root = parse_json(text, bad_json);
    if (!root) {
        result.errors.push_back(file_label + ": " + bad_json);
        return result;
    }
    auto scene = std::make_unique<Scene>(scene_name, engine, &content);
    Builder builder(file_label, content, registry, *scene);
    // An exception thrown while building becomes one more error, and those gathered before it are
    // kept.
    try {
        builder.build(*root);
    } catch (const std::exception& e) {
        builder.errors.push_back(file_label + ": " + e.what());
    }
    result.errors = std::move(builder.errors);
    // On any error the local `scene` keeps ownership, so the half-built scene is destroyed when
    // this function returns.
    if (result.errors.empty()) result.scene = std::move(scene);
    return result;
}

// Finds and reads the scene's file, then leaves the rest to load_scene_from_text.
SceneLoadResult load_scene_file(const std::string& scene_name, const ContentLibrary& content,
                                const ControllerRegistry& registry, Engine* engine) {
    auto file = content.scene_file(scene_name);
    if (!file) return {nullptr, {"scenes/" + scene_name + ".json: no such scene file"}};
    // Binary mode keeps the bytes as they are in the file, so positions in JSON errors match it.
    std::ifstream in(*file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // A file that could not be opened leaves the stream failed without end of file, and is caught
    // here instead of being parsed as empty text.
    if (!in && !in.eof()) return {nullptr, {file->string() + ": cannot be read"}};
    return load_scene_from_text(buffer.str(), scene_name, "scenes/" + scene_name + ".json", content, registry, engine);
}

}  // namespace deguchi
