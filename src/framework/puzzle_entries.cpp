/*
 * Keeps the entry state of wheel, rolling and fixed-length puzzles and gives it back as the text
 * that is compared with an answer. A tap changes the state through advance, push or enter. The
 * check_answer methods test only the form of an answer.
 */
#include "framework/puzzle_entries.h"

#include <algorithm>

namespace deguchi {

WheelEntry::WheelEntry(int positions, int lowest, int highest)
    : values_(static_cast<std::size_t>(std::max(positions, 0)), 0),
      lowest_(lowest),
      highest_(std::max(highest, lowest)) {}

int WheelEntry::value(int position) const { return has(position) ? values_[static_cast<std::size_t>(position)] : 0; }

int WheelEntry::advance(int position) {
    if (!has(position)) return -1;
    int& v = values_[static_cast<std::size_t>(position)];
    // With a range of 1 to 7, a wheel starting at 0 goes to 1, and 7 wraps to 1, so taps never
    // bring 0 back.
    v = v < highest_ ? v + 1 : lowest_;
    return v;
}

void WheelEntry::set(int position, int value) {
    if (has(position)) values_[static_cast<std::size_t>(position)] = value;
}

void WheelEntry::reset() { std::fill(values_.begin(), values_.end(), 0); }

std::string WheelEntry::entry() const {
    std::string out;
    for (int v : values_) out += std::to_string(v);
    return out;
}

std::string WheelEntry::check_answer(const std::string& answer) const {
    const std::string form = std::to_string(positions()) + " digits of " + std::to_string(lowest_) + " to " +
                             std::to_string(highest_);
    if (static_cast<int>(answer.size()) != positions()) return "must be " + form;
    for (char c : answer) {
        // Each wheel value is a single digit, so a longer range could never be entered.
        if (c < '0' || c > '9' || c - '0' < lowest_ || c - '0' > highest_) return "must be " + form;
    }
    return {};
}

RollingBuffer::RollingBuffer(int length) : length_(std::max(length, 1)) {}

void RollingBuffer::push(const std::string& symbol) {
    count_tap();
    append(symbol);
}

void RollingBuffer::append(const std::string& symbol) {
    // With length 4, a fifth push cuts "1234" to "234" before the new symbol makes it "2345". The
    // empty test is needed because substr(1) throws on an empty string.
    if (counter_ > length_ && !text_.empty()) text_ = text_.substr(1, static_cast<std::size_t>(length_ - 1));
    text_ += symbol;
}

void RollingBuffer::clear() {
    text_.clear();
    // The counter must go too: left above length_, it would make every later append drop a symbol,
    // and the text would never grow past one.
    counter_ = 0;
}

std::string RollingBuffer::check_answer(const std::string& answer, const std::string& symbols) const {
    const std::string form = std::to_string(length_) + " symbols" + (symbols.empty() ? "" : " of \"" + symbols + "\"");
    if (static_cast<int>(answer.size()) != length_) return "must be " + form;
    if (!symbols.empty() && answer.find_first_not_of(symbols) != std::string::npos) return "must be " + form;
    return {};
}

PasscodeEntry::PasscodeEntry(int cells) : cells_(std::max(cells, 1)) {}

int PasscodeEntry::enter(const std::string& symbol) {
    const int cell = counter_;
    text_ += symbol;
    // With 3 cells the returned cells are 0, 1, 2 and then 2 again, while text_ keeps growing
    // until clear().
    if (counter_ < cells_ - 1) ++counter_;
    return cell;
}

void PasscodeEntry::clear() {
    text_.clear();
    counter_ = 0;
}

}  // namespace deguchi
