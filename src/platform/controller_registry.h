#pragma once
// Each controller class registers its name, its public operations (callable from scene
// buttons and the harness), its scene references and its tunable parameters, and a
// reset for its class-wide fields (a relaunch clears them as a new process would).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/controller.h"
#include "platform/object.h"

namespace deguchi {

class ContentLibrary;

// One operation name may take no argument, a string or an integer; each form is
// registered on its own (`OnSwitchScene()` and `OnSwitchScene(SceneName)`).
struct OperationBinding {
    std::function<void(Controller&, const OpArg&)> forms[3];
    bool accepts(ArgKind kind) const { return static_cast<bool>(forms[static_cast<int>(kind)]); }
    void call(Controller& c, const OpArg& arg) const { forms[static_cast<int>(arg_kind(arg))](c, arg); }
    // The forms it takes, for messages: "a string", "no argument or a string" ...
    std::string describe() const {
        std::string out;
        for (ArgKind k : {ArgKind::None, ArgKind::String, ArgKind::Int})
            if (accepts(k)) out += (out.empty() ? "" : " or ") + std::string(arg_kind_name(k));
        return out;
    }
};

struct RefBinding {
    bool is_list = false;
    bool optional = false;
    std::function<void(Controller&, const std::vector<ObjectRef>&)> assign;
};

// PointList: [[x, y], ...] into a std::vector<Vec2> (places on the screen).
enum class ParamKind { Int, Float, Bool, String, Sprite, Clip, StringList, SpriteList, IntList, FloatList, StringMap, PointList };

struct ParamBinding {
    ParamKind kind = ParamKind::Int;
    // Returns an empty string on success, else what was wrong with the value.
    std::function<std::string(Controller&, const nlohmann::json&, const ContentLibrary*)> assign;
};

struct ControllerClass {
    std::string name;
    std::function<std::unique_ptr<Controller>()> create;
    std::map<std::string, OperationBinding> operations;
    std::map<std::string, RefBinding> refs;
    std::map<std::string, ParamBinding> params;
};

std::string assign_param(ParamKind kind, void* field, const nlohmann::json& value, const ContentLibrary* content);

template <class T>
class ControllerClassBuilder {
public:
    explicit ControllerClassBuilder(ControllerClass& cls) : cls_(cls) {}

    ControllerClassBuilder& op(const std::string& name, void (T::*fn)()) {
        cls_.operations[name].forms[0] = [fn](Controller& c, const OpArg&) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    ControllerClassBuilder& op(const std::string& name, void (T::*fn)(const std::string&)) {
        cls_.operations[name].forms[1] = [fn](Controller& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(std::get<std::string>(a));
        };
        return *this;
    }
    ControllerClassBuilder& op(const std::string& name, void (T::*fn)(int)) {
        cls_.operations[name].forms[2] = [fn](Controller& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); };
        return *this;
    }
    ControllerClassBuilder& ref(const std::string& name, ObjectRef T::*field, bool optional = false) {
        cls_.refs[name] = {false, optional, [field](Controller& c, const std::vector<ObjectRef>& refs) {
                               static_cast<T&>(c).*field = refs.empty() ? ObjectRef{} : refs.front();
                           }};
        return *this;
    }
    ControllerClassBuilder& ref(const std::string& name, std::vector<ObjectRef> T::*field, bool optional = false) {
        cls_.refs[name] = {true, optional, [field](Controller& c, const std::vector<ObjectRef>& refs) {
                               static_cast<T&>(c).*field = refs;
                           }};
        return *this;
    }
    template <class F>
    ControllerClassBuilder& param(const std::string& name, F T::*field, ParamKind kind = default_kind<F>()) {
        cls_.params[name] = {kind, [field, kind](Controller& c, const nlohmann::json& v, const ContentLibrary* content) {
                                 return assign_param(kind, &(static_cast<T&>(c).*field), v, content);
                             }};
        return *this;
    }

private:
    template <class F>
    static constexpr ParamKind default_kind() {
        if constexpr (std::is_same_v<F, int>) return ParamKind::Int;
        else if constexpr (std::is_same_v<F, float>) return ParamKind::Float;
        else if constexpr (std::is_same_v<F, bool>) return ParamKind::Bool;
        else if constexpr (std::is_same_v<F, std::string>) return ParamKind::String;
        else if constexpr (std::is_same_v<F, std::vector<std::string>>) return ParamKind::StringList;
        else if constexpr (std::is_same_v<F, std::vector<int>>) return ParamKind::IntList;
        else if constexpr (std::is_same_v<F, std::vector<float>>) return ParamKind::FloatList;
        else if constexpr (std::is_same_v<F, std::map<std::string, std::string>>) return ParamKind::StringMap;
        else if constexpr (std::is_same_v<F, std::vector<Vec2>>) return ParamKind::PointList;
        else static_assert(sizeof(F) == 0, "unsupported parameter type");
    }
    ControllerClass& cls_;
};

class ControllerRegistry {
public:
    template <class T>
    ControllerClassBuilder<T> add(const std::string& name) {
        auto& cls = classes_[name];
        cls.name = name;
        cls.create = [] { return std::make_unique<T>(); };
        return ControllerClassBuilder<T>(cls);
    }
    const ControllerClass* find(const std::string& name) const {
        auto it = classes_.find(name);
        return it == classes_.end() ? nullptr : &it->second;
    }
    // Class-wide fields live for the whole process; a relaunch resets them.
    void on_reset(std::function<void()> reset) { resets_.push_back(std::move(reset)); }
    void reset_class_state() const {
        for (auto& reset : resets_) reset();
    }
    const std::map<std::string, ControllerClass>& classes() const { return classes_; }

private:
    std::map<std::string, ControllerClass> classes_;
    std::vector<std::function<void()>> resets_;
};

}  // namespace deguchi
