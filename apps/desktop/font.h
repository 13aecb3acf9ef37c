#pragma once
// The font all player-facing (Japanese) text is set in, found through fontconfig,
// and opened with SDL_ttf at the pixel sizes the renderer asks for.

#include <filesystem>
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
    // One face is opened and set to each size asked for in turn: every open face holds
    // the whole font's tables (a megabyte for a CJK font), and the renderer keeps what it
    // draws with it as textures anyway.
    explicit FontSet(FontFace face);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    const FontFace& face() const { return face_; }
    // The font at a size of `pixels` per em, to an eighth of a pixel, so that text
    // keeps its proportions (and its line breaks) at any window size; valid until the
    // next call. nullptr when the file can't be opened (logged once).
    _TTF_Font* at_pixel_size(float pixels);
    static int eighths_of_pixel(float pixels);

private:
    FontFace face_;
    bool ttf_ready_ = false;
    bool open_failed_logged_ = false;
    _TTF_Font* font_ = nullptr;
    int font_eighths_ = 0;  // the size it is set to
};

}  // namespace deguchi::desktop
