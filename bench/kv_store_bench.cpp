// The player's store on disk: every write is a committed transaction, and a tap that
// solves a puzzle writes one or two keys. A single write should stay well under 200 µs
// (median) so that saving never shows up as a stutter.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/kv_store.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "deguchi-kv-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string store_path() const { return (path_ / "progress.db").string(); }

private:
    fs::path path_;
};

// A store that already holds a played-through game's worth of keys.
std::unique_ptr<deguchi::KeyValueStore> open_played_store(const BenchFolder& folder) {
    auto store = deguchi::open_sqlite_store(folder.store_path());
    for (int stage = 1; stage <= 3; ++stage) {
        const std::string prefix = "Save_Stage" + std::to_string(stage) + "_";
        for (int i = 0; i < 30; ++i) {
            store->set_string(prefix + "arrayItem_" + std::to_string(i), "Item_" + std::to_string(i));
            store->set_int(prefix + "arrayItemFlg_" + std::to_string(i), 1);
            store->set_int(prefix + "arrayHintEvent_Flg_" + std::to_string(i), 1);
        }
    }
    return store;
}

void BM_SetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = open_played_store(folder);
    std::int32_t value = 0;
    for (auto _ : state) store->set_int("Save_Stage1_EventClearFlg_Desk_Left_Hikidashi_4Lock", value++ & 1);
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SetStringAcrossItemSlots(benchmark::State& state) {
    BenchFolder folder;
    auto store = open_played_store(folder);
    std::string keys[30];
    for (int i = 0; i < 30; ++i) keys[i] = "Save_Stage2_arrayItemBox_" + std::to_string(i);
    int slot = 0;
    for (auto _ : state) {
        store->set_string(keys[slot], "Item_Driver");
        slot = (slot + 1) % 30;
    }
}
BENCHMARK(BM_SetStringAcrossItemSlots)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = open_played_store(folder);
    for (auto _ : state) benchmark::DoNotOptimize(store->get_int("Save_Stage3_arrayItemFlg_17"));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a puzzle that asks for an immediate write to storage costs: write plus save().
void BM_SetIntThenSave(benchmark::State& state) {
    BenchFolder folder;
    auto store = open_played_store(folder);
    std::int32_t value = 0;
    for (auto _ : state) {
        store->set_int("Save_Stage1_TankRoom_EventClearFlg_PowerPanel", value++ & 1);
        store->save();
    }
}
BENCHMARK(BM_SetIntThenSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    deguchi::log::set_stderr_enabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
