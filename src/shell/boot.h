#pragma once
// The boot scene's controller and the empty stand-in component some scenes carry.

#include "platform/controller.h"

namespace deguchi {

// Runs by itself when the boot scene starts: records the connection and moves on to the
// opening story 1.2 s later.
class TrackingMan : public Controller {
public:
    void start() override;

    void DelayIDFA();
    Task LoadScene_sub();
};

// Holds nothing and does nothing; scenes keep it where a component is expected.
class LoadSceneTmp : public Controller {};

}  // namespace deguchi
