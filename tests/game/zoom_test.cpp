// The game window at a zoom, on a screen large enough for every zoom: the View menu, the layout
// and the drawing as the 100 % ones times the zoom, the state kept across a change, full screen.
#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <vector>

#include "tests/game/zoom_fixture.h"

namespace {

QAction* Item(TForm1& form, const char* name) { return form.findChild<QAction*>(name); }

// Waits up to two seconds for what the window system does after a call returns.
bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 200 && !done(); ++i) QTest::qWait(10);
  return done();
}

// What a zoom change must leave as it was.
struct GameSnapshot {
  TGameState State;
  std::vector<std::int32_t> Grid;
  bool Sliding;
  std::int32_t SlideFrom, SlideTo, SlideDX, SlideDY, TimeLeft, Level;
  bool Paused;
  bool operator==(const GameSnapshot&) const = default;
};

GameSnapshot Snapshot(const TForm1& form) {
  GameSnapshot s{form.Session().GameState(), {}, form.Session().Board().Sliding, form.Session().Board().SlideFrom, form.Session().Board().SlideTo, form.Session().Board().SlideDX,
                 form.Session().Board().SlideDY, form.Session().TimeLeft(), form.Session().Level(), form.Pause1->isChecked()};
  for (const auto& column : form.Session().Board().Grid) s.Grid.insert(s.Grid.end(), std::begin(column), std::end(column));
  return s;
}

// Every pixel of the zoom x zoom block that layout pixel (x, y) became.
template <class Test>
bool WholeBlock(const QImage& frame, int zoom, int x, int y, Test test) {
  for (int dy = 0; dy < zoom; ++dy)
    for (int dx = 0; dx < zoom; ++dx)
      if (!test(frame.pixel(x * zoom + dx, y * zoom + dy))) return false;
  return true;
}

}  // namespace

TEST_F(ZoomWindow, ViewMenuScalesTheWholeLayoutAndTheChoiceIsSaved) {
  WritePack("default.kvx", BlockPack(1, 1));  // 4 x 4: board 244, tiles of 61
  TForm1& form = Start();
  struct Command { const char* name; const char* caption; const char* shortcut; };
  for (Command c : {Command{"ZoomIn1", "Zoom &In", "Ctrl++"}, Command{"ZoomOut1", "Zoom &Out", "Ctrl+-"},
                    Command{"Zoom100", "&100 %", "Ctrl+0"}, Command{"Zoom200", "&200 %", ""},
                    Command{"Zoom300", "&300 %", ""}, Command{"Zoom400", "&400 %", ""},
                    Command{"FullScreen1", "&Full Screen", "F11"}}) {
    QAction* action = Item(form, c.name);
    ASSERT_NE(action, nullptr) << c.name;
    EXPECT_EQ(action->text(), c.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(c.shortcut)) << c.name;
  }
  EXPECT_TRUE(Item(form, "Zoom100")->isChecked());

  for (int zoom : {2, 4, 3, 1, 3}) {
    Item(form, QStringLiteral("Zoom%1").arg(zoom * 100).toLatin1().constData())->trigger();
    EXPECT_EQ(ShownZoom(form), zoom);
    EXPECT_TRUE(form.ZoomItems[zoom - 1]->isChecked());
    EXPECT_EQ(form.centralWidget()->size(), QSize(326, 315) * zoom);
    EXPECT_EQ(form.Panel1->geometry(), QRect(4 * zoom, 2 * zoom, 317 * zoom, 307 * zoom));
    EXPECT_EQ(form.PaintBox1->geometry(), QRect(zoom, zoom, 315 * zoom, 305 * zoom));
    // The window follows the zoom and can be dragged to any size from 100 % up.
    EXPECT_EQ(form.minimumSize().width(), 326);
    EXPECT_GT(form.maximumSize().width(), 326 * 4);
    EXPECT_EQ(form.size().width(), 326 * zoom);
    EXPECT_EQ(form.BackBuffer().size(), QSize(315, 305) * zoom);
    EXPECT_EQ(form.Tiles()[0].size(), QSize(61, 61) * zoom);
    // The board's geometry stays in the layout pixels of 100 %.
    EXPECT_EQ(form.Session().Board().BoardSize, 244);
    EXPECT_EQ(form.Session().Board().TileSize, 61);
    EXPECT_EQ(form.Session().Board().BoardLeft, 35);
    EXPECT_EQ(form.Session().Board().BoardTop, 50);
    // The bevel is one layout pixel: grey at the top and left, white at the bottom and right.
    const QImage panel = form.Panel1->grab().toImage();
    EXPECT_EQ(panel.pixel(zoom - 1, 150 * zoom), qRgb(128, 128, 128)) << zoom;
    EXPECT_EQ(panel.pixel(150 * zoom, 307 * zoom - zoom), qRgb(255, 255, 255)) << zoom;
    EXPECT_EQ(panel.pixel(zoom, 150 * zoom), qRgb(0, 0, 0)) << zoom;
  }

  // Zoom in and out step by one and stop at the ends.
  struct Step { const char* command; int zoom; };
  for (Step step : {Step{"ZoomIn1", 4}, Step{"ZoomIn1", 4}, Step{"ZoomOut1", 3}, Step{"Zoom100", 1},
                    Step{"ZoomOut1", 1}, Step{"ZoomIn1", 2}, Step{"ZoomIn1", 3}}) {
    Item(form, step.command)->trigger();
    EXPECT_EQ(ShownZoom(form), step.zoom) << step.command;
  }
  Form.reset();
  EXPECT_EQ(ReadSettingsValue("Zoom"), "300");
}

TEST_F(ZoomWindow, StoredZoomIsAPercentageAndAnythingElseGives100) {
  WritePack("default.kvx", BlockPack(1, 1));
  struct Case { const char* stored; int zoom; const char* saved; };
  for (Case c : {Case{"200", 2, "200"}, Case{"400", 4, "400"}, Case{"100", 1, "100"},
                 Case{"250", 1, "100"}, Case{"0", 1, "100"}, Case{"500", 1, "100"},
                 Case{"-200", 1, "100"}, Case{"2", 1, "100"}, Case{"big", 1, "100"},
                 Case{"", 1, "100"}}) {
    WriteSettingsFile({QStringLiteral("Zoom=%1").arg(c.stored)});
    TForm1& form = Start();
    EXPECT_EQ(ShownZoom(form), c.zoom) << c.stored;
    EXPECT_EQ(form.centralWidget()->size(), QSize(326, 315) * c.zoom) << c.stored;
    Form.reset();
    EXPECT_EQ(ReadSettingsValue("Zoom"), c.saved) << c.stored;
  }
}

TEST_F(ZoomWindow, FittingZoomIsTheLargestThatFitsTheArea) {
  struct Case { int wanted; QSize area, extra; int zoom; };
  for (Case c : {Case{4, {3840, 2160}, {0, 0}, 4}, Case{4, {1920, 1080}, {0, 50}, 3},
                 Case{4, {1366, 768}, {0, 50}, 2}, Case{3, {800, 600}, {10, 40}, 1},
                 Case{4, {1000, 2000}, {0, 0}, 3},  // the width decides
                 Case{2, {300, 300}, {0, 0}, 1},     // nothing fits: 100 %
                 Case{9, {10000, 10000}, {0, 0}, 4}, Case{0, {3840, 2160}, {0, 0}, 1},
                 Case{2, {652, 630}, {0, 0}, 2}, Case{2, {651, 630}, {0, 0}, 1}})
    EXPECT_EQ(FittingZoom(c.wanted, c.area, c.extra), c.zoom)
        << c.wanted << " in " << c.area.width() << "x" << c.area.height();
}

TEST_F(ZoomWindow, DrawingIsThe100PercentLayoutTimesTheZoom) {
  WritePack("default.kvx", BlockPack(1, 1, 1));  // 4 x 4 with a countdown
  WriteSettingsFile({"ShowMovesAndTime=0", "Zoom=100"});  // the frame without the moves and time line
  TForm1& form = Start();
  BlankLeftOfCorner();  // the blank in cell (2, 3)
  const int tile = form.Session().Board().TileSize, left = form.Session().Board().BoardLeft, top = form.Session().Board().BoardTop;

  // The overlays by state, as ink boxes in layout pixels at 100 %.
  struct Overlay { const char* what; TGameState state; std::function<bool(QRgb)> ink; QRect area; };
  const std::vector<Overlay> overlays = {
      {"screen title", gsPlaying, Shade(0, 255, 255), QRect(0, 0, 315, 18)},
      {"music line", gsPlaying, Shade(255, 255, 0), QRect(0, 18, 200, 30)},
      {"countdown", gsPlaying, Shade(0, 255, 0), QRect(200, 0, 115, 40)},
      {"pause notice", gsPaused, Shade(255, 0, 255), QRect(0, 0, 315, 50)},
      {"Very Good!", gsLevelComplete, Shade(255, 255, 255), QRect(0, 0, 315, 50)},
      {"Loading...", gsLoading, Shade(255, 255, 0), QRect(0, 0, 315, 305)},
      {"Game Over", gsGameOver, Shade(0, 0, 255), QRect(0, 0, 315, 305)},
  };
  auto inkAt = [&](const Overlay& o, int zoom) {
    SetState(form, o.state);
    const QImage frame = Frame();
    const QRect box = InkBox(frame, QRect(o.area.topLeft() * zoom, o.area.size() * zoom), o.ink);
    SetState(form, gsPlaying);
    return box;
  };
  std::vector<QRect> at100;
  for (const Overlay& o : overlays) {
    at100.push_back(inkAt(o, 1));
    ASSERT_FALSE(at100.back().isEmpty()) << o.what;
  }

  for (int zoom : {2, 3}) {
    ChooseZoom(form, zoom);
    const QImage frame = Frame();
    ASSERT_EQ(frame.size(), QSize(315, 305) * zoom);
    std::uint8_t colour[3];
    BlockColour(0, 0, colour);
    auto tileColour = [&](QRgb p) { return Near(p, colour); };
    auto black = [](QRgb p) { return p == qRgb(0, 0, 0); };
    auto white = [](QRgb p) { return p == qRgb(255, 255, 255); };
    // Tiles, the one-pixel lines (zoom device pixels wide) and the white blank.
    EXPECT_TRUE(WholeBlock(frame, zoom, left + 30, top + 30, tileColour)) << zoom;
    EXPECT_TRUE(WholeBlock(frame, zoom, left + tile - 2, top + 30, tileColour)) << zoom;
    EXPECT_TRUE(WholeBlock(frame, zoom, left + tile - 1, top + 30, black)) << zoom;
    EXPECT_TRUE(WholeBlock(frame, zoom, left + 30, top + tile - 1, black)) << zoom;
    EXPECT_TRUE(WholeBlock(frame, zoom, left + tile, top + 30, [](QRgb p) { return p != qRgb(0, 0, 0); }));
    EXPECT_TRUE(WholeBlock(frame, zoom, left + 2 * tile + 30, top + 3 * tile + 30, white)) << zoom;
    EXPECT_TRUE(WholeBlock(frame, zoom, left - 1, top + 30, black)) << zoom;
    // Every overlay where the 100 % one stands, times the zoom (within a layout pixel, since
    // the glyphs are drawn at the zoomed size rather than enlarged).
    for (std::size_t i = 0; i < overlays.size(); ++i) {
      const QRect box = inkAt(overlays[i], zoom);
      const QRect want(at100[i].topLeft() * zoom, at100[i].size() * zoom);
      EXPECT_NEAR(box.left(), want.left(), zoom + 1) << overlays[i].what << " at " << zoom;
      EXPECT_NEAR(box.top(), want.top(), zoom + 1) << overlays[i].what << " at " << zoom;
      EXPECT_NEAR(box.right(), want.right(), zoom + 1) << overlays[i].what << " at " << zoom;
      EXPECT_NEAR(box.bottom(), want.bottom(), zoom + 1) << overlays[i].what << " at " << zoom;
    }
    // The completed picture is seamless at the zoom as well.
    form.Session().Board().SolveBoard();
    SetState(form, gsLevelComplete);
    const QImage complete = Frame();
    EXPECT_TRUE(WholeBlock(complete, zoom, left + tile - 1, top + 30, tileColour)) << zoom;
    BlankLeftOfCorner();
    SetState(form, gsPlaying);

    // A press lands in the cell under it: the layout pixel is the position over the zoom.
    const QPoint aboveBlank((left + 2 * tile + 30) * zoom, (top + 2 * tile) * zoom);
    QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, aboveBlank - QPoint(0, 1));
    EXPECT_FALSE(form.Session().Board().Sliding) << "one device pixel above is the cell above that";
    QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, aboveBlank);
    ASSERT_TRUE(form.Session().Board().Sliding) << zoom;
    EXPECT_EQ(form.Session().Board().SlideFrom, form.Session().Board().CellIndex(2, 2));
    form.Session().Board().ClearSlide();
  }
}

// The left edges of the aqua strokes in the title's line: where each glyph of a row of "l"s starts.
std::vector<int> StrokeStarts(const QImage& frame, int height) {
  std::vector<int> starts;
  bool inStroke = false;
  for (int x = 0; x < frame.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < height && !ink; ++y) ink = qGreen(frame.pixel(x, y)) > 100 && qRed(frame.pixel(x, y)) < 100;
    if (ink && !inStroke) starts.push_back(x);
    inStroke = ink;
  }
  return starts;
}

TEST_F(ZoomWindow, TextIsSmoothedAndEvenlySpacedAtEveryFactorButOne) {
  GamepackContent content = BlockPack(1, 1);
  content.Levels[0].ScreenName = "llllllllllllllll";
  WritePack("default.kvx", content);
  WriteSettingsFile({"ShowMovesAndTime=0", "Zoom=100"});
  TForm1& form = Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QImage at100 = Frame();
  const std::vector<int> starts100 = StrokeStarts(at100, 18);
  ASSERT_GE(starts100.size(), 16u + 6);  // "Screen:", the l's, "[1/1]"
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 315; ++x) {
      const QRgb p = at100.pixel(x, y);
      ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(0, 255, 255)) << "no smoothing at 100 %";
    }
  // The l's are the sixteen strokes after the six of "Screen:" ("S", "c", "r", "e", "e", "n"
  // and the colon's two dots stand in one column each or more): found as the longest run of
  // equal steps.
  std::size_t first = 0, best = 0;
  for (std::size_t i = 0; i + 1 < starts100.size(); ++i) {
    std::size_t n = 1;
    while (i + n < starts100.size() && starts100[i + n] - starts100[i + n - 1] == starts100[i + 1] - starts100[i]) ++n;
    if (n > best) { best = n; first = i; }
  }
  ASSERT_GE(best, 16u);
  const int menu = form.MainMenu1->height();
  for (const double factor : {1.5, 2.0, 3.0}) {
    SCOPED_TRACE(factor);
    form.resize(int(std::ceil(326 * factor)), int(std::ceil(315 * factor)) + menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ShownFactor() == factor; }));
    const QImage frame = Frame();
    const std::vector<int> starts = StrokeStarts(frame, int(18 * factor));
    // The l's again: sixteen strokes, each where the factor puts its 100 % place (its 100 % step
    // times the factor from the first), within one device pixel.
    const double step = factor * (starts100[first + 1] - starts100[first]);
    std::size_t longest = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      std::size_t n = 1;
      while (i + n < starts.size() && std::abs(starts[i + n] - starts[i] - step * double(n)) <= 1.0) ++n;
      longest = std::max(longest, n);
    }
    EXPECT_GE(longest, 16u);
    int smoothed = 0;
    for (int y = 0; y < int(18 * factor); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        const QRgb p = frame.pixel(x, y);
        smoothed += p != qRgb(0, 0, 0) && p != qRgb(0, 255, 255);
      }
    EXPECT_GT(smoothed, 20);
  }
}

TEST_F(ZoomWindow, SwitchingZoomKeepsTheGameState) {
  WritePack("default.kvx", BlockPack(1, 1, 1));
  TForm1& form = Start();
  const int tile = form.Session().Board().TileSize;
  struct Situation { const char* what; std::function<void()> enter; };
  const std::vector<Situation> situations = {
      {"sliding", [&] {
         BlankLeftOfCorner();
         ASSERT_TRUE(form.Session().TryMove(form.Session().Board().CellIndex(3, 3)));
         form.GameLoop();
         form.GameLoop();
       }},
      {"paused during a slide", [&] {
         BlankLeftOfCorner();
         ASSERT_TRUE(form.Session().TryMove(form.Session().Board().CellIndex(3, 3)));
         form.GameLoop();
         form.Pause1->trigger();
       }},
      {"complete", [&] {
         form.Session().Board().SolveBoard();
         ASSERT_TRUE(form.Session().CheckSolved());
         form.GameLoop();
       }},
  };
  for (const Situation& s : situations) {
    s.enter();
    const GameSnapshot before = Snapshot(form);
    for (int zoom : {3, 2, 1}) {
      ChooseZoom(form, zoom);
      const QImage frame = Frame();
      EXPECT_EQ(Snapshot(form), before) << s.what << " at " << zoom;
      if (form.Session().Board().Sliding && form.Session().GameState() == gsPlaying) {  // a countdown's pause hides the board
        // The moving tile, the part of column 2, row 3, stands SlideDX layout pixels left of
        // its cell (3, 3).
        std::uint8_t colour[3];
        BlockColour(2, 3, colour);
        const int x = form.Session().Board().BoardLeft + 3 * tile + form.Session().Board().SlideDX + 1;
        EXPECT_TRUE(WholeBlock(frame, zoom, x, form.Session().Board().BoardTop + 3 * tile + 30,
                               [&](QRgb p) { return Near(p, colour); }))
            << s.what << " at " << zoom;
      }
    }
    // The slide ends as it would have, in the frames it had left.
    int frames = 0;
    while (form.Session().Board().Sliding && frames < 100) {
      form.GameLoop();
      ++frames;
    }
    EXPECT_FALSE(form.Session().Board().Sliding);
    if (s.what == situations[0].what) {
      EXPECT_EQ(frames, 7 - 2);  // 61 pixels at 10 a frame, 2 frames run before the change
    }
    if (form.Pause1->isChecked()) form.Pause1->trigger();
    if (form.Session().GameState() == gsLevelComplete) SetState(form, gsPlaying);
  }
}

TEST_F(ZoomWindow, FullScreenShowsTheLargestFactorThatFitsCentredOnBlack) {
  WritePack("default.kvx", BlockPack(1, 1));
  TForm1& form = Start();
  ChooseZoom(form, 2);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const QSize windowed = form.size();

  QTest::keyClick(&form, Qt::Key_F11);
  ASSERT_TRUE(form.isFullScreen());
  EXPECT_TRUE(WaitFor([&] { return form.size() == QSize(3840, 2160); })) << form.width();
  // Any factor: the height decides, 2,160 / 315.
  EXPECT_DOUBLE_EQ(form.ShownFactor(), 2160 / 315.0);
  EXPECT_FALSE(form.ZoomItems[1]->isChecked());
  EXPECT_FALSE(form.MainMenu1->isVisible());
  EXPECT_TRUE(form.FullScreen1->isChecked());
  const QPoint stage = form.Panel1->parentWidget()->mapTo(&form, QPoint(0, 0));
  EXPECT_EQ(stage, QPoint((3840 - 2235) / 2, 0));  // 326 x 2,160 / 315 = 2,235.4
  EXPECT_EQ(form.PaintBox1->size(), QSize(2160, 2091));
  EXPECT_EQ(form.BackBuffer().size(), QSize(2160, 2091));
  const QImage screen = form.grab().toImage();
  EXPECT_EQ(screen.pixel(5, 5), qRgb(0, 0, 0));
  EXPECT_EQ(screen.pixel(3830, 2150), qRgb(0, 0, 0));
  // The zoom commands wait for the window; the other shortcuts work without the menu bar.
  form.ZoomOut1->trigger();
  EXPECT_DOUBLE_EQ(form.ShownFactor(), 2160 / 315.0);
  QTest::keyClick(&form, Qt::Key_P);
  EXPECT_EQ(form.Session().GameState(), gsPaused);

  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isFullScreen());
  EXPECT_TRUE(WaitFor([&] { return form.size() == windowed; })) << form.width();
  EXPECT_EQ(ShownZoom(form), 2);
  EXPECT_TRUE(form.ZoomItems[1]->isChecked());
  EXPECT_TRUE(form.MainMenu1->isVisible());
  EXPECT_EQ(form.Panel1->geometry(), QRect(8, 4, 634, 614));
  EXPECT_EQ(form.Session().GameState(), gsPaused);
  // Escape does nothing more in the window; F11 goes in and out again, also from the largest
  // zoom that fits.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isFullScreen());
  ChooseZoom(form, 4);
  QTest::qWait(100);  // the window system has seen the new size
  QTest::keyClick(&form, Qt::Key_F11);
  EXPECT_TRUE(form.isFullScreen());
  EXPECT_TRUE(WaitFor([&] { return form.size() == QSize(3840, 2160); })) << form.width();
  QTest::keyClick(&form, Qt::Key_F11);
  EXPECT_FALSE(form.isFullScreen());
  EXPECT_TRUE(WaitFor([&] { return ShownZoom(form) == 4 && form.centralWidget()->size() == QSize(1304, 1260); }));
}

TEST_F(ZoomWindow, TheWindowTakesAnySizeAndKeepsIt) {
  WritePack("default.kvx", BlockPack(1, 1));  // 4 x 4: board 244, tiles of 61
  TForm1& form = Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const int menu = form.MainMenu1->height();
  // Dragged (or maximised) to sizes between the zooms: the layout at the largest factor that
  // fits, centred on black.
  struct Case { QSize client; double factor; };
  for (Case c : {Case{{489, 500}, 1.5}, Case{{1000, 630}, 2.0}, Case{{800, 1000}, 800 / 326.0}}) {
    form.resize(c.client.width(), c.client.height() + menu);
    ASSERT_TRUE(WaitFor([&] { return form.centralWidget()->size() == c.client; }));
    EXPECT_DOUBLE_EQ(form.ShownFactor(), c.factor) << c.client.width();
    const QWidget* stage = form.Panel1->parentWidget();
    EXPECT_NEAR(stage->x() * 2 + stage->width(), c.client.width(), 1);
    EXPECT_NEAR(stage->y() * 2 + stage->height(), c.client.height(), 1);
    EXPECT_EQ(form.BackBuffer().size(), QSize(std::lround(315 * c.factor), std::lround(305 * c.factor)));
    // No zoom item is marked between the zooms; the board's geometry stays in layout pixels.
    EXPECT_EQ(form.ZoomItems[1]->isChecked(), c.factor == 2.0);
    EXPECT_EQ(form.Session().Board().BoardLeft, 35);
    // A press still lands in the cell under it.
    PlaceBlank(form, 1, 3);
    const BoardModel& b = form.Session().Board();
    const QPoint cellAbove(int((b.BoardLeft + b.TileSize + 30) * c.factor), int((b.BoardTop + 2 * b.TileSize + 30) * c.factor));
    QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, cellAbove);
    ASSERT_TRUE(form.Session().Board().Sliding);
    EXPECT_EQ(form.Session().Board().SlideFrom, form.Session().Board().CellIndex(1, 2));
    form.Session().Board().ClearSlide();
  }
  // Never smaller than 100 %.
  form.resize(200, 200);
  EXPECT_GE(form.width(), 326);
  // The size is kept, as whole numbers, and the next start takes it.
  form.resize(700, 600 + menu);
  ASSERT_TRUE(WaitFor([&] { return form.centralWidget()->size() == QSize(700, 600); }));
  Form.reset();
  EXPECT_EQ(ReadSettingsValue("WindowWidth"), "700");
  EXPECT_EQ(ReadSettingsValue("WindowHeight"), "600");
  Start();
  EXPECT_EQ(Form->centralWidget()->size(), QSize(700, 600));
  EXPECT_DOUBLE_EQ(Form->ShownFactor(), 600 / 315.0);
}

TEST_F(ZoomWindow, AFirstStartTakesTheLargestZoomWithinTwoThirdsOfTheScreen) {
  struct Case { QSize area; int zoom; };
  for (Case c : {Case{{1366, 768 - 40}, 1}, Case{{1920, 1080 - 40}, 2}, Case{{2560, 1440 - 40}, 2},
                 Case{{3840, 2160 - 40}, 4}, Case{{800, 600}, 1}})
    EXPECT_EQ(FirstStartZoom(c.area, QSize(0, 50)), c.zoom) << c.area.height();
  WritePack("default.kvx", BlockPack(1, 1));
  WriteSettingsFile({"SlideSpeed=10"});  // no zoom, no size
  TForm1& form = Start();
  EXPECT_EQ(ShownZoom(form), 4);  // this screen is 3,840 x 2,160
}

int main(int argc, char** argv) { return RunGuiTests(argc, argv, "zoom-tests", QSize(3840, 2160)); }
