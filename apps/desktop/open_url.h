#pragma once
// Opening a web address in the user's browser (the store page, the privacy policy).

#include <string>

namespace deguchi::desktop {

// Whether `url` is something we hand to a browser: http:// or https:// with
// something after it, and no spaces or control characters.
bool is_openable_url(const std::string& url);

// Runs `opener url` (xdg-open unless told otherwise) without a shell and without
// waiting for the browser. False, with a log line, for a refused address or when
// the opener can't be started.
bool open_url(const std::string& url, const std::string& opener = "xdg-open");

}  // namespace deguchi::desktop
