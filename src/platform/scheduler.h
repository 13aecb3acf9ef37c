#pragma once
// Runs timed sequences (Tasks) against the game clock. Each scene has one; sequences
// are keyed by an owner (a controller) so they can be ended together, and by a name
// for the log and for stop_named.
//
// Timing rules, which the game's scripted sequences rely on:
// - start() runs the task at once up to its first wait, so a sequence that begins with
//   "lock the screen" has locked it by the time start() returns.
// - advance_to() resumes every due wait in order of due time, ties in the order the
//   waits were made. A wait made during a frame (even wait_seconds(0)) resumes on a
//   later advance_to, never in the same one, so no sequence can spin within a frame.
// - A wait is due when the clock is within 1e-6 s of its due time, so a clock that
//   counts frames as n / 60.0 meets waits of whole frame multiples exactly.
//
// Stopping is safe at any moment, from anywhere, including from inside the sequence
// being stopped. A stopped sequence never resumes again; its frame (and the locals'
// destructors) goes at once, except for a sequence that is running at that moment: its
// code carries on up to its next co_await (or to the end of the coroutine it is in; an
// awaiting parent is not resumed), and its frames go then.
// The Scheduler must not be destroyed from inside one of its own sequences.

#include <cstdint>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "platform/coro_compat.h"
#include "platform/task.h"

namespace deguchi {

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs `task` now up to its first wait and keeps it if it has not finished. The id
    // is never 0, even for a task that finished (or threw) at once.
    SequenceId start(Task task, std::uint64_t owner, std::string name = {});
    // Calls `fn` once `delay_seconds` have passed (a delay of 0: on the next frame).
    SequenceId invoke(double delay_seconds, std::function<void()> fn, std::uint64_t owner,
                      std::string name = {});

    void stop(SequenceId id);
    void stop_owner(std::uint64_t owner);
    void stop_named(std::uint64_t owner, std::string_view name);
    void stop_all();

    bool is_running(SequenceId id) const;
    std::size_t running_count() const;

    // Moves the clock to `now` (it never goes back) and resumes the sequences due.
    void advance_to(double now);
    double now() const { return now_; }
    // The clock time of the earliest wait, infinity when nothing waits. A sequence stopped
    // since the last advance_to may still hold it: it is then merely early.
    double next_due() const;
    // Counts every time a sequence ran (a start, a resumed wait), so a caller can tell
    // whether a frame stepped any.
    std::uint64_t steps() const { return steps_; }

private:
    friend struct WaitSeconds;
    friend struct NextFrame;
    friend struct Task::Awaiter;
    friend struct Task::promise_type::FinalAwaiter;

    struct Sequence {
        Task task;
        std::uint64_t owner = 0;
        std::string name;
        coro::coroutine_handle<> resume_point;  // the innermost frame waiting, if any
        coro::coroutine_handle<> hand_over_to;  // the frame to run next without waiting
        bool running = false;
        bool stopped = false;
    };
    struct Wait {
        double due = 0;
        std::uint64_t order = 0;  // global order the waits were made in
        SequenceId sequence = 0;
        bool operator>(const Wait& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    void suspend_until(SequenceId id, coro::coroutine_handle<> waiting, double due);
    void hand_over(SequenceId id, coro::coroutine_handle<> next);
    void resume(SequenceId id);
    // Frees the frame of a sequence that has finished or was stopped while it ran.
    void end_if_over(SequenceId id);
    void destroy(std::map<SequenceId, Sequence>::iterator it);
    std::string describe(const Sequence& sequence, SequenceId id) const;

    std::map<SequenceId, Sequence> sequences_;  // in start order
    std::priority_queue<Wait, std::vector<Wait>, std::greater<Wait>> waits_;
    double now_ = 0;
    SequenceId next_id_ = 1;
    std::uint64_t next_wait_order_ = 1;
    std::uint64_t steps_ = 0;
    int resuming_ = 0;  // sequences being resumed right now (start() nests them)
    bool closing_ = false;
};

}  // namespace deguchi
