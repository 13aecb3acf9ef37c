/*
 * Gives controllers their access to the running game and turns JSON values into their tunable
 * fields. The Controller methods reach everything through the bound object's scene, so none may be
 * called before bind(), which rules out constructors. Sequences and delayed calls go to the
 * scene's scheduler under the controller's own address as owner key. assign_param() stands apart:
 * the bindings made by ControllerClassBuilder::param call it with a field's address and kind.
 */
#include "platform/controller.h"

#include <nlohmann/json.hpp>

#include "platform/content.h"
#include "platform/controller_registry.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scheduler.h"

namespace deguchi {

// The scene must already be attached to an engine, as the pointer is dereferenced unchecked;
// store() depends on this too.
Engine& Controller::engine() const { return *scene().engine(); }

Object* Controller::find(const std::string& name_or_path) const { return scene().find(name_or_path); }

// find_controller() comes here both when the object is missing and when it carries no controller
// of the wanted type, then returns null, which its caller must handle.
void Controller::report_missing_controller(const std::string& object_name) const {
    log::error("scene " + scene().name() + ": " + class_name_ + " looked for a controller on \"" + object_name +
               "\" and found none");
}

std::uint64_t Controller::start_sequence(Task task, std::string name) {
    return scene().scheduler().start(std::move(task), owner_id(), std::move(name));
}

void Controller::stop_sequence(std::string_view name) { scene().scheduler().stop_named(owner_id(), name); }

void Controller::stop_all_sequences() { scene().scheduler().stop_owner(owner_id()); }

std::uint64_t Controller::invoke(double delay_seconds, std::function<void()> fn, std::string name) {
    // Uses the same owner key as start_sequence().
    return scene().scheduler().invoke(delay_seconds, std::move(fn), owner_id(), std::move(name));
}

TweenManager& Controller::tweens() const { return scene().tweens(); }

KeyValueStore& Controller::store() const { return engine().store(); }

// field is untyped, so kind must match its real type: Sprite and Clip need a std::string,
// SpriteList a vector of strings. The result is empty on success, else the complaint. A rejected
// scalar leaves its field unchanged, but lists and maps are cleared and filled as they are
// checked, so a late failure leaves a partial result.
std::string assign_param(ParamKind kind, void* field, const nlohmann::json& value, const ContentLibrary* content) {
    auto strings = [&](bool sprites, std::vector<std::string>& out) -> std::string {
        if (!value.is_array()) return "must be a list of strings";
        out.clear();
        for (auto& v : value) {
            if (!v.is_string()) return "must be a list of strings";
            out.push_back(v.get<std::string>());
            // The empty string passes as "no sprite", and without a content library ids are not
            // checked at all.
            if (sprites && content && !out.back().empty() && !content->has_sprite(out.back()))
                return "unknown sprite \"" + out.back() + "\"";
        }
        return {};
    };
    switch (kind) {
        case ParamKind::Int:
            // A number written as 3.0 is refused here, while Float accepts both 3 and 3.0.
            if (!value.is_number_integer()) return "must be an integer";
            *static_cast<int*>(field) = value.get<int>();
            return {};
        case ParamKind::Float:
            if (!value.is_number()) return "must be a number";
            *static_cast<float*>(field) = value.get<float>();
            return {};
        case ParamKind::Bool:
            if (!value.is_boolean()) return "must be true or false";
            *static_cast<bool*>(field) = value.get<bool>();
            return {};
        case ParamKind::String:
        case ParamKind::Sprite:
        // These three kinds share std::string storage; only the lookup differs, and a plain String
        // gets none.
        case ParamKind::Clip: {
            if (!value.is_string()) return "must be a string";
            const std::string s = value.get<std::string>();
            if (content && !s.empty() && kind == ParamKind::Sprite && !content->has_sprite(s))
                return "unknown sprite \"" + s + "\"";
            if (content && !s.empty() && kind == ParamKind::Clip && !content->has_clip(s))
                return "unknown clip \"" + s + "\"";
            *static_cast<std::string*>(field) = s;
            return {};
        }
        case ParamKind::StringList: return strings(false, *static_cast<std::vector<std::string>*>(field));
        case ParamKind::SpriteList: return strings(true, *static_cast<std::vector<std::string>*>(field));
        case ParamKind::IntList: {
            if (!value.is_array()) return "must be a list of integers";
            auto& out = *static_cast<std::vector<int>*>(field);
            out.clear();
            for (auto& v : value) {
                // For [1, 2, "x"] the field ends up holding 1 and 2 and the complaint is returned.
                if (!v.is_number_integer()) return "must be a list of integers";
                out.push_back(v.get<int>());
            }
            return {};
        }
        case ParamKind::FloatList: {
            if (!value.is_array()) return "must be a list of numbers";
            auto& out = *static_cast<std::vector<float>*>(field);
            out.clear();
            for (auto& v : value) {
                if (!v.is_number()) return "must be a list of numbers";
                out.push_back(v.get<float>());
            }
            return {};
        }
        case ParamKind::PointList: {
            constexpr const char* kShape = "must be a list of [x, y] pairs of numbers";
            if (!value.is_array()) return kShape;
            auto& out = *static_cast<std::vector<Vec2>*>(field);
            out.clear();
            for (auto& v : value) {
                // The array and size tests must come before v[0] and v[1], which need those
                // elements to exist. [[10, 20], [30]] stores the first pair and fails on the
                // second.
                if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return kShape;
                out.push_back({v[0].get<float>(), v[1].get<float>()});
            }
            return {};
        }
        case ParamKind::StringMap: {
            if (!value.is_object()) return "must be an object of strings";
            auto& out = *static_cast<std::map<std::string, std::string>*>(field);
            out.clear();
            for (auto& [k, v] : value.items()) {
                if (!v.is_string()) return "must be an object of strings";
                out[k] = v.get<std::string>();
            }
            return {};
        }
    }
    // Every ParamKind has a case that returns, so only a value outside the enum gets this far.
    return "unsupported parameter";
}

}  // namespace deguchi
