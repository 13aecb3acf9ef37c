/*
 * Owns the objects of a scene and runs its clock. create fills a slot and gives the object a
 * handle of index and generation; destroy only queues that handle, and the object goes when
 * collect_destroyed runs, which advance does last. Within a step the order is time, tweens,
 * scheduled work, finished videos, then removal, so an object stays usable for the rest of the
 * step that asked to destroy it. Audio commands pile up until take_audio empties them.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/content.h"
#include "platform/controller.h"
#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace deguchi {

Scene::Scene(std::string name, Engine* engine, const ContentLibrary* content)
    : name_(std::move(name)),
      engine_(engine),
      content_(content),
      tweens_(std::make_unique<TweenManager>(*this)),
      scheduler_(std::make_unique<Scheduler>()) {}

Scene::~Scene() {
    // Sequences and tweens go first: their frames may still refer to objects.
    scheduler_.reset();
    tweens_.reset();
    slots_.clear();
}

Object& Scene::create(std::string name, Object* parent) {
    std::uint32_t index;
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    const ObjectHandle handle{index, slot.generation};
    slot.object = std::make_unique<Object>(*this, handle, std::move(name));
    ++live_count_;
    if (parent) {
        slot.object->parent_ = parent->handle();
        parent->children_.push_back(handle);
    } else {
        roots_.push_back(handle);
    }
    return *slot.object;
}

Object* Scene::find(const std::string& name_or_path) const {
    const auto slash = name_or_path.find('/');
    const std::string_view first = std::string_view(name_or_path).substr(0, slash);
    // Depth-first in tree order without recursion: scenes are searched at every lookup.
    std::vector<ObjectHandle> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Object* o = get(stack.back());
        stack.pop_back();
        if (!o) continue;
        if (o->name() == first) {
            // A matching name whose remaining path leads nowhere does not end the search; a later
            // object of that name may still fit.
            Object* candidate = slash == std::string::npos ? o : o->find_child(name_or_path.substr(slash + 1));
            if (candidate) return candidate;
        }
        const auto& children = o->children();
        // Pushed in reverse so that the first child is on top of the stack and comes out next.
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

std::vector<Object*> Scene::find_all(const std::string& name) const {
    std::vector<Object*> found;
    visit_all([&](Object& o) {
        if (o.name() == name) found.push_back(&o);
    });
    return found;
}

void Scene::copy_into(const Object& from, Object& to) {
    to.active_ = from.active_;
    to.transform = from.transform;
    to.image_ = from.image_;
    to.text_ = from.text_;
    to.button_ = from.button_;
    if (from.audio_) {
        AudioSource& source = to.add_audio();
        source.clip = from.audio_->clip;
        source.loop = from.audio_->loop;
        // Set directly, as set_volume would send an audio command for a copy that is not playing.
        source.volume_ = from.audio_->volume_;
    }
    if (from.video_) {
        VideoPlayer& player = to.add_video();
        player.clip = from.video_->clip;
        player.size = from.video_->size;
        player.loop = from.video_->loop;
    }
    if (!from.controllers_.empty())
        log::warning("scene " + name_ + ": copy of " + from.path() + " leaves out its controllers");
    for (ObjectHandle h : from.children_) {
        if (const Object* child = get(h)) copy_into(*child, create(child->name(), &to));
    }
}

Object& Scene::instantiate(const Object& original, Object* parent) {
    Object& copy = create(original.name(), parent);
    copy_into(original, copy);
    return copy;
}

void Scene::destroy(Object& object) { pending_destroy_.push_back(object.handle()); }

void Scene::destroy_after(ObjectHandle handle, double delay_seconds) {
    scheduler_->invoke(
        delay_seconds,
        [this, handle] {
            // The handle is looked up when the delay ends, since the object may be gone by then.
            if (Object* o = get(handle)) destroy(*o);
        },
        0, "destroy");
}

void Scene::destroy_now(ObjectHandle handle) {
    Object* object = get(handle);
    if (!object) return;
    // Works on a copy because each child erases itself from children_. Children go first, while
    // their parent can still be found.
    for (ObjectHandle child : std::vector<ObjectHandle>(object->children_)) destroy_now(child);
    for (auto& c : object->controllers_) scheduler_->stop_owner(c->owner_id());
    if (Object* p = object->parent()) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), handle), roots_.end());
    }
    tweens_->kill_target(handle);
    auto forget = [&](std::vector<ObjectHandle>& list) { list.erase(std::remove(list.begin(), list.end(), handle), list.end()); };
    forget(controller_owners_);
    forget(video_owners_);
    Slot& slot = slots_[handle.index];
    slot.object.reset();
    // A new generation makes old handles differ from the slot's next object. After 4294967295 it
    // wraps to 0, which marks an invalid handle, so 1 is used.
    if (++slot.generation == 0) slot.generation = 1;
    free_slots_.push_back(handle.index);
    --live_count_;
}

void Scene::collect_destroyed() {
    while (!pending_destroy_.empty()) {
        // Taken out of the member first, so a destroy called while objects are being torn down
        // joins the next round. A handle queued twice, or whose parent went first, finds no object
        // and is passed over.
        auto pending = std::move(pending_destroy_);
        pending_destroy_.clear();
        for (ObjectHandle h : pending) destroy_now(h);
    }
}

void Scene::visit_active(const std::function<bool(Object&)>& visit) const {
    for (ObjectHandle h : roots_) walk_active<false>(h, nullptr, visit);
}

void Scene::visit_all(const std::function<void(Object&)>& visit) const {
    for (ObjectHandle h : roots_) walk_all(h, visit);
}

void Scene::emit_audio(AudioCommand command) { audio_.push_back(std::move(command)); }

std::vector<AudioCommand> Scene::take_audio() {
    std::vector<AudioCommand> out;
    out.swap(audio_);
    return out;
}

// Made on first use with a default handle and kept outside slots_ and roots_, so searches from the
// roots do not meet it.
Object& Scene::placeholder() {
    if (!placeholder_) {
        placeholder_ = std::make_unique<Object>(*this, ObjectHandle{}, "(missing)");
        placeholder_->set_active(false);
    }
    return *placeholder_;
}

void Scene::advance(double dt) {
    time_ += dt;
    // Tweens step before sequences resume, so a sequence that sets a value the moment a
    // tween on it ends (a snap after a slide) has the last word.
    tweens_->update(static_cast<float>(dt));
    scheduler_->advance_to(time_);
    // on_finished may add a video and so change the list; the loop walks a copy and looks up each
    // handle afresh.
    for (ObjectHandle h : std::vector<ObjectHandle>(video_owners_)) {
        Object* o = get(h);
        VideoPlayer* video = o ? o->video() : nullptr;
        if (!video || !video->is_playing() || video->loop || !content_) continue;
        const VideoClipInfo* info = content_->video(video->clip);
        const double length = info ? info->duration() : 0.0;
        // An unknown clip has length 0 and ends on its first check, still giving its notice. The
        // small addition absorbs rounding in the summed time.
        if (time_ - video->started_at_ + 1e-6 >= length) {
            video->playing_ = false;
            video->holding_last_frame_ = true;
            // Called after the flags are set, so a play or stop made inside it is not overwritten.
            if (video->on_finished) video->on_finished();
        }
    }
    collect_destroyed();
}

}  // namespace deguchi
