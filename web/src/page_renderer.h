#pragma once
// Hands a frame's draw list to the page's canvas: the letterbox first, then each sprite
// and text in order. Texts are broken into lines here, with the desktop's Japanese line
// breaking, measured by the page's font.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content.h"
#include "platform/frame_output.h"

namespace deguchi::web {

class PageRenderer {
public:
    explicit PageRenderer(const ContentLibrary& content) : content_(content) {}

    // Draws when the list differs from the one on the canvas, or when `force` is set
    // (the canvas was resized or a picture arrived). Returns whether it drew.
    bool render(const std::vector<DrawItem>& draw_list, int canvas_w, int canvas_h, bool force);
    // Issues the draw calls of a list in design coordinates (a kept picture is recorded
    // from them), leaving the screen as it is.
    void draw_items(const std::vector<DrawItem>& draw_list);

private:
    int sprite_index(const std::string& id);
    std::string lines_of(const DrawText& text);

    const ContentLibrary& content_;
    std::unordered_map<std::string, int> sprite_indices_;
    // Broken lines by text, size and width: measuring goes through the page, so a text on
    // screen is broken once, not every frame.
    std::unordered_map<std::string, std::string> line_cache_;
    std::vector<DrawItem> shown_;
    bool anything_shown_ = false;
};

// The address under the page's folder of a content file from the packaged file system
// ("/content/art/stage1/wall0.svg" -> "art/stage1/wall0.svg").
std::string page_address(const std::string& packaged_path);

}  // namespace deguchi::web
