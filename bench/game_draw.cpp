// game_draw.cpp: the game window's per-frame drawing during a slide on a 7 x 7 board, and the
// load of a level whose picture is a 2,000 x 2,000 progressive JPEG, each at the zoom given as
// the argument (a percentage). The screen's pixel ratio is the toolkit's scale factor: run with
// QT_SCALE_FACTOR=2 for a dense screen; the label shows the ratio measured.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAction>
#include <QDir>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "game/main.h"
#include "gamepack/gamepack.h"
#include "tests/support/jpeg_writer.h"

namespace {

// Points at the QTemporaryDir on main's stack, which owns and removes the directory. WritePack
// uses it unchecked, so main sets it before any benchmark runs.
QTemporaryDir* Folder = nullptr;

// Red and green are smooth ramps, while blue is x ^ y, which changes from pixel to pixel and gives
// the encoder fine detail to store.
std::vector<std::uint8_t> Jpeg(int width, int height, bool progressive) {
  RgbImage image{width, height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &image.Pixels[(static_cast<std::size_t>(y) * width + x) * 3];
      // Multiplying before dividing keeps the ramp in byte range: at width 400 the last column
      // gives 399 * 255 / 400 = 254.
      p[0] = static_cast<std::uint8_t>(x * 255 / width);
      p[1] = static_cast<std::uint8_t>(y * 255 / height);
      p[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
    }
  return EncodeJpeg(image, progressive, 90);
}

// Writes a pack with a single level and returns its full path. Truncate lets a benchmark function
// that runs again, or the other benchmark, reuse a name. The QFile closes as the function returns,
// so the data is written out before the caller opens the path.
QString WritePack(const char* name, int dimensionIndex, std::vector<std::uint8_t> picture) {
  GamepackContent content;
  content.Description = "bench";
  content.DimensionIndex = dimensionIndex;
  content.Levels.push_back({"Bench", "", std::move(picture), {}});
  const std::vector<std::uint8_t> bytes = WriteGamepack(content);
  const QString path = Folder->filePath(QString::fromLatin1(name));
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return path;
}

// Maps the percentage to a menu item: 100 gives index 0 and 300 gives index 2, so arguments must
// be whole hundreds from 100 up. The label is built after the trigger, so it reads the back
// buffer's size once the zoom action has run.
void AtZoom(benchmark::State& state, TForm1& form) {
  form.ZoomItems[static_cast<std::size_t>(state.range(0) / 100 - 1)]->trigger();
  state.SetLabel("pixel ratio " + std::to_string(form.PaintBox1->devicePixelRatioF()).substr(0, 4) +
                 ", back buffer " + std::to_string(form.BackBuffer().width()) + " x " +
                 std::to_string(form.BackBuffer().height()));
}

void DrawFrameDuringSlide(benchmark::State& state) {
  // The pack goes into the folder main made current, before the form is constructed.
  WritePack("default.kvx", 4, Jpeg(400, 400, false));
  TForm1 form;
  form.StopFramePacing();
  form.Timer1->stop();
  AtZoom(state, form);
  // The tile left of the bottom-right blank half-way into its slide.
  BoardModel& board = form.Session().Board();
  const int n = board.BoardCols;
  board.SolveBoard();
  // Puts the blank in the last cell whatever SolveBoard left there; on a 7 x 7 board that is
  // Grid[6][6], and the move below uses cell (5, 6).
  board.Grid[n - 1][n - 1] = board.Blank();
  form.Session().TryMove(board.CellIndex(n - 2, n - 1));
  board.SlideDX = 16;
  for (auto _ : state) {
    form.DrawFrame();
    benchmark::DoNotOptimize(form.BackBuffer().constBits());
  }
}
BENCHMARK(DrawFrameDuringSlide)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void LoadLevelProgressive2000(benchmark::State& state) {
  // The form starts with a small picture under another name, so the large JPEG is first loaded
  // inside the timed loop.
  WritePack("default.kvx", 1, Jpeg(400, 400, false));
  const QString big = WritePack("big.kvx", 4, Jpeg(2000, 2000, true));
  TForm1 form;
  form.StopFramePacing();
  form.Timer1->stop();
  AtZoom(state, form);
  for (auto _ : state) {
    if (!form.LoadLevel(big, 0)) state.SkipWithError("the level did not load");
  }
}
BENCHMARK(LoadLevelProgressive2000)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Declared before the application, so it is destroyed after it and the directory outlives
  // everything Qt holds.
  QTemporaryDir folder(QDir::tempPath() + "/kelvaro-bench-XXXXXX");
  Folder = &folder;
  const QByteArray base = folder.path().toLocal8Bit();
  QDir().mkpath(folder.path() + "/runtime");
  // The XDG base directory rules require the runtime directory to be accessible to its owner only.
  chmod((base + "/runtime").constData(), 0700);
  // The environment has to be complete before QApplication is constructed, because Qt picks its
  // platform plugin there. HOME and the config path lead into the temporary folder, which keeps
  // the user's own settings out of the run.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_RUNTIME_DIR", (base + "/runtime").constData(), 1);
  setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
  setenv("HOME", base.constData(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QDir::setCurrent(folder.path());
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
