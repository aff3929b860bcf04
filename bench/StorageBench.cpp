// Costs of the save store on disk: a committed and synced write (what every payment step of the
// game pays), a read, and opening a file of a typical size.

#include "Engine/Storage/KeyValueStoreFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using engine::KeyValueStore;
using engine::KeyValueStoreOpenReport;

// A store in a folder of its own under the temporary folder, removed afterwards.
class BenchStore {
public:
    BenchStore()
        : folder_(std::filesystem::temp_directory_path() /
                  ("beach-storage-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        Reopen();
    }
    ~BenchStore() {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

    void Reopen() {
        store_.reset();
        KeyValueStoreOpenReport report;
        store_ = engine::OpenKeyValueStore(folder_ / "save.db", {}, report);
    }
    KeyValueStore& store() { return *store_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<KeyValueStore> store_;
};

// The game's save holds a few dozen keys: items, buildings, workers, player parameters.
void FillLikeASave(KeyValueStore& store) {
    for (int index = 0; index < 40; ++index)
        store.SetString("Building_Buildings/Place " + std::to_string(index),
                        R"({"isUnlock":false,"paidCount":[120,40]})");
}

void BM_SetStringAndFlush(benchmark::State& state) {
    BenchStore bench;
    // Two values in turn: SQLite skips a write that changes nothing.
    const std::string values[2] = {std::string(static_cast<std::size_t>(state.range(0)), 'a'),
                                   std::string(static_cast<std::size_t>(state.range(0)), 'b')};
    std::size_t turn = 0;
    for (auto _ : state) {
        turn = 1 - turn;
        bench.store().SetString("Item_Items/Cash", values[turn]);
        bench.store().Flush();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetStringAndFlush)->Arg(8)->Arg(64)->Arg(4096)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    BenchStore bench;
    FillLikeASave(bench.store());
    bench.store().SetInt("Item_Items/Cash", 1250);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.store().GetInt("Item_Items/Cash"));
}
BENCHMARK(BM_GetInt);

void BM_Open(benchmark::State& state) {
    BenchStore bench;
    FillLikeASave(bench.store());
    for (auto _ : state)
        bench.Reopen();
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace
