/*
 * Implements the scene object tree, its component behaviour and the references that reach it.
 * Objects hold handles, not pointers, to parent and children, so each step through the tree asks
 * the scene. Audio calls turn into commands passed to the scene, while video keeps a start time
 * and works out its frame from the scene clock. ObjectRef falls back to a placeholder when its
 * handle finds nothing.
 */
#include "platform/object.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/content.h"
#include "platform/controller.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace deguchi {

ArgKind arg_kind(const OpArg& arg) {
    if (std::holds_alternative<std::string>(arg)) return ArgKind::String;
    if (std::holds_alternative<int>(arg)) return ArgKind::Int;
    return ArgKind::None;
}

const char* arg_kind_name(ArgKind kind) {
    switch (kind) {
        case ArgKind::String: return "a string";
        case ArgKind::Int: return "an integer";
        default: return "no argument";
    }
}

Object::Object(Scene& scene, ObjectHandle handle, std::string name)
    : scene_(&scene), handle_(handle), name_(std::move(name)) {}

// Defined here because destroying the controllers needs the complete Controller type, which the
// header only declares.
Object::~Object() = default;

std::string Object::path() const {
    std::string result = name_;
    for (Object* p = parent(); p; p = p->parent()) result = p->name_ + "/" + result;
    return result;
}

bool Object::active_in_hierarchy() const {
    for (const Object* o = this; o; o = o->parent())
        if (!o->active_) return false;
    return true;
}

Object* Object::parent() const { return scene_->get(parent_); }

Object* Object::find_child(const std::string& name_or_path) const {
    const auto slash = name_or_path.find('/');
    // For "A/B" the first part is "A"; without a slash, substr takes the whole name. When one
    // child "A" has no "B", the search goes on to the next child named "A".
    const std::string first = name_or_path.substr(0, slash);
    for (ObjectHandle h : children_) {
        Object* child = scene_->get(h);
        if (!child || child->name_ != first) continue;
        if (slash == std::string::npos) return child;
        if (Object* found = child->find_child(name_or_path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::find_descendant(const std::string& name) const {
    for (ObjectHandle h : children_) {
        Object* child = scene_->get(h);
        if (!child) continue;
        if (child->name_ == name) return child;
        if (Object* found = child->find_descendant(name)) return found;
    }
    return nullptr;
}

AudioSource& Object::add_audio() {
    auto& source = audio_.emplace();
    source.scene_ = scene_;
    source.id_ = scene_->next_audio_id_++;
    source.object_name_ = name_;
    return source;
}

VideoPlayer& Object::add_video() {
    auto& player = video_.emplace();
    player.scene_ = scene_;
    scene_->video_owners_.push_back(handle_);
    return player;
}

Controller* Object::add_controller(std::unique_ptr<Controller> controller, std::string class_name) {
    controller->bind(*this, std::move(class_name));
    if (controllers_.empty()) scene_->controller_owners_.push_back(handle_);
    controllers_.push_back(std::move(controller));
    // A search made before this call may have stored null for the new class, so the stored answers
    // are dropped.
    found_controllers_.clear();
    return controllers_.back().get();
}

// local_matrix uses memcmp, which is reliable only if there are no padding bytes among the nine
// floats.
static_assert(sizeof(Transform) == 9 * sizeof(float), "a transform is compared byte for byte");

const Affine2D& Object::local_matrix() const {
    const Transform& t = transform;
    // Compared bit for bit, so the matrix is the one the transform would give now (a
    // negative zero, a NaN).
    if (local_matrix_made_ && std::memcmp(&t, &matrix_made_from_, sizeof t) == 0) return local_matrix_;
    // Turning about x or y is drawn as the matching squash of the picture.
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    // A turn of 60 degrees about y halves the width, 90 takes it to about zero and 180 gives -1, a
    // mirror image.
    const float squash_x = std::cos(t.local_rotation.y * kDegToRad);
    const float squash_y = std::cos(t.local_rotation.x * kDegToRad);
    // The rightmost factor acts first: scale, then rotate, then move, so the position is not
    // scaled or turned by the object itself.
    local_matrix_ = Affine2D::translation(t.local_position.x, t.local_position.y) *
                    Affine2D::rotation_degrees(t.local_rotation.z) *
                    Affine2D::scaling(t.local_scale.x * squash_x, t.local_scale.y * squash_y);
    matrix_made_from_ = t;
    local_matrix_made_ = true;
    return local_matrix_;
}

Affine2D Object::world_transform() const {
    if (Object* p = parent()) return p->world_transform() * local_matrix();
    return local_matrix();
}

void AudioSource::play() {
    playing_ = true;
    if (scene_) scene_->emit_audio({AudioCommand::Kind::Play, id_, object_name_, clip, volume_, loop});
}

void AudioSource::stop() {
    playing_ = false;
    if (scene_) scene_->emit_audio({AudioCommand::Kind::Stop, id_, object_name_, clip, volume_, loop});
}

void AudioSource::play_one_shot(const std::string& clip_id, float volume_scale) {
    // A volume of 0.5 with a scale of 0.5 goes out as 0.25. playing_ is left alone, so one-shots
    // do not affect is_playing().
    if (scene_)
        scene_->emit_audio({AudioCommand::Kind::PlayOneShot, id_, object_name_, clip_id, volume_ * volume_scale, false});
}

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (scene_) scene_->emit_audio({AudioCommand::Kind::SetVolume, id_, object_name_, clip, volume_, loop});
}

void VideoPlayer::play() {
    playing_ = true;
    holding_last_frame_ = false;
    started_at_ = scene_ ? scene_->time() : 0.0;
}

void VideoPlayer::stop() {
    playing_ = false;
    holding_last_frame_ = false;
}

std::string VideoPlayer::current_frame() const {
    if (!is_showing() || !scene_ || !scene_->content()) return {};
    const VideoClipInfo* info = scene_->content()->video(clip);
    if (!info || info->frames.empty()) return {};
    if (holding_last_frame_) return info->frames.back();
    // Half a second at 10 fps gives frame 5. The small addition keeps a product such as 4.9999999
    // from being cut down to 4.
    auto index = static_cast<std::size_t>((scene_->time() - started_at_) * info->fps + 1e-6);
    // With 12 frames, index 13 wraps to 1 when looping; otherwise it stays at 11, the last frame.
    if (loop) index %= info->frames.size();
    return info->frames[std::min(index, info->frames.size() - 1)];
}

Object* ObjectRef::get() const { return scene_ ? scene_->get(handle_) : nullptr; }

Object* ObjectRef::operator->() const {
    if (Object* o = get()) return o;
    if (!scene_) {
        // A reference never bound by a scene file: nothing to stand in for it.
        static Scene orphan_scene("(unbound)", nullptr, nullptr);
        log::error("a controller used a scene reference that was never set");
        return &orphan_scene.placeholder();
    }
    // The scene is known here, so its own placeholder stands in; writes to it reach no object in
    // the tree.
    log::error("scene " + scene_->name() + ": a controller used a reference to an object that no longer exists");
    return &scene_->placeholder();
}

}  // namespace deguchi
