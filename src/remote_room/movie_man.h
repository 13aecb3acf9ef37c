#pragma once
// The remote room's letterbox cut-ins, on the scene object "MovieManager": while a
// puzzle plays its scripted effect, black bars slide in from the top and bottom and
// the HUD steps aside, then everything comes back.

#include "platform/controller.h"
#include "platform/task.h"

namespace deguchi {

class MovieMan : public Controller {
public:
    ObjectRef Black_Upper, Black_Lower;  // the letterbox bars
    // The HUD parts hidden while the bars are in.
    ObjectRef HudFrame, HudTextTitle1, HudTextTitle2, HudText1, HudText2, HudText3, HudText4, AroowBack, ExitButton;

    // After `MovieStartTime_tmp` seconds the bars come in; they stay
    // `MovieWaitTime_tmp` + 1 seconds and go out again.
    void MovieSceneController(float MovieStartTime_tmp, float MovieWaitTime_tmp);

    Task MovieSceneController_sub(float MovieStartTime_tmp, float MovieWaitTime_tmp);

private:
    void show_hud(bool shown);
};

}  // namespace deguchi
