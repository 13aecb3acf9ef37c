#pragma once
// The science box's two-button dial lock, on the scene object "SciDialLockManager".
// It opens as soon as the last seven presses spell its code, whatever came before; its
// sequence plays the heartbeat and starts the tank panel movie, which makes the tank's
// panel usable.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/puzzle_entries.h"
#include "platform/controller.h"
#include "platform/task.h"

namespace deguchi {

class SciDialLockManager : public Controller {
public:
    static inline std::int32_t EventClearFlg_SciDialLock = 0;

    ObjectRef ImageArrowDial;                  // the dial's pointer
    ObjectRef ArrowDial_Left, ArrowDial_Right;  // buttons 0 and 1
    ObjectRef FadeImage;                       // the clear sequence's black
    ObjectRef TankBeatImage;                   // the heartbeat picture
    ObjectRef AllButtonCover;

    void start() override;

    // 0 the left button, 1 the right one.
    void OnClickArrowDial(int ButtonNum);
    Task PanelDialClear();

    // Presses so far, and the last seven of them, oldest first.
    std::int32_t click_counter() const { return presses_.counter(); }
    const std::string& Ans_String() const { return presses_.text(); }

private:
    RollingBuffer presses_{7};
    std::optional<std::string> answer_;
};

}  // namespace deguchi
