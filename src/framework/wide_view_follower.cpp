/*
 * Turns the two name tables of a WideViewFollower into one list of object pairs at start, then
 * brings the active flag of each picture into line with its followed object, once at start and
 * again on each update.
 */
#include "framework/wide_view_follower.h"

#include "platform/log.h"
#include "platform/scene.h"

namespace deguchi {

bool WideViewFollower::is_shown(Object& object) {
    if (!object.active_self()) return false;
    const ImageComponent* image = object.image();
    // Any alpha above zero counts, so a picture fading in at alpha 0.01 is already shown; an
    // object without an image is judged by its active flag alone.
    return !image || image->color.a > 0;
}

void WideViewFollower::start() {
    pairs_.clear();
    const auto add = [this](const std::map<std::string, std::string>& pairs, bool follow_shown) {
        for (const auto& [picture_name, followed_name] : pairs) {
            Object* picture = find(picture_name);
            Object* followed = find(followed_name);
            if (!picture || !followed) {
                log::error("scene " + scene().name() + ": " + object().name() + " WideViewFollower: \"" +
                           (picture ? followed_name : picture_name) + "\" is not in the scene; \"" + picture_name +
                           "\" is left as it is");
                continue;
            }
            // apply asks the reference for its object on each pass, which lets it notice one that
            // has gone.
            pairs_.push_back({ObjectRef(&scene(), picture->handle()), ObjectRef(&scene(), followed->handle()),
                              follow_shown});
        }
    };
    add(shown_while_shown, true);
    add(shown_while_hidden, false);
    apply();
}

void WideViewFollower::update(float /*dt*/) { apply(); }

void WideViewFollower::apply() const {
    for (const Pair& pair : pairs_) {
        Object* picture = pair.picture.get();
        Object* followed = pair.followed.get();
        // A followed object destroyed on the way counts as hidden.
        const bool shown = followed && is_shown(*followed);
        // Comparing the two booleans covers both tables: shown false with follow_shown false gives
        // true, so the picture appears. set_active is called only when the flag differs.
        if (picture && picture->active_self() != (shown == pair.follow_shown))
            picture->set_active(shown == pair.follow_shown);
    }
}

void register_wide_view_follower(ControllerRegistry& registry) {
    registry.add<WideViewFollower>("WideViewFollower")
        .param("shown_while_shown", &WideViewFollower::shown_while_shown)
        .param("shown_while_hidden", &WideViewFollower::shown_while_hidden);
}

}  // namespace deguchi
