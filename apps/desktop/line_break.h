#pragma once
// Wraps a text into lines that fit a width, the way Japanese text is set: a line
// may break between any two CJK characters, except that closing brackets,
// punctuation, the long-vowel mark and small kana never start a line and opening
// brackets never end one. Latin words break only at spaces (a word wider than the
// line is cut wherever it must be), and "\n" always breaks.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace deguchi::desktop {

// Width of a run of text in the same unit as max_width (pixels for a real font).
using MeasureText = std::function<float(std::string_view)>;

std::vector<std::string> break_lines(std::string_view text, float max_width, const MeasureText& measure);

}  // namespace deguchi::desktop
