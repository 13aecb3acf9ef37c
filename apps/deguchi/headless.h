#pragma once
#include "options.h"

namespace deguchi::app {
// Plays an automation script with no window; returns the process exit code.
int run_headless(const Options& options);
}  // namespace deguchi::app
