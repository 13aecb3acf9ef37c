// Restoring the item box from a save that names an item the stage does not have: the slot
// stays empty, the other items are put back, and the log says which slot and key it was.

#include <gtest/gtest.h>

#include "fixtures/framework_view/framework_fixture.h"
#include "platform/kv_store.h"
#include "platform/log.h"

namespace deguchi {
namespace {

using framework_fixture::StageTest;

struct ItemBoxRestore : StageTest {
    ItemBoxRestore() {
        listener_ = log::add_listener([this](log::Level level, std::string_view line) {
            if (level != log::Level::Info) lines.emplace_back(line);
        });
    }
    ~ItemBoxRestore() override { log::remove_listener(listener_); }

    std::vector<std::string> lines;

private:
    int listener_ = 0;
};

TEST_F(ItemBoxRestore, AnUnknownItemInASlotIsLoggedWithItsSlotAndTheOthersComeBack) {
    begin([](KeyValueStore& s) {
        s.set_int("Save_Stage1_StartStage_Flg", 1);
        const struct {
            int slot;
            const char* id;
        } saved[] = {{0, "Apple"}, {1, "Pumpkin"}, {2, "Coin"}};
        for (const auto& e : saved) {
            s.set_string("Save_Stage1_arrayItem_" + std::to_string(e.slot), e.id);
            s.set_int("Save_Stage1_arrayItemFlg_" + std::to_string(e.slot), 1);
            s.set_string("Save_Stage1_arrayItemBox_" + std::to_string(e.slot), e.id);
        }
    });
    EXPECT_EQ(pos("Image_Box_Apple"), (Vec3{-300, -612, 0}));
    EXPECT_EQ(pos("Image_Box_Coin"), (Vec3{-101, -612, 0}));

    std::vector<std::string> about_pumpkin;
    for (const auto& line : lines) {
        if (line.find("\"Pumpkin\"") != std::string::npos) about_pumpkin.push_back(line);
    }
    ASSERT_EQ(about_pumpkin.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(about_pumpkin[0].find("slot 1"), std::string::npos) << about_pumpkin[0];
    EXPECT_NE(about_pumpkin[0].find("Save_Stage1_arrayItemBox_1"), std::string::npos) << about_pumpkin[0];
}

}  // namespace
}  // namespace deguchi
