/*
 * Takes puzzles from a tap to a stored result. Each puzzle registers with its controller while
 * being constructed and receives a pointer to its clear flag; start() later loads the answers,
 * fills the flags from the store and reopens what was solved. A tap passes through run_tap, which
 * updates the entry and may compare it with the answer. A match sets and stores the flag and then
 * starts the puzzle's clear sequence with "true"; a judged mismatch starts it with "false". The
 * coroutines at the end are the steps such sequences are built from.
 */
#include "framework/puzzle_controller.h"

#include <utility>

#include "framework/item_manager.h"
#include "framework/panel_changer.h"
#include "framework/puzzle_answers.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/save_keys.h"
#include "shell/sound_manager.h"

namespace deguchi {

// ---- Puzzle ----------------------------------------------------------------------

Puzzle::Puzzle(PuzzleController& owner, PuzzleInfo info) : owner_(owner), info_(std::move(info)) {
    // Empty names get defaults: a puzzle "Desk" in stage 3 gets the flag "Event_Clearflg_Desk" and
    // the sequence "Event_Desk".
    if (info_.flag_name.empty()) info_.flag_name = owner.config().flag_prefix + info_.name;
    if (info_.sequence_name.empty()) info_.sequence_name = "Event_" + info_.name;
    if (info_.log_label.empty()) info_.log_label = info_.name + ": ";
    // Comes last because adopt looks the flag up by the name completed above. A derived puzzle is
    // not built yet here, so adopt may use only the base part.
    owner.adopt(*this);
}

bool Puzzle::solved() const { return *flag_ == 1; }

std::string Puzzle::save_key() const { return save_keys::stage(owner_.config().stage_number, info_.flag_name); }

// A source is asked anew on each call and takes precedence over the stored answer, so a code that
// changes during play is followed.
std::optional<std::string> Puzzle::answer() const {
    if (answer_source_) return answer_source_();
    return answer_;
}

// Compares text, not numbers: "312" does not match "0312".
bool Puzzle::matches() const {
    const std::optional<std::string> expected = answer();
    // An empty answer (a code not drawn yet) never matches, not even an empty entry.
    return expected && !expected->empty() && entry() == *expected;
}

// Without a sequence the result is an empty Task, which start_clear_sequence recognises as not
// valid and does not start.
Task Puzzle::make_clear_sequence(const std::string& Mode) const {
    if (!clear_sequence_) {
        log::error(owner_.class_name() + ": puzzle " + info_.name + " has no clear sequence");
        return {};
    }
    return clear_sequence_(Mode);
}

void Puzzle::restore_opened_state() const {
    if (restore_) restore_();
}

// The update does nothing but return true, so the entry is compared as it stands.
void Puzzle::judge(const TapStyle& style, Object* button) {
    owner_.run_tap(*this, style, button, [] { return true; });
}

// The result of update decides whether this tap also compares the entry with the answer.
void Puzzle::tap_with(const TapStyle& style, Object* part, const std::function<bool()>& update) {
    owner_.run_tap(*this, style, part, update);
}

CustomPuzzle::CustomPuzzle(PuzzleController& owner, PuzzleInfo info, std::function<std::string()> entry,
                           std::function<void()> reset)
    : Puzzle(owner, std::move(info)), entry_(std::move(entry)), reset_(std::move(reset)) {}

// ---- PuzzleController --------------------------------------------------------------

PuzzleController::PuzzleController(const PuzzleStageConfig& config, const std::vector<ClearFlag>& clear_flags)
    : config_(config), clear_flags_(clear_flags) {}

// Keeps the address of the puzzle, which must therefore neither move nor be destroyed while the
// controller uses it.
void PuzzleController::adopt(Puzzle& puzzle) {
    puzzle.flag_ = flag_field(puzzle.info_.flag_name);
    puzzles_.push_back(&puzzle);
}

// Puzzles with the same flag name share one field, so solving one solves the others. The pointer
// is kept, so the elements of stray_flags_ must stay in place when more are added.
std::int32_t* PuzzleController::flag_field(const std::string& flag_name) {
    for (const ClearFlag& flag : clear_flags_)
        if (flag_name == flag.name && flag.field) return flag.field;
    // Reported when the scene starts, where the log names the scene; the puzzle still
    // works, only its flag is not class-wide.
    return &stray_flags_[flag_name];
}

void PuzzleController::Common_DoubleClickGuard(float GuardTime) {
    start_sequence(release_double_click_flag(Common_DoubleClickFlg, GuardTime), "Common_DoubleClickGuard");
}

// Answers are loaded first, so the hooks and the restore callbacks can already ask for them.
void PuzzleController::start() {
    load_answers();
    before_restore();
    restore_puzzles();
    after_restore();
}

void PuzzleController::load_answers() {
    const std::string section = config_.answers_section.empty() ? scene().name() : config_.answers_section;
    const PuzzleAnswers answers = read_puzzle_answers(engine().content(), section);
    for (const std::string& problem : answers.problems) log::error(class_name() + ": " + problem);
    for (Puzzle* p : puzzles_) {
        // An answer made during play is not expected in the file, so its absence is no error.
        if (p->answer_comes_from_play()) continue;
        auto it = answers.by_puzzle.find(p->name());
        if (it == answers.by_puzzle.end()) {
            // With no answer set, matches() is false for any entry.
            p->set_answer(std::nullopt);
            if (answers.malformed.count(p->name())) continue;
            log::error(class_name() + ": " + kAnswersFile + " has no answer for " + section + "." + p->name() +
                       "; that puzzle cannot be solved");
            continue;
        }
        // check_answer returns text only when the answer does not suit the puzzle; the log line
        // continues with that text.
        if (const std::string problem = p->check_answer(it->second); !problem.empty()) {
            p->set_answer(std::nullopt);
            log::error(class_name() + ": the answer \"" + it->second + "\" of " + section + "." + p->name() + " " +
                       problem + "; that puzzle cannot be solved");
            continue;
        }
        p->set_answer(it->second);
    }
}

void PuzzleController::restore_puzzles() {
    KeyValueStore& kv = store();
    // Every flag is read before the first puzzle is reopened, so a restore callback can rely on
    // the state of the other puzzles too.
    for (const ClearFlag& flag : clear_flags_)
        if (flag.field) *flag.field = kv.get_int(save_keys::stage(config_.stage_number, flag.name), 0);
    for (auto& [name, value] : stray_flags_) {
        log::error(class_name() + ": clear flag " + name + " is not among the class's clear flags");
        value = kv.get_int(save_keys::stage(config_.stage_number, name), 0);
    }
    for (Puzzle* p : puzzles_)
        if (p->solved()) p->restore_opened_state();
}

Puzzle* PuzzleController::puzzle(const std::string& name) const {
    for (Puzzle* p : puzzles_)
        if (p->name() == name) return p;
    return nullptr;
}

// Plays the sequence only; the flag and the store are left to solve().
void PuzzleController::start_clear_sequence(const std::string& puzzle_name, const std::string& Mode) {
    Puzzle* p = puzzle(puzzle_name);
    if (!p) {
        log::info(class_name() + ": no puzzle named \"" + puzzle_name + "\"");
        return;
    }
    Task sequence = p->make_clear_sequence(Mode);
    if (sequence.valid()) start_sequence(std::move(sequence), p->sequence_name());
}

void PuzzleController::run_tap(Puzzle& puzzle, const TapStyle& style, Object* part,
                               const std::function<bool()>& update) {
    // Tested before the guard is taken, so a refused tap cannot leave it held.
    if (style.closed_when_solved && puzzle.solved()) return;
    if (style.guarded) {
        if (Common_DoubleClickFlg == 1) return;
        Common_DoubleClickFlg = 1;
    }
    play_sound(style.sound);
    if (part) play_tap_feedback(tweens(), *part, style.feedback);
    // Runs before the comparison so that the entry includes this tap. An empty function means no
    // comparison.
    const bool compares = update ? update() : false;
    float guard = style.guard_seconds;
    if (compares) {
        const bool matched = compare(puzzle);
        // An outcome without its own time keeps the general one: with guard_seconds 0.3 and only
        // guard_after_match set to 2, a match holds the guard for 2 seconds and a mismatch for
        // 0.3.
        guard = (matched ? style.guard_after_match : style.guard_after_mismatch).value_or(guard);
    }
    // The guard taken above is given back only by this timed sequence, so a path added in between
    // must not return early.
    if (style.guarded) Common_DoubleClickGuard(guard);
    log::info(puzzle.info().log_label + puzzle.entry());
}

bool PuzzleController::compare(Puzzle& puzzle) {
    if (puzzle.matches()) {
        if (!puzzle.info().match_log.empty()) log::info(puzzle.info().match_log);
        solve(puzzle);
        return true;
    }
    // A mismatch in a puzzle that is not judged passes silently, without the failure sequence.
    if (puzzle.judged()) fail(puzzle);
    return false;
}

void PuzzleController::solve(Puzzle& puzzle) {
    *puzzle.flag_ = 1;
    // Stored before the sequence starts, so the result does not depend on the sequence reaching
    // its end.
    store().set_int(puzzle.save_key(), 1);
    if (puzzle.info().save_now) store().save();
    start_clear_sequence(puzzle.name(), "true");
}

void PuzzleController::fail(Puzzle& puzzle) { start_clear_sequence(puzzle.name(), "false"); }

void PuzzleController::play_sound(const std::string& name) {
    if (name.empty()) return;
    if (auto* sounds = find_controller<SoundManager>("AudioManager")) sounds->OuterAudioManagerSE(name);
}

PanelChanger* PuzzleController::panels() const { return find_controller<PanelChanger>("PanelParent"); }

ItemManager* PuzzleController::items() const { return find_controller<ItemManager>("ItemManager"); }

// The name is a MenuDispControl control such as "Movie"; an empty one means the sequence runs
// without a lock. unlock_screen needs the same name.
void PuzzleController::lock_screen(const std::string& lock) {
    if (lock.empty()) return;
    if (PanelChanger* p = panels()) p->MenuDispControl(lock, 1);
}

void PuzzleController::unlock_screen(const std::string& lock) {
    if (lock.empty()) return;
    if (PanelChanger* p = panels()) p->MenuDispControl(lock, 0);
}

// Parameters are taken by value because the coroutine goes on after its caller's arguments are
// gone. Only the task for the given mode is awaited, and an empty one ends the sequence after the
// lead-in.
Task PuzzleController::clear_sequence(std::string Mode, Task success, Task failure) {
    co_await wait_seconds(config_.lead_in);
    if (Mode == "true" && success.valid()) co_await success;
    else if (Mode == "false" && failure.valid()) co_await failure;
}

// Leaves the lock in place; whoever awaits this must lift it, as standard_success does.
Task PuzzleController::success_intro(std::string lock) {
    lock_screen(lock);
    play_sound(config_.success_sound);
    co_await wait_seconds(config_.after_success_sound);
}

Task PuzzleController::unlock_parts(std::vector<ObjectRef> parts, float wait) {
    play_sound(config_.unlock_sound);
    // Lock parts become transparent but stay active; empty references are skipped.
    for (const ObjectRef& part : parts)
        if (Object* o = part.get()) set_alpha_now(tweens(), *o, 0);
    co_await wait_seconds(wait);
}

// Each wait ends before the next step begins, and the last one also delays whatever follows. An
// object listed under both show and hide ends up hidden.
Task PuzzleController::open_steps(std::vector<OpenStep> steps) {
    for (const OpenStep& step : steps) {
        play_sound(step.sound);
        for (const ObjectRef& shown : step.show) shown->set_active(true);
        for (const ObjectRef& hidden : step.hide) hidden->set_active(false);
        co_await wait_seconds(step.wait);
    }
}

// The lock spans all the steps and is lifted last. Only lock_parts and steps are moved out of
// opening, so its lock name is still there for the end.
Task PuzzleController::standard_success(Opening opening) {
    co_await success_intro(opening.lock);
    if (opening.unlock_step) co_await unlock_parts(std::move(opening.lock_parts), opening.after_unlock);
    co_await open_steps(std::move(opening.steps));
    unlock_screen(opening.lock);
}

// The wrong entry stays until the wait is over and is then reset. A null puzzle gives the sounds
// alone; any other must outlive the wait.
Task PuzzleController::standard_failure(Puzzle* puzzle, Failure failure) {
    play_sound(config_.failure_sound);
    co_await wait_seconds(failure.after_sound);
    play_sound(failure.reset_sound);
    if (puzzle) puzzle->reset_entry();
}

Object* PuzzleController::part_at(const std::vector<ObjectRef>& refs, int index, const char* what) const {
    // Checked while still signed: -1 converted to size_t would become a huge index.
    if (index < 0 || index >= static_cast<int>(refs.size())) {
        log::info(class_name() + ": " + what + " has no part " + std::to_string(index));
        return nullptr;
    }
    Object* o = refs[static_cast<std::size_t>(index)].get();
    if (!o) log::error(class_name() + ": " + what + " part " + std::to_string(index) + " is missing from the scene");
    return o;
}

}  // namespace deguchi
