#include "desktop/line_break.h"

#include <algorithm>

namespace deguchi::desktop {
namespace {

struct CodePoint {
    char32_t value;
    std::string_view bytes;
};

// Malformed UTF-8 is passed through a byte at a time rather than rejected: the text
// still shows, only the bad byte turns into whatever the font makes of it.
std::vector<CodePoint> decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t value = lead;
        if (lead >= 0xF0 && lead < 0xF8) length = 4, value = lead & 0x07;
        else if (lead >= 0xE0) length = 3, value = lead & 0x0F;
        else if (lead >= 0xC0) length = 2, value = lead & 0x1F;
        bool valid = length == 1 || i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            value = (value << 6) | (next & 0x3F);
        }
        if (!valid) length = 1, value = lead;
        out.push_back({value, text.substr(i, length)});
        i += length;
    }
    return out;
}

bool is_cjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)      // radicals, CJK punctuation, kana, ideographs
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)   // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)   // full-width and half-width forms
           || (c >= 0x20000 && c <= 0x3FFFF) // ideograph extensions
           || c == 0x2026 || c == 0x2025;    // … and ‥, set as full-width in Japanese
}

bool never_starts_line(char32_t c) {
    static constexpr std::u32string_view kClosers =
        U"。、」）』】〕〉》］｝・ー…‥！？，．：；々ゝゞヽヾ"
        U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U",.!?:;)]}";
    return kClosers.find(c) != std::u32string_view::npos;
}

bool never_ends_line(char32_t c) {
    static constexpr std::u32string_view kOpeners = U"「（『【〔〈《［｛([{";
    return kOpeners.find(c) != std::u32string_view::npos;
}

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Whether a line may break between `before` and `after`.
bool may_break_between(char32_t before, char32_t after) {
    if (never_starts_line(after) || never_ends_line(before)) return false;
    if (is_space(after)) return false;  // spaces stay at the end of the line they follow
    return is_space(before) || is_cjk(before) || is_cjk(after);
}

std::string_view trim_trailing_spaces(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.size() >= 3 && line.substr(line.size() - 3) == "\u3000") return trim_trailing_spaces(line.substr(0, line.size() - 3));
    return line;
}

void wrap_paragraph(std::string_view paragraph, float max_width, const MeasureText& measure,
                    std::vector<std::string>& lines) {
    const std::vector<CodePoint> cps = decode(paragraph);
    if (cps.empty()) {
        lines.emplace_back();
        return;
    }
    // Units are the pieces between break opportunities; a line is a run of whole units.
    std::vector<std::string_view> units;
    std::size_t unit_start = 0;
    auto offset_of = [&](std::size_t index) {
        return static_cast<std::size_t>(cps[index].bytes.data() - paragraph.data());
    };
    for (std::size_t i = 1; i <= cps.size(); ++i) {
        if (i == cps.size() || may_break_between(cps[i - 1].value, cps[i].value)) {
            const std::size_t from = offset_of(unit_start);
            const std::size_t to = i == cps.size() ? paragraph.size() : offset_of(i);
            units.push_back(paragraph.substr(from, to - from));
            unit_start = i;
        }
    }

    const std::size_t first_line = lines.size();
    std::string line;
    auto fits = [&](std::string_view candidate) { return measure(trim_trailing_spaces(candidate)) <= max_width; };
    auto flush = [&] {
        lines.emplace_back(trim_trailing_spaces(line));
        line.clear();
    };
    for (std::string_view unit : units) {
        if (fits(line + std::string(unit))) {
            line += unit;
            continue;
        }
        if (!line.empty()) flush();
        if (fits(unit)) {
            line = unit;
            continue;
        }
        // Wider than a whole line on its own: cut it where it must be, a character at
        // a time, keeping at least one character per line so this always ends. The
        // bracket and punctuation rules still hold: what can't be cut overhangs.
        char32_t previous = 0;
        for (const CodePoint& cp : decode(unit)) {
            const bool may_cut = !never_starts_line(cp.value) && !never_ends_line(previous);
            if (!line.empty() && may_cut && !fits(line + std::string(cp.bytes))) flush();
            previous = cp.value;
            if (line.empty() && is_space(cp.value)) continue;
            line += cp.bytes;
        }
    }
    if (!line.empty() || lines.size() == first_line) flush();
}

}  // namespace

std::vector<std::string> break_lines(std::string_view text, float max_width, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        wrap_paragraph(paragraph, max_width, measure, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace deguchi::desktop
