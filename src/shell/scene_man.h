#pragma once
// The scene switcher every stage scene keeps on its object "SceneManager". Other
// controllers look it up there at the moment they change scenes.

#include <string>

#include "platform/controller.h"

namespace deguchi {

class SceneMan : public Controller {
public:
    // A scene object holding a full-screen image; its colour is the colour faded to.
    ObjectRef FadeImage;

    // Fades the screen to FadeImage's colour, then loads "Opening".
    void OnSwitchScene();
    // Loads the named scene at once (OnLoadScene is the name Stage 1 uses).
    void OnSwitchScene(const std::string& SceneName);
    void OnLoadScene(const std::string& SceneName);
    void OnFieldRemoteRoom();
    // "NewGame" goes to the title; "Continue" picks a stage from the clear flags.
    void OnClick_Title_Scene(const std::string& TargetButton);

    Task FadeImageLos();
};

}  // namespace deguchi
