#include "desktop/open_url.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/log.h"

namespace deguchi::desktop {
namespace {

bool starts_with_ignoring_case(const std::string& text, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// What is refused came from content or a caller: keep it on one log line.
std::string printable(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

}  // namespace

bool is_openable_url(const std::string& url) {
    std::size_t rest = 0;
    if (starts_with_ignoring_case(url, "https://")) rest = 8;
    else if (starts_with_ignoring_case(url, "http://")) rest = 7;
    else return false;
    if (url.size() == rest || url[rest] == '/') return false;  // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool open_url(const std::string& url, const std::string& opener) {
    if (!is_openable_url(url)) {
        log::warning("not opening \"" + printable(url) + "\": only http:// and https:// addresses are opened");
        return false;
    }
    // Everything the children need is made before fork: after it only
    // async-signal-safe calls are made.
    std::string program = opener, argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The grandchild reports a failed exec through this pipe; a successful exec
    // closes it (close-on-exec), so the parent reads end-of-file.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        log::error(std::string("cannot open the address: pipe: ") + std::strerror(errno));
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        log::error(std::string("cannot open the address: fork: ") + std::strerror(errno));
        return false;
    }
    if (child == 0) {
        // The middle process exits at once so the browser is adopted by init and
        // never becomes our zombie.
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execvp(program.c_str(), argv);
            const int failure = errno;
            [[maybe_unused]] auto written = ::write(report[1], &failure, sizeof failure);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    int exec_errno = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &exec_errno, sizeof exec_errno);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        log::error("cannot open the address: could not start " + opener);
        return false;
    }
    if (got == static_cast<ssize_t>(sizeof exec_errno)) {
        log::error("cannot open the address: " + opener + ": " + std::strerror(exec_errno));
        return false;
    }
    return true;
}

}  // namespace deguchi::desktop
