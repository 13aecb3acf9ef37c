/*
 * Finds a font file for Japanese text through fontconfig and opens it with SDL_ttf at the size
 * asked for. The search tries one preferred family first, then any font that covers the language,
 * and checks each answer before taking it. FontSet keeps a single open font and resizes it in
 * place, so a pointer it returned earlier changes size with the next request for a different one.
 */
#include "desktop/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

#include "platform/log.h"

namespace deguchi::desktop {
namespace {

constexpr const char* kPreferredFamily = "Noto Sans CJK JP";

struct FcPatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

std::optional<FontFace> face_of(FcPattern* match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FontFace face;
    // The strings belong to the pattern, so they are copied into the face before the caller's
    // match is destroyed.
    face.file = reinterpret_cast<const char*>(file);
    int index = 0;
    // One font file can hold several faces; the index says which of them was matched.
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
        face.family = reinterpret_cast<const char*>(family);
    return face;
}

bool has_family(FcPattern* match, const char* wanted) {
    FcChar8* family = nullptr;
    // A font can list several family names, so each is compared until fontconfig has no more.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (family && std::string(reinterpret_cast<const char*>(family)) == wanted) return true;
    return false;
}

bool covers_japanese(FcPattern* match) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) != FcResultMatch || !langs) return false;
    // Only an exact "ja" entry counts; any weaker result from fontconfig is refused.
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

// fontconfig always answers with its closest font, so the answer is checked.
PatternPtr best_match(FcPattern* pattern) {
    // Both substitutions have to run before FcFontMatch: they apply the user's configuration and
    // fill in the properties the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    return PatternPtr(FcFontMatch(nullptr, pattern, &result));
}

}  // namespace

std::optional<FontFace> find_japanese_font(std::string* error) {
    if (!FcInit()) {
        if (error) *error = "fontconfig could not be initialised, so no font can be found for the text";
        return std::nullopt;
    }
    {
        PatternPtr pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kPreferredFamily));
        PatternPtr match = best_match(pattern.get());
        // Without this check another family standing in for a missing one would be taken as found,
        // and the search by language below would not run.
        if (match && has_family(match.get(), kPreferredFamily))
            if (auto face = face_of(match.get())) return face;
    }
    {
        PatternPtr pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
        PatternPtr match = best_match(pattern.get());
        if (match && covers_japanese(match.get()))
            if (auto face = face_of(match.get())) return face;
    }
    if (error)
        *error = std::string("no Japanese font found (looked for \"") + kPreferredFamily +
                 "\" and any font for lang=ja); install the Debian package fonts-noto-cjk";
    return std::nullopt;
}

FontSet::FontSet(FontFace face) : face_(std::move(face)) {
    ttf_ready_ = TTF_Init() == 0;
    if (!ttf_ready_) log::error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

FontSet::~FontSet() {
    // The font has to be closed while SDL_ttf is still running.
    if (font_) TTF_CloseFont(font_);
    if (ttf_ready_) TTF_Quit();
}

int FontSet::eighths_of_pixel(float pixels) {
    // Sizes are held in eighths of a pixel, from 1 to 2048 pixels: 24.3 gives 194.4, rounded to
    // 194, which is 24.25 px.
    return std::clamp(static_cast<int>(std::lround(pixels * 8.0f)), 8, 2048 * 8);
}

TTF_Font* FontSet::at_pixel_size(float wanted) {
    if (!ttf_ready_) return nullptr;
    const int pixels = eighths_of_pixel(wanted);
    // Compared after rounding, so sizes that fall on the same eighth share the font without a
    // resize. For 194 eighths the dpi below is 1746, and 1746 / 72 is 24.25 px again.
    if (font_ && pixels == font_eighths_) return font_;
    // A 1 pt font at 72 dpi is 1 px per em, so the dpi sets the size in fine steps
    // where a whole point size could only give whole pixels.
    const unsigned dpi = static_cast<unsigned>(pixels) * 9;  // 72 dpi per pixel, in eighths
    if (font_) {
        // font_eighths_ changes only on success, so after a failure the next request for that size
        // tries again.
        if (TTF_SetFontSizeDPI(font_, 1, dpi, dpi) == 0) {
            font_eighths_ = pixels;
            return font_;
        }
        log::error("cannot set the font " + face_.file.string() + " to " + std::to_string(pixels / 8.0) +
                   " px: " + TTF_GetError());
        return nullptr;
    }
    font_ = TTF_OpenFontIndexDPI(face_.file.c_str(), 1, face_.index, dpi, dpi);
    if (!font_) {
        // Opening is tried again at each request, but the failure is logged once.
        if (!open_failed_logged_)
            log::error("cannot open the font " + face_.file.string() + ": " + TTF_GetError());
        open_failed_logged_ = true;
        return nullptr;
    }
    // Light hinting with subpixel positions keeps advances fractional, so a line's
    // width scales with the window and lines break the same at every size.
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT_SUBPIXEL);
    font_eighths_ = pixels;
    return font_;
}

}  // namespace deguchi::desktop
