// deguchi: the game's program. With no flags it opens the window and starts the game;
// with --headless it plays an automation script.

#include <iostream>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "headless.h"
#include "media_module.h"
#include "options.h"

int main(int argc, char** argv) {
    using namespace deguchi::app;
#if defined(__GLIBC__)
    // Pictures come and go in blocks of megabytes. Left to itself glibc raises its mmap
    // threshold to the largest block freed and then keeps such blocks in the heap, where
    // a later smaller one cannot reuse them: a run of hundreds of screenshots grew by
    // tens of megabytes that way. Fixed, every block from a quarter of a megabyte up is
    // mapped on its own and goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parse_options(args);
    if (!parsed.error.empty()) {
        std::cerr << "deguchi: " << parsed.error << "\n" << usage_text();
        return 2;
    }
    const Options& options = parsed.options;
    if (options.show_help) {
        std::cout << usage_text();
        return 0;
    }
    if (options.show_version) {
        std::cout << "deguchi " << DEGUCHI_VERSION << "\n";
        return 0;
    }
    // fontconfig's process-wide caches are not released at exit: the SVG renderer's text
    // layout starts fontconfig on a thread of its own, and FcFini racing that thread aborts
    // the program. Leak checkers are told about them in tools/sanitizers/lsan.supp.
    return options.headless ? run_headless(options) : run_window(options);
}
