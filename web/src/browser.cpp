/*
 * Passes the game's requests on to the page's script. Each function in the namespace flattens its
 * arguments into numbers and C string pointers and calls an EM_JS stub, whose body runs as
 * JavaScript and forwards to `deguchiPage`. Strings cross as addresses in WebAssembly memory and
 * are decoded before the page's objects get them, so the page holds no pointer into the game's
 * memory. Nothing is queued or cached on this side: calls reach the page in the order the game
 * makes them.
 */
#include "browser.h"

#include <emscripten.h>

// The page defines `deguchiPage` before the game's module starts.
EM_JS(void, js_store_put_int, (const char* key, int value), {
    deguchiPage.store.put(UTF8ToString(key), value);
});
EM_JS(void, js_store_put_string, (const char* key, const char* value), {
    deguchiPage.store.put(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(void, js_store_clear, (), { deguchiPage.store.clear(); });
EM_JS(void, js_begin_frame, (float scale, float ox, float oy), { deguchiPage.view.beginFrame(scale, ox, oy); });
EM_JS(void, js_name_sprite, (int index, const char* url), { deguchiPage.view.nameSprite(index, UTF8ToString(url)); });
// The order is the 2D transform, the size, then the colour. All are plain floats, so a swapped
// pair would still compile; keep this list, the call in its body and draw_sprite in step. Blue is
// `bl` because `b` is already a matrix entry.
EM_JS(void, js_draw_sprite, (int index, float a, float b, float c, float d, float tx, float ty, float w, float h,
                             float r, float g, float bl, float alpha), {
    deguchiPage.view.drawSprite(index, a, b, c, d, tx, ty, w, h, r, g, bl, alpha);
});
EM_JS(void, js_draw_text, (const char* lines, float a, float b, float c, float d, float tx, float ty, float w,
                           float h, float size, int align, int valign, float r, float g, float bl, float alpha), {
    deguchiPage.view.drawText(UTF8ToString(lines), a, b, c, d, tx, ty, w, h, size, align, valign, r, g, bl, alpha);
});
EM_JS(void, js_name_kept_sprite, (int index, const char* picture), {
    deguchiPage.view.nameKeptSprite(index, UTF8ToString(picture));
});
EM_JS(void, js_begin_picture, (), { deguchiPage.view.beginPicture(); });
// Flags cross as ints: `!== 0` gives the page a real boolean, and its answer goes back as 1 or 0.
// The recording begins on `view` but is finished and kept through `pictures`.
EM_JS(int, js_end_picture, (int shelf, const char* name, int painted), {
    return deguchiPage.pictures.keep(shelf, UTF8ToString(name), painted !== 0) ? 1 : 0;
});
EM_JS(void, js_remove_picture, (int shelf, const char* name), { deguchiPage.pictures.remove(shelf, UTF8ToString(name)); });
EM_JS(void, js_clear_pictures, (int shelf), { deguchiPage.pictures.clear(shelf); });
// `length` counts UTF-8 bytes, not characters, and bounds how far the decoder reads.
EM_JS(float, js_measure_text, (const char* run, int length, float size), {
    return deguchiPage.view.measureText(UTF8ToString(run, length), size);
});
// `source` is a double because that is JavaScript's own number type; it holds whole numbers
// exactly up to 2^53.
EM_JS(void, js_audio, (int kind, double source, const char* name, const char* url, float volume, int loop), {
    deguchiPage.sound.command(kind, source, UTF8ToString(name), UTF8ToString(url), volume, loop !== 0);
});
EM_JS(void, js_audio_scene_changed, (), { deguchiPage.sound.sceneChanged(); });
EM_JS(int, js_open_url, (const char* url), { return deguchiPage.openUrl(UTF8ToString(url)) ? 1 : 0; });

namespace deguchi::web::browser {

void store_put_int(const std::string& key, std::int32_t value) { js_store_put_int(key.c_str(), value); }
// The pointers carry no length, so a zero byte inside the key or value would end the text there.
void store_put_string(const std::string& key, const std::string& value) {
    js_store_put_string(key.c_str(), value.c_str());
}
void store_clear() { js_store_clear(); }

void begin_frame(float scale, float offset_x, float offset_y) { js_begin_frame(scale, offset_x, offset_y); }
void name_sprite(int index, const std::string& url) { js_name_sprite(index, url.c_str()); }

void draw_sprite(int index, const DrawSprite& s) {
    const Affine2D& t = s.transform;
    js_draw_sprite(index, t.a, t.b, t.c, t.d, t.tx, t.ty, s.size.x, s.size.y, s.color.r, s.color.g, s.color.b,
                   s.color.a);
}

void draw_text(const std::string& lines, const DrawText& text) {
    const Affine2D& t = text.transform;
    // Both alignments cross as their enumerators' numeric values, so renumbering either enum
    // changes what the page receives.
    js_draw_text(lines.c_str(), t.a, t.b, t.c, t.d, t.tx, t.ty, text.box.x, text.box.y, text.font_size,
                 static_cast<int>(text.align), static_cast<int>(text.valign), text.color.r, text.color.g,
                 text.color.b, text.color.a);
}

void name_kept_sprite(int index, const std::string& picture) { js_name_kept_sprite(index, picture.c_str()); }

void begin_picture() { js_begin_picture(); }
bool end_picture(int shelf, const std::string& name, bool painted) {
    return js_end_picture(shelf, name.c_str(), painted ? 1 : 0) != 0;
}
void remove_picture(int shelf, const std::string& name) { js_remove_picture(shelf, name.c_str()); }
void clear_pictures(int shelf) { js_clear_pictures(shelf); }

// A string_view need not end in a zero byte, so its size goes along: a 3-byte view into "Hello"
// measures "Hel", with no copy made.
float measure_text(std::string_view run, float font_size) {
    return js_measure_text(run.data(), static_cast<int>(run.size()), font_size);
}

void audio(const AudioCommand& command, const std::string& clip_url) {
    // The command kind also crosses as its enumerator's number, which the page's sound code has to
    // agree with.
    js_audio(static_cast<int>(command.kind), static_cast<double>(command.source_id), command.source_name.c_str(),
             clip_url.c_str(), command.volume, command.loop ? 1 : 0);
}
void audio_scene_changed() { js_audio_scene_changed(); }

bool open_url(const std::string& url) { return js_open_url(url.c_str()) != 0; }

}  // namespace deguchi::web::browser
