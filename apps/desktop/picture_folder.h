#pragma once
// The pictures the player keeps, as PNG files in a folder of the data folder
// (<data>/album/<name>.png, 720x1280). A picture is made complete under a temporary
// name in the same folder and only then renamed over the old one, so a kill or a full
// disk leaves either the old picture or the new one, never half of one.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "desktop/renderer.h"
#include "platform/picture_keeper.h"

namespace deguchi::desktop {

class OffscreenRenderer;

// Draws a draw list over the whole design area and gives the bytes of a PNG file.
using PaintPicture =
    std::function<bool(const std::vector<DrawItem>& draw_list, std::vector<unsigned char>& png, std::string* error)>;

// Paints with `offscreen` (which must outlive the painter).
PaintPicture paint_with(OffscreenRenderer& offscreen);
// Paints each picture with an off-screen renderer made for it and let go of after, so
// nothing is held for pictures between shots. `content` must outlive the painter.
PaintPicture paint_with_fresh_renderer(const ContentLibrary& content, RendererOptions options);

// Whether `file` is a whole PNG of width x height: its signature, a header of that
// size, and the end marker as the last bytes (a cut-off or foreign file is not).
bool is_whole_png(const std::filesystem::path& file, int width, int height);

class PictureFolder : public PictureKeeper {
public:
    // Temporary files a kill left in `folder` are removed. The folder is made at the
    // first picture.
    PictureFolder(std::filesystem::path folder, PaintPicture paint);

    bool keep(const std::string& name, const std::vector<DrawItem>& draw_list) override;
    bool has(const std::string& name) const override;
    void remove(const std::string& name) override;
    std::vector<std::string> names() const override;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file_of(const std::string& name) const { return folder_ / (name + ".png"); }
    // Told the name of a picture kept anew or removed: a renderer that drew it forgets it.
    std::function<void(const std::string& name)> changed;

private:
    std::filesystem::path folder_;
    PaintPicture paint_;
};

// <data dir>/album
std::filesystem::path picture_folder_in(const std::filesystem::path& data_dir);

}  // namespace deguchi::desktop
