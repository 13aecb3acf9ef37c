#pragma once
// Timed sequences written as coroutines:
//
//     Task blink(Object& lamp) {
//         for (int i = 0; i < 3; ++i) {
//             lamp.set_active(false);
//             co_await wait_seconds(0.2);
//             lamp.set_active(true);
//             co_await wait_seconds(0.2);
//         }
//     }
//     scheduler.start(blink(lamp), owner_id(), "blink");
//
// A Task does nothing until a Scheduler starts it or another Task awaits it; a Task
// destroyed before that never runs. Inside a Task:
//   co_await wait_seconds(s)   resumes once the game clock has moved on by s seconds,
//                              never in the frame the wait was made in;
//   co_await next_frame()      resumes on the next frame;
//   co_await other_task        runs other_task to its end inside this sequence (its
//                              waits are this sequence's waits); an exception that ends
//                              other_task comes out of the co_await.
// Destroying a Task destroys its coroutine frame and with it any Task it is awaiting.

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/coro_compat.h"

namespace deguchi {

class Scheduler;
using SequenceId = std::uint64_t;  // 0 is never a sequence

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type {
        // Set when the task joins a sequence; a child inherits them from its parent.
        Scheduler* scheduler = nullptr;
        SequenceId sequence = 0;
        coro::coroutine_handle<> continuation;  // the awaiting parent, if any
        std::exception_ptr error;

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle finished) noexcept;  // hands control back to the parent
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    // False for a default-constructed or moved-from Task.
    bool valid() const noexcept { return static_cast<bool>(handle_); }
    // True once the body has run to its end (or thrown).
    bool done() const noexcept { return !handle_ || handle_.done(); }

    // Control passes between parent and child through the scheduler (a trampoline)
    // rather than by returning the next handle from await_suspend: g++ makes that a
    // tail call only at -O2 without sanitizers, and wasm without its tail-call feature
    // never does, so a loop over children that finish at once would eat the stack.
    struct Awaiter {
        Task& child;
        bool await_ready() const noexcept { return child.done(); }
        void await_suspend(Handle parent) noexcept;
        void await_resume() const {
            if (child.handle_ && child.handle_.promise().error)
                std::rethrow_exception(child.handle_.promise().error);
        }
    };
    Awaiter operator co_await() & noexcept { return {*this}; }
    Awaiter operator co_await() && noexcept { return {*this}; }

private:
    friend class Scheduler;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    void reset() noexcept {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle handle_;
};

struct WaitSeconds {
    double seconds = 0;  // negative or NaN counts as 0
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle waiting) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle waiting) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait_seconds(double seconds) { return WaitSeconds{seconds}; }
inline NextFrame next_frame() { return NextFrame{}; }

}  // namespace deguchi
