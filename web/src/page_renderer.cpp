/*
 * Turns a draw list into browser calls, and does nothing when an unforced list equals the last one
 * drawn. Sprites travel as numbers, named to the page on first use; texts travel as lines already
 * broken and cached. Numbers and cached lines belong to one renderer.
 */
#include "page_renderer.h"

#include "browser.h"
#include "desktop/letterbox.h"
#include "desktop/line_break.h"
#include "platform/picture_keeper.h"

namespace deguchi::web {

std::string page_address(const std::string& packaged_path) {
    for (const char* root : {"/content/", "/generated/"}) {
        const std::string prefix(root);
        if (packaged_path.rfind(prefix, 0) == 0) return packaged_path.substr(prefix.size());
    }
    return packaged_path;
}

int PageRenderer::sprite_index(const std::string& id) {
    auto it = sprite_indices_.find(id);
    if (it != sprite_indices_.end()) return it->second;
    // The size before insertion is the next free number: 0, then 1, and so on. Nothing is erased
    // from the map, so no number is given twice.
    const int index = static_cast<int>(sprite_indices_.size());
    sprite_indices_.emplace(id, index);
    static const std::string kept_prefix = kept_picture_sprite("");
    if (id.rfind(kept_prefix, 0) == 0) {
        browser::name_kept_sprite(index, id.substr(kept_prefix.size()));
        return index;
    }
    const auto file = content_.sprite_file(id);
    // An unknown sprite still gets an index: the page draws nothing for an empty address.
    browser::name_sprite(index, file ? page_address(file->string()) : std::string());
    return index;
}

std::string PageRenderer::lines_of(const DrawText& text) {
    std::string key = text.text;
    // The separator keeps text and size apart: without it "Lv1" at 24 and "Lv" at 124 would both
    // begin "Lv124".
    key += '\x1f' + std::to_string(text.font_size) + ',' + std::to_string(text.box.x);
    if (auto it = line_cache_.find(key); it != line_cache_.end()) return it->second;
    // The miss that finds 513 entries empties the cache, so changing texts cannot grow it forever.
    // Texts still in use are measured again when next drawn.
    if (line_cache_.size() > 512) line_cache_.clear();
    const float size = text.font_size;
    const auto measure = [size](std::string_view run) { return browser::measure_text(run, size); };
    // The same slack as the desktop's: a line that fills its box exactly still fits.
    const std::vector<std::string> lines = desktop::break_lines(text.text, text.box.x + 1.0f, measure);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) joined += '\n';
        joined += lines[i];
    }
    line_cache_.emplace(std::move(key), joined);
    return joined;
}

bool PageRenderer::render(const std::vector<DrawItem>& draw_list, int canvas_w, int canvas_h, bool force) {
    // anything_shown_ lets an empty first list through, which would otherwise equal the empty
    // shown_ and never be drawn.
    if (!force && anything_shown_ && draw_list == shown_) return false;
    const desktop::Letterbox box = desktop::Letterbox::fit(canvas_w, canvas_h);
    browser::begin_frame(box.scale(), box.offset_x(), box.offset_y());
    draw_items(draw_list);
    shown_ = draw_list;
    anything_shown_ = true;
    return true;
}

void PageRenderer::draw_items(const std::vector<DrawItem>& draw_list) {
    for (const DrawItem& item : draw_list) {
        if (item.kind == DrawItem::Kind::Sprite) {
            const DrawSprite& sprite = item.sprite;
            if (sprite.color.a <= 0 || sprite.size.x == 0 || sprite.size.y == 0) continue;
            // -1 marks a sprite without an id; it takes no number from the map.
            browser::draw_sprite(sprite.sprite.empty() ? -1 : sprite_index(sprite.sprite), sprite);
        } else {
            const DrawText& text = item.text;
            // Written as a negated comparison so that a NaN size is skipped too.
            if (text.text.empty() || text.color.a <= 0 || !(text.font_size > 0)) continue;
            browser::draw_text(lines_of(text), text);
        }
    }
}

}  // namespace deguchi::web
