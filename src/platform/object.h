#pragma once
// Scene objects and their components. The scene owns every object; everything else
// keeps an ObjectHandle (or an ObjectRef, which resolves a handle through its scene)
// and checks that the object still exists at the moment of use.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/frame_output.h"
#include "platform/math_types.h"

namespace deguchi {

class Scene;
class Controller;

struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live object's generation
    bool valid() const { return generation != 0; }
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

// The argument a button passes to the operation it is bound to.
using OpArg = std::variant<std::monostate, std::string, int>;
enum class ArgKind : std::uint8_t { None, String, Int };
ArgKind arg_kind(const OpArg& arg);
const char* arg_kind_name(ArgKind kind);

struct Transform {
    Vec3 local_position;
    Vec3 local_scale{1, 1, 1};
    Vec3 local_rotation;  // Euler degrees; z turns in the plane, x and y squash (flips)
};

struct ImageComponent {
    std::string sprite;        // content sprite id; empty draws nothing
    Color color;               // tint and alpha
    Vec2 size{100, 100};       // design units
    bool blocks_taps = false;  // a cover: stops taps to whatever lies below it
};

struct TextComponent {
    std::string text;          // UTF-8
    Color color{0, 0, 0, 1};
    float font_size = 32;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    Vec2 box{600, 100};
    int visible_chars = -1;    // code points shown (typing effect); -1 shows all
};

struct ButtonComponent {
    std::string target;        // scene object (path) holding the controller
    std::string operation;
    OpArg arg;
    std::optional<Vec2> area;  // tap area; when absent the image's size
    bool interactable = true;
};

// Plays clips; commands go out with the frame to the front end.
class AudioSource {
public:
    std::string clip;
    bool loop = false;
    bool play_on_start = false;

    void play();
    void stop();
    void play_one_shot(const std::string& clip_id, float volume_scale = 1.0f);
    void play_one_shot() { play_one_shot(clip); }
    void set_volume(float volume);
    float volume() const { return volume_; }
    bool is_playing() const { return playing_; }

private:
    friend class Scene;
    friend class Object;
    Scene* scene_ = nullptr;
    std::uint64_t id_ = 0;
    std::string object_name_;
    float volume_ = 1.0f;
    bool playing_ = false;
};

// Plays a frame-sequence clip over its object's rectangle (full screen by default).
class VideoPlayer {
public:
    std::string clip;
    Vec2 size{kDesignWidth, kDesignHeight};
    bool loop = false;
    std::function<void()> on_finished;  // the end-of-clip notice

    void play();
    void stop();
    bool is_playing() const { return playing_; }
    // A clip that has played to its end keeps its last frame on screen until stop(), as a
    // real video player does: the fades that follow an ending start from that picture.
    bool is_showing() const { return playing_ || holding_last_frame_; }
    // The sprite id of the frame to show now, or empty.
    std::string current_frame() const;

private:
    friend class Scene;
    friend class Object;
    Scene* scene_ = nullptr;
    bool playing_ = false;
    bool holding_last_frame_ = false;
    double started_at_ = 0;
};

class Object {
public:
    Object(Scene& scene, ObjectHandle handle, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    ObjectHandle handle() const { return handle_; }
    Scene& scene() const { return *scene_; }
    // The path from the root, "Canvas/PanelParent/Wall0", for messages.
    std::string path() const;

    bool active_self() const { return active_; }
    void set_active(bool active) { active_ = active; }
    bool active_in_hierarchy() const;

    Transform transform;
    Vec3& local_position() { return transform.local_position; }
    Vec3& local_scale() { return transform.local_scale; }
    Vec3& local_rotation() { return transform.local_rotation; }

    Object* parent() const;
    const std::vector<ObjectHandle>& children() const { return children_; }
    // A direct child by name, or a descendant by a "A/B" path relative to this object.
    Object* find_child(const std::string& name_or_path) const;
    // Any descendant with that name, depth first.
    Object* find_descendant(const std::string& name) const;

    // Components (null when the object has none).
    ImageComponent* image() { return image_ ? &*image_ : nullptr; }
    TextComponent* text() { return text_ ? &*text_ : nullptr; }
    ButtonComponent* button() { return button_ ? &*button_ : nullptr; }
    AudioSource* audio() { return audio_ ? &*audio_ : nullptr; }
    VideoPlayer* video() { return video_ ? &*video_ : nullptr; }
    ImageComponent& add_image() { return image_.emplace(); }
    TextComponent& add_text() { return text_.emplace(); }
    ButtonComponent& add_button() { return button_.emplace(); }
    AudioSource& add_audio();
    VideoPlayer& add_video();

    const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
    Controller* add_controller(std::unique_ptr<Controller> controller, std::string class_name);
    // The controller of that class on this object, or null. Controllers look each other
    // up by class every frame, so the answer for each class is kept after the first search.
    template <class T>
    T* controller() const {
        const void* key = &class_key<T>;
        for (const FoundController& found : found_controllers_)
            if (found.key == key) return static_cast<T*>(found.controller);
        T* match = nullptr;
        for (auto& c : controllers_)
            if ((match = dynamic_cast<T*>(c.get()))) break;
        found_controllers_.push_back({key, match});
        return match;
    }

    // The world transform (design space) of this object's origin.
    Affine2D world_transform() const;
    // The transform from this object's space to its parent's.
    const Affine2D& local_matrix() const;
    // Product of parent colours is not inherited; alpha is the image's own.

private:
    friend class Scene;
    template <class T>
    static constexpr char class_key = 0;
    struct FoundController {
        const void* key;
        void* controller;  // a T* for the class of `key`, or null
    };

    Scene* scene_;
    ObjectHandle handle_;
    std::string name_;
    bool active_ = true;
    ObjectHandle parent_;
    std::vector<ObjectHandle> children_;
    std::optional<ImageComponent> image_;
    std::optional<TextComponent> text_;
    std::optional<ButtonComponent> button_;
    std::optional<AudioSource> audio_;
    std::optional<VideoPlayer> video_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    mutable std::vector<FoundController> found_controllers_;
    // The local matrix is remade only when the transform it was made from changes
    // (the turning needs a sine and cosines).
    mutable Transform matrix_made_from_;
    mutable Affine2D local_matrix_;
    mutable bool local_matrix_made_ = false;
};

// A controller's reference to a scene object, named in the scene file and bound when
// the scene loads. It resolves through the scene at every use, so it never dangles.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Scene* scene, ObjectHandle handle) : scene_(scene), handle_(handle) {}

    Object* get() const;
    explicit operator bool() const { return get() != nullptr; }
    // Never null: a missing object is reported once in the log and stands in as an
    // inert placeholder, so bad content cannot crash the game.
    Object* operator->() const;
    Object& operator*() const { return *operator->(); }
    ObjectHandle handle() const { return handle_; }

private:
    Scene* scene_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace deguchi
