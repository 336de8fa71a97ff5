#pragma once
// Timed routines: C++20 coroutines started on a behaviour and resumed by the frame loop.
//
//   Routine Blink() {
//       co_await WaitForSeconds(2);      // scaled game time
//       co_await NextFrame();            // the next frame
//       co_await WaitUntil([&] { return done; });
//       co_await OtherRoutine();         // runs it and waits until it ends
//   }
//
// With g++ 12, a lambda that captures a non-trivial value (a string, a vector) BY VALUE written
// inside the co_await expression is destroyed twice (a compiler fault). Capture by reference, or
// name the lambda first: `auto ready = [copy] {...}; co_await WaitUntil(ready);`.
//   StartCoroutine(Blink());
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineState;

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
};
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

enum class WaitKind { None, NextFrame, Seconds, Realtime, Until, While, Routine, EndOfFrame, FixedUpdate };

// A handle to a running routine; stops nothing when dropped.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    const std::weak_ptr<RoutineState>& State() const { return state_; }
    explicit operator bool() const { return !state_.expired(); }

  private:
    std::weak_ptr<RoutineState> state_;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct SuspendAlways {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        std::shared_ptr<RoutineState> child;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        SuspendAlways await_transform(WaitForSeconds w);
        SuspendAlways await_transform(WaitForSecondsRealtime w);
        SuspendAlways await_transform(WaitUntil w);
        SuspendAlways await_transform(WaitWhile w);
        SuspendAlways await_transform(NextFrame);
        SuspendAlways await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
        SuspendAlways await_transform(WaitForEndOfFrame);
        SuspendAlways await_transform(WaitForFixedUpdate);
        // Anything with isDone(): a web request, a bundle request.
        template <class R>
        requires requires(const R& r) {
            { r->isDone() } -> std::convertible_to<bool>;
        }
        SuspendAlways await_transform(const R& request) {
            auto held = request;
            return await_transform(WaitUntil([held] { return held->isDone(); }));
        }
        ChildAwaiter await_transform(Routine child);
        ChildAwaiter await_transform(const Coroutine& running);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

  private:
    Handle handle_{};
};

// The scheduler's record of one running routine.
struct RoutineState {
    Routine::Handle handle{};
    Behaviour* owner = nullptr;
    std::string methodName;  // set when started by name
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> child;
    bool ownsChild = false;  // a routine awaited directly stops with its parent
    std::weak_ptr<RoutineState> parent;
    std::weak_ptr<RoutineState> self;
    long long waitFixedStep = 0;
    long long waitFrame = 0;
    unsigned long long order = 0;   // start order: routines due together resume in it
    unsigned long long ticket = 0;  // which wait the scheduler's queue entries are for
    bool running = false;
    bool stopped = false;
    bool done = false;
    ~RoutineState() {
        if (handle) handle.destroy();
    }
};

}  // namespace engine
