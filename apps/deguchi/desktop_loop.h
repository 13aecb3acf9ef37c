#pragma once
#include "options.h"

namespace deguchi::app {
// Opens the window and plays the game until the window closes; returns the exit code.
int run_desktop(const Options& options);
}  // namespace deguchi::app
