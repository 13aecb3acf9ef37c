// The painters of kept pictures, apart from the folder that keeps them: these need the
// media libraries, the folder does not (a headless run keeps its folder without them).

#include "desktop/offscreen.h"
#include "desktop/picture_folder.h"

namespace deguchi::desktop {

PaintPicture paint_with(OffscreenRenderer& offscreen) {
    return [&offscreen](const std::vector<DrawItem>& draw_list, std::vector<unsigned char>& png, std::string* error) {
        FrameOutput frame;
        frame.draw_list = draw_list;
        return offscreen.render(frame, error) && offscreen.encode_png(png, error);
    };
}

PaintPicture paint_with_fresh_renderer(const ContentLibrary& content, RendererOptions options) {
    return [&content, options](const std::vector<DrawItem>& draw_list, std::vector<unsigned char>& png,
                               std::string* error) {
        OffscreenRenderer offscreen(content, options);
        return paint_with(offscreen)(draw_list, png, error);
    };
}

}  // namespace deguchi::desktop
