#pragma once
// The engine log: diagnostic lines to standard error and to a log file in the data
// folder. Tests capture it. Lines carry no behaviour.

#include <functional>
#include <string>
#include <string_view>

namespace deguchi::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);
inline void info(std::string_view line) { write(Level::Info, line); }
inline void warning(std::string_view line) { write(Level::Warning, line); }
inline void error(std::string_view line) { write(Level::Error, line); }

// Opens (appending) the log file; lines before this go only to stderr.
bool open_file(const std::string& path);
void close_file();
void set_stderr_enabled(bool enabled);

// A listener sees every line (the harness's expect-log and tests use it).
using Listener = std::function<void(Level, std::string_view)>;
int add_listener(Listener listener);
void remove_listener(int id);

// Collects lines while alive; for tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::string& text() const { return text_; }
    bool contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }
    void clear() { text_.clear(); }

private:
    int id_;
    std::string text_;
};

}  // namespace deguchi::log
