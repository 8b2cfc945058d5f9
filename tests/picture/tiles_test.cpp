// tiles_test.cpp: tile likeness on the board's geometry, the scaler and crop behind it, and the
// PNG reading and JPEG writing that turn other pictures into gamepack pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "picture/convert.h"
#include "picture/tiles.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/png_writer.h"

namespace {

constexpr int Dimension = 5;  // 245 / 5 = 49: the board is cut without a remainder
constexpr int Side = BoardSide / Dimension;

std::uint8_t* At(RgbImage& image, int x, int y) {
  return image.Pixels.data() + (static_cast<std::size_t>(y) * image.Width + x) * 3;
}

// A board-sized picture whose tiles are plain colours that differ by at least 50 in one
// channel from every other tile: no pair looks alike.
RgbImage DistinctTiles() {
  RgbImage image{BoardSide, BoardSide, {}};
  image.Pixels.resize(static_cast<std::size_t>(BoardSide) * BoardSide * 3);
  for (int y = 0; y < BoardSide; ++y)
    for (int x = 0; x < BoardSide; ++x) {
      const int tile = (x / Side) * Dimension + y / Side;
      std::uint8_t* p = At(image, x, y);
      p[0] = static_cast<std::uint8_t>(tile % Dimension * 50);
      p[1] = static_cast<std::uint8_t>(tile / Dimension * 50);
      p[2] = 128;
    }
  return image;
}

// Calls `paint(pixel, x, y)` for every pixel of tile `tile` (x, y inside the tile).
void PaintTile(RgbImage& image, int tile,
               const std::function<void(std::uint8_t*, int, int)>& paint) {
  const int left = tile / Dimension * Side, top = tile % Dimension * Side;
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x) paint(At(image, left + x, top + y), x, y);
}

void CopyTile(RgbImage& image, int from, int to, int add = 0) {
  const int fromLeft = from / Dimension * Side, fromTop = from % Dimension * Side;
  PaintTile(image, to, [&](std::uint8_t* p, int x, int y) {
    const std::uint8_t* q = At(image, fromLeft + x, fromTop + y);
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(q[c] + add);
  });
}

TEST(TileLikeness, PairsUnderTheThresholdAreFoundMostAlikeFirst) {
  struct Case {
    const char* Name;
    std::function<void(RgbImage&)> Change;
    std::vector<TilePair> Expected;
  };
  const std::vector<Case> cases = {
      {"every tile its own colour", [](RgbImage&) {}, {}},
      {"two identical tiles", [](RgbImage& i) { CopyTile(i, 3, 7); }, {{3, 7, 0.0}}},
      {"a tile a little lighter", [](RgbImage& i) { CopyTile(i, 3, 7, 9); }, {{3, 7, 9.0}}},
      {"just at the threshold", [](RgbImage& i) { CopyTile(i, 3, 7, 14); }, {}},
      {"the same colour under a fine texture",
       [](RgbImage& i) {
         CopyTile(i, 8, 13);  // tile 8 has no channel below 12
         PaintTile(i, 13, [](std::uint8_t* p, int x, int y) {
           for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] + ((x + y) % 2 ? 12 : -12));
         });
       },
       {{8, 13, 12.0}}},
      {"three alike, most alike first",
       [](RgbImage& i) {
         CopyTile(i, 0, 12, 10);
         CopyTile(i, 0, 6, 2);
       },
       {{0, 6, 2.0}, {6, 12, 8.0}, {0, 12, 10.0}}},
      // The bottom-right tile never moves: its cell holds the gap until the picture is done.
      {"the bottom-right tile is left out", [](RgbImage& i) { CopyTile(i, 0, 24); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RgbImage picture = DistinctTiles();
    c.Change(picture);
    const std::vector<TilePair> found = LookAlikeTiles(picture, Dimension);
    ASSERT_EQ(found.size(), c.Expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
      EXPECT_EQ(found[k].First, c.Expected[k].First);
      EXPECT_EQ(found[k].Second, c.Expected[k].Second);
      EXPECT_NEAR(found[k].Difference, c.Expected[k].Difference, 0.01);
    }
  }
}

TEST(TileLikeness, PictureIsStretchedToTheBoardAndPairsAreNamedAsAPlayerSeesThem) {
  RgbImage board = DistinctTiles();
  CopyTile(board, 3, 7);
  // The same picture at twice the size, and squeezed to half its height.
  RgbImage large{BoardSide * 2, BoardSide * 2, {}};
  large.Pixels.resize(static_cast<std::size_t>(large.Width) * large.Height * 3);
  RgbImage wide{BoardSide, BoardSide / 2 + 1, {}};
  wide.Pixels.resize(static_cast<std::size_t>(wide.Width) * wide.Height * 3);
  for (int y = 0; y < large.Height; ++y)
    for (int x = 0; x < large.Width; ++x) std::copy_n(At(board, x / 2, y / 2), 3, At(large, x, y));
  for (int y = 0; y < wide.Height; ++y)
    for (int x = 0; x < wide.Width; ++x)
      std::copy_n(At(board, x, std::min(BoardSide - 1, y * 2)), 3, At(wide, x, y));
  for (const RgbImage* picture : {&large, &wide}) {
    const std::vector<TilePair> found = LookAlikeTiles(*picture, Dimension);
    ASSERT_EQ(found.size(), 1u) << picture->Width << " x " << picture->Height;
    EXPECT_EQ(found[0].First, 3);
    EXPECT_EQ(found[0].Second, 7);
    EXPECT_LT(found[0].Difference, 3.0);  // only the blended edges of the tiles differ
  }
  EXPECT_EQ(DescribeLookAlike({3, 7, 2.04}, Dimension),
            "tile 16 (row 4, column 1) and tile 12 (row 3, column 2) look alike "
            "(difference 2.0, under 14)");
  EXPECT_EQ(MostAlikeTiles(board, Dimension).Difference, 0.0);
  EXPECT_TRUE(LookAlikeTiles(RgbImage{}, Dimension).empty());
}

TEST(TileLikeness, CropKeepsTheCentredSquare) {
  // 9 x 4: the columns hold their own number; the centred square is columns 2 to 5.
  RgbImage wide{9, 4, {}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 9; ++x) wide.Pixels.insert(wide.Pixels.end(), 3, static_cast<std::uint8_t>(x));
  RgbImage square = CropToCentredSquare(wide);
  ASSERT_EQ(square.Width, 4);
  ASSERT_EQ(square.Height, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(*At(square, x, y), x + 2);
  // A tall picture keeps its middle rows the same way.
  RgbImage tall{1, 5, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}};
  EXPECT_EQ(CropToCentredSquare(tall).Pixels, (std::vector<std::uint8_t>{2, 2, 2}));
}

TEST(PictureConvert, PngIsReadWithTransparencyOverWhiteAndJpegWrittenBack) {
  // 4 x 2: opaque red, green, blue, a half-transparent black, then a fully transparent row.
  const std::vector<std::uint8_t> rgba = {
      255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 128,
      9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0};
  const std::vector<std::uint8_t> png = EncodePng(4, 2, 4, rgba);
  ASSERT_TRUE(LooksLikePng(png));
  std::string error;
  std::optional<RgbImage> image = DecodePng(png, error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->Width, 4);
  ASSERT_EQ(image->Height, 2);
  const std::vector<std::uint8_t> opaque(image->Pixels.begin(), image->Pixels.begin() + 9);
  EXPECT_EQ(opaque, (std::vector<std::uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255}));
  for (int c = 9; c < 12; ++c) {  // a grey between black and white (mixed in linear light)
    EXPECT_GT(image->Pixels[c], 100);
    EXPECT_LT(image->Pixels[c], 200);
  }
  for (std::size_t i = 12; i < image->Pixels.size(); ++i) EXPECT_EQ(image->Pixels[i], 255);

  // Written as JPEG, the picture decodes to its colours; a lower quality makes a smaller file.
  const RgbImage gradient = GradientPicture(64, 48);
  std::optional<std::vector<std::uint8_t>> fine = CompressJpeg(gradient, 95, error);
  std::optional<std::vector<std::uint8_t>> coarse = CompressJpeg(gradient, 20, error);
  ASSERT_TRUE(fine && coarse) << error;
  EXPECT_LT(coarse->size(), fine->size());
  std::optional<RgbImage> back = DecodePicture(*fine, 1 << 20, error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->Pixels.size(), gradient.Pixels.size());
  double total = 0;
  for (std::size_t i = 0; i < gradient.Pixels.size(); ++i)
    total += std::abs(int{back->Pixels[i]} - int{gradient.Pixels[i]});
  EXPECT_LT(total / double(gradient.Pixels.size()), 3.0);
  EXPECT_FALSE(CompressJpeg(RgbImage{}, 90, error));
  EXPECT_FALSE(error.empty());
}

// The PNG's signature and header, then a tEXt chunk whose length claims `length` bytes, followed by
// a hundred: a file of 141 bytes that libpng would allocate the whole claim for.
std::vector<std::uint8_t> TextChunkClaiming(const std::vector<std::uint8_t>& png, std::uint32_t length) {
  std::vector<std::uint8_t> bytes(png.begin(), png.begin() + 33);
  for (int shift : {24, 16, 8, 0}) bytes.push_back(std::uint8_t(length >> shift));
  for (char c : {'t', 'E', 'X', 't'}) bytes.push_back(std::uint8_t(c));
  bytes.resize(bytes.size() + 100, 'a');
  return bytes;
}

TEST(PictureConvert, DamagedPngIsRefusedWithAReason) {
  const RgbImage gradient = GradientPicture(16, 16);
  const std::vector<std::uint8_t> png = EncodePng(16, 16, 3, gradient.Pixels);
  std::vector<std::uint8_t> huge = png;  // IHDR claims 100000 x 100000 pixels
  for (int k : {16, 20}) {
    huge[k] = 0x00, huge[k + 1] = 0x01, huge[k + 2] = 0x86, huge[k + 3] = 0xA0;
  }
  const struct {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
  } cases[] = {
      {"empty", {}},
      {"signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
      {"cut in the middle", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
      {"larger than allowed", huge},
      {"a text chunk claiming 2 GiB", TextChunkClaiming(png, 0x7FFFFFF0u)},
      {"a text chunk larger than pictures need", TextChunkClaiming(png, 9u << 20)},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodePng(c.Bytes, error)) << c.Name;
    EXPECT_FALSE(error.empty()) << c.Name;
  }
  std::string error;
  EXPECT_EQ(TextChunkClaiming(png, 0x7FFFFFF0u).size(), 141u);
  DecodePng(TextChunkClaiming(png, 0x7FFFFFF0u), error);
  EXPECT_NE(error.find("tEXt chunk"), std::string::npos) << error;
}

}  // namespace
