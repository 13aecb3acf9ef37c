/*
 * Keeps pictures in memory as copies of their draw lists, under checked names. The list is sorted
 * by name and holds a name at most once, because keep removes an earlier entry before adding and
 * then sorts. Lookups and names read that same list.
 */
#include "platform/picture_keeper.h"

#include <algorithm>

#include "platform/log.h"

namespace deguchi {

std::string kept_picture_sprite(const std::string& name) { return "kept/" + name; }

bool valid_picture_name(const std::string& name) {
    // The empty name needs its own test, as all_of is true for an empty range; 64 characters pass,
    // 65 do not.
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool MemoryPictureKeeper::keep(const std::string& name, const std::vector<DrawItem>& draw_list) {
    if (!valid_picture_name(name)) {
        log::error("picture keeper: refused the picture name \"" + name + "\"");
        return false;
    }
    // Tested before remove, so a failed keep leaves the earlier picture in place.
    if (fail_next_keep) {
        fail_next_keep = false;
        log::error("picture keeper: could not keep " + name);
        return false;
    }
    remove(name);
    pictures_.emplace_back(name, draw_list);
    std::sort(pictures_.begin(), pictures_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

bool MemoryPictureKeeper::has(const std::string& name) const { return picture(name) != nullptr; }

void MemoryPictureKeeper::remove(const std::string& name) {
    std::erase_if(pictures_, [&](const auto& p) { return p.first == name; });
}

std::vector<std::string> MemoryPictureKeeper::names() const {
    std::vector<std::string> out;
    for (const auto& p : pictures_) out.push_back(p.first);
    return out;
}

const std::vector<DrawItem>* MemoryPictureKeeper::picture(const std::string& name) const {
    for (const auto& p : pictures_)
        if (p.first == name) return &p.second;
    return nullptr;
}

}  // namespace deguchi
