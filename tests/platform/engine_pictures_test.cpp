// What the engine gives the album: a view's draw list without chosen objects, and the
// clearing of kept pictures with the progress or when no album lists them.

#include <gtest/gtest.h>

#include "platform/content.h"
#include "platform/controller_registry.h"
#include "platform/engine.h"
#include "platform/kv_store.h"

namespace deguchi {
namespace {

class Counter : public Controller {
public:
    void Tap(const std::string&) {}
};

struct PicturesFixture : ::testing::Test {
    ContentLibrary content{{DEGUCHI_TEST_FIXTURES "/engine"}};
    ControllerRegistry registry;
    std::unique_ptr<KeyValueStore> store = make_memory_store();
    std::unique_ptr<Engine> engine;
    MemoryPictureKeeper keeper;
    PicturesFixture() {
        registry.add<Counter>("Counter").op("Tap", &Counter::Tap);
        engine = std::make_unique<Engine>(content, registry, *store);
        auto errors = engine->load_scene_now("First");
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    }
    // The fixture's objects by what they draw: boxes by their size, the label by its text.
    std::vector<std::string> drawn_without(const std::vector<std::string>& names) {
        std::vector<ObjectHandle> left_out;
        for (const std::string& name : names) left_out.push_back(engine->scene()->find(name)->handle());
        std::vector<DrawItem> items;
        engine->build_draw_list(items, left_out);
        std::vector<std::string> drawn;
        for (const DrawItem& item : items) {
            if (item.kind == DrawItem::Kind::Text) drawn.push_back(item.text.text);
            else drawn.push_back(std::to_string(static_cast<int>(item.sprite.size.x)));
        }
        return drawn;
    }
};

TEST_F(PicturesFixture, ADrawListLeavesOutExactlyTheChosenObjectsAndWhatIsUnderThem) {
    // Low 400 wide, High 200, Top 100, Label 出口, all under Canvas; Cover is hidden.
    struct Case {
        std::vector<std::string> left_out;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {{}, {"400", "200", "100", "出口"}},
        {{"High"}, {"400", "100", "出口"}},
        {{"Low", "Label"}, {"200", "100"}},
        {{"Cover"}, {"400", "200", "100", "出口"}},
        {{"Canvas"}, {}},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const auto& name : c.left_out) what += name + " ";
        EXPECT_EQ(drawn_without(c.left_out), c.drawn) << "left out: " << what;
    }
    // Left out of a picture is not hidden: the frame still draws everything.
    std::vector<DrawItem> frame;
    engine->build_draw_list(frame);
    EXPECT_EQ(frame.size(), 4u);
}

TEST_F(PicturesFixture, ClearingProgressEmptiesTheStoreAndTheKeptPictures) {
    store->set_int("Save_Opened", 1);
    store->set_string("Album_Stage1", "2,1");
    engine->clear_progress();  // with no keeper, the store alone
    EXPECT_TRUE(store->entries().empty());

    store->set_string("Album_Stage1", "2,1");
    ASSERT_TRUE(keeper.keep("Stage1_01", {}));
    ASSERT_TRUE(keeper.keep("Stage1_02", {}));
    ASSERT_TRUE(keeper.keep("Stage2_01", {}));
    engine->set_picture_keeper(&keeper);
    engine->clear_progress();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(keeper.names().empty());
}

TEST_F(PicturesFixture, PicturesNoAlbumListsAreRemovedAndListedOnesKept) {
    engine->remove_unlisted_pictures({"Stage1_01"});  // no keeper: nothing to do
    for (const char* name : {"Stage1_01", "Stage1_02", "Stage2_01", "Stage3_12"}) ASSERT_TRUE(keeper.keep(name, {}));
    engine->set_picture_keeper(&keeper);
    engine->remove_unlisted_pictures({"Stage1_02", "Stage3_12", "Stage2_05"});
    EXPECT_EQ(keeper.names(), (std::vector<std::string>{"Stage1_02", "Stage3_12"}));
    engine->remove_unlisted_pictures({});
    EXPECT_TRUE(keeper.names().empty());
}

}  // namespace
}  // namespace deguchi
