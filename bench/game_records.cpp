// game_records.cpp: the records file and the Records dialog with a book far larger than any
// player's: a 16 MiB file read (with the process's peak memory), and the dialog opened on
// 20,000 packs.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

#include "dialogs/records.h"
#include "progress/records.h"

namespace {

std::filesystem::path Folder;

PackIdentity Pack(int n) { return {"pack-" + std::to_string(n) + ".kvx", "0123456789abcdef"}; }

// A book of `packs` packs of `levels` levels, each with all four records, saved to `file`.
void WriteBook(const std::filesystem::path& file, int packs, int levels) {
  std::filesystem::remove(file);
  RecordBook book = RecordBook::Load(file, nullptr);
  for (int n = 0; n < packs; ++n)
    for (int level = 1; level <= levels; ++level) {
      book.Submit(Pack(n), {level, 100 + level, 200 + level, false, "2026-12-24"});
      book.Submit(Pack(n), {level, 10 + level, 20 + level, true, "2026-12-25"});
    }
  book.Save(nullptr);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// 800 packs of 50 levels: about the 16 MiB the game reads at most.
void LoadSixteenMebibytes(benchmark::State& state) {
  const std::filesystem::path file = Folder / "big" / "records.json";
  WriteBook(file, 800, 50);
  const double before = PeakMegabytes();
  for (auto _ : state) {
    RecordBook book = RecordBook::Load(file, nullptr);
    benchmark::DoNotOptimize(book);
  }
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
  state.counters["peak_MB_before"] = before;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(LoadSixteenMebibytes)->Unit(benchmark::kMillisecond)->Iterations(3);

void OpenDialogOnTwentyThousandPacks(benchmark::State& state) {
  const std::filesystem::path file = Folder / "many" / "records.json";
  WriteBook(file, 20'000, 1);
  RecordBook book = RecordBook::Load(file, nullptr);
  for (auto _ : state) {
    TRecordsDialog dialog(book, Pack(7));
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.PackList->count());
  }
}
BENCHMARK(OpenDialogOnTwentyThousandPacks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir folder(QDir::tempPath() + "/kelvaro-bench-XXXXXX");
  Folder = folder.path().toStdString();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
