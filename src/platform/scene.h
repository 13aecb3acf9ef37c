#pragma once
// A loaded scene: it owns its objects, their controllers, its timed sequences and its
// tweens; all of them end together when the scene is replaced.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame_output.h"
#include "platform/object.h"

namespace deguchi {

class Engine;
class ContentLibrary;
class Scheduler;
class TweenManager;

class Scene {
public:
    Scene(std::string name, Engine* engine, const ContentLibrary* content);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine* engine() const { return engine_; }
    const ContentLibrary* content() const { return content_; }

    // Objects.
    Object& create(std::string name, Object* parent = nullptr);
    Object* get(ObjectHandle handle) const {
        if (!handle.valid() || handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object.get() : nullptr;
    }
    // The first object in tree order with that name, or the object at a "A/B/C" path
    // (each step a child's name; the first step may be any object's name).
    Object* find(const std::string& name_or_path) const;
    std::vector<Object*> find_all(const std::string& name) const;
    const std::vector<ObjectHandle>& roots() const { return roots_; }
    // Copies `original` (components, children; not controllers) under `parent`.
    Object& instantiate(const Object& original, Object* parent);
    // Destroys the object and its children at the end of the current frame.
    void destroy(Object& object);
    void destroy_after(ObjectHandle handle, double delay_seconds);
    std::size_t object_count() const { return live_count_; }

    // Visits active-in-hierarchy objects in draw order (parents before children, siblings
    // in order). Return false from `visit` to skip an object's children.
    void visit_active(const std::function<bool(Object&)>& visit) const;
    // The same walk handing each object its world transform, worked out once per object
    // from its parent's: `visit(Object&, const Affine2D& world)`.
    template <class Visit>
    void visit_active_with_world(Visit&& visit) const {
        for (ObjectHandle h : roots_) walk_active<true>(h, nullptr, visit);
    }
    // Every object in tree order, shown or not.
    void visit_all(const std::function<void(Object&)>& visit) const;

    // Objects that hold controllers, and those with video players, each in creation order.
    const std::vector<ObjectHandle>& controller_owners() const { return controller_owners_; }
    const std::vector<ObjectHandle>& video_owners() const { return video_owners_; }

    // Time since the scene started, in seconds (advanced by the engine).
    double time() const { return time_; }

    Scheduler& scheduler() { return *scheduler_; }
    TweenManager& tweens() { return *tweens_; }

    // Audio commands issued by the scene's sources during the current frame.
    void emit_audio(AudioCommand command);
    std::vector<AudioCommand> take_audio();

    // Stand-in for references to objects that are gone; inert and hidden.
    Object& placeholder();

    // Engine-driven steps.
    void advance(double dt);         // time, sequences, tweens, videos, deferred destroys
    void collect_destroyed();

private:
    friend class AudioSource;
    friend class VideoPlayer;
    friend class Object;
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };
    void destroy_now(ObjectHandle handle);
    void copy_into(const Object& from, Object& to);
    // Walks run every frame: plain recursion, no callable wrapped or copied per object.
    template <bool WithWorld, class Visit>
    void walk_active(ObjectHandle handle, const Affine2D* parent_world, Visit& visit) const {
        Object* o = get(handle);
        if (!o || !o->active_self()) return;
        if constexpr (WithWorld) {
            const Affine2D world = parent_world ? *parent_world * o->local_matrix() : o->local_matrix();
            if (!visit(*o, world)) return;
            for (ObjectHandle child : o->children()) walk_active<true>(child, &world, visit);
        } else {
            if (!visit(*o)) return;
            for (ObjectHandle child : o->children()) walk_active<false>(child, nullptr, visit);
        }
    }
    template <class Visit>
    void walk_all(ObjectHandle handle, Visit& visit) const {
        Object* o = get(handle);
        if (!o) return;
        visit(*o);
        for (ObjectHandle child : o->children()) walk_all(child, visit);
    }

    std::string name_;
    Engine* engine_;
    const ContentLibrary* content_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<ObjectHandle> roots_;
    std::vector<ObjectHandle> pending_destroy_;
    std::vector<ObjectHandle> controller_owners_;
    std::vector<ObjectHandle> video_owners_;
    std::size_t live_count_ = 0;
    double time_ = 0;
    std::uint64_t next_audio_id_ = 1;
    std::vector<AudioCommand> audio_;
    std::unique_ptr<Object> placeholder_;
    // Declared last so sequences and tweens die before the objects they touch.
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Scheduler> scheduler_;
};

}  // namespace deguchi
