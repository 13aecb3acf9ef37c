/*
 * Sends a log line to standard error, to an appended file when one is open, and to the registered
 * listeners. All functions share one state, built on first use and guarded by its mutex. Capture
 * is itself a listener: it registers on construction, gathers lines with a newline after each, and
 * unregisters on destruction.
 */
#include "platform/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace deguchi::log {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool to_stderr = true;
    int next_id = 1;
    std::map<int, Listener> listeners;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::Warning: return "[warn] ";
        case Level::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void write(Level level, std::string_view line) {
    auto& s = state();
    // Listeners are called from a copy once the lock is released, since the mutex is not
    // recursive: a listener that logs or adds another would deadlock under it.
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.to_stderr) std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
        if (s.file) {
            std::fprintf(s.file, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
            std::fflush(s.file);
        }
        listeners = s.listeners;
    }
    for (auto& [id, listener] : listeners) listener(level, line);
}

bool open_file(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void close_file() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void set_stderr_enabled(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.to_stderr = enabled;
}

int add_listener(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused after removal, so a stale id erases nothing.
    const int id = s.next_id++;
    s.listeners[id] = std::move(listener);
    return id;
}

void remove_listener(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

Capture::Capture()
    : id_(add_listener([this](Level, std::string_view line) {
          text_.append(line);
          text_.push_back('\n');
      })) {}

Capture::~Capture() { remove_listener(id_); }

}  // namespace deguchi::log
