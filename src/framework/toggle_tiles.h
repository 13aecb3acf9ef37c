#pragma once
// A puzzle of tiles that each show one of two faces: a tap turns the tile over (0 to 1
// and back) and its image takes that face's alpha at once. The entry is the tiles'
// values in order ("010011100"); a reset turns every tile back to 0.
//
//     ToggleTiles door{*this, {"Door_Right", "", Judging::OnJudge}, 9, Door_Right_Button};
//     void OnClick_Button_Door_Right(int ButtonNum) { door.tap(ButtonNum, kTileTap); }

#include <string>
#include <vector>

#include "framework/puzzle_controller.h"

namespace deguchi {

class ToggleTiles : public Puzzle {
public:
    // The faces' alphas: by default a tile at 0 is opaque and a tile at 1 is gone.
    ToggleTiles(PuzzleController& owner, PuzzleInfo info, int count, const std::vector<ObjectRef>& tile_images,
                float alpha_at_0 = 1, float alpha_at_1 = 0);

    void tap(int tile, const TapStyle& style);

    int count() const { return static_cast<int>(values_.size()); }
    const std::vector<int>& tiles() const { return values_; }
    std::string entry() const override;
    // Every tile to 0, showing that face at once.
    void reset_entry() override;
    // `count` characters, each 0 or 1.
    std::string check_answer(const std::string& answer) const override;

private:
    void show_face(int tile);

    std::vector<int> values_;
    const std::vector<ObjectRef>* images_;
    float alpha_[2];
};

}  // namespace deguchi
