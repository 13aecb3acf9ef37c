#pragma once
// What one frame of the engine hands to a front end: an ordered draw list and the
// audio commands issued during the frame. A front end renders the list in order
// (later items on top) and carries out the audio commands; it holds no game state.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math_types.h"

namespace deguchi {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVAlign : std::uint8_t { Top, Middle, Bottom };

struct DrawSprite {
    std::string sprite;     // content id, e.g. "title/logo" (no extension); empty: a solid rectangle of `color`
    Affine2D transform;     // maps the unit-centred rectangle of `size` into design space
    Vec2 size;              // design units before transform
    Color color;            // tint; alpha already includes the object's alpha
    friend bool operator==(const DrawSprite&, const DrawSprite&) = default;
};

struct DrawText {
    std::string text;       // UTF-8, already cut to the visible characters
    Affine2D transform;     // maps the text box (centred on its origin) into design space
    Vec2 box;               // wrapping box in design units
    float font_size = 32;   // design units
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    Color color;
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

struct DrawItem {
    enum class Kind : std::uint8_t { Sprite, Text };
    Kind kind = Kind::Sprite;
    DrawSprite sprite;
    DrawText text;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct AudioCommand {
    enum class Kind : std::uint8_t { Play, Stop, PlayOneShot, SetVolume };
    Kind kind = Kind::Play;
    std::uint64_t source_id = 0;  // stable for the life of the audio source
    std::string source_name;      // scene object name, for logs and the harness
    std::string clip;             // content id, e.g. "se/Effect_ItemGet"
    float volume = 1.0f;
    bool loop = false;
};

struct FrameOutput {
    std::vector<DrawItem> draw_list;
    std::vector<AudioCommand> audio;
    // Set when the scene was replaced during the frame: a front end drops the old
    // scene's sounds (one-shots already playing may finish).
    bool scene_changed = false;
    void clear() {
        draw_list.clear();
        audio.clear();
        scene_changed = false;
    }
};

}  // namespace deguchi
