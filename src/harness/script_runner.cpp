/*
 * Plays a text script against a running game and stops at the first command that fails, so a
 * script serves as a test. run_script reads and splits the lines, and ScriptRun turns the words
 * into taps, operation calls, waits and checks on one Launch. Time moves in fixed frames of 1/60
 * second, run by wait, tap-random and reach; a plain tap asks for none, so its animation needs a
 * wait before the result is checked. Started sounds and log lines gather between commands until
 * the matching check clears them. reach taps its way through the views, so it can change the
 * game's state as well as its view.
 */
#include "harness/script_runner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "platform/controller_registry.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace deguchi {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// One wait may run a day of game time; a longer one is a mistake in the script, and an
// enormous one would overflow the frame count.
constexpr double kLongestWait = 24 * 60 * 60;
// A line longer than this is not a script (a device such as /dev/zero, a binary file).
constexpr std::size_t kLongestLine = 64 * 1024;
// Operations that move the view, which `reach` may tap like a player looking around.
// Special actions that only open a view (a drawer, the corridor) are listed per scene in
// the content's harness.json, since others of the same operation start events.
const std::set<std::string> kArrowOperations = {"OnClickArrow"};
const std::set<std::string> kOpenerOperations = {"OnClickObject"};
// How long reach lets the game run after a tap before it judges the new view: 0.5 seconds is 30
// frames. Judging earlier could compare views in the middle of a movement.
constexpr double kSettleSeconds = 0.5;
// Operations that are neither arrows nor plain openers get 2.5 seconds, or 150 frames, because
// what they open may take longer to settle.
constexpr double kSpecialOpenerSettleSeconds = 2.5;

// The two halves of a failure report, printed by run_script after "expected:" and "found:".
// Commands return it in an optional, where an empty optional means success.
struct Failure {
    std::string expected;
    std::string found;
};

// Splits a script line into words; "double quotes" keep spaces, \" and \\ escape.
bool split_words(const std::string& line, std::vector<std::string>& words, std::string& problem) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // A # starts a comment only where a word would begin: "tap a # note" gives the words tap
        // and a, while a#b stays one word.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Inside quotes a backslash takes the next character as it stands, whichever it
                // is, so \n gives the letter n and not a line break. A backslash that ends the
                // line is kept, and the word then counts as unclosed.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word.push_back(line[i + 1]);
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word.push_back(line[i++]);
                }
            }
            if (!closed) {
                problem = "a quoted word is not closed";
                return false;
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word.push_back(line[i++]);
        }
        // The closing quote ends the word even with no space after it, so "a"b gives two words,
        // and "" gives one empty word. An empty word still counts as an argument.
        words.push_back(word);
    }
    return true;
}

// Accepts a word only if all of it is a finite number. stod stops at the first character it cannot
// use, so for 1.5x it reports 3 of 4 characters used and the word is refused; inf parses but fails
// the isfinite test. Text without a number, or out of range, makes stod throw, which also ends in
// false.
bool parse_number(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool parse_int(const std::string& s, int& out) {
    try {
        std::size_t used = 0;
        long v = std::stol(s, &used);
        // long may be wider than int, so the range is checked before the cast; where it is not
        // wider, stol itself throws for a value that does not fit. On failure out keeps its old
        // value.
        if (used != s.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    } catch (...) {
        return false;
    }
}

// Uses the stream's default format of at most six significant digits without trailing zeros, so
// 1.50 prints as 1.5. Failure reports and view signatures both use it.
std::string fmt(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// One script's run of the game. It outlives a single launch: relaunch replaces the Launch, while
// the gathered log text and the cached opener lists stay. It keeps references to the options and
// the output stream, so both must live as long as it does.
class ScriptRun {
public:
    ScriptRun(const HarnessOptions& options, std::ostream& out) : options_(options), out_(out) {
        // The listener holds this, so the destructor has to remove it before the members go. It is
        // added before the first launch, so lines logged while the game starts can be checked with
        // expect-log.
        log_listener_ = log::add_listener([this](log::Level, std::string_view line) {
            log_text_.append(line);
            log_text_.push_back('\n');
        });
    }
    ~ScriptRun() {
        // The launch ends while the listener and log_text_ still exist, so anything logged during
        // the shutdown has somewhere to go.
        end_launch();
        log::remove_listener(log_listener_);
    }

    // Builds a fresh Launch and starts its first scene; used for the first start and again by
    // relaunch, after end_launch has dropped the old one. The result is empty on success,
    // otherwise it lists the errors the launch returned.
    std::optional<Failure> start() {
        launch_ = std::make_unique<Launch>(options_.launch);
        // The picture keeper is made from this launch's content and handed to the engine before
        // the scene starts, so the start scene already finds it in place.
        if (options_.picture_keeper) {
            picture_keeper_ = options_.picture_keeper(launch_->content());
            engine().set_picture_keeper(picture_keeper_.get());
        }
        auto errors = launch_->start();
        if (!errors.empty()) {
            std::string all;
            for (auto& e : errors) all += "\n    " + e;
            return Failure{"the start scene \"" + options_.launch.start_scene + "\" to load", "it was refused:" + all};
        }
        // Sounds started while the scene loads are picked up here, so a script can open with
        // expect-sound.
        collect();
        return std::nullopt;
    }

    // Runs one command; a malformed line is a failure naming what is wrong with it.
    std::optional<Failure> run(const std::vector<std::string>& w) {
        // The words must not be empty; run_script skips blank and comment lines before it gets
        // here.
        const std::string& cmd = w[0];
        // Counts the arguments without the command word itself and returns a usage failure when
        // the count is outside min to max. Handlers run it first, so the indexing of w after it
        // stays in range.
        auto args_needed = [&](std::size_t min, std::size_t max, const char* usage) -> std::optional<Failure> {
            if (w.size() - 1 < min || w.size() - 1 > max) return Failure{"usage: " + std::string(usage), "a malformed line"};
            return std::nullopt;
        };
        if (cmd == "wait") {
            if (auto f = args_needed(1, 1, "wait SECONDS")) return f;
            double seconds = 0;
            if (!parse_number(w[1], seconds) || seconds < 0) return Failure{"a number of seconds", "\"" + w[1] + "\""};
            // Only waits above 86400 seconds are refused; that limit itself comes to 5184000
            // frames.
            if (!(seconds <= kLongestWait))
                return Failure{"a wait of at most " + std::to_string(static_cast<long>(kLongestWait)) + " seconds",
                               "\"" + w[1] + "\""};
            advance(seconds);
            return std::nullopt;
        }
        if (cmd == "tap") {
            if (auto f = args_needed(1, 1, "tap NAME")) return f;
            return tap_named(w[1]);
        }
        if (cmd == "tap-at") {
            if (auto f = args_needed(2, 2, "tap-at X Y")) return f;
            double x = 0, y = 0;
            if (!parse_number(w[1], x) || !parse_number(w[2], y)) return Failure{"two numbers", w[1] + " " + w[2]};
            // The tap goes to the given point with no check of what lies there, so tap-at succeeds
            // even where nothing reacts. tap, by contrast, fails unless the named object would
            // receive it.
            engine().tap({static_cast<float>(x), static_cast<float>(y)});
            collect();
            return std::nullopt;
        }
        if (cmd == "call") {
            if (auto f = args_needed(2, 3, "call OBJECT OP [ARG]")) return f;
            return call(w);
        }
        if (cmd == "reach") {
            if (auto f = args_needed(1, 1, "reach NAME")) return f;
            return reach(w[1]);
        }
        if (cmd == "tap-random") {
            if (w.size() < 3) return Failure{"usage: tap-random SEED COUNT [NAME...]", "a malformed line"};
            int seed = 0, count = 0;
            if (!parse_int(w[1], seed) || !parse_int(w[2], count) || count < 0)
                return Failure{"a seed and a count of taps", w[1] + " " + w[2]};
            // A negative seed is allowed: the cast wraps it to a large unsigned value, the same
            // one each time, so the run can still be repeated. Words from the fourth on are the
            // names to leave alone.
            return tap_random(static_cast<unsigned>(seed), count, std::set<std::string>(w.begin() + 3, w.end()));
        }
        if (cmd == "expect") {
            if (w.size() < 4) return Failure{"usage: expect NAME PROP VALUE", "a malformed line"};
            return expect(w);
        }
        if (cmd == "expect-scene") {
            if (auto f = args_needed(1, 1, "expect-scene NAME")) return f;
            const std::string active = engine().active_scene_name();
            if (active != w[1]) return Failure{"scene " + w[1], "scene " + active};
            return std::nullopt;
        }
        if (cmd == "expect-store") {
            if (auto f = args_needed(2, 2, "expect-store KEY VALUE")) return f;
            // The comparison is between texts, so a stored integer 1 and a stored string 1 both
            // match the word 1. A key that is not there reads as (missing), which a script can
            // expect like any other value.
            const std::string found = store_value(w[1]);
            if (found != w[2]) return Failure{w[1] + " = " + w[2], w[1] + " = " + found};
            return std::nullopt;
        }
        if (cmd == "expect-log") {
            if (w.size() < 2) return Failure{"usage: expect-log TEXT", "a malformed line"};
            // The words are joined again with single spaces, so unquoted text matches only where
            // the log has single spaces; quotes keep wider gaps. The text may be any part of a log
            // line.
            std::string text = w[1];
            for (std::size_t i = 2; i < w.size(); ++i) text += " " + w[i];
            const bool seen = log_text_.find(text) != std::string::npos;
            // Cleared whether or not the text was found, so one check uses up everything logged
            // before it. Two expected lines from the same stretch cannot be checked by two
            // expect-log commands in a row, unless something logs in between.
            log_text_.clear();
            if (!seen) return Failure{"the log line \"" + text + "\"", "no such line since the last expect-log"};
            return std::nullopt;
        }
        if (cmd == "expect-sound") {
            if (auto f = args_needed(1, 1, "expect-sound NAME")) return f;
            const bool heard = sounds_.count(w[1]) != 0;
            // The list is built before the set is cleared, since the failure report names what was
            // heard instead. As with the log, a check uses up the sounds gathered so far,
            // including those it did not ask about.
            std::string heard_list;
            for (auto& s : sounds_) heard_list += (heard_list.empty() ? "" : ", ") + s;
            sounds_.clear();
            if (!heard) return Failure{"the sound " + w[1], heard_list.empty() ? "no sound started" : "only " + heard_list};
            return std::nullopt;
        }
        if (cmd == "store") {
            if (auto f = args_needed(1, 1, "store KEY")) return f;
            out_ << w[1] << " = " << store_value(w[1]) << "\n";
            return std::nullopt;
        }
        if (cmd == "dump-store") {
            if (auto f = args_needed(0, 0, "dump-store")) return f;
            // Strings are printed in quotes and integers without, so the two kinds can be told
            // apart here, unlike in store and expect-store.
            for (auto& e : launch_->store().entries())
                out_ << e.key << " = " << (e.is_int ? std::to_string(e.int_value) : "\"" + e.string_value + "\"") << "\n";
            return std::nullopt;
        }
        if (cmd == "relaunch") {
            if (auto f = args_needed(0, 0, "relaunch")) return f;
            end_launch();
            // Sounds of the old launch are dropped so that they cannot satisfy a check on the new
            // one. The log text is kept, so expect-log after a relaunch can still match lines from
            // before it.
            sounds_.clear();
            return start();
        }
        if (cmd == "background" || cmd == "foreground") {
            if (auto f = args_needed(0, 0, "background | foreground")) return f;
            // Both commands share this branch: background pauses the engine and foreground resumes
            // it. collect then picks up any sound that the change started.
            engine().set_paused(cmd == "background");
            collect();
            return std::nullopt;
        }
        if (cmd == "screenshot") {
            if (auto f = args_needed(1, 1, "screenshot FILE")) return f;
            if (!options_.screenshot) return Failure{"a front end that can draw", "this build has none"};
            FrameOutput frame;
            // The picture shows the state as it is now; no frame is run first, so a fade is caught
            // wherever the last wait left it.
            engine().build_draw_list(frame.draw_list);
            std::string error;
            if (!options_.screenshot(frame, launch_->content(), w[1], &error))
                return Failure{"a screenshot in " + w[1], error};
            return std::nullopt;
        }
        if (cmd == "expect-picture") {
            if (auto f = args_needed(2, 2, "expect-picture NAME present|absent")) return f;
            return expect_picture(w[1], w[2]);
        }
        return Failure{"a command (wait, tap, tap-at, tap-random, call, reach, expect, expect-scene, expect-store, expect-log, "
                       "expect-sound, expect-picture, store, dump-store, relaunch, background, foreground, screenshot)",
                       "\"" + cmd + "\""};
    }

private:
    Engine& engine() { return launch_->engine(); }

    // The engine lets go of the keeper before the keeper goes.
    void end_launch() {
        // Guarded because start may not have made a launch, or relaunch may already have ended it;
        // engine() dereferences launch_.
        if (launch_) engine().set_picture_keeper(nullptr);
        launch_.reset();
        picture_keeper_.reset();
    }

    std::optional<Failure> expect_picture(const std::string& name, const std::string& state) {
        // An unknown state word fails before the keeper is asked, so a typing slip is not reported
        // as a picture problem.
        if (state != "present" && state != "absent")
            return Failure{"expect-picture NAME present|absent", "\"" + state + "\" in the script"};
        PictureKeeper* keeper = engine().picture_keeper();
        if (!keeper) return Failure{"a front end that keeps pictures", "this build keeps none"};
        const bool whole = keeper->has(name);
        const auto names = keeper->names();
        // A picture counts as damaged when names() lists it but has() denies it. Such a picture
        // fails both checks: present needs it whole, absent needs it gone from the list too.
        const bool there = whole || std::find(names.begin(), names.end(), name) != names.end();
        const std::string found = whole ? "it is kept" : there ? "it is there but damaged" : "no such picture";
        if (state == "present" && !whole) return Failure{"the picture " + name + " kept and whole", found};
        if (state == "absent" && there) return Failure{"no picture " + name, found};
        return std::nullopt;
    }

    // Moves the engine's audio commands into sounds_, keeping only those that start a sound. Each
    // start is stored under its source name, its full clip path and the part after the last slash,
    // so a clip a/b/c can be expected as a/b/c or as c.
    void collect() {
        for (auto& command : engine().take_audio()) {
            if (command.kind != AudioCommand::Kind::Play && command.kind != AudioCommand::Kind::PlayOneShot) continue;
            sounds_.insert(command.source_name);
            sounds_.insert(command.clip);
            if (auto slash = command.clip.rfind('/'); slash != std::string::npos) sounds_.insert(command.clip.substr(slash + 1));
        }
    }

    void advance(double seconds) {
        // Rounded to the nearest whole frame: 0.5 seconds runs 30 frames, 0.01 runs one, and 0.005
        // runs none. Rounding also keeps 0.1 at 6 frames, whatever small error the division
        // leaves.
        const auto frames = static_cast<long>(std::llround(seconds / kFrame));
        for (long i = 0; i < frames; ++i) {
            engine().frame(kFrame);
            // Collected after each frame, so a sound started in the middle of a wait is noted
            // along with the ones at its end.
            collect();
        }
    }

    std::string store_value(const std::string& key) {
        for (auto& e : launch_->store().entries())
            if (e.key == key) return e.is_int ? std::to_string(e.int_value) : e.string_value;
        return "(missing)";
    }

    // Gives null when no scene is active as well as when the name is not found, so callers test
    // one thing. Taps can change the scene, so a pointer from here should not be kept across one.
    Object* find(const std::string& name) { return engine().scene() ? engine().scene()->find(name) : nullptr; }

    // The outcomes of testing a tap at an object's middle. TakenByOther also covers the case where
    // the tap lands on no button, since the test is only whether the hit button is this object.
    enum class Reach { Tappable, NoTapArea, OffScreen, TakenByOther };

    // Whether a tap at the middle of `object` (whose world transform is `world`) reaches
    // it; `point` is that middle. Looking around checks every button of a view against
    // one set of tap targets, so nothing is formatted here.
    static Reach reach_of(Object& object, const Affine2D& world, const TapTargets& targets, Vec2& point,
                          TapResult& hit) {
        if (!object.button()) return Reach::NoTapArea;
        point = world.apply({0, 0});
        // The origin is the middle of the screen, so a point is off it once it lies more than half
        // the design width or height away; a point exactly on the edge still counts as on.
        if (std::fabs(point.x) > kDesignWidth / 2 || std::fabs(point.y) > kDesignHeight / 2) return Reach::OffScreen;
        hit = targets.at(point);
        return hit.button == &object ? Reach::Tappable : Reach::TakenByOther;
    }

    // Why `object` cannot be tapped now, or empty when a tap at its middle reaches it.
    std::string why_not_tappable(Object& object, Vec2& point) {
        // Checked here because reach_of does not look at visibility; for_each_tappable needs no
        // such check, as it visits only active objects.
        if (!object.active_in_hierarchy()) return object.path() + " is hidden";
        TapResult hit;
        switch (reach_of(object, object.world_transform(), engine().tap_targets(), point, hit)) {
            case Reach::Tappable: return {};
            case Reach::NoTapArea: return object.path() + " has no tap area";
            case Reach::OffScreen:
                return object.path() + " is off the screen at (" + fmt(point.x) + ", " + fmt(point.y) + ")";
            case Reach::TakenByOther:
                return hit.describe() + " takes the tap at (" + fmt(point.x) + ", " + fmt(point.y) + ")";
        }
        return {};
    }

    // Calls `visit(Object&, middle)` for every shown button a tap at its middle reaches.
    template <class Visit>
    void for_each_tappable(Visit&& visit) {
        if (!engine().scene()) return;
        // The tap targets are taken once for the whole walk instead of once per button. They
        // describe the scene as it stands, so visit must not tap: callers gather what they need
        // first and tap after the walk.
        const TapTargets targets = engine().tap_targets();
        engine().scene()->visit_active_with_world([&](Object& o, const Affine2D& world) {
            Vec2 point;
            TapResult hit;
            if (o.button() && reach_of(o, world, targets, point, hit) == Reach::Tappable) visit(o, point);
            return true;
        });
    }

    bool tappable(const std::string& name) {
        Object* o = find(name);
        Vec2 point;
        return o && why_not_tappable(*o, point).empty();
    }

    // Taps only when the object itself would receive the tap, so a script fails with the reason
    // (hidden, off screen, covered) and does not quietly press whatever is in front.
    std::optional<Failure> tap_named(const std::string& name) {
        Object* o = find(name);
        if (!o) return Failure{"an object " + name + " to tap", "no such object in scene " + engine().active_scene_name()};
        Vec2 point;
        const std::string why = why_not_tappable(*o, point);
        if (!why.empty()) return Failure{"to tap " + name, why};
        engine().tap(point);
        collect();
        return std::nullopt;
    }

    // --- tap-random: a player tapping about at random among what can be tapped now ---

    // Objects named in `avoid` are never tapped (a soak leaves the data reset alone).
    std::optional<Failure> tap_random(unsigned seed, int count, const std::set<std::string>& avoid) {
        // mt19937 gives the same numbers on every standard library; its distributions do not.
        std::mt19937 random(seed);
        // Holds paths, not names, so two objects that share a name but have different paths are
        // counted separately in the summary.
        std::set<std::string> tapped;
        int idle = 0;
        for (int i = 0; i < count; ++i) {
            // The candidates are gathered afresh each round, because the last tap and the wait
            // after it may have changed the view or the scene.
            std::vector<Vec2> points;
            std::vector<std::string> paths;
            for_each_tappable([&](Object& o, const Vec2& point) {
                if (avoid.count(o.name())) return;
                points.push_back(point);
                paths.push_back(o.path());
            });
            if (!points.empty()) {
                // The choice depends on the order of the walk as well as on the seed, so the same
                // seed repeats a run only while the scene offers the same buttons in the same
                // order. With 5 points, a drawn 13 picks index 3.
                const std::size_t pick = random() % points.size();
                tapped.insert(paths[pick]);
                engine().tap(points[pick]);
                collect();
            } else {
                // With nothing to tap the round still waits below, which gives a cover or an
                // animation time to end before the next try.
                ++idle;
            }
            // Waits from a tenth of a second to most of one, so some taps land mid-animation.
            advance(static_cast<double>(random() % 8 + 1) / 10.0);
        }
        out_ << "tap-random: " << count << " taps on " << tapped.size() << " objects";
        if (idle > 0) out_ << ", " << idle << " times nothing could be tapped";
        out_ << "; now in scene " << engine().active_scene_name() << "\n";
        return std::nullopt;
    }

    // Runs an operation directly on an object, without asking whether a tap could reach it. With
    // three words the argument stays at its default; a fourth word is sent as an integer or a
    // string, depending on what the operation accepts.
    std::optional<Failure> call(const std::vector<std::string>& w) {
        Object* o = find(w[1]);
        if (!o) return Failure{"an object " + w[1], "no such object in scene " + engine().active_scene_name()};
        OpArg arg;
        if (w.size() == 4) {
            bool takes_int = false, takes_string = false;
            // An object can carry several controllers with an operation of the same name, so the
            // accepted kinds are gathered over all of them before the word is converted.
            for (auto& c : o->controllers())
                if (auto* cls = engine().registry().find(c->class_name()))
                    if (auto it = cls->operations.find(w[2]); it != cls->operations.end()) {
                        takes_int = takes_int || it->second.accepts(ArgKind::Int);
                        takes_string = takes_string || it->second.accepts(ArgKind::String);
                    }
            int n = 0;
            // The integer wins when the operation accepts one and the whole word parses: 3 is sent
            // as the number 3, while door goes as a string. An operation that takes only strings
            // gets 3 as text.
            if (takes_int && (!takes_string || parse_int(w[3], n)) && parse_int(w[3], n)) arg = n;
            else arg = w[3];
        }
        const std::string problem = engine().call_operation(*o, w[2], arg);
        collect();
        if (!problem.empty()) return Failure{"to call " + w[2] + " on " + w[1], problem};
        return std::nullopt;
    }

    // --- reach: look around as a player would until NAME can be tapped ---

    std::vector<Object*> tappable_with(const std::set<std::string>& operations, const std::string& arg = {}) {
        // The pointers serve only until the next tap. An empty arg accepts any button with a
        // listed operation; otherwise the button must hold exactly that string, so Back does not
        // match an arrow set to Right.
        std::vector<Object*> found;
        for_each_tappable([&](Object& o, const Vec2&) {
            const ButtonComponent& b = *o.button();
            if (!operations.count(b.operation)) return;
            const auto* s = std::get_if<std::string>(&b.arg);
            if (arg.empty() || (s && *s == arg)) found.push_back(&o);
        });
        return found;
    }

    // A text that stands for the current view: the canvas position followed by the paths of the
    // buttons that can be tapped. reach compares these to tell whether a tap changed anything and
    // whether a view was met before. Two views with the same position and buttons count as one,
    // even if their pictures differ.
    std::string view_signature() {
        std::string sig;
        if (Object* canvas = find("PanelParent")) {
            // Rounded to whole units, so a tiny remainder from a movement does not make a known
            // view look new. Canvas X -720 and Y 0 give "-720,0;".
            auto& p = canvas->transform.local_position;
            sig = fmt(std::round(p.x)) + "," + fmt(std::round(p.y)) + ";";
        }
        for_each_tappable([&](Object& o, const Vec2&) {
            sig += o.path();
            sig += '|';
        });
        return sig;
    }

    void tap_object(Object& o) {
        // The operation is read before the tap, since the object may be gone or changed
        // afterwards.
        const bool special = o.button() && !kOpenerOperations.count(o.button()->operation) &&
                             !kArrowOperations.count(o.button()->operation);
        engine().tap(o.world_transform().apply({0, 0}));
        collect();
        advance(special ? kSpecialOpenerSettleSeconds : kSettleSeconds);
    }

    // Close-up openers: every OnClickObject button, and the special actions the scene's
    // entry in harness.json names as openers.
    std::vector<Object*> tappable_openers() {
        std::vector<Object*> found = tappable_with(kOpenerOperations);
        const auto& special = special_openers();
        if (special.empty()) return found;
        std::set<std::string> operations;
        for (auto& [op, args] : special) operations.insert(op);
        // The first filter goes by operation alone, so the argument is checked here as well: the
        // same operation with an argument that is not listed may start an event and must not be
        // tapped while looking around.
        for (Object* o : tappable_with(operations)) {
            const auto* arg = std::get_if<std::string>(&o->button()->arg);
            auto it = special.find(o->button()->operation);
            if (arg && it != special.end() && it->second.count(*arg)) found.push_back(o);
        }
        return found;
    }

    // Reads the listed openers of the active scene from the content: "openers", then the scene
    // name, then operation names with arrays of argument strings. Entries of another shape are
    // skipped.
    const std::map<std::string, std::set<std::string>>& special_openers() {
        const std::string scene = engine().active_scene_name();
        auto cached = special_openers_.find(scene);
        if (cached != special_openers_.end()) return cached->second;
        // The empty entry goes into the cache before the file is read, so a missing or malformed
        // file is not read again for this scene. References to map elements stay valid when other
        // scenes are added later.
        auto& entry = special_openers_[scene];
        std::string error;
        const std::string text = launch_->content().read_data_file("harness.json", &error);
        if (text.empty()) return entry;
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            out_ << "harness.json is not valid JSON; reach uses only the plain close-up openers\n";
            return entry;
        }
        // A missing "openers" gives an empty object, and contains is false on anything that is not
        // an object, so the lookups below cannot throw for an odd top level.
        auto openers = json.value("openers", nlohmann::json::object());
        if (!openers.contains(scene) || !openers[scene].is_object()) return entry;
        for (auto& [op, args] : openers[scene].items())
            if (args.is_array())
                for (auto& a : args)
                    if (a.is_string()) entry[op].insert(a.get<std::string>());
        return entry;
    }

    // Taps the first reachable arrow for the direction and lets the view settle. False means that
    // there is no such arrow now, which reach takes as the end of the road that way; true does not
    // promise that the view changed.
    bool tap_arrow(const std::string& direction) {
        auto arrows = tappable_with(kArrowOperations, direction);
        if (arrows.empty()) return false;
        tap_object(*arrows.front());
        return true;
    }

    // Depth-first search through the close-ups that open from the current view. It returns true
    // with the target tappable on screen, and otherwise backs out of what it opened, so the caller
    // can go on with its own list.
    bool search_close_ups(const std::string& target, int depth, std::set<std::string>& seen) {
        if (tappable(target)) return true;
        // Two limits keep the search finite: six levels of nested close-ups, and 4000 visited
        // views for one reach. Without them, openers that keep producing new signatures could hold
        // the script for a very long time.
        if (depth >= 6 || ++steps_ > 4000) return false;
        std::vector<std::string> openers;
        // Paths are kept instead of pointers because the taps in the loop below may destroy or
        // replace objects; each opener is looked up again just before use.
        for (Object* o : tappable_openers()) openers.push_back(o->path());
        for (const std::string& path : openers) {
            Object* opener = find(path);
            Vec2 point;
            // An opener seen at the beginning may since have been hidden, covered or removed by an
            // earlier tap, so it is tested again.
            if (!opener || !why_not_tappable(*opener, point).empty()) continue;
            const std::string before = view_signature();
            tap_object(*opener);
            const std::string after = view_signature();
            if (tappable(target)) return true;
            // The tap opened nothing, so Back must not be tapped: it would leave the current view
            // and put the rest of the list out of reach.
            if (after == before) continue;
            // A view met before is not searched again, which stops openers that lead to each other
            // from going round in circles. It is still left through Back below.
            if (seen.insert(after).second && search_close_ups(target, depth + 1, seen)) return true;
            tap_arrow("Back");
        }
        return false;
    }

    std::optional<Failure> reach(const std::string& target) {
        if (!find(target)) return Failure{"an object " + target + " to reach", "no such object in scene " + engine().active_scene_name()};
        // The step limit applies to each reach separately, so a long search does not shorten the
        // next one.
        steps_ = 0;
        if (tappable(target)) return std::nullopt;
        // Leaves open close-ups first, at most eight levels, so the walk along the walls starts
        // from a view with side arrows. The target is tested after each step, since it may be in
        // one of the views passed on the way out.
        for (int i = 0; i < 8 && tap_arrow("Back"); ++i) {
            if (tappable(target)) return std::nullopt;
        }
        std::set<std::string> seen;
        for (const char* direction : {"Right", "Left"}) {
            // Goes wall by wall, searching the close-ups of each before moving on. It ends when
            // there is no arrow, after eight walls, or on a view already seen, which is how a row
            // that comes round to its start is noticed. Left then covers what Right could not
            // reach.
            for (int wall = 0; wall < 8; ++wall) {
                seen.insert(view_signature());
                if (search_close_ups(target, 0, seen)) return std::nullopt;
                if (!tap_arrow(direction)) break;
                if (tappable(target)) return std::nullopt;
                if (seen.count(view_signature())) break;
            }
        }
        // Looked up again because the search may have changed the scene or removed the target
        // since the first check.
        Object* o = find(target);
        Vec2 point;
        return Failure{"to reach " + target + " by looking around",
                       "after " + std::to_string(seen.size()) + " views it still cannot be tapped: " +
                           (o ? why_not_tappable(*o, point) : std::string("it is gone"))};
    }

    // --- expect ---

    std::optional<Failure> expect(const std::vector<std::string>& w) {
        Object* o = find(w[1]);
        if (!o) return Failure{"an object " + w[1], "no such object in scene " + engine().active_scene_name()};
        const std::string& prop = w[2];
        std::vector<double> nums;
        // Reads exactly count numbers from the fourth word on and fails on too few, too many or a
        // bad one. For pos that means five words in all: expect, the name, pos, X and Y.
        auto numbers = [&](std::size_t count) -> bool {
            nums.clear();
            if (w.size() != 3 + count) return false;
            for (std::size_t i = 3; i < w.size(); ++i) {
                double v = 0;
                if (!parse_number(w[i], v)) return false;
                nums.push_back(v);
            }
            return true;
        };
        auto rest = [&] {
            std::string s = w[3];
            for (std::size_t i = 4; i < w.size(); ++i) s += " " + w[i];
            return s;
        };
        auto close = [](double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; };
        if (prop == "visible") {
            if (w[3] != "true" && w[3] != "false") return Failure{"visible true or false", "\"" + w[3] + "\" in the script"};
            const bool want = w[3] == "true";
            // Takes the parents into account, so an active object under a hidden parent is not
            // visible. Transparency plays no part here; alpha checks that.
            const bool is = o->active_in_hierarchy();
            if (want != is) return Failure{w[1] + " visible " + w[3], std::string("visible ") + (is ? "true" : "false")};
            return std::nullopt;
        }
        if (prop == "pos" || prop == "scale") {
            if (!numbers(2)) return Failure{"expect NAME " + prop + " X Y", "a malformed line"};
            const Vec3& v = prop == "pos" ? o->transform.local_position : o->transform.local_scale;
            // Positions are local to the parent and may be off by half a unit, scales by 0.01, so
            // the small leftovers of an animation do not fail a check.
            const double tolerance = prop == "pos" ? 0.5 : 0.01;
            if (!close(v.x, nums[0], tolerance) || !close(v.y, nums[1], tolerance))
                return Failure{prop + " " + fmt(nums[0]) + " " + fmt(nums[1]), prop + " " + fmt(v.x) + " " + fmt(v.y)};
            return std::nullopt;
        }
        if (prop == "rot") {
            if (!numbers(1)) return Failure{"expect NAME rot Z", "a malformed line"};
            const double z = o->transform.local_rotation.z;
            // remainder brings the difference into -180 to 180, so angles a full turn apart are
            // equal: 359.8 against an expected 0 differs by -0.2 and passes.
            if (!close(std::remainder(z - nums[0], 360.0), 0, 0.5)) return Failure{"rot " + fmt(nums[0]), "rot " + fmt(z)};
            return std::nullopt;
        }
        // On an object with both an image and a text, the image's color is the one checked; the
        // text's is used only when there is no image.
        Color* color = o->image() ? &o->image()->color : o->text() ? &o->text()->color : nullptr;
        if (prop == "alpha") {
            if (!numbers(1)) return Failure{"expect NAME alpha A", "a malformed line"};
            if (!color) return Failure{w[1] + " with an image or a text", "neither"};
            if (!close(color->a, nums[0], 0.01)) return Failure{"alpha " + fmt(nums[0]), "alpha " + fmt(color->a)};
            return std::nullopt;
        }
        if (prop == "color") {
            if (!numbers(4)) return Failure{"expect NAME color R G B A", "a malformed line"};
            if (!color) return Failure{w[1] + " with an image or a text", "neither"};
            const double c[4] = {color->r, color->g, color->b, color->a};
            for (int i = 0; i < 4; ++i)
                if (!close(c[i], nums[static_cast<std::size_t>(i)], 0.01))
                    return Failure{"color " + fmt(nums[0]) + " " + fmt(nums[1]) + " " + fmt(nums[2]) + " " + fmt(nums[3]),
                                   "color " + fmt(c[0]) + " " + fmt(c[1]) + " " + fmt(c[2]) + " " + fmt(c[3])};
            return std::nullopt;
        }
        if (prop == "sprite") {
            if (!o->image()) return Failure{w[1] + " with an image", "none"};
            if (o->image()->sprite != w[3]) return Failure{"sprite " + w[3], "sprite " + o->image()->sprite};
            return std::nullopt;
        }
        if (prop == "text") {
            if (!o->text()) return Failure{w[1] + " with a text", "none"};
            // The expected words are joined with single spaces, so a text with a line break or
            // wider gaps has to be written as one quoted word.
            if (o->text()->text != rest()) return Failure{"text \"" + rest() + "\"", "text \"" + o->text()->text + "\""};
            return std::nullopt;
        }
        return Failure{"a property (visible, pos, scale, rot, alpha, color, sprite, text)", "\"" + prop + "\""};
    }

    const HarnessOptions& options_;
    std::ostream& out_;
    std::unique_ptr<Launch> launch_;
    // Declared after launch_, so it would be destroyed first if left to the default order;
    // end_launch detaches it from the engine and drops the launch before letting it go.
    std::shared_ptr<PictureKeeper> picture_keeper_;
    int log_listener_ = 0;
    std::string log_text_;
    std::set<std::string> sounds_;
    int steps_ = 0;
    std::map<std::string, std::map<std::string, std::set<std::string>>> special_openers_;
};

enum class LineRead { Line, End, TooLong, Failed };

// std::getline without a bound would grow one endless line until memory runs out.
LineRead read_line(std::istream& in, std::string& line) {
    line.clear();
    // Reading from the buffer directly lets a read error arrive as an exception in the catch
    // below; the stream's own functions would swallow it and only set a state bit.
    std::streambuf* buffer = in.rdbuf();
    try {
        for (;;) {
            const int c = buffer->sbumpc();
            // A last line without a line break is still returned as a line, and the next call then
            // reports the end.
            if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
            if (c == '\n') return LineRead::Line;
            // The test comes after the one for the line break, so a line of exactly 65536 bytes is
            // accepted and one more byte is too long.
            if (line.size() >= kLongestLine) return LineRead::TooLong;
            line.push_back(static_cast<char>(c));
        }
    } catch (const std::exception&) {
        // A folder or an unreadable device: the stream's buffer reports the read error by throwing.
        return LineRead::Failed;
    }
}

}  // namespace

// Returns 0 when every command succeeded and 1 at the first failure, whether in starting the game,
// reading the script or running a command. It does not go on after a failure, since later commands
// build on the state that earlier ones leave.
int run_script(std::istream& script, const std::string& script_name, const HarnessOptions& options, std::ostream& out) {
    ScriptRun run(options, out);
    if (auto failure = run.start()) {
        out << script_name << ": the game did not start\n  expected: " << failure->expected
            << "\n  found:    " << failure->found << "\n";
        return 1;
    }
    std::string line;
    int line_number = 0, commands = 0;
    std::vector<std::string> words;
    for (;;) {
        // A stream without a buffer is treated as a failed read, since read_line dereferences the
        // buffer.
        const LineRead read = script.rdbuf() ? read_line(script, line) : LineRead::Failed;
        if (read == LineRead::End) break;
        if (read == LineRead::Failed) {
            out << script_name << ": cannot be read after line " << line_number << " (a folder, or a read error)\n";
            return 1;
        }
        ++line_number;
        if (read == LineRead::TooLong) {
            out << script_name << ":" << line_number << ": a line longer than " << kLongestLine
                << " bytes; this is not a script\n";
            return 1;
        }
        if (line_number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a UTF-8 byte-order mark
        // Lines that end in CR LF lose the CR here, so it does not show up in the reports that
        // repeat the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string problem;
        if (!split_words(line, words, problem)) {
            out << script_name << ":" << line_number << ": " << line << "\n  malformed line: " << problem << "\n";
            return 1;
        }
        if (words.empty()) continue;
        // Counts only lines with words, so blank lines and comments raise line_number but not the
        // total in the final message.
        ++commands;
        std::optional<Failure> failure;
        try {
            failure = run.run(words);
        } catch (const std::exception& e) {
            // An exception from a command becomes an ordinary failure, so the report still names
            // the script line that caused it.
            failure = Failure{"the command to finish", std::string("it failed: ") + e.what()};
        }
        if (failure) {
            out << script_name << ":" << line_number << ": " << line << "\n  expected: " << failure->expected
                << "\n  found:    " << failure->found << "\n";
            return 1;
        }
    }
    out << script_name << ": all " << commands << " commands succeeded\n";
    return 0;
}

}  // namespace deguchi
