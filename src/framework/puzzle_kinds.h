#pragma once
// The puzzle kinds every stage builds its locks from. Each kind keeps its entry state
// and refers to the scene references of its controller (the images, sprites and texts
// the stage registers under its own field names), so the stage's tap operation is one
// line:
//
//     WheelLock left_drawer{*this, {"Desk_Left_Hikidashi_4Lock"}, WheelEntry(4, 0, 5),
//                           Desk_Left_Hikidashi_4Lock_Button_Images, Desk_Left_Hikidashi_4Lock_Rot_Images};
//     void OnClick_Desk_Left_Hikidashi_4Lock_Button(int ButtonNum) { left_drawer.tap(ButtonNum, kWheelTap); }
//
// The referenced fields must be members of the same controller, declared before the
// puzzle that refers to them.

#include <string>
#include <vector>

#include "framework/puzzle_controller.h"
#include "framework/puzzle_entries.h"
#include "platform/easing.h"

namespace deguchi {

// A tween's length and curve.
struct Motion {
    float seconds = 0.2f;
    Ease ease = Ease::OutCubic;
};

// N wheels; a tap advances one and shows the sprite of its new value. Compared after
// every tap, or only by judge() when the info says Judging::OnJudge.
class WheelLock : public Puzzle {
public:
    WheelLock(PuzzleController& owner, PuzzleInfo info, WheelEntry wheels, const std::vector<ObjectRef>& images,
              const std::vector<std::string>& value_sprites);

    void tap(int wheel, const TapStyle& style);
    // The parts that get the tap feedback, when they are not the wheel images.
    void set_tap_parts(const std::vector<ObjectRef>& parts) { tap_parts_ = &parts; }

    const WheelEntry& wheels() const { return wheels_; }
    std::string entry() const override { return wheels_.entry(); }
    void reset_entry() override;
    std::string check_answer(const std::string& answer) const override { return wheels_.check_answer(answer); }
    const std::vector<ObjectRef>& images() const { return *images_; }

private:
    void show_value(int wheel);

    WheelEntry wheels_;
    const std::vector<ObjectRef>* images_;
    const std::vector<std::string>* sprites_;
    const std::vector<ObjectRef>* tap_parts_ = nullptr;
};

// Disks that turn a fixed step further on each tap and count their steps; the step
// counts are the entry. The step count runs like a wheel (Stage 1's disks 1 to 8 and
// round again, Stage 3's knobs 0 to 7), and the disk stands at steps * degrees.
class AngleDisk : public Puzzle {
public:
    AngleDisk(PuzzleController& owner, PuzzleInfo info, WheelEntry steps, const std::vector<ObjectRef>& disk_images,
              float degrees_per_step = 45, Motion turn = {0.5f, Ease::InOutElastic});

    void tap(int disk, const TapStyle& style);
    void set_tap_parts(const std::vector<ObjectRef>& parts) { tap_parts_ = &parts; }

    int angle(int disk) const;
    const WheelEntry& steps() const { return steps_; }
    std::string entry() const override { return steps_.entry(); }
    // Steps and angles to 0, each disk turning back over the turn's length.
    void reset_entry() override;
    std::string check_answer(const std::string& answer) const override { return steps_.check_answer(answer); }

private:
    void turn_to_angle(int disk);

    WheelEntry steps_;
    const std::vector<ObjectRef>* images_;
    float degrees_;
    Motion turn_;
    const std::vector<ObjectRef>* tap_parts_ = nullptr;
};

// Sliders that move one notch on per tap and wrap from the top notch back to the
// bottom. Slider i at value v stands at rest[i] + v * notch.
class SliderGauge : public Puzzle {
public:
    SliderGauge(PuzzleController& owner, PuzzleInfo info, WheelEntry values, const std::vector<ObjectRef>& sliders,
                std::vector<Vec2> rest, Vec2 notch, Motion slide = {0.2f, Ease::OutCubic});

    void tap(int slider, const TapStyle& style);
    Vec3 position_of(int slider) const;
    const WheelEntry& values() const { return values_; }
    std::string entry() const override { return values_.entry(); }
    // Values to 0, every slider sliding back to its rest.
    void reset_entry() override;
    std::string check_answer(const std::string& answer) const override { return values_.check_answer(answer); }

private:
    void slide_to_value(int slider);

    WheelEntry values_;
    const std::vector<ObjectRef>* sliders_;
    std::vector<Vec2> rest_;
    Vec2 notch_;
    Motion slide_;
};

// Buttons whose symbols go into a rolling buffer of the last L taps; compared after
// every tap, so the puzzle opens as soon as the last L taps spell the answer.
class SequenceButtons : public Puzzle {
public:
    // `symbols` lists the characters an answer may use ("0123"); empty allows any.
    SequenceButtons(PuzzleController& owner, PuzzleInfo info, int length, const std::vector<ObjectRef>& buttons,
                    std::string symbols = {});

    // Enters the button's number; a number without an image is entered all the same.
    void tap(int button, const TapStyle& style);
    // Enters a symbol of the stage's choosing, with the feedback on `part`.
    void tap_symbol(const std::string& symbol, Object* part, const TapStyle& style);

    const RollingBuffer& buffer() const { return buffer_; }
    RollingBuffer& buffer() { return buffer_; }
    std::string entry() const override { return buffer_.text(); }
    void reset_entry() override { buffer_.clear(); }
    std::string check_answer(const std::string& answer) const override {
        return buffer_.check_answer(answer, symbols_);
    }

private:
    RollingBuffer buffer_;
    const std::vector<ObjectRef>* buttons_;
    std::string symbols_;
};

// Digit keys 0 to 9 enter into a rolling buffer shown on a display; key 10 empties it,
// key 11 compares. Any other key only answers the finger.
class NumberPad : public Puzzle {
public:
    static constexpr int kClearKey = 10;
    static constexpr int kEnterKey = 11;

    NumberPad(PuzzleController& owner, PuzzleInfo info, int length, const std::vector<ObjectRef>& keys,
              const ObjectRef& display);

    void tap(int key, const TapStyle& style);
    // Puts `text` on the display.
    void show(const std::string& text);
    // Blinks the entry on the display `times` times: empty for `off` seconds, then the
    // entry with `sound` for `on` seconds, the last one held for `last`.
    Task replay(int times, float off, float on, float last, std::string sound);

    const RollingBuffer& buffer() const { return buffer_; }
    std::string entry() const override { return buffer_.text(); }
    // Buffer, counter and display emptied.
    void reset_entry() override;
    std::string check_answer(const std::string& answer) const override { return buffer_.check_answer(answer, "0123456789"); }

private:
    RollingBuffer buffer_;
    const std::vector<ObjectRef>* keys_;
    const ObjectRef* display_;
};

// A fixed number of cells, each digit going into the next; compared when the last cell
// is filled.
class PasscodePad : public Puzzle {
public:
    PasscodePad(PuzzleController& owner, PuzzleInfo info, int cells, const std::vector<ObjectRef>& keys,
                const std::vector<ObjectRef>& cell_texts, std::string blank = "-");

    void tap(int digit, const TapStyle& style);
    // Puts one text into each cell ("O", "P", "E", "N").
    void show(const std::vector<std::string>& texts);

    const PasscodeEntry& code() const { return code_; }
    std::string entry() const override { return code_.text(); }
    // Entry and counter emptied, every cell blank.
    void reset_entry() override;
    std::string check_answer(const std::string& answer) const override;

private:
    PasscodeEntry code_;
    const std::vector<ObjectRef>* keys_;
    const std::vector<ObjectRef>* cells_;
    std::string blank_;
};

}  // namespace deguchi
