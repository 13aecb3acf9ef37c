#pragma once
// The font all player-facing (Japanese) text is set in, found through fontconfig,
// and opened with SDL_ttf at the pixel sizes the renderer asks for.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct _TTF_Font;

namespace deguchi::desktop {

struct FontFace {
    std::filesystem::path file;
    int index = 0;  // face inside a collection (.ttc)
    std::string family;
};

// "Noto Sans CJK JP", else any font that covers Japanese; nullopt with an error
// that says what to install when there is none.
std::optional<FontFace> find_japanese_font(std::string* error);

class FontSet {
public:
    // Sizes stay open while the text of a scene uses them; a scale tween can ask for
    // many, so at most `open_sizes` are kept, the least recently used closed first.
    explicit FontSet(FontFace face, std::size_t open_sizes = 12);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    const FontFace& face() const { return face_; }
    // The font at a size of `pixels` per em, to an eighth of a pixel, so that text
    // keeps its proportions (and its line breaks) at any window size. nullptr when
    // the file can't be opened (logged once).
    _TTF_Font* at_pixel_size(float pixels);
    static int eighths_of_pixel(float pixels);

private:
    FontFace face_;
    std::size_t open_sizes_;
    bool ttf_ready_ = false;
    bool open_failed_logged_ = false;
    std::map<int, _TTF_Font*> fonts_;
    std::map<int, unsigned long> last_used_;
    unsigned long use_counter_ = 0;
};

}  // namespace deguchi::desktop
