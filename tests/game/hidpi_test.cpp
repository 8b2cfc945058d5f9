// The game window on a screen of device pixel ratio 2 (a scale factor of 2): frames drawn at the
// screen's own pixels, sharp texts and tiles from the picture at that size, and a saved zoom
// that does not fit the screen.
#include <QTest>
#include <cstdlib>

#include "tests/game/zoom_fixture.h"
#include "tests/support/jpeg_writer.h"

namespace {

// One-pixel grey stripes at the board's device size, 490 pixels for a board of 245: drawn from
// a picture of the 100 % size they would be a flat grey.
std::vector<std::uint8_t> StripesJpeg(int side) {
  RgbImage image{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 3)};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      for (int k = 0; k < 3; ++k)
        image.Pixels[(static_cast<std::size_t>(y) * side + x) * 3 + k] = x % 2 == 0 ? 230 : 25;
  return EncodeJpeg(image, false, 95);
}

int Grey(QRgb p) { return (qRed(p) + qGreen(p) + qBlue(p)) / 3; }

}  // namespace

TEST_F(ZoomWindow, FramesAreDrawnAtTheScreensPixelsWithSmoothTextAndSharpTiles) {
  GamepackContent content = BlockPack(1, 2);  // 5 x 5: board 245, tiles of 49
  content.Levels[0].Picture = StripesJpeg(490);
  WritePack("default.kvx", content);
  WriteSettingsFile({"ShowMovesAndTime=0", "Zoom=100"});  // the frame without the moves and time line
  TForm1& form = Start();
  ASSERT_EQ(form.devicePixelRatioF(), 2.0);
  EXPECT_EQ(ShownZoom(form), 1);
  EXPECT_EQ(form.centralWidget()->size(), QSize(326, 315));
  const QImage frame = Frame();
  ASSERT_EQ(frame.size(), QSize(630, 610));
  EXPECT_EQ(form.Tiles()[0].size(), QSize(98, 98));

  // The status text: where it belongs, smoothed, and with edges of one device pixel: an enlarged
  // 100 % text would be made of whole 2 x 2 blocks.
  const QRect aqua = InkBox(frame, QRect(0, 0, 630, 36), Shade(0, 255, 255));
  ASSERT_FALSE(aqua.isEmpty());
  EXPECT_NEAR(aqua.left(), 20, 4);
  EXPECT_GE(aqua.top(), 8);
  int inkBlocks = 0, splitBlocks = 0, smoothed = 0;
  for (int y = 0; y < 100; y += 2)
    for (int x = 0; x < 630; x += 2) {
      int ink = 0;
      for (QPoint p : {QPoint(x, y), QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)}) {
        const QRgb c = frame.pixel(p);
        smoothed += c != qRgb(0, 0, 0) && c != qRgb(0, 255, 255) && c != qRgb(255, 255, 0);
        ink += qGray(c) > 60;
      }
      inkBlocks += ink > 0;
      splitBlocks += ink > 0 && ink < 4;
    }
  ASSERT_GT(inkBlocks, 50);
  EXPECT_GT(splitBlocks * 5, inkBlocks) << splitBlocks << " of " << inkBlocks;
  EXPECT_GT(smoothed, 50) << "the text is smoothed on a dense screen";

  // The tile picture: neighbouring device pixels inside a 2 x 2 block differ.
  int sharpPairs = 0;
  const int y = (form.Session().Board().BoardTop + 20) * 2;
  for (int x = (form.Session().Board().BoardLeft + 2) * 2; x < (form.Session().Board().BoardLeft + 46) * 2; x += 2)
    sharpPairs += std::abs(Grey(frame.pixel(x, y)) - Grey(frame.pixel(x + 1, y))) > 100;
  EXPECT_GT(sharpPairs, 30);

  // The paint box shows the frame pixel for pixel.
  const QImage shown = form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), frame.size());
  EXPECT_EQ(shown, frame.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ZoomWindow, SavedZoomThatDoesNotFitGivesWayForTheRunAndIsKept) {
  // The 3,840 x 2,160 screen is 1,920 x 1,080 at the scale factor 2: 400 % (1,304 x 1,260) does
  // not fit, 300 % does.
  WritePack("default.kvx", BlockPack(1, 1));
  WriteSettingsFile({QStringLiteral("Zoom=400")});
  TForm1& form = Start();
  EXPECT_EQ(ShownZoom(form), 3);
  EXPECT_EQ(form.centralWidget()->size(), QSize(978, 945));
  EXPECT_EQ(form.BackBuffer().size(), QSize(1890, 1830));
  EXPECT_EQ(form.Tiles()[0].size(), QSize(61 * 6, 61 * 6));
  EXPECT_TRUE(form.ZoomItems[2]->isChecked());
  EXPECT_FALSE(form.ZoomItems[3]->isEnabled());
  EXPECT_FALSE(form.ZoomIn1->isEnabled());
  form.ZoomIn1->trigger();
  EXPECT_EQ(ShownZoom(form), 3);
  Form.reset();
  EXPECT_EQ(ReadSettingsValue("Zoom"), "400");
}

int main(int argc, char** argv) {
  return RunGuiTests(argc, argv, "hidpi-tests", QSize(3840, 2160), 2);
}
