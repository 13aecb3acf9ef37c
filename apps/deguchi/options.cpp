/*
 * Turns the command line into an Options value, reading the arguments from left to right. The
 * first bad argument ends the parse with a message in error, and the options are then only partly
 * filled, so a caller has to look at error first. A flag given twice keeps its last value. Rules
 * that involve two flags are checked after the loop.
 */
#include "options.h"

#include <cstdio>
#include <cstdlib>

namespace deguchi::app {

const char* usage_text() {
    return "usage: deguchi [options]\n"
           "  --data-dir DIR       where saves and the log live (default $XDG_DATA_HOME/deguchi)\n"
           "  --fullscreen         start in full screen (F11 toggles)\n"
           "  --window WxH         window size in pixels, e.g. 540x960\n"
           "  --mute               no sound\n"
           "  --ads MODE           simulated advertisements: fill (default), nofill or offline\n"
           "  --headless           no window: run an automation script on a virtual clock\n"
           "  --script FILE        the script for --headless (- reads standard input)\n"
           "  --start-scene NAME   start in a named scene instead of the boot scene (for developers)\n"
           "  --seed N             fix the random draws\n"
           "  --version            print the version\n"
           "  --help               print this text\n";
}

ParseResult parse_options(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that starts with dashes, and moves i past
        // it so the loop does not read it as a flag. As the last argument, a flag that needs a
        // value sets the error instead.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                result.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--mute") o.mute = true;
        else if (a == "--version") o.show_version = true;
        else if (a == "--help" || a == "-h") o.show_help = true;
        else if (a == "--script") { if (!value(o.script)) return result; }
        else if (a == "--data-dir") { if (!value(o.data_dir)) return result; }
        else if (a == "--start-scene") { if (!value(o.start_scene)) return result; }
        else if (a == "--ads") {
            if (!value(o.ads_mode)) return result;
            if (o.ads_mode != "fill" && o.ads_mode != "nofill" && o.ads_mode != "offline") {
                result.error = "--ads takes fill, nofill or offline";
                return result;
            }
        } else if (a == "--seed") {
            if (!value(v)) return result;
            char* end = nullptr;
            const unsigned long n = std::strtoul(v.c_str(), &end, 10);
            // An empty value needs its own test, since *end is then '\0' just as after a full
            // number. "12x" stops at the x and is refused; 4294967295 is the largest seed that
            // fits the 32-bit field.
            if (v.empty() || *end != '\0' || n > 0xFFFFFFFFul) {
                result.error = "--seed takes a whole number";
                return result;
            }
            o.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--window") {
            if (!value(v)) return result;
            int w = 0, h = 0;
            char x = 0;
            // "540x960" gives 540, 'x' and 960; "540x" fills only two of the three and is refused.
            // The accepted range is 90 to 16384 wide and 160 to 16384 high.
            if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 90 || h < 160 ||
                w > 16384 || h > 16384) {
                result.error = "--window takes WIDTHxHEIGHT, e.g. 540x960";
                return result;
            }
            o.window_width = w;
            o.window_height = h;
        } else {
            result.error = "unknown option " + a;
            return result;
        }
    }
    // Checked once all the flags are read, so --script may come before or after --headless.
    if (o.headless && o.script.empty()) result.error = "--headless needs --script FILE";
    else if (!o.headless && !o.script.empty()) result.error = "--script goes with --headless";
    return result;
}

}  // namespace deguchi::app
