#pragma once
// The coroutine library types under one name. g++ and newer libc++ ship <coroutine>;
// older libc++ (the browser toolchain's) has only <experimental/coroutine>, whose types
// clang accepts in C++20 mode as well.
//
// Defining DEGUCHI_CORO_USE_EXPERIMENTAL for the whole build takes the
// <experimental/coroutine> path even where <coroutine> exists, so that path can be
// built and checked on a desktop machine.

#if __has_include(<version>)
#include <version>  // defines _LIBCPP_VERSION when the library is libc++
#endif

#if !defined(DEGUCHI_CORO_USE_EXPERIMENTAL) && __has_include(<coroutine>) && \
    (defined(__cpp_impl_coroutine) || !defined(_LIBCPP_VERSION))
#include <coroutine>
namespace deguchi::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace deguchi::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace deguchi::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace deguchi::coro
#else
#error "No usable coroutine header: <coroutine> is missing (or DEGUCHI_CORO_USE_EXPERIMENTAL is set) and <experimental/coroutine> too."
#endif
