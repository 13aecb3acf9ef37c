#pragma once
// More puzzle kinds, for locks whose entry is not one wheel per button or the last L
// taps: a sequence judged once it holds N entries, buttons that all draw their value from
// one shared counter, and digit dials that show their value as text. And the gate that
// lets a puzzle's input answer only in some states of the stage (a viewer's level, a
// view being open).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/puzzle_controller.h"
#include "framework/puzzle_entries.h"

namespace deguchi {

// Entries are counted one by one; the entry is judged when the count reaches `length`,
// and a mismatch then starts over. An entry may add no symbol (a direction the dial does
// not know): it still counts, so that round can never match.
class CountedSequence : public Puzzle {
public:
    CountedSequence(PuzzleController& owner, PuzzleInfo info, int length, std::map<std::string, std::string> symbols);

    int length() const { return length_; }
    std::int32_t counter() const { return counter_; }
    const std::string& text() const { return text_; }
    std::string entry() const override { return text_; }
    void reset_entry() override;
    std::string check_answer(const std::string& answer) const override;

    // Counts the entry and appends its symbol, if `input` has one. Returns whether it had one.
    bool enter(const std::string& input);
    // The count has reached the length: time to judge.
    bool due() const { return counter_ == length_; }
    // Judges a due entry: a match solves; a mismatch empties it and starts the failure.
    // Returns whether it matched; does nothing (false) when the entry is not due.
    bool judge_if_due(const std::string& match_log, const std::string& mismatch_log);

private:
    int length_;
    std::map<std::string, std::string> symbols_;
    std::string text_;
    std::int32_t counter_ = 0;
};

// Buttons that share one counter: each tap advances the counter (wrapping from `highest`
// to 0) and the tapped button takes the new value; the others keep theirs. The entry is
// the buttons' values in button order.
class SharedCounterButtons : public Puzzle {
public:
    SharedCounterButtons(PuzzleController& owner, PuzzleInfo info, int buttons, int highest,
                         const std::vector<ObjectRef>& images, const std::vector<std::string>& value_sprites);

    std::int32_t counter() const { return counter_; }
    const std::vector<int>& values() const { return values_; }
    std::string entry() const override;
    void reset_entry() override;
    std::string check_answer(const std::string& answer) const override;

    // Gives `button` the next count and its sprite; returns false for a button that does not exist.
    bool press(int button);

private:
    std::vector<int> values_;
    int highest_;
    std::int32_t counter_ = 0;
    const std::vector<ObjectRef>* images_;
    const std::vector<std::string>* sprites_;
};

// Digit dials shown as texts: a tap advances a digit (9 back to 0) and shows it; a judge
// button compares them.
class TextDials : public Puzzle {
public:
    TextDials(PuzzleController& owner, PuzzleInfo info, int dials, const std::vector<ObjectRef>& texts);

    const std::vector<int>& values() const { return digits_.values(); }
    std::string entry() const override { return digits_.entry(); }
    // Every digit back to 0, its text "0".
    void reset_entry() override;
    std::string check_answer(const std::string& answer) const override { return digits_.check_answer(answer); }

    // Advances the dial and shows it; returns its text object, or null when there is no such dial.
    Object* advance(int dial);

private:
    WheelEntry digits_;
    const std::vector<ObjectRef>* texts_;
};

// When an input answers: it reads a state of the stage at the moment of the tap. In an
// open state the input works; a refusing state puts its message on the message line; in
// any other state the input does nothing.
struct InputGate {
    enum class Answer { Open, Refuse, Ignore };
    std::function<int()> state;
    std::vector<int> open_states;
    std::map<int, std::string> refusals;

    Answer check() const;
    // The message of the current state, empty when there is none.
    std::string refusal() const;
};

}  // namespace deguchi
