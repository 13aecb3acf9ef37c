#pragma once
// What the game asks of the page it runs in. Each call is carried out by the page's
// script (web/site/front.js and store.js); the C++ side holds no browser objects.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/frame_output.h"

namespace deguchi::web::browser {

// The save in IndexedDB: each call is one committed transaction, issued at once.
void store_put_int(const std::string& key, std::int32_t value);
void store_put_string(const std::string& key, const std::string& value);
void store_clear();

// Drawing, in the canvas's device pixels; the letterbox is given once a frame.
void begin_frame(float scale, float offset_x, float offset_y);
// Each sprite is named once, by its index, with the address of its picture.
void name_sprite(int index, const std::string& url);
void draw_sprite(int index, const DrawSprite& sprite);  // index < 0: a plain rectangle
void draw_text(const std::string& lines, const DrawText& text);
// The width of a run of text at a font size, both in design units.
float measure_text(std::string_view run, float font_size);

// Sounds: the clip is named by its address.
void audio(const AudioCommand& command, const std::string& clip_url);
void audio_scene_changed();

bool open_url(const std::string& url);

}  // namespace deguchi::web::browser
