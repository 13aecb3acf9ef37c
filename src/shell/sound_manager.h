#pragma once
// The sound manager of a stage or of the remote room, on the scene object "AudioManager".
// Other controllers ask it for a sound by name at the moment they need it.

#include <string>

#include "platform/controller.h"

namespace deguchi {

class SoundManager : public Controller {
public:
    // Plays the named effect; unknown names and switched-off effects play nothing.
    virtual void OuterAudioManagerSE(const std::string& name) = 0;
    // The menu's sound switches: "BGM" or "Effect". The remote room has none.
    virtual void MenuAudioControll(const std::string& /*mode*/) {}
};

}  // namespace deguchi
