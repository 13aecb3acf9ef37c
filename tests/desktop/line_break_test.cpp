/*
 * Checks how break_lines splits UTF-8 text into lines under the Japanese rules for which
 * characters may start or end one. Each row of the table goes through one parameterised test that
 * passes count_code_points as the measure, so widths are numbers of characters. A separate test
 * feeds in a byte that isn't valid UTF-8 and expects it back.
 */
#include "desktop/line_break.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace deguchi::desktop {
namespace {

// Every character is one unit wide, so the expected lines don't depend on a font.
float count_code_points(std::string_view text) {
    // UTF-8 continuation bytes look like 10xxxxxx, so counting only the other bytes counts
    // characters: 出口 is six bytes and gives 2.
    float n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct BreakCase {
    const char* why;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.why; }

class LineBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakTest, WrapsAsJapaneseTextIsSet) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(break_lines(c.text, c.width, count_code_points), c.lines) << c.why;
}

// In the full-stop case six of the seven characters would fit, but 。 would then start the second
// line, so た moves down with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakTest,
    ::testing::Values(
        BreakCase{"fits on one line", "出口を探せ", 10, {"出口を探せ"}},
        BreakCase{"breaks between any two kanji or kana", "出口を探せ", 3, {"出口を", "探せ"}},
        BreakCase{"a full stop never starts a line", "ドアが開いた。", 6, {"ドアが開い", "た。"}},
        BreakCase{"small kana and the long-vowel mark stay with what they follow", "チョコレート", 2,
                  {"チョ", "コ", "レー", "ト"}},
        BreakCase{"an opening bracket never ends a line", "あいう「えお」", 4, {"あいう", "「えお」"}},
        BreakCase{"closers pile up past the width rather than start a line", "はい」。", 2, {"は", "い」。"}},
        BreakCase{"ellipsis and exclamation mark stay on the line", "待て…！", 2, {"待", "て…！"}},
        BreakCase{"comma and closing paren", "鍵（赤）、箱", 2, {"鍵", "（赤）、", "箱"}},
        BreakCase{"Latin words break at spaces, which are dropped", "open the door now", 9, {"open the", "door now"}},
        BreakCase{"a Latin word inside Japanese is kept whole", "ボタンOKを押す", 4, {"ボタン", "OKを押", "す"}},
        BreakCase{"a word longer than the line is cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        BreakCase{"explicit newlines break, and keep empty lines", "上\n\n下", 10, {"上", "", "下"}},
        BreakCase{"a newline after a full line adds no extra line", "あい\nう", 2, {"あい", "う"}},
        BreakCase{"empty text is one empty line", "", 5, {""}},
        BreakCase{"a width too small for anything still gives one character per line", "出口", 0.5f,
                  {"出", "口"}}));

TEST(LineBreak, MalformedUtf8IsKeptRatherThanLost) {
    // The literal is in two pieces because a hex escape takes in every hex digit after it, and b
    // is one.
    const std::string text = "a\xff" "b";
    const auto lines = break_lines(text, 10, count_code_points);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], text);
}

}  // namespace
}  // namespace deguchi::desktop
