#pragma once
// What the remote room's controllers share: its saved keys, its answers, its sounds and
// the small "at once" changes its sequences make. Every controller of the room looks
// the others up by scene object name when it needs them.

#include <functional>
#include <optional>
#include <string>

#include "platform/controller.h"
#include "platform/math_types.h"
#include "platform/object.h"

namespace deguchi::remote_room {

// The room's progress is saved with Stage 1's, since it is Stage 1's exit key it earns.
inline constexpr const char* kFirstConnectKey = "Save_Stage1_Event_RemoteRoom_1st_Connect_Flg";
inline constexpr const char* kPowerPanelKey = "Save_Stage1_TankRoom_EventClearFlg_PowerPanel";
inline constexpr const char* kSciPadKey = "Save_Stage1_TankRoom_EventClearFlg_SciPad";
inline constexpr const char* kSciDialLockKey = "Save_Stage1_TankRoom_EventClearFlg_SciDialLock";
inline constexpr const char* kTankPanelKey = "Save_Stage1_TankRoom_EventClearFlg_TankPanel";

// The section of answers.json holding the room's answers, and the scene it leads back to.
inline constexpr const char* kAnswersSection = "RemoteRoom";
inline constexpr const char* kReturnScene = "Stage1";

// The puzzle's answer from answers.json, or none (with a log line saying why) when it is
// missing or not of the form `check_form` accepts; `check_form` returns what is wrong,
// or an empty string. Without an answer the puzzle simply never opens.
std::optional<std::string> read_answer(const Controller& reader, const std::string& puzzle,
                                       const std::function<std::string(const std::string&)>& check_form);

// An effect of the room's sound manager on "AudioManager" ("AudioEffect_Beep").
void play_effect(const Controller& caller, const std::string& effect);

// The letterbox cut-in of the movie manager on "MovieManager".
void start_cut_in(const Controller& caller, float start_seconds, float wait_seconds);

// Colour and alpha of an image, or of a text when the object has no image. Tweens still
// running on the object are stopped first, so they cannot drag the value back.
void set_color_now(Controller& owner, Object& object, Color color);
// The sprite of an image; an empty sprite id (not set by the scene) changes nothing.
void set_sprite(Object& object, const std::string& sprite);

}  // namespace deguchi::remote_room
