// picture_pack_test.cpp: a player's own picture made into a pack of one level.
#include "packbuild/picture_pack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "picture/picture.h"
#include "tests/support/png_writer.h"

namespace {

// A picture of `width` x `height` pixels: noise, whose tiles never look alike, or one colour.
std::vector<std::uint8_t> Png(int width, int height, bool noise = true) {
  // Every byte starts at 90, so without noise the picture is one even grey. The width is widened
  // to size_t before multiplying, which keeps the byte count out of int arithmetic.
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 3, 90);
  // The seed is fixed, so two calls with the same size give the same bytes. The pack name
  // comparisons below depend on that.
  std::mt19937 random(7);
  if (noise)
    for (std::uint8_t& p : pixels) p = std::uint8_t(random());
  return EncodePng(width, height, 3, pixels);
}

// Returns the size that the report gives for the source picture, not the size of the decoded
// image, so the test sees what was really stored. A picture that does not decode fails the
// expectation.
std::pair<int, int> SizeOf(const std::vector<std::uint8_t>& jpeg) {
  PictureReport report;
  std::string error;
  EXPECT_TRUE(DecodePicture(jpeg, 1, error, report)) << error;
  return {report.SourceWidth, report.SourceHeight};
}

// Each case must return no picture and explain itself. The reason is looked for as a part of the
// message, so the text around it may change freely.
TEST(PicturePack, PicturesTheBoardCannotShowAreRefusedWithTheReason) {
  const struct {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    const char* Reason;
  } cases[] = {
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a JPEG or PNG picture"},
      {"a PNG cut short", [] { auto png = Png(300, 300); png.resize(60); return png; }(), "not a picture the game can show"},
      {"smaller than the board", Png(400, 200), "smaller than the board (245 x 245)"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(PlayerPicture("p.png", c.Bytes, PictureFit::Crop, problem)) << c.What;
    EXPECT_NE(problem.find(c.Reason), std::string::npos) << c.What << ": " << problem;
  }
}

// A 400 x 300 picture shows both ways of making it fit: cropping cuts the longer side to the
// shorter one and leaves 300 x 300, while stretching keeps all 400 x 300 pixels.
TEST(PicturePack, ThePictureIsCroppedOrStretchedAsChosen) {
  std::string problem;
  const std::optional<std::vector<std::uint8_t>> cropped = PlayerPicture("p.png", Png(400, 300), PictureFit::Crop, problem);
  ASSERT_TRUE(cropped) << problem;
  EXPECT_EQ(SizeOf(*cropped), std::make_pair(300, 300));
  const std::optional<std::vector<std::uint8_t>> stretched =
      PlayerPicture("p.png", Png(400, 300), PictureFit::Stretch, problem);
  ASSERT_TRUE(stretched) << problem;
  EXPECT_EQ(SizeOf(*stretched), std::make_pair(400, 300));
}

// The result is a dimension index, not a board size: index 0 is 3 x 3, so 4 means 7 x 7. No value
// means that even the smallest board has tiles that look alike.
TEST(PicturePack, TheLargestBoardWithoutLookAlikeTiles) {
  std::string problem;
  const auto stored = [&](bool noise) { return *PlayerPicture("p.png", Png(300, 300, noise), PictureFit::Crop, problem); };
  EXPECT_EQ(LargestDistinctDimension(stored(true)), 4) << "noise differs on every board, 7 x 7 included";
  EXPECT_EQ(LargestDistinctDimension(stored(false)), std::nullopt) << "one colour looks alike everywhere";
}

TEST(PicturePack, TheSamePictureAndChoicesGiveTheSamePackUnderTheSameName) {
  const std::vector<std::uint8_t> png = Png(300, 260);
  std::string problem;
  // Dimension index 2 is a 5 x 5 board and timer index 3 is 90 seconds, which is where the
  // "-5x5-countdown-90" of the file name comes from.
  const PictureChoice choice{2, PictureFit::Crop, 3};
  const auto pack = [&](const PictureChoice& c) {
    return WriteGamepack(PicturePackContent("Garden", *PlayerPicture("g.png", png, c.Fit, problem), c,
                                            {{'s', 'o', 'n', 'g'}, "Tune"}));
  };
  EXPECT_EQ(pack(choice), pack(choice));
  const std::string name = PicturePackFileName(png, choice);
  // The sixteen digits in the sample only give the expected length. The real ones depend on the
  // picture, so the test pins just the length, the start and the end.
  EXPECT_EQ(name.size(), std::string("picture-0123456789abcdef-5x5-countdown-90.kvx").size()) << name;
  EXPECT_TRUE(name.starts_with("picture-") && name.ends_with("-5x5-countdown-90.kvx")) << name;
  EXPECT_EQ(PicturePackFileName(png, choice), name);
  // Changing one input at a time must change the name: first the fit, then the dimension, then the
  // picture, here one row taller. Otherwise two different packs could claim one file.
  EXPECT_NE(PicturePackFileName(png, {2, PictureFit::Stretch, 3}), name);
  EXPECT_NE(PicturePackFileName(png, {3, PictureFit::Crop, 3}), name);
  EXPECT_NE(PicturePackFileName(Png(300, 261), choice), name);
  EXPECT_EQ(SongForPicture(png, 25), SongForPicture(png, 25));
  // The result picks one of 25 songs, so it has to stay below that count to be usable as an index.
  EXPECT_LT(SongForPicture(png, 25), 25u);

  const GamepackContent content = PicturePackContent("Garden", {1, 2}, choice, {});
  EXPECT_EQ(content.DimensionIndex, 2);
  EXPECT_EQ(content.TimerIndex, 3);
  ASSERT_EQ(content.Levels.size(), 1u);
  EXPECT_EQ(content.Levels[0].ScreenName, "Garden");
  EXPECT_TRUE(content.Levels[0].Song.empty());
}

TEST(PicturePack, TitlesHoldOnlyWhatAPackCanStore) {
  EXPECT_EQ(PictureTitle("Caf\xC3\xA9 \xE2\x82\xAC"), "Caf\xC3\xA9 \xE2\x82\xAC");  // both in CP1252
  // Characters outside Windows-1252 are kept, while the escape control character becomes a
  // question mark and the plain text after it stays.
  EXPECT_EQ(PictureTitle("\xE6\x9D\xB1\xE4\xBA\xAC tower\x1B[2J"), "\xE6\x9D\xB1\xE4\xBA\xAC tower?[2J");
  EXPECT_EQ(PictureTitle(std::string(80, 'a')), std::string(50, 'a'));
}

}  // namespace
