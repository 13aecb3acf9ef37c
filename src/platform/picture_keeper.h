#pragma once
// Pictures of views the player keeps (the clue album). The game decides what goes into
// a picture (a draw list) and under which name; the front end draws it with its own
// renderer, keeps it in the data folder and draws it again later under
// `kept_picture_sprite(name)`. A name is letters, digits and '_' only ("Stage1_03").

#include <memory>
#include <string>
#include <vector>

#include "platform/frame_output.h"

namespace deguchi {

class PictureKeeper {
public:
    virtual ~PictureKeeper() = default;
    // Draws `draw_list` over the whole design area and keeps it as `name`, replacing
    // an earlier picture of that name only once the new one is complete. False (and a
    // log line) when the name is not allowed or the picture could not be kept.
    virtual bool keep(const std::string& name, const std::vector<DrawItem>& draw_list) = 0;
    // The picture is there and looks whole (a missing or damaged file: false).
    virtual bool has(const std::string& name) const = 0;
    virtual void remove(const std::string& name) = 0;
    // Every picture kept now, in name order.
    virtual std::vector<std::string> names() const = 0;
};

// The sprite id a kept picture is drawn under ("kept/Stage1_03").
std::string kept_picture_sprite(const std::string& name);
// A name a picture may have: 1-64 of [A-Za-z0-9_].
bool valid_picture_name(const std::string& name);

// Pictures held in memory as their draw lists (tests, and front ends that keep none on disk).
class MemoryPictureKeeper : public PictureKeeper {
public:
    bool keep(const std::string& name, const std::vector<DrawItem>& draw_list) override;
    bool has(const std::string& name) const override;
    void remove(const std::string& name) override;
    std::vector<std::string> names() const override;
    // The draw list a picture was kept with, or null.
    const std::vector<DrawItem>* picture(const std::string& name) const;
    // Tests: the next keep fails as a full disk would.
    bool fail_next_keep = false;

private:
    std::vector<std::pair<std::string, std::vector<DrawItem>>> pictures_;
};

}  // namespace deguchi
