/*
 * Runs one scene at a time: loads it, steps it, routes taps into it and collects what it draws and
 * plays. A frame updates the controllers, advances the scene, moves its audio into the engine's
 * queue and only then carries out a load requested by name. Both ways of loading end in
 * replace_scene, which raises the scene generation; the loops over start and pause hooks compare
 * that number to notice that their scene is gone. Taps reach controllers through call_operation.
 * The flags these paths leave behind let seconds_until_due tell how long no frame is needed.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/controller.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace deguchi {
namespace {

// Cuts a UTF-8 string after `count` code points.
std::string first_code_points(const std::string& text, int count) {
    // A negative count means no limit.
    if (count < 0) return text;
    std::size_t i = 0;
    for (int seen = 0; i < text.size() && seen < count; ++seen) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. For "aé" and a count of 2 the index
        // moves by 1, then by 2, and 3 bytes are kept.
        i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    // A sequence cut short at the end of the text can push the index past it, hence the min.
    return text.substr(0, std::min(i, text.size()));
}

}  // namespace

std::string TapResult::describe() const {
    if (button) return "button " + button->path();
    if (blocker) return "cover " + blocker->path();
    return "nothing";
}

// All three are kept as references and must outlive the engine.
Engine::Engine(const ContentLibrary& content, const ControllerRegistry& registry, KeyValueStore& store)
    : content_(content), registry_(registry), store_(store) {}

Engine::~Engine() = default;

// Only notes the name. A second request before the load happens replaces the first.
void Engine::load_scene(const std::string& name) { pending_load_ = name; }

std::vector<std::string> Engine::load_scene_now(const std::string& name) {
    SceneLoadResult result = load_scene_file(name, content_, registry_, this);
    if (!result.scene) {
        log::error("scene \"" + name + "\" was refused:");
        for (auto& e : result.errors) log::error("  " + e);
        return result.errors;
    }
    replace_scene(std::move(result.scene));
    return {};
}

// Needs a non-null scene. Pointers to objects or controllers of the old scene dangle once this has
// run.
void Engine::replace_scene(std::unique_ptr<Scene> next) {
    // The old scene goes first, with every sequence and tween it ran.
    scene_.reset();
    // Commands the old scene queued but nobody took are dropped, so they cannot start sounds in
    // the new one.
    audio_.clear();
    scene_ = std::move(next);
    ++scene_generation_;
    scene_changed_ = true;
    log::info("scene loaded: " + scene_->name());
    // Controllers are gathered first and started after the walk, so a start step may change the
    // objects without disturbing the visit. By then the sources marked play_on_start have been
    // told to play.
    std::vector<Controller*> controllers;
    scene_->visit_all([&](Object& o) {
        for (auto& c : o.controllers()) controllers.push_back(c.get());
        if (AudioSource* source = o.audio(); source && source->play_on_start) source->play();
    });
    const std::uint64_t generation = scene_generation_;
    for (Controller* c : controllers) {
        c->start();
        // A start step may itself load a scene at once (only through load_scene_now).
        if (scene_generation_ != generation) return;
    }
    // Not reached when a start step replaced the scene; the nested replace_scene does the
    // reporting for the newer one.
    if (on_scene_loaded) on_scene_loaded(scene_->name());
}

void Engine::frame(double dt) {
    ++frame_count_;
    // A tap waits in the "next" slot until a frame begins, is visible for that one frame, and is
    // then overwritten.
    pointer_down_ = pointer_down_next_;
    pointer_down_next_.reset();
    const std::uint64_t generation = scene_generation_;
    bool busy = pointer_down_.has_value() || std::exchange(poked_, false);
    if (scene_) {
        // Handles, not pointers: an update may remove an object that comes later in the list, and
        // its lookup then gives null and is skipped.
        const std::vector<ObjectHandle> owners = scene_->controller_owners();
        Scene* current = scene_.get();
        const std::uint64_t steps_before = current->scheduler().steps();
        // Counted before anything moves, so a tween that ends during this frame still marks it as
        // busy.
        busy = busy || current->tweens().playing_count() > 0;
        for (ObjectHandle h : owners) {
            Object* o = current->get(h);
            if (!o) continue;
            // The size is read again on each turn, so a controller added by an update joins the
            // same pass.
            for (std::size_t i = 0; i < o->controllers().size(); ++i) o->controllers()[i]->update(static_cast<float>(dt));
        }
        // Runs after the update hooks, which therefore see what sequences and tweens did in the
        // previous frame.
        scene_->advance(dt);
        auto audio = scene_->take_audio();
        audio_.insert(audio_.end(), audio.begin(), audio.end());
        busy = busy || scene_generation_ != generation || scene_->scheduler().steps() != steps_before;
    }
    if (pending_load_) {
        const std::string name = *pending_load_;
        // Cleared before loading, so a start step that asks for another scene leaves its request
        // standing for the next frame. A load that succeeds also discards the audio gathered
        // above.
        pending_load_.reset();
        load_scene_now(name);
    }
    last_frame_busy_ = busy || scene_generation_ != generation;
}

double Engine::seconds_until_due() const {
    if (last_frame_busy_ || poked_ || pending_load_ || pointer_down_next_) return 0;
    if (!scene_) return std::numeric_limits<double>::infinity();
    if (scene_->tweens().playing_count() > 0) return 0;
    for (ObjectHandle h : scene_->video_owners()) {
        Object* o = scene_->get(h);
        if (VideoPlayer* video = o ? o->video() : nullptr; video && video->is_playing()) return 0;
    }
    // The scheduler speaks in scene time, so the current time is subtracted: due at 12.5 with the
    // clock at 12.0 gives 0.5, and a controller timer of 0.2 lowers that to 0.2. Overdue work
    // comes out negative and is raised to 0 at the end.
    double due = scene_->scheduler().next_due() - scene_->time();
    for (ObjectHandle h : scene_->controller_owners()) {
        if (Object* o = scene_->get(h))
            for (const auto& c : o->controllers()) due = std::min(due, c->update_due_in());
    }
    return std::max(due, 0.0);
}

// Keeps the inverse transform, so each hit test only maps the point into the object's own space,
// where rotation and scale no longer matter.
void TapTargets::add(Object& object, const Affine2D& world, Vec2 size, bool button) {
    Affine2D inverse;
    // A picture squashed flat covers no point.
    if (world.invert(inverse)) areas_.push_back({&object, inverse, size, button});
}

TapResult TapTargets::at(Vec2 point) const {
    // Draw order puts later objects on top, so the last hit in draw order wins.
    for (auto it = areas_.rbegin(); it != areas_.rend(); ++it) {
        // Areas are centred on the object's origin and include their edges: a size of 100 by 40
        // accepts x from -50 to 50 and y from -20 to 20.
        const Vec2 local = it->design_to_local.apply(point);
        if (std::fabs(local.x) <= it->size.x * 0.5f && std::fabs(local.y) <= it->size.y * 0.5f)
            return it->button ? TapResult{it->object, nullptr} : TapResult{nullptr, it->object};
    }
    return {};
}

TapTargets Engine::tap_targets() const {
    TapTargets targets;
    if (!scene_) return targets;
    scene_->visit_active_with_world([&](Object& o, const Affine2D& world) {
        // The cover is added before the button of the same object. The search runs backwards, so
        // such an object answers as a button, not as a cover.
        if (ImageComponent* image = o.image(); image && image->blocks_taps) targets.add(o, world, image->size, false);
        if (ButtonComponent* button = o.button(); button && button->interactable) {
            // A button's own area comes first, then the size of its image.
            const Vec2 area = button->area ? *button->area : (o.image() ? o.image()->size : Vec2{});
            targets.add(o, world, area, true);
        }
        return true;
    });
    return targets;
}

TapResult Engine::hit_test(Vec2 point) const { return tap_targets().at(point); }

TapResult Engine::tap(Vec2 point) {
    pointer_down_next_ = point;
    TapResult result = hit_test(point);
    if (!result.button) return result;
    ButtonComponent& button = *result.button->button();
    Object* target = scene_->find(button.target);
    if (!target) {
        log::error("scene " + scene_->name() + ": button " + result.button->path() + " targets a missing object \"" +
                   button.target + "\"");
        return result;
    }
    // A non-empty answer means that no operation ran, so the button can still be named in the log
    // line below.
    const std::string problem = call_operation(*target, button.operation, button.arg);
    if (!problem.empty()) log::error("scene " + scene_->name() + ": button " + result.button->path() + ": " + problem);
    // Collected right away, so the sound of a tap can be taken without waiting for another frame.
    auto audio = scene_->take_audio();
    audio_.insert(audio_.end(), audio.begin(), audio.end());
    return result;
}

std::string Engine::call_operation(Object& target, const std::string& operation, const OpArg& arg) {
    // Set even if the call is then refused, so the next frame is due at once.
    poked_ = true;
    for (auto& c : target.controllers()) {
        const ControllerClass* cls = registry_.find(c->class_name());
        if (!cls) continue;
        auto it = cls->operations.find(operation);
        if (it == cls->operations.end()) continue;
        // The first controller that has the operation decides. A wrong argument kind ends the
        // search instead of trying the next controller.
        if (!it->second.accepts(arg_kind(arg)))
            return "operation " + operation + " of " + cls->name + " takes " + it->second.describe() + ", not " +
                   arg_kind_name(arg_kind(arg));
        // An operation that throws a standard exception is logged here and still counts as called,
        // so the caller gets the empty string.
        try {
            it->second.call(*c, arg);
        } catch (const std::exception& e) {
            log::error("operation " + operation + " of " + cls->name + " failed: " + e.what());
        }
        return {};
    }
    return "no controller on " + target.path() + " has an operation \"" + operation + "\"";
}

// Repeating the current state does nothing, so controllers hear only real changes.
void Engine::set_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    poked_ = true;
    if (!scene_) return;
    std::vector<Controller*> controllers;
    scene_->visit_all([&](Object& o) {
        for (auto& c : o.controllers()) controllers.push_back(c.get());
    });
    const std::uint64_t generation = scene_generation_;
    for (Controller* c : controllers) {
        // Checked before the pointer is used: an earlier notice may have loaded a scene at once,
        // which frees the controllers left in the list.
        if (scene_generation_ != generation) break;
        c->on_application_pause(paused);
    }
}

bool Engine::open_url(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        log::warning("refused to open an address that is not http or https: " + url);
        return false;
    }
    log::info("open address: " + url);
    return open_url_handler ? open_url_handler(url) : false;
}

void Engine::build_draw_list(std::vector<DrawItem>& out) const { build_draw_list(out, {}); }

void Engine::build_draw_list(std::vector<DrawItem>& out, const std::vector<ObjectHandle>& left_out) const {
    if (!scene_) return;
    // Each object adds its image, then its video, then its text, so its text lies over its own
    // picture. Returning false skips the object with everything under it.
    scene_->visit_active_with_world([&](Object& o, const Affine2D& world) {
        if (!left_out.empty() && std::find(left_out.begin(), left_out.end(), o.handle()) != left_out.end())
            return false;
        // An image with no sprite is a plain rectangle of its colour (fades, covers).
        if (ImageComponent* image = o.image(); image && image->color.a > 0.0f) {
            DrawItem item;
            item.kind = DrawItem::Kind::Sprite;
            item.sprite = {image->sprite, world, image->size, image->color};
            out.push_back(std::move(item));
        }
        if (VideoPlayer* video = o.video(); video && video->is_showing()) {
            std::string frame = video->current_frame();
            // An empty sprite name would be drawn as a solid rectangle, so a video without a frame
            // adds nothing.
            if (!frame.empty()) {
                DrawItem item;
                item.kind = DrawItem::Kind::Sprite;
                item.sprite = {std::move(frame), world, video->size, Color{}};
                out.push_back(std::move(item));
            }
        }
        // A visible_chars of 0 draws nothing, while a negative value shows the whole text.
        if (TextComponent* text = o.text(); text && !text->text.empty() && text->color.a > 0.0f && text->visible_chars != 0) {
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.text = {first_code_points(text->text, text->visible_chars), world, text->box, text->font_size,
                         text->align, text->valign, text->color};
            out.push_back(std::move(item));
        }
        return true;
    });
}

// The store is emptied and saved before the pictures go. If the program is killed in between,
// pictures without a listing remain, which remove_unlisted_pictures can clear, and not listings
// without a picture.
void Engine::clear_progress() {
    store_.delete_all();
    store_.save();
    if (!picture_keeper_) return;
    for (const std::string& name : picture_keeper_->names()) picture_keeper_->remove(name);
}

// An empty list removes every kept picture.
void Engine::remove_unlisted_pictures(const std::vector<std::string>& listed) {
    if (!picture_keeper_) return;
    for (const std::string& name : picture_keeper_->names()) {
        if (std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
        log::info("picture keeper: removing " + name + ", which no album lists");
        picture_keeper_->remove(name);
    }
}

std::vector<AudioCommand> Engine::take_audio() {
    std::vector<AudioCommand> out;
    out.swap(audio_);
    return out;
}

// An unknown name and a setting stored as empty read the same.
std::string Engine::setting(const std::string& name) const {
    auto it = settings_.find(name);
    return it == settings_.end() ? std::string() : it->second;
}

// Draws on the same audio queue as take_audio, so whichever is called first gets the commands. A
// second call without a frame between repeats the draw list but reports no scene change.
FrameOutput Engine::take_output() {
    FrameOutput out;
    build_draw_list(out.draw_list);
    out.audio.swap(audio_);
    out.scene_changed = scene_changed_;
    scene_changed_ = false;
    return out;
}

}  // namespace deguchi
