#pragma once
// Controllers: the game's behaviour, as components on named scene objects. A
// controller finds any other controller by scene object name at the moment of a call
// and keeps no pointer to it.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/task.h"

namespace deguchi {

class Engine;
class KeyValueStore;
class Scheduler;
class TweenManager;
class Tween;
class Sequence;
struct TweenId;

class Controller {
public:
    virtual ~Controller() = default;

    // Called once every controller of the scene exists and its references are bound.
    virtual void start() {}
    // Called every frame with the frame time in seconds.
    virtual void update(float /*dt*/) {}
    // In how many seconds update() has work of its own (a clock it keeps, events it hands
    // on); 0: the next frame. Most hooks only react to what taps, sequences and tweens
    // changed, and the engine runs a frame after each of those anyway: they keep the
    // default, never. The front end sleeps through a still view until the earliest of these.
    virtual double update_due_in() const { return std::numeric_limits<double>::infinity(); }
    // The application went to the background (true) or came back (false).
    virtual void on_application_pause(bool /*paused*/) {}

    Object& object() const { return *object_; }
    Scene& scene() const { return object_->scene(); }
    Engine& engine() const;
    const std::string& class_name() const { return class_name_; }
    // Owner key of this controller's sequences in the scene's scheduler.
    std::uint64_t owner_id() const { return reinterpret_cast<std::uintptr_t>(this); }

    // Lookups by scene object name, made at the moment of use.
    Object* find(const std::string& name_or_path) const;
    template <class T>
    T* find_controller(const std::string& object_name) const {
        Object* o = find(object_name);
        T* c = o ? o->controller<T>() : nullptr;
        if (!c) report_missing_controller(object_name);
        return c;
    }

    // Timed sequences owned by this controller; they end with the scene.
    std::uint64_t start_sequence(Task task, std::string name = {});
    void stop_sequence(std::string_view name);
    void stop_all_sequences();
    std::uint64_t invoke(double delay_seconds, std::function<void()> fn, std::string name = {});

    TweenManager& tweens() const;
    KeyValueStore& store() const;

private:
    friend class Object;
    void bind(Object& object, std::string class_name) {
        object_ = &object;
        class_name_ = std::move(class_name);
    }
    void report_missing_controller(const std::string& object_name) const;

    Object* object_ = nullptr;
    std::string class_name_;
};

}  // namespace deguchi
