/*
 * Keeps the entries of three puzzle kinds and tells an input's caller whether the stage's present
 * state lets it answer. A counted sequence takes enter() and then judge_if_due() for each input,
 * and the second call reports the solve or the failure to the owner. The shared-counter buttons
 * and the text dials store a new number and then redraw it, without comparing anything themselves.
 * Both hold pointers to the lists they are given, so those lists must outlive the puzzle.
 */
#include "framework/puzzle_kinds_sequences.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"

namespace deguchi {

// ---- CountedSequence -------------------------------------------------------------

CountedSequence::CountedSequence(PuzzleController& owner, PuzzleInfo info, int length,
                                 std::map<std::string, std::string> symbols)
    : Puzzle(owner, std::move(info)), length_(length), symbols_(std::move(symbols)) {}

void CountedSequence::reset_entry() {
    text_.clear();
    counter_ = 0;
}

// With length 4, three known one-character inputs and one unknown input give a count of 4 but a
// text of 3, too short for any answer that check_answer() accepts.
bool CountedSequence::enter(const std::string& input) {
    ++counter_;
    auto it = symbols_.find(input);
    if (it == symbols_.end()) return false;
    text_ += it->second;
    return true;
}

bool CountedSequence::judge_if_due(const std::string& match_log, const std::string& mismatch_log) {
    // due() tests for equality, so judge after each enter(): a count that has run past the length
    // is not due again until a reset.
    if (!due()) return false;
    if (matches()) {
        if (!match_log.empty()) log::info(match_log);
        owner().solve(*this);
        return true;
    }
    if (!mismatch_log.empty()) log::info(mismatch_log);
    // Emptied before fail() runs, so the failure starts with no entry left and the next input
    // counts as 1.
    reset_entry();
    owner().fail(*this);
    return false;
}

std::string CountedSequence::check_answer(const std::string& answer) const {
    if (static_cast<int>(answer.size()) != length_)
        return "must have " + std::to_string(length_) + " symbols";
    for (char c : answer) {
        // Only symbols of exactly one character can match, because the answer is read one
        // character at a time.
        const bool known = std::any_of(symbols_.begin(), symbols_.end(),
                                       [c](const auto& entry) { return entry.second == std::string(1, c); });
        if (!known) return "uses a symbol the puzzle cannot enter";
    }
    return {};
}

// ---- SharedCounterButtons --------------------------------------------------------

SharedCounterButtons::SharedCounterButtons(PuzzleController& owner, PuzzleInfo info, int buttons, int highest,
                                           const std::vector<ObjectRef>& images,
                                           const std::vector<std::string>& value_sprites)
    : Puzzle(owner, std::move(info)),
      values_(static_cast<std::size_t>(std::max(buttons, 0)), 0),
      highest_(highest),
      images_(&images),
      sprites_(&value_sprites) {}

// Gives one character per button only while `highest` is 9 or less, which the length test in
// check_answer() relies on.
std::string SharedCounterButtons::entry() const {
    std::string out;
    for (int v : values_) out += std::to_string(v);
    return out;
}

void SharedCounterButtons::reset_entry() {
    std::fill(values_.begin(), values_.end(), 0);
    counter_ = 0;
}

std::string SharedCounterButtons::check_answer(const std::string& answer) const {
    if (answer.size() != values_.size()) return "must have " + std::to_string(values_.size()) + " values";
    for (char c : answer)
        if (c < '0' || c - '0' > highest_) return "must use values 0 to " + std::to_string(highest_);
    return {};
}

bool SharedCounterButtons::press(int button) {
    if (button < 0 || button >= static_cast<int>(values_.size())) {
        log::info(name() + ": there is no button " + std::to_string(button));
        return false;
    }
    // With highest 3 and three buttons, tapping 0, 2, 0 counts 1, 2, 3 and leaves the entry "302".
    // A button that does not exist has returned by now and uses up no count.
    counter_ = counter_ >= highest_ ? 0 : counter_ + 1;
    values_[static_cast<std::size_t>(button)] = counter_;
    Object* image_object = owner().part_at(*images_, button, name().c_str());
    ImageComponent* image = image_object ? image_object->image() : nullptr;
    if (!image) return true;
    if (counter_ < static_cast<int>(sprites_->size())) image->sprite = (*sprites_)[static_cast<std::size_t>(counter_)];
    else log::error(name() + ": there is no sprite for value " + std::to_string(counter_));
    return true;
}

// ---- TextDials -------------------------------------------------------------------

TextDials::TextDials(PuzzleController& owner, PuzzleInfo info, int dials, const std::vector<ObjectRef>& texts)
    : Puzzle(owner, std::move(info)), digits_(dials, 0, 9), texts_(&texts) {}

Object* TextDials::advance(int dial) {
    if (!digits_.has(dial)) {
        log::info(name() + ": there is no dial " + std::to_string(dial));
        return nullptr;
    }
    digits_.advance(dial);
    // The digit has already moved, so a null result can also mean that the text object is missing.
    Object* text_object = owner().part_at(*texts_, dial, name().c_str());
    if (TextComponent* text = text_object ? text_object->text() : nullptr) text->text = std::to_string(digits_.value(dial));
    return text_object;
}

void TextDials::reset_entry() {
    digits_.reset();
    for (const ObjectRef& ref : *texts_)
        if (Object* o = ref.get())
            if (TextComponent* text = o->text()) text->text = "0";
}

// ---- InputGate -------------------------------------------------------------------

InputGate::Answer InputGate::check() const {
    if (!state) return Answer::Ignore;
    const int now = state();
    // Open states are looked up first, so a state that also has a refusal still counts as open.
    if (std::find(open_states.begin(), open_states.end(), now) != open_states.end()) return Answer::Open;
    return refusals.count(now) ? Answer::Refuse : Answer::Ignore;
}

std::string InputGate::refusal() const {
    if (!state) return {};
    // Reads the state afresh and ignores open_states, so ask for the message right after check()
    // has returned Refuse.
    auto it = refusals.find(state());
    return it == refusals.end() ? std::string() : it->second;
}

}  // namespace deguchi
