#pragma once
// Keeps a wall's own pictures in step with what its close-ups show: a door drawn open over
// the wall while the close-up's open door is shown, a coconut on the wall's palm while the
// close-up's coconut is still up there. The stage's controllers only show and hide the
// close-up objects; this follows them every frame and at scene start, so saved states
// restored on entry follow too.
//
// Scene data, on any object of the scene ("wide picture": "object it follows"):
//     {"class": "WideViewFollower", "params": {
//         "shown_while_shown":  {"Panel2_DoorRight_OpenFar": "Door_Right_Open"},
//         "shown_while_hidden": {"Panel1_Crown_CoconutFar": "Yashi_FallenYashinomi"}}}
//
// An object counts as shown while it is active itself and, if it has an image, that image
// is not fully transparent. A wide picture is shown by making it active.

#include <map>
#include <string>
#include <vector>

#include "platform/controller.h"
#include "platform/controller_registry.h"

namespace deguchi {

class WideViewFollower : public Controller {
public:
    std::map<std::string, std::string> shown_while_shown;
    std::map<std::string, std::string> shown_while_hidden;

    void start() override;
    void update(float dt) override;

    static bool is_shown(Object& object);

private:
    struct Pair {
        ObjectRef picture;
        ObjectRef followed;
        bool follow_shown;
    };
    void apply() const;

    std::vector<Pair> pairs_;
};

void register_wide_view_follower(ControllerRegistry& registry);

}  // namespace deguchi
