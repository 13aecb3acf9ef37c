/*
 * Stores a 0 or 1 for each tile and uses that value directly as the index of the alpha to show. A
 * tap flips the value, redraws the tile and then asks for judging, all inside the callback given
 * to tap_with(). The image list is held by pointer and must outlive the puzzle.
 */
#include "framework/toggle_tiles.h"

#include <utility>

#include "framework/puzzle_feedback.h"
#include "platform/log.h"

namespace deguchi {

ToggleTiles::ToggleTiles(PuzzleController& owner, PuzzleInfo info, int count, const std::vector<ObjectRef>& tile_images,
                         float alpha_at_0, float alpha_at_1)
    : Puzzle(owner, std::move(info)),
      values_(static_cast<std::size_t>(count > 0 ? count : 0), 0),
      images_(&tile_images),
      alpha_{alpha_at_0, alpha_at_1} {}

void ToggleTiles::tap(int tile, const TapStyle& style) {
    if (tile < 0 || tile >= count()) {
        log::info(name() + ": there is no tile " + std::to_string(tile));
        return;
    }
    tap_with(style, owner().part_at(*images_, tile, name().c_str()), [this, tile] {
        int& value = values_[static_cast<std::size_t>(tile)];
        // Any value but 0 turns to 0, which keeps the index into the two alphas in range.
        value = value == 0 ? 1 : 0;
        // Drawn before judged() is called, so the last tile already shows its new face when the
        // entry is compared.
        show_face(tile);
        return !judged();
    });
}

void ToggleTiles::show_face(int tile) {
    if (Object* image = owner().part_at(*images_, tile, name().c_str()))
        set_alpha_now(owner().tweens(), *image, alpha_[values_[static_cast<std::size_t>(tile)]]);
}

std::string ToggleTiles::entry() const {
    std::string text;
    for (int v : values_) text += static_cast<char>('0' + v);
    return text;
}

void ToggleTiles::reset_entry() {
    for (int i = 0; i < count(); ++i) {
        // The value must be set first, since show_face() reads it to choose the alpha.
        values_[static_cast<std::size_t>(i)] = 0;
        show_face(i);
    }
}

std::string ToggleTiles::check_answer(const std::string& answer) const {
    if (static_cast<int>(answer.size()) != count() || answer.find_first_not_of("01") != std::string::npos)
        return "must be " + std::to_string(count()) + " characters 0 or 1";
    return {};
}

}  // namespace deguchi
