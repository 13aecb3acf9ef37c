#pragma once
// What a puzzle remembers between taps, without any scene object: wheel values, a
// rolling entry buffer, a passcode's cells. The compared string is built from this
// state alone, so these are the pieces that decide whether a lock opens.

#include <cstdint>
#include <string>
#include <vector>

namespace deguchi {

// Wheels, disks and sliders: each position holds a small value that a tap advances by
// one, wrapping from `highest` back to `lowest`. Every position starts at 0, which may be
// a face of its own below `lowest` (a wheel showing 1 to 7 after its first turn).
class WheelEntry {
public:
    WheelEntry(int positions, int lowest, int highest);

    int positions() const { return static_cast<int>(values_.size()); }
    int lowest() const { return lowest_; }
    int highest() const { return highest_; }
    bool has(int position) const { return position >= 0 && position < positions(); }
    // The position's value; 0 for a position that does not exist.
    int value(int position) const;
    const std::vector<int>& values() const { return values_; }

    // Advances one position and returns its new value, or -1 when there is no such position.
    int advance(int position);
    void set(int position, int value);
    // Every position back to 0.
    void reset();
    // The values in position order, joined with no separator ("0312").
    std::string entry() const;
    // Empty when `answer` can be entered here, else what is wrong with it.
    std::string check_answer(const std::string& answer) const;

private:
    std::vector<int> values_;
    int lowest_;
    int highest_;
};

// The last `length` symbols entered, oldest first. The tap counter is kept apart from
// the buffer because some puzzles count taps that enter nothing (a judge key): once
// the counter has passed the length, every entry first drops the oldest symbol.
class RollingBuffer {
public:
    explicit RollingBuffer(int length);

    int length() const { return length_; }
    const std::string& text() const { return text_; }
    std::int32_t counter() const { return counter_; }

    // Counts a tap and enters its symbol: count_tap() then append().
    void push(const std::string& symbol);
    void count_tap() { ++counter_; }
    void append(const std::string& symbol);
    // Empties the buffer and sets the counter back to 0.
    void clear();
    // Empty when `answer` can be entered here: `length` symbols out of `symbols`
    // (any character when `symbols` is empty).
    std::string check_answer(const std::string& answer, const std::string& symbols) const;

private:
    int length_;
    std::string text_;
    std::int32_t counter_ = 0;
};

// A fixed row of cells filled one digit at a time; the entry is complete when the last
// cell has been filled.
class PasscodeEntry {
public:
    explicit PasscodeEntry(int cells);

    int cells() const { return cells_; }
    // The cell the next digit goes into.
    std::int32_t counter() const { return counter_; }
    const std::string& text() const { return text_; }

    // Enters `symbol` into cell counter() and returns that cell. Once the last cell has
    // been filled the counter stays on it until clear().
    int enter(const std::string& symbol);
    bool is_last_cell(int cell) const { return cell == cells_ - 1; }
    void clear();

private:
    int cells_;
    std::string text_;
    std::int32_t counter_ = 0;
};

}  // namespace deguchi
