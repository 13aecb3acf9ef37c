#include "platform/scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "platform/log.h"

namespace deguchi {
namespace {

// Frame times are n / 60.0 while due times are sums of waits; the two drift apart by a
// few ulps, and a wait must not slip a whole frame because of that.
constexpr double kDueEpsilon = 1e-6;

Task call_later(double delay_seconds, std::function<void()> fn) {
    co_await wait_seconds(delay_seconds);
    if (fn) fn();
}

}  // namespace

void WaitSeconds::await_suspend(Task::Handle waiting) const {
    auto& promise = waiting.promise();
    if (!promise.scheduler) return;  // unreachable: only a scheduler resumes a Task
    const double delay = seconds > 0 ? seconds : 0.0;
    promise.scheduler->suspend_until(promise.sequence, waiting, promise.scheduler->now_ + delay);
}

void NextFrame::await_suspend(Task::Handle waiting) const {
    auto& promise = waiting.promise();
    if (!promise.scheduler) return;
    promise.scheduler->suspend_until(promise.sequence, waiting, promise.scheduler->now_);
}

void Task::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& parent_promise = parent.promise();
    promise_type& child_promise = child.handle_.promise();
    child_promise.scheduler = parent_promise.scheduler;
    child_promise.sequence = parent_promise.sequence;
    child_promise.continuation = parent;
    if (parent_promise.scheduler) parent_promise.scheduler->hand_over(parent_promise.sequence, child.handle_);
}

void Task::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation && promise.scheduler)
        promise.scheduler->hand_over(promise.sequence, promise.continuation);
}

Scheduler::~Scheduler() {
    closing_ = true;
    // A frame's destructors may stop or start sequences; start() refuses while closing,
    // so this ends.
    while (!sequences_.empty()) destroy(sequences_.begin());
}

SequenceId Scheduler::start(Task task, std::uint64_t owner, std::string name) {
    const SequenceId id = next_id_++;
    if (!task.valid()) {
        log::warning("Scheduler: sequence \"" + name + "\" was started with an empty task");
        return id;
    }
    if (closing_ || task.done()) return id;
    auto& promise = task.handle_.promise();
    promise.scheduler = this;
    promise.sequence = id;
    Sequence& sequence = sequences_[id];
    sequence.resume_point = task.handle_;
    sequence.task = std::move(task);
    sequence.owner = owner;
    sequence.name = std::move(name);
    resume(id);
    return id;
}

SequenceId Scheduler::invoke(double delay_seconds, std::function<void()> fn, std::uint64_t owner,
                             std::string name) {
    return start(call_later(delay_seconds, std::move(fn)), owner, std::move(name));
}

void Scheduler::stop(SequenceId id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    if (it->second.running) {
        it->second.stopped = true;
        it->second.resume_point = {};
        it->second.hand_over_to = {};
    } else {
        destroy(it);
    }
}

void Scheduler::stop_owner(std::uint64_t owner) {
    std::vector<SequenceId> ids;
    for (auto& [id, sequence] : sequences_)
        if (sequence.owner == owner) ids.push_back(id);
    for (SequenceId id : ids) stop(id);
}

void Scheduler::stop_named(std::uint64_t owner, std::string_view name) {
    std::vector<SequenceId> ids;
    for (auto& [id, sequence] : sequences_)
        if (sequence.owner == owner && sequence.name == name) ids.push_back(id);
    for (SequenceId id : ids) stop(id);
}

void Scheduler::stop_all() {
    std::vector<SequenceId> ids;
    ids.reserve(sequences_.size());
    for (auto& entry : sequences_) ids.push_back(entry.first);
    // Stopping one sequence may run destructors that start new ones; those survive, as a
    // scene change that stops everything and then starts the next scene's work expects.
    for (SequenceId id : ids) stop(id);
}

bool Scheduler::is_running(SequenceId id) const {
    auto it = sequences_.find(id);
    return it != sequences_.end() && !it->second.stopped;
}

std::size_t Scheduler::running_count() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                                  [](const auto& entry) { return !entry.second.stopped; }));
}

void Scheduler::advance_to(double now) {
    if (resuming_ > 0) {
        log::warning("Scheduler: advance_to called from inside a sequence; ignored");
        return;
    }
    if (now > now_) now_ = now;

    // Only waits made before this frame take part; the ones made while it runs wait for
    // the next advance_to.
    std::vector<Wait> due;
    while (!waits_.empty() && waits_.top().due <= now_ + kDueEpsilon) {
        due.push_back(waits_.top());
        waits_.pop();
    }
    // A sequence stopped earlier in this frame is gone from sequences_, so resume()
    // passes over it.
    for (const Wait& wait : due) resume(wait.sequence);

    // Waits of stopped sequences stay queued until they come due; a long wait that was
    // abandoned would stay for good, so drop them once they outnumber the live ones.
    if (waits_.size() > 2 * sequences_.size() + 64) {
        std::vector<Wait> live;
        while (!waits_.empty()) {
            const Wait& wait = waits_.top();
            auto it = sequences_.find(wait.sequence);
            if (it != sequences_.end() && it->second.resume_point) live.push_back(wait);
            waits_.pop();
        }
        for (const Wait& wait : live) waits_.push(wait);
    }
    // The earliest wait tells a front end how long it may sleep: one of a stopped sequence
    // would wake it for nothing.
    while (!waits_.empty()) {
        auto it = sequences_.find(waits_.top().sequence);
        if (it != sequences_.end() && it->second.resume_point) break;
        waits_.pop();
    }
}

double Scheduler::next_due() const {
    return waits_.empty() ? std::numeric_limits<double>::infinity() : waits_.top().due;
}

void Scheduler::suspend_until(SequenceId id, coro::coroutine_handle<> waiting, double due) {
    auto it = sequences_.find(id);
    // A sequence that stopped itself and then waits just stays suspended until its frame
    // is freed.
    if (it == sequences_.end() || it->second.stopped) return;
    Sequence& sequence = it->second;
    sequence.resume_point = waiting;
    waits_.push(Wait{due, next_wait_order_++, id});
}

void Scheduler::hand_over(SequenceId id, coro::coroutine_handle<> next) {
    auto it = sequences_.find(id);
    if (it == sequences_.end() || it->second.stopped) return;
    it->second.hand_over_to = next;
}

void Scheduler::resume(SequenceId id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end() || it->second.stopped || !it->second.resume_point) return;
    Sequence& sequence = it->second;
    auto point = std::exchange(sequence.resume_point, {});
    sequence.running = true;
    ++resuming_;
    ++steps_;
    // `sequence` stays good throughout: map nodes stay put while others come and go,
    // and a running sequence is only marked stopped, never erased.
    while (point) {
        point.resume();
        point = std::exchange(sequence.hand_over_to, {});
    }
    --resuming_;
    sequence.running = false;
    end_if_over(id);
}

void Scheduler::end_if_over(SequenceId id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end() || it->second.running) return;
    Sequence& sequence = it->second;
    const bool finished = sequence.task.done();
    if (!finished && !sequence.stopped) return;
    if (finished) {
        if (std::exception_ptr error = sequence.task.handle_.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                log::error(describe(sequence, id) + " failed: " + e.what());
            } catch (...) {
                log::error(describe(sequence, id) + " failed with an exception that is not a std::exception");
            }
        }
    }
    destroy(it);
}

void Scheduler::destroy(std::map<SequenceId, Sequence>::iterator it) {
    // Out of the map first: the frame's destructors may call back into the scheduler.
    auto node = sequences_.extract(it);
    node.mapped().task = Task();
}

std::string Scheduler::describe(const Sequence& sequence, SequenceId id) const {
    if (sequence.name.empty()) return "sequence #" + std::to_string(id);
    return "sequence \"" + sequence.name + "\"";
}

}  // namespace deguchi
