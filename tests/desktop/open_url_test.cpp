/*
 * Checks which addresses is_openable_url accepts, and that open_url hands an accepted one to the
 * opener program unchanged. The launch tests use a small shell script as the opener; it leaves its
 * arguments in a file that the test waits for and reads back.
 */
#include "desktop/open_url.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/log.h"

namespace deguchi::desktop {
namespace {
namespace fs = std::filesystem;

TEST(OpenUrl, RefusesAnythingButWebAddresses) {
    for (const char* url : {"", "ftp://example.com/file", "file:///etc/passwd", "javascript:alert(1)",
                            "mailto:someone@example.com", "https://", "http:///path-without-host",
                            "https://example.com/a b", "https://example.com/\nsecond-line", "-https://example.com",
                            "//example.com", "market://details?id=game"}) {
        // Made anew for each address, so each has to log its own refusal.
        log::Capture log;
        EXPECT_FALSE(is_openable_url(url)) << url;
        EXPECT_FALSE(open_url(url, "/bin/false")) << url;
        EXPECT_TRUE(log.contains("only http:// and https://")) << url;
    }
    for (const char* url : {"https://example.com", "http://example.com/privacy?lang=ja#top", "HTTPS://EXAMPLE.COM/"})
        EXPECT_TRUE(is_openable_url(url)) << url;
}

class OpenUrlLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("deguchi-open-url-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Stands in for xdg-open: records the arguments it was given, one a line.
        opener_ = dir_ / "fake-opener";
        // The script writes args.part and then renames it, so a reader that sees args sees all of
        // it. The stream is a temporary and closes at the end of this statement; a script still
        // open for writing could not be run.
        std::ofstream(opener_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (dir_ / "args.part").string()
                               << "\"\nmv \"" << (dir_ / "args.part").string() << "\" \"" << (dir_ / "args").string() << "\"\n";
        fs::permissions(opener_, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The opener runs on its own; wait (boundedly) for what it wrote.
    std::string recorded_arguments() {
        // Waits 500 times 10 ms, five seconds at most. If the file never appears the result is
        // empty and the caller's comparison fails.
        for (int i = 0; i < 500 && !fs::exists(dir_ / "args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir_ / "args");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    fs::path dir_, opener_;
};

TEST_F(OpenUrlLaunchTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    // Shell syntax in the address must arrive as plain text.
    const std::string url = "https://example.com/?q=$(touch%20pwned);x='1'&y=`id`";
    ASSERT_TRUE(open_url(url, opener_.string()));
    // The script ends each argument with a newline, so an address split in two would show an extra
    // one.
    EXPECT_EQ(recorded_arguments(), url + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    // The process started in between is reaped already and the opener isn't ours.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    // ECHILD means there is no child at all, running or waiting to be reaped.
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(OpenUrlLaunchTest, ReportsAnOpenerThatCannotBeStarted) {
    log::Capture log;
    EXPECT_FALSE(open_url("https://example.com", (dir_ / "no-such-opener").string()));
    EXPECT_TRUE(log.contains("no-such-opener")) << log.text();
}

}  // namespace
}  // namespace deguchi::desktop
