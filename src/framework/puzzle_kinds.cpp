/*
 * Changes a puzzle's entry and its look together for wheels, disks, sliders, button sequences and
 * two kinds of pad. Each tap goes through tap_with with a function that updates the entry, then
 * the scene where there is something to show, and returns whether to compare now. Wheels, disks,
 * sliders and sequences compare on each tap unless judged, while the pads decide by key or cell.
 * Scene objects only mirror the entry, so a running animation does not affect the comparison.
 * Object lists are kept as pointers, so the caller's vectors must outlive the puzzle.
 */
#include "framework/puzzle_kinds.h"

#include <utility>

#include "platform/log.h"
#include "platform/tween.h"

namespace deguchi {

namespace {

void set_text(const ObjectRef& ref, const std::string& text) {
    if (TextComponent* t = ref->text()) t->text = text;
}

}  // namespace

// ---- WheelLock -------------------------------------------------------------------

WheelLock::WheelLock(PuzzleController& owner, PuzzleInfo info, WheelEntry wheels, const std::vector<ObjectRef>& images,
                     const std::vector<std::string>& value_sprites)
    : Puzzle(owner, std::move(info)), wheels_(std::move(wheels)), images_(&images), sprites_(&value_sprites) {}

void WheelLock::tap(int wheel, const TapStyle& style) {
    // Returning before tap_with means that a bad index takes no guard and plays no sound.
    if (!wheels_.has(wheel)) {
        log::info(name() + ": there is no wheel " + std::to_string(wheel));
        return;
    }
    // Feedback goes to tap_parts_ when it is set, so the touched object can differ from the image
    // that shows the value.
    Object* part = owner().part_at(tap_parts_ ? *tap_parts_ : *images_, wheel, name().c_str());
    tap_with(style, part, [this, wheel] {
        wheels_.advance(wheel);
        show_value(wheel);
        return !judged();
    });
}

void WheelLock::show_value(int wheel) {
    Object* image_object = owner().part_at(*images_, wheel, name().c_str());
    ImageComponent* image = image_object ? image_object->image() : nullptr;
    if (!image) return;
    const int v = wheels_.value(wheel);
    // The value indexes the sprites directly, from 0 and not from lowest(): wheels of 1 to 7 need
    // eight sprites, the first for the starting face. A value with no sprite keeps the old image
    // but still counts in the entry.
    if (v < 0 || v >= static_cast<int>(sprites_->size())) {
        log::error(name() + ": there is no sprite for wheel value " + std::to_string(v));
        return;
    }
    image->sprite = (*sprites_)[static_cast<std::size_t>(v)];
}

void WheelLock::reset_entry() {
    wheels_.reset();
    for (int i = 0; i < wheels_.positions(); ++i) show_value(i);
}

// ---- AngleDisk -------------------------------------------------------------------

AngleDisk::AngleDisk(PuzzleController& owner, PuzzleInfo info, WheelEntry steps, const std::vector<ObjectRef>& disk_images,
                     float degrees_per_step, Motion turn)
    : Puzzle(owner, std::move(info)), steps_(std::move(steps)), images_(&disk_images), degrees_(degrees_per_step), turn_(turn) {}

// The product is cut to whole degrees: value 3 at 45 degrees a step gives 135.
int AngleDisk::angle(int disk) const { return static_cast<int>(static_cast<float>(steps_.value(disk)) * degrees_); }

void AngleDisk::tap(int disk, const TapStyle& style) {
    if (!steps_.has(disk)) {
        log::info(name() + ": there is no disk " + std::to_string(disk));
        return;
    }
    Object* part = owner().part_at(tap_parts_ ? *tap_parts_ : *images_, disk, name().c_str());
    tap_with(style, part, [this, disk] {
        steps_.advance(disk);
        turn_to_angle(disk);
        return !judged();
    });
}

void AngleDisk::turn_to_angle(int disk) {
    Object* image = owner().part_at(*images_, disk, name().c_str());
    if (!image) return;
    // The target comes from the stored value and is not added to the current rotation, so a tap
    // during a turn cannot build up error.
    const Vec3 to{image->local_rotation().x, image->local_rotation().y, static_cast<float>(angle(disk))};
    owner().tweens().play(Tween::rotate(image->handle(), to, turn_.seconds, RotateMode::Shortest).set_ease(turn_.ease));
}

void AngleDisk::reset_entry() {
    steps_.reset();
    for (int i = 0; i < steps_.positions(); ++i) turn_to_angle(i);
}

// ---- SliderGauge -----------------------------------------------------------------

SliderGauge::SliderGauge(PuzzleController& owner, PuzzleInfo info, WheelEntry values, const std::vector<ObjectRef>& sliders,
                         std::vector<Vec2> rest, Vec2 notch, Motion slide)
    : Puzzle(owner, std::move(info)),
      values_(std::move(values)),
      sliders_(&sliders),
      rest_(std::move(rest)),
      notch_(notch),
      slide_(slide) {}

Vec3 SliderGauge::position_of(int slider) const {
    // A slider with no rest position starts from a default Vec2. For rest (10, 20), notch (0, 30)
    // and value 2 the result is (10, 80), with z set to 0.
    const Vec2 rest = slider >= 0 && slider < static_cast<int>(rest_.size()) ? rest_[static_cast<std::size_t>(slider)] : Vec2{};
    const float v = static_cast<float>(values_.value(slider));
    return {rest.x + notch_.x * v, rest.y + notch_.y * v, 0};
}

void SliderGauge::tap(int slider, const TapStyle& style) {
    if (!values_.has(slider)) {
        log::info(name() + ": there is no slider " + std::to_string(slider));
        return;
    }
    tap_with(style, owner().part_at(*sliders_, slider, name().c_str()), [this, slider] {
        values_.advance(slider);
        slide_to_value(slider);
        return !judged();
    });
}

void SliderGauge::slide_to_value(int slider) {
    Object* image = owner().part_at(*sliders_, slider, name().c_str());
    if (!image) return;
    owner().tweens().play(Tween::move(image->handle(), position_of(slider), slide_.seconds).set_ease(slide_.ease));
}

void SliderGauge::reset_entry() {
    values_.reset();
    for (int i = 0; i < values_.positions(); ++i) slide_to_value(i);
}

// ---- SequenceButtons -------------------------------------------------------------

SequenceButtons::SequenceButtons(PuzzleController& owner, PuzzleInfo info, int length, const std::vector<ObjectRef>& buttons,
                                 std::string symbols)
    : Puzzle(owner, std::move(info)), buffer_(length), buttons_(&buttons), symbols_(std::move(symbols)) {}

void SequenceButtons::tap(int button, const TapStyle& style) {
    Object* part = button >= 0 && button < static_cast<int>(buttons_->size())
                       ? (*buttons_)[static_cast<std::size_t>(button)].get()
                       : nullptr;
    tap_symbol(std::to_string(button), part, style);
}

void SequenceButtons::tap_symbol(const std::string& symbol, Object* part, const TapStyle& style) {
    tap_with(style, part, [this, symbol] {
        buffer_.push(symbol);
        return !judged();
    });
}

// ---- NumberPad -------------------------------------------------------------------

NumberPad::NumberPad(PuzzleController& owner, PuzzleInfo info, int length, const std::vector<ObjectRef>& keys,
                     const ObjectRef& display)
    : Puzzle(owner, [&info] {
          // Set while the base is being built, since Puzzle keeps its info private and has no
          // setter for the judging. A wrong code must run the failure steps, which EveryTap would
          // not do.
          info.judging = Judging::OnJudge;
          return std::move(info);
      }()),
      buffer_(length),
      keys_(&keys),
      display_(&display) {}

void NumberPad::tap(int key, const TapStyle& style) {
    tap_with(style, owner().part_at(*keys_, key, name().c_str()), [this, key] {
        if (key >= 0 && key <= 9) {
            buffer_.push(std::to_string(key));
            show(buffer_.text());
        } else if (key == kClearKey) {
            reset_entry();
        }
        // Only the enter key compares. The rolling buffer keeps the latest digits, so a player can
        // type on past the length before pressing it.
        return key == kEnterKey;
    });
}

void NumberPad::show(const std::string& text) { set_text(*display_, text); }

// Blinks the typed code: with times 2 the waits are off, on, off, last. The text is read afresh at
// each showing, so the buffer must not be cleared before this ends. The sound name is taken by
// value so that it lives across the waits.
Task NumberPad::replay(int times, float off, float on, float last, std::string sound) {
    for (int i = 0; i < times; ++i) {
        show("");
        co_await wait_seconds(off);
        show(buffer_.text());
        owner().play_sound(sound);
        co_await wait_seconds(i + 1 < times ? on : last);
    }
}

void NumberPad::reset_entry() {
    buffer_.clear();
    show("");
}

// ---- PasscodePad -----------------------------------------------------------------

PasscodePad::PasscodePad(PuzzleController& owner, PuzzleInfo info, int cells, const std::vector<ObjectRef>& keys,
                         const std::vector<ObjectRef>& cell_texts, std::string blank)
    : Puzzle(owner, [&info] {
          info.judging = Judging::OnJudge;
          return std::move(info);
      }()),
      code_(cells),
      keys_(&keys),
      cells_(&cell_texts),
      blank_(std::move(blank)) {}

void PasscodePad::tap(int digit, const TapStyle& style) {
    if (digit < 0 || digit > 9) {
        log::info(name() + ": there is no key " + std::to_string(digit));
        return;
    }
    tap_with(style, owner().part_at(*keys_, digit, name().c_str()), [this, digit] {
        const int cell = code_.enter(std::to_string(digit));
        // The scene may have fewer text objects than the code has cells; the digit is entered all
        // the same.
        if (cell < static_cast<int>(cells_->size())) set_text((*cells_)[static_cast<std::size_t>(cell)], std::to_string(digit));
        // Filling the last cell is the judgement, so no enter key is needed: with 4 cells the taps
        // return false, false, false, true.
        return code_.is_last_cell(cell);
    });
}

// Writes only the texts on screen and leaves code_ alone, stopping at the end of the shorter list.
void PasscodePad::show(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size() && i < cells_->size(); ++i) set_text((*cells_)[i], texts[i]);
}

void PasscodePad::reset_entry() {
    code_.clear();
    // Every cell object is blanked, not just those filled by taps, so texts put up by show() go
    // too.
    for (const ObjectRef& cell : *cells_) set_text(cell, blank_);
}

std::string PasscodePad::check_answer(const std::string& answer) const {
    const std::string form = "must be " + std::to_string(code_.cells()) + " digits";
    if (static_cast<int>(answer.size()) != code_.cells()) return form;
    if (answer.find_first_not_of("0123456789") != std::string::npos) return form;
    return {};
}

}  // namespace deguchi
