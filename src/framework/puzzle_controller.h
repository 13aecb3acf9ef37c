#pragma once
// The puzzle controller of a stage owns every lock, dial, keypad and button puzzle of
// it. Each puzzle is a Puzzle object (one of the kinds in puzzle_kinds.h, or a
// CustomPuzzle) held by the stage's controller; the controller runs the steps every tap
// shares, keeps the clear flags and their keys, and puts solved puzzles back into
// their opened state when the scene starts.
//
// A stage's puzzle controller derives from StagePuzzleController<Itself>, gives static
// stage_config() and clear_flags(), binds each puzzle's clear sequence and opened
// state, and registers itself with add_puzzle_controller_class<Itself>(registry, name).
//
//     void OnClick_Desk_2Lock_Button(int ButtonNum) { desk_2lock.tap(ButtonNum, style); }
//     Task Event_Desk_2Lock(std::string Mode) {
//         return clear_sequence(std::move(Mode), standard_success({...}), {});
//     }

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/puzzle_config.h"
#include "framework/puzzle_feedback.h"
#include "platform/controller.h"
#include "platform/controller_registry.h"
#include "platform/task.h"

namespace deguchi {

class PanelChanger;
class ItemManager;
class PuzzleController;

// When a puzzle's entry is compared with its answer.
enum class Judging {
    EveryTap,  // after every tap; a mismatch does nothing
    OnJudge,   // on a judge button, an enter key or the last cell; a mismatch runs the failure steps
};

// One row of a stage's puzzle table.
struct PuzzleInfo {
    std::string name;       // "Desk_2Lock": its answer's key in answers.json
    std::string flag_name;  // empty: the stage's flag prefix + name
    Judging judging = Judging::EveryTap;
    std::string sequence_name;  // the clear sequence; empty: "Event_" + name
    std::string log_label;      // what the entry is logged after; empty: name + ": "
    std::string match_log;      // a line logged on a match, if any
    bool save_now = false;      // ask the store to write to storage at once when solved
};

// How one tap operation behaves: its sound, its feedback, its guard.
struct TapStyle {
    std::string sound;  // empty: none
    TapFeedback feedback;
    float guard_seconds = 0.1f;
    bool guarded = true;             // false: this tap neither tests nor takes the double-tap guard
    bool closed_when_solved = true;  // false: taps still arrive once the puzzle is solved
    // A judge that holds taps off longer after its verdict; unset: guard_seconds.
    std::optional<float> guard_after_match;
    std::optional<float> guard_after_mismatch;
};

class Puzzle {
public:
    Puzzle(PuzzleController& owner, PuzzleInfo info);
    virtual ~Puzzle() = default;
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

    const PuzzleInfo& info() const { return info_; }
    const std::string& name() const { return info_.name; }
    bool judged() const { return info_.judging == Judging::OnJudge; }
    bool solved() const;
    std::string save_key() const;
    const std::string& sequence_name() const { return info_.sequence_name; }

    // The compared string, built from the entry state alone.
    virtual std::string entry() const = 0;
    // Puts the entry back to its initial values and their look (values 0, sprites of 0,
    // buffer empty, counter 0).
    virtual void reset_entry() {}
    // Empty when `answer` has the form this puzzle can enter, else what is wrong.
    virtual std::string check_answer(const std::string& /*answer*/) const { return {}; }

    // The answer: from answers.json at scene start, unless the stage supplies it in play
    // (a code drawn on a device). Without one the puzzle cannot be solved.
    void set_answer(std::optional<std::string> answer) { answer_ = std::move(answer); }
    void answer_from(std::function<std::string()> source) { answer_source_ = std::move(source); }
    bool answer_comes_from_play() const { return static_cast<bool>(answer_source_); }
    std::optional<std::string> answer() const;
    bool matches() const;

    // The stage's clear sequence (started by name with "true" or "false") and opened
    // state (put straight up at scene start when solved, without sounds).
    void on_clear_sequence(std::function<Task(std::string)> make) { clear_sequence_ = std::move(make); }
    void on_restore(std::function<void()> restore) { restore_ = std::move(restore); }
    Task make_clear_sequence(const std::string& Mode) const;
    void restore_opened_state() const;

    // A judge button: the common tap steps, comparing the entry as it is.
    void judge(const TapStyle& style, Object* button = nullptr);
    // The common tap steps around a stage's own update, which returns whether this tap
    // compares (PuzzleController::run_tap).
    void tap_with(const TapStyle& style, Object* part, const std::function<bool()>& update);

protected:
    PuzzleController& owner() const { return owner_; }

private:
    friend class PuzzleController;
    PuzzleController& owner_;
    PuzzleInfo info_;
    std::int32_t* flag_ = nullptr;
    std::optional<std::string> answer_;
    std::function<std::string()> answer_source_;
    std::function<Task(std::string)> clear_sequence_;
    std::function<void()> restore_;
};

// A puzzle whose entry the stage keeps itself (a direction dial, tiles that toggle).
class CustomPuzzle : public Puzzle {
public:
    CustomPuzzle(PuzzleController& owner, PuzzleInfo info, std::function<std::string()> entry,
                 std::function<void()> reset = {});
    std::string entry() const override { return entry_ ? entry_() : std::string(); }
    void reset_entry() override {
        if (reset_) reset_();
    }

private:
    std::function<std::string()> entry_;
    std::function<void()> reset_;
};

class PuzzleController : public Controller {
public:
    PuzzleController(const PuzzleStageConfig& config, const std::vector<ClearFlag>& clear_flags);
    PuzzleController(const PuzzleController&) = delete;
    PuzzleController& operator=(const PuzzleController&) = delete;

    // Double-tap guard, shared by every puzzle of this controller: while 1, guarded taps
    // are dropped.
    std::int32_t Common_DoubleClickFlg = 0;
    // Starts the timed sequence that sets Common_DoubleClickFlg back to 0 after GuardTime.
    void Common_DoubleClickGuard(float GuardTime);

    // Reads the answers, reads every clear flag of the stage from the store and puts the
    // solved puzzles into their opened state.
    void start() final;

    // Starts a puzzle's clear sequence under its name; any Mode but "true" and "false"
    // ends after the first wait with no effect.
    void start_clear_sequence(const std::string& puzzle_name, const std::string& Mode);
    Puzzle* puzzle(const std::string& name) const;
    const std::vector<Puzzle*>& puzzles() const { return puzzles_; }
    const PuzzleStageConfig& config() const { return config_; }

    // The steps every tap and judge operation shares:
    //  1. drop the tap when the puzzle is solved or the guard is busy;
    //  2. take the guard; 3. tap sound; 4. feedback on `part`;
    //  5. `update` changes the entry and says whether this tap compares;
    //  6. compare: a match solves, a judged mismatch starts "false";
    //  7. start the guard's release (on a match too, for the verdict's time if the
    //     style gives one); 8. log the entry.
    void run_tap(Puzzle& puzzle, const TapStyle& style, Object* part, const std::function<bool()>& update);
    // Step 6 alone: true on a match.
    bool compare(Puzzle& puzzle);
    // Sets the clear flag, writes its key and starts the clear sequence with "true".
    void solve(Puzzle& puzzle);
    // Starts the clear sequence with "false".
    void fail(Puzzle& puzzle);

    // Clear-sequence pieces. Each looks up the controller it needs at the moment of use.
    void play_sound(const std::string& name);
    void lock_screen(const std::string& lock = "Movie");
    void unlock_screen(const std::string& lock = "Movie");
    PanelChanger* panels() const;
    ItemManager* items() const;

    // The frame of every clear sequence: the lead-in wait, then `success` for "true" or
    // `failure` for "false" (either may be an empty Task), nothing for any other Mode.
    Task clear_sequence(std::string Mode, Task success, Task failure);

    // One opening step: a sound, objects shown and hidden, then a wait.
    struct OpenStep {
        std::string sound;
        std::vector<ObjectRef> show;
        std::vector<ObjectRef> hide;
        float wait = 0.5f;
    };
    // The common "true" steps after the lead-in: put up the lock and play the success
    // sound; play the unlock sound and make the lock's parts invisible at once; the
    // opening steps; take the lock down. No lock mode ("") puts up no lock.
    struct Opening {
        std::string lock = "Movie";
        std::vector<ObjectRef> lock_parts;  // the wheels or buttons that vanish as the lock gives
        bool unlock_step = true;             // false: straight from the success sound to the opening
        float after_unlock = 1.0f;
        std::vector<OpenStep> steps;
    };
    Task standard_success(Opening opening);
    Task success_intro(std::string lock);  // lock, success sound, wait
    Task unlock_parts(std::vector<ObjectRef> parts, float wait);
    Task open_steps(std::vector<OpenStep> steps);

    // The common "false" steps after the lead-in: the failure sound, a wait, the entry
    // put back (with a sound, if given). No screen lock.
    struct Failure {
        float after_sound = 1.0f;
        std::string reset_sound;
    };
    Task standard_failure(Puzzle* puzzle, Failure failure);

    // The scene object of `refs[index]`, or null (and a log line) when there is none.
    Object* part_at(const std::vector<ObjectRef>& refs, int index, const char* what) const;

protected:
    // Hooks for the stages.
    virtual void before_restore() {}
    virtual void after_restore() {}

private:
    friend class Puzzle;
    void adopt(Puzzle& puzzle);
    void load_answers();
    void restore_puzzles();
    std::int32_t* flag_field(const std::string& flag_name);

    const PuzzleStageConfig& config_;
    const std::vector<ClearFlag>& clear_flags_;
    std::vector<Puzzle*> puzzles_;
    // Flags a puzzle names but the class does not declare; kept so the puzzle still works.
    std::map<std::string, std::int32_t> stray_flags_;
};

template <class Stage>
class StagePuzzleController : public PuzzleController {
protected:
    StagePuzzleController() : PuzzleController(Stage::stage_config(), Stage::clear_flags()) {}
};

// The class with the reset of its class-wide clear flags. The stage adds its own
// OnClick_... operations to the builder returned.
template <class T>
ControllerClassBuilder<T> add_puzzle_controller_class(ControllerRegistry& registry, const std::string& class_name) {
    ControllerClassBuilder<T> builder = registry.add<T>(class_name);
    registry.on_reset([] {
        for (const ClearFlag& flag : T::clear_flags()) *flag.field = 0;
    });
    return builder;
}

}  // namespace deguchi
