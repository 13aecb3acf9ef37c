#pragma once
// The title screen: New Game, Continue and the dialog that asks before erasing saved
// progress.

#include <cstdint>
#include <string>

#include "platform/controller.h"

namespace deguchi {

class TitleManager : public Controller {
public:
    ObjectRef Image_Room;        // background room, slowly zoomed
    ObjectRef Image_Binnette;    // vignette over it, zoomed with it
    ObjectRef Image_Title;       // logo, faded in
    ObjectRef Image_NewGame;
    ObjectRef Image_Continue;    // hidden until the opening has been seen
    ObjectRef Image_DialogBody;  // "erase and start over?" with YES and NO
    ObjectRef fade_Object;       // full-screen fade image
    ObjectRef OpeningBGM_Obj;    // audio source of the title music
    ObjectRef Effect_ButtonOn;   // audio source whose clip is the button sound

    // The saved "opening seen" flag as it was when the title appeared.
    std::int32_t Opening_ClearFlg = 0;
    float voltmp = 1.0f;

    void start() override;

    void OnClick_Title_Scene(const std::string& TargetButton);
    void OnClickDialog(const std::string& YesNo);
    // Fade_mode "in" or "out", Fade_color "white" or "black", time in whole seconds.
    void EfadeInOut(const std::string& Fade_mode, const std::string& Fade_color, int time);

    // The scene Continue goes to, from the store as it is now.
    std::string ContinueScene() const;

    Task Title_sub();
    Task Scene_Move_sub(std::string TargetScene);
    Task FadeOutAudio();

private:
    void NewGame_Sub();
    void PressPulse(const ObjectRef& button);
};

}  // namespace deguchi
