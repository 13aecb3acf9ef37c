/*
 * Records which pictures exist and whether each is whole, while the page makes and holds the
 * images. Lookups read the record alone, so it must change together with the page's pictures.
 */
#include "picture_keeper_web.h"

#include "browser.h"
#include "platform/log.h"

namespace deguchi::web {

WebPictureKeeper::WebPictureKeeper(PictureShelf shelf, const std::map<std::string, bool>& loaded, Paint paint)
    : shelf_(shelf), paint_(std::move(paint)) {
    for (const auto& [name, whole] : loaded) {
        if (!valid_picture_name(name)) {
            log::warning("picture keeper: the saved picture \"" + name + "\" has a name the game does not give");
            continue;
        }
        if (!whole) log::warning("picture keeper: the saved picture " + name + " is damaged");
        // A damaged picture stays listed as false: has() denies it, yet names() returns it, so it
        // can still be found and removed, or replaced by keep().
        pictures_[name] = whole;
    }
}

bool WebPictureKeeper::keep(const std::string& name, const std::vector<DrawItem>& draw_list) {
    if (!valid_picture_name(name)) {
        log::error("picture keeper: refused the picture name \"" + name + "\"");
        return false;
    }
    const int shelf = static_cast<int>(shelf_);
    browser::begin_picture();
    const bool painted = paint_(draw_list);
    // Called even when painting failed, to close what begin_picture opened. On failure pictures_
    // stays as it was, including an earlier entry of this name.
    if (!browser::end_picture(shelf, name, painted)) {
        log::error("picture keeper: the page could not draw the picture " + name);
        return false;
    }
    pictures_[name] = true;
    return true;
}

bool WebPictureKeeper::has(const std::string& name) const {
    const auto it = pictures_.find(name);
    return it != pictures_.end() && it->second;
}

void WebPictureKeeper::remove(const std::string& name) {
    if (!valid_picture_name(name)) {
        log::error("picture keeper: refused to remove the picture name \"" + name + "\"");
        return;
    }
    browser::remove_picture(static_cast<int>(shelf_), name);
    pictures_.erase(name);
}

std::vector<std::string> WebPictureKeeper::names() const {
    std::vector<std::string> out;
    for (const auto& entry : pictures_) out.push_back(entry.first);
    return out;
}

}  // namespace deguchi::web
