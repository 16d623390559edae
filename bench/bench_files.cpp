// A won game's save, leaving and the start's reading of the records must stay instant however
// many files beside them are named like wait files and are no game's to take: here 1,000 of
// 1 MiB each (sparse, so they cost the disk nothing), against a folder with none; and leaving
// beside 1,000 pipes and folders named like wait files being written.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "rules/game.h"
#include "shared/fileops.h"
#include "shared/waitfiles.h"
#include "shell/records.h"

namespace {

using namespace korvanta;
namespace fs = std::filesystem;

// What lies beside the records under each wait name.
enum class Junk { LargeFiles, PipesAndFoldersBeingWritten };

struct Folder {
    std::string path;
    explicit Folder(int junk, Junk kind = Junk::LargeFiles) {
        std::string tmpl = (fs::temp_directory_path() / "korvanta-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) return;
        path = tmpl;
        for (int k = 0; k < junk; ++k) {
            const std::string name = ScoreFilePath(path) + kWaitInfix + std::to_string(100000 + k);
            if (kind == Junk::LargeFiles) {
                std::ofstream(name, std::ios::binary) << "x";
                fs::resize_file(name, 1u << 20);
            } else if (k % 2 == 0) {
                ::mkfifo((name + kTempSuffix).c_str(), 0600);
            } else {
                fs::create_directory(name + kTempSuffix);
            }
        }
    }
    ~Folder() {
        if (!path.empty()) fs::remove_all(path);
    }
};

void WonGameSaved(benchmark::State& state) {
    const Folder folder(static_cast<int>(state.range(0)));
    Game g;
    g.PlayerName = "Mali";
    for (auto _ : state) {
        g.PlayerMoney = 700;
        g.GameSeconds = 50;
        benchmark::DoNotOptimize(UpdateRecords(g, folder.path));
    }
}
BENCHMARK(WonGameSaved)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// Leaving with nothing waiting: whether the records need a save at all, then nothing put off.
void Leaving(benchmark::State& state) {
    const Folder folder(static_cast<int>(state.range(0)));
    Game g;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SavePendingRecords(g, folder.path));
        PutOffPendingRecords(g, folder.path);
    }
}
BENCHMARK(Leaving)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// Leaving beside pipes and folders named like wait files being written: none forces a save.
void LeavingBesideJunkBeingWritten(benchmark::State& state) {
    const Folder folder(static_cast<int>(state.range(0)), Junk::PipesAndFoldersBeingWritten);
    Game g;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SavePendingRecords(g, folder.path));
        PutOffPendingRecords(g, folder.path);
    }
}
BENCHMARK(LeavingBesideJunkBeingWritten)->Arg(1000)->Unit(benchmark::kMillisecond);

// The records as the start and the Hall of Fame read them, with what waits beside them.
void RecordsRead(benchmark::State& state) {
    const Folder folder(static_cast<int>(state.range(0)));
    Game g;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadScoreData(g, folder.path));
}
BENCHMARK(RecordsRead)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
