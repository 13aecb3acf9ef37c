// The content library knows each picture's natural size from the start of its file.

#include <gtest/gtest.h>

#include "platform/content.h"

namespace deguchi {
namespace {

TEST(SvgSize, ComesFromWidthAndHeightElseTheViewBox) {
    struct Case {
        const char* what;
        const char* head;
        std::optional<Vec2> size;
    };
    // Width and height count only as a usable pair; otherwise the viewBox gives both numbers, its
    // last two, so "-10 -10 48 96" is 48 by 96. A zero width is unusable, and with no viewBox to
    // fall back on there is no size.
    const Case cases[] = {
        {"width and height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1080" viewBox="0 0 10 10">)",
         Vec2{720, 1080}},
        {"attributes over lines, single quotes", "<?xml version='1.0'?>\n<svg\n  height='64.5'\n  width = '32'>", Vec2{32, 64.5f}},
        {"percentages give way to the viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 300 200">)", Vec2{300, 200}},
        {"only a viewBox", R"(<svg viewBox="-10 -10 48 96">)", Vec2{48, 96}},
        {"stroke-width is not width", R"(<svg stroke-width="3" height="40" viewBox="0 0 20 40">)", Vec2{20, 40}},
        {"nothing usable", R"(<svg width="0" height="5">)", std::nullopt},
        {"not an svg", "<html><body>", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto size = svg_size_from_head(c.head);
        // Asserting that both sides agree on having a size lets the single test of size below
        // cover c.size as well, so neither empty optional is dereferenced.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
        if (size) {
            EXPECT_FLOAT_EQ(size->x, c.size->x) << c.what;
            EXPECT_FLOAT_EQ(size->y, c.size->y) << c.what;
        }
    }
}

}  // namespace
}  // namespace deguchi
