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
// A sprite index that draws a kept picture ("kept/<name>") rather than a file.
void name_kept_sprite(int index, const std::string& picture);

// Kept pictures: the draw calls between begin_picture and end_picture make the picture
// `name` on a shelf (see picture_keeper_web.h) instead of going to the screen. False when
// the page could not make it (`painted` false: nothing was drawn, the page makes none).
void begin_picture();
bool end_picture(int shelf, const std::string& name, bool painted);
void remove_picture(int shelf, const std::string& name);
void clear_pictures(int shelf);
// The width of a run of text at a font size, both in design units.
float measure_text(std::string_view run, float font_size);

// Sounds: the clip is named by its address.
void audio(const AudioCommand& command, const std::string& clip_url);
void audio_scene_changed();

bool open_url(const std::string& url);

}  // namespace deguchi::web::browser
