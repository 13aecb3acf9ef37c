#pragma once
// The pictures the player keeps, in a browser: the page draws each draw list with its
// canvas drawing into a 720x1280 canvas of its own, draws it at once under
// kept_picture_sprite(name), and saves it to IndexedDB as a PNG (web/site/front.js and
// store.js). Which pictures there are is known here, loaded once when the page starts,
// so `has` and `names` never wait. When the browser refuses storage the page keeps the
// pictures for the session only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/picture_keeper.h"

namespace deguchi::web {

// The page holds two sets of pictures: the player's, saved, and those of a harness
// script, which live only as long as the script.
enum class PictureShelf { Player = 0, Script = 1 };

class WebPictureKeeper final : public PictureKeeper {
public:
    // Issues the draw calls of a draw list over the whole design area (the page records
    // them into the picture being made). False when nothing can draw now.
    using Paint = std::function<bool(const std::vector<DrawItem>& draw_list)>;

    // `loaded`: the pictures the page found at start, each with whether it decoded whole.
    WebPictureKeeper(PictureShelf shelf, const std::map<std::string, bool>& loaded, Paint paint);

    bool keep(const std::string& name, const std::vector<DrawItem>& draw_list) override;
    bool has(const std::string& name) const override;
    void remove(const std::string& name) override;
    std::vector<std::string> names() const override;

private:
    PictureShelf shelf_;
    Paint paint_;
    std::map<std::string, bool> pictures_;  // name -> whole
};

}  // namespace deguchi::web
