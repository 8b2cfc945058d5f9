// picture_test.cpp: decoding level pictures from memory: kinds, scaling, refusals, damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "picture/picture.h"
#include "tests/support/hostile_jpeg.h"
#include "tests/support/jpeg_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Largest and mean absolute difference between two pictures of the same size.
struct Difference {
  int Largest = 0;
  double Mean = 0;
};

Difference Compare(const RgbImage& a, const RgbImage& b) {
  Difference d;
  long long total = 0;
  for (std::size_t i = 0; i < a.Pixels.size(); ++i) {
    const int diff = std::abs(int{a.Pixels[i]} - int{b.Pixels[i]});
    d.Largest = std::max(d.Largest, diff);
    total += diff;
  }
  d.Mean = a.Pixels.empty() ? 0 : double(total) / double(a.Pixels.size());
  return d;
}

// Offset of the first marker `code` (the byte after 0xFF) in a file, or -1.
long FindMarker(const Bytes& file, std::uint8_t code) {
  for (std::size_t i = 0; i + 1 < file.size(); ++i)
    if (file[i] == 0xFF && file[i + 1] == code) return static_cast<long>(i);
  return -1;
}

// Rewrites the frame header (SOF0 or SOF2): FF Cn, length(2), precision(1), height(2), width(2).
void SetFrameSize(Bytes& file, int width, int height) {
  long sof = FindMarker(file, 0xC0);
  if (sof < 0) sof = FindMarker(file, 0xC2);
  ASSERT_GE(sof, 0);
  file[sof + 5] = static_cast<std::uint8_t>(height >> 8);
  file[sof + 6] = static_cast<std::uint8_t>(height & 0xFF);
  file[sof + 7] = static_cast<std::uint8_t>(width >> 8);
  file[sof + 8] = static_cast<std::uint8_t>(width & 0xFF);
}

// The same bytes in an allocation of exactly their size, so that AddressSanitizer sees any read
// past the end.
Bytes Exactly(const Bytes& file, std::size_t size) {
  return Bytes(file.begin(), file.begin() + static_cast<long>(size));
}

TEST(PictureDecode, EveryKindOfPictureDecodesToItsColours) {
  const RgbImage source = GradientPicture(48, 40);

  // CMYK test input: inks chosen so that (255 - ink) x (255 - black) / 255 gives the gradient
  // back for the three colours, with a black ink that is not zero.
  std::vector<std::uint8_t> inks;
  RgbImage cmykExpected = source;
  for (std::size_t i = 0; i < source.Pixels.size(); i += 3) {
    const int black = 40;
    for (int c = 0; c < 3; ++c) {
      inks.push_back(static_cast<std::uint8_t>(255 - source.Pixels[i + c]));
      cmykExpected.Pixels[i + c] =
          static_cast<std::uint8_t>((source.Pixels[i + c] * (255 - black) + 127) / 255);
    }
    inks.push_back(black);
  }
  std::vector<std::uint8_t> gray(static_cast<std::size_t>(source.Width) * source.Height);
  RgbImage grayExpected = source;
  for (std::size_t p = 0; p < gray.size(); ++p) {
    gray[p] = source.Pixels[p * 3 + 1];
    for (int c = 0; c < 3; ++c) grayExpected.Pixels[p * 3 + c] = gray[p];
  }

  struct Case {
    const char* Name;
    Bytes File;
    const RgbImage& Expected;
  };
  const Case cases[] = {
      {"baseline", EncodeJpeg(source, false, 95), source},
      {"progressive", EncodeJpeg(source, true, 95), source},
      {"grayscale", EncodeGrayJpeg(source.Width, source.Height, gray, false, 95), grayExpected},
      {"grayscale progressive", EncodeGrayJpeg(source.Width, source.Height, gray, true, 95),
       grayExpected},
      {"Adobe inverted CMYK",
       EncodeCmykJpeg(source.Width, source.Height, inks, CmykStorage::AdobeInverted, 95),
       cmykExpected},
      {"Adobe inverted YCCK",
       EncodeCmykJpeg(source.Width, source.Height, inks, CmykStorage::AdobeInvertedYcck, 95),
       cmykExpected},
      {"plain CMYK without marker",
       EncodeCmykJpeg(source.Width, source.Height, inks, CmykStorage::PlainNoMarker, 95),
       cmykExpected},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string error;
    PictureReport report;
    const auto image = DecodePicture(c.File, INT_MAX, error, report);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(error, "");
    ASSERT_EQ(image->Width, source.Width);
    ASSERT_EQ(image->Height, source.Height);
    ASSERT_EQ(image->Pixels.size(), source.Pixels.size());
    EXPECT_EQ(report.ScaleDenominator, 1);
    EXPECT_EQ(report.WarningCount, 0);
    const Difference d = Compare(*image, c.Expected);
    EXPECT_LE(d.Mean, 2.5);
    EXPECT_LE(d.Largest, 40);
  }
}

TEST(PictureDecode, LargePicturesUseTheSmallestScaleThatStillCoversTheBoard) {
  struct Case {
    int Width, Height, MinimumSide;
    int Denominator, OutWidth, OutHeight;
  };
  const Case cases[] = {
      {2000, 2000, 245, 8, 250, 250},
      {1960, 1960, 245, 8, 245, 245},   // exactly the side at 1/8
      {1952, 1960, 245, 4, 488, 490},   // 1/8 would make the width 244
      {1001, 1001, 245, 4, 251, 251},   // scaled sizes round up
      {1000, 490, 245, 2, 500, 245},    // both sides count
      {640, 480, 245, 1, 640, 480},     // 1/2 would make the height 240
      {100, 100, 245, 1, 100, 100},     // smaller than the board: full size
      {64, 64, 0, 8, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height << " to " << c.MinimumSide);
    const RgbImage source = GradientPicture(c.Width, c.Height);
    std::string error;
    PictureReport report;
    const auto image = DecodePicture(EncodeJpeg(source, true, 75), c.MinimumSide, error, report);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(report.ScaleDenominator, c.Denominator);
    EXPECT_EQ(report.SourceWidth, c.Width);
    EXPECT_EQ(report.SourceHeight, c.Height);
    ASSERT_EQ(image->Width, c.OutWidth);
    ASSERT_EQ(image->Height, c.OutHeight);
    ASSERT_EQ(image->Pixels.size(), std::size_t(c.OutWidth) * c.OutHeight * 3);
    // The scaled picture shows the same picture: compare the pixel at three-quarters across
    // and down with the source's pixel at the middle of the square it stands for.
    const int x = image->Width * 3 / 4, y = image->Height * 3 / 4;
    const int sx = x * c.Denominator + c.Denominator / 2, sy = y * c.Denominator + c.Denominator / 2;
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(image->Pixels[(std::size_t(y) * image->Width + x) * 3 + channel],
                  source.Pixels[(std::size_t(sy) * source.Width + sx) * 3 + channel], 12)
          << "channel " << channel;
  }
}

TEST(PictureDecode, RefusesWhatIsNotAUsablePicture) {
  const Bytes small = EncodeJpeg(GradientPicture(16, 16));
  const Bytes smallProgressive = EncodeJpeg(GradientPicture(16, 16), true);

  // A header claiming 60,000 x 60,000 pixels, cut right after the first scan's header: there is
  // nothing to decode, so only the header check can give the size error.
  Bytes huge = smallProgressive;
  SetFrameSize(huge, 60000, 60000);
  const long sos = FindMarker(huge, 0xDA);
  ASSERT_GT(sos, 0);
  huge = Exactly(huge, static_cast<std::size_t>(sos) + 2 + (huge[sos + 2] << 8) + huge[sos + 3]);

  Bytes zeroWidth = small;
  SetFrameSize(zeroWidth, 0, 16);
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};

  struct Case {
    const char* Name;
    Bytes File;
    const char* ErrorContains;
  };
  const Case cases[] = {
      {"empty", {}, "empty"},
      {"not a JPEG", png, "Not a JPEG file"},
      {"huge header", huge, "60000 x 60000 pixels"},
      {"zero width", zeroWidth, "cannot be decoded"},
      {"only the start marker", Exactly(small, 2), "cannot be decoded"},
      {"cut inside the tables", Exactly(small, 100), "cannot be decoded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string error;
    EXPECT_FALSE(DecodePicture(c.File, 245, error));
    EXPECT_NE(error.find(c.ErrorContains), std::string::npos) << error;
  }
}

TEST(PictureDecode, PictureCutShortIsAcceptedWithAWarning) {
  const RgbImage source = GradientPicture(64, 64);
  for (const bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    // Baseline: cut inside its one scan. Progressive: cut where the third scan would begin, so
    // that only the first scans' coarse picture is there.
    const Bytes whole = EncodeJpeg(source, progressive);
    std::size_t cutAt = whole.size() * 2 / 3;
    if (progressive) {
      long scan = -1;
      for (int n = 0; n < 3; ++n) {
        Bytes rest(whole.begin() + (scan + 1), whole.end());
        const long next = FindMarker(rest, 0xDA);
        ASSERT_GE(next, 0);
        scan += 1 + next;
      }
      cutAt = static_cast<std::size_t>(scan);
    }
    const Bytes cut = Exactly(whole, cutAt);
    std::string error;
    PictureReport report;
    const auto image = DecodePicture(cut, 245, error, report);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->Width, 64);
    EXPECT_EQ(image->Height, 64);
    EXPECT_GE(report.WarningCount, 1);
    EXPECT_NE(report.FirstWarning.find("Premature end"), std::string::npos)
        << report.FirstWarning;
    // The part that was there is the picture: the top-left pixel is close to the source's.
    EXPECT_NEAR(image->Pixels[0], source.Pixels[0], 16);
  }
}

TEST(PictureDecode, BytesAfterTheEndMarkerAreIgnored) {
  // What a level read in 2,048-byte blocks hands over: the picture, then part of the next blob,
  // which may itself look like the start of a JPEG.
  const Bytes picture = EncodeJpeg(GradientPicture(40, 30), true);
  Bytes padded = picture;
  for (int i = 0; i < 2047; ++i) padded.push_back(static_cast<std::uint8_t>(i % 3 ? 0xFF : 0xD8));

  std::string error;
  PictureReport report;
  const auto alone = DecodePicture(picture, 245, error);
  const auto withTrailer = DecodePicture(padded, 245, error, report);
  ASSERT_TRUE(alone);
  ASSERT_TRUE(withTrailer) << error;
  EXPECT_EQ(report.WarningCount, 0);
  EXPECT_EQ(withTrailer->Pixels, alone->Pixels);
}

TEST(PictureDecode, ProgressivePictureWithEndlessScansIsRefused) {
  // Repeats the first scan of a small progressive picture until the file has more scans than a
  // real picture ever has; each repeat alone is only a warning for the decoder.
  const Bytes picture = EncodeJpeg(GradientPicture(16, 16), true);
  const long firstScan = FindMarker(picture, 0xDA);
  ASSERT_GT(firstScan, 0);
  std::size_t scanEnd = static_cast<std::size_t>(firstScan) + 2;
  while (scanEnd + 1 < picture.size() &&
         !(picture[scanEnd] == 0xFF && picture[scanEnd + 1] != 0x00 &&
           (picture[scanEnd + 1] < 0xD0 || picture[scanEnd + 1] > 0xD7)))
    ++scanEnd;
  const Bytes scan(picture.begin() + firstScan, picture.begin() + static_cast<long>(scanEnd));

  Bytes hostile(picture.begin(), picture.begin() + firstScan);
  for (int i = 0; i < MaxScans + 10; ++i) hostile.insert(hostile.end(), scan.begin(), scan.end());
  hostile.insert(hostile.end(), picture.begin() + static_cast<long>(scanEnd), picture.end());

  std::string error;
  EXPECT_FALSE(DecodePicture(hostile, 245, error));
  EXPECT_NE(error.find("scans"), std::string::npos) << error;
}

TEST(PictureDecode, CostlyPicturesAreRefusedBeforeTheyCostMuch) {
  // A side of 5,477 is just inside the pixel cap, 5,478 just outside it.
  const int side = 5477;
  ASSERT_LE(std::int64_t{side} * side, MaxPicturePixels);
  ASSERT_GT(std::int64_t{side + 1} * (side + 1), MaxPicturePixels);
  struct Case {
    const char* Name;
    Bytes File;
    const char* ErrorContains;
  };
  const Case cases[] = {
      {"over the pixel cap", MakeHeaderOnlyJpeg({side + 1, side + 1, 4, true, false, 1}),
       "more than the 30000000 pixels allowed"},
      // Arithmetic coding costs four Huffman blocks a block: twelve scans that Huffman may take
      // at the pixel cap are too many.
      {"arithmetic-coded scans", MakeHeaderOnlyJpeg({4000, 4000, 4, true, true, 1000}),
       "would take too long to decode"},
      {"arithmetic-coded, twelve scans", MakeHeaderOnlyJpeg({side, side, 4, true, true, 12}),
       "would take too long to decode"},
      {"small picture, many empty scans", MakeHeaderOnlyJpeg({64, 64, 4, true, false, 1000}),
       "more than 100 scans"},
      {"sequential scans repeated", MakeHeaderOnlyJpeg({64, 64, 3, false, false, 1000}),
       "more than 100 scans"},
      {"large picture, a few dozen scans", MakeHeaderOnlyJpeg({side, side, 4, true, false, 40}),
       "would take too long to decode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string error;
    EXPECT_FALSE(DecodePicture(c.File, 2000, error));
    EXPECT_NE(error.find(c.ErrorContains), std::string::npos) << error;
  }
}

TEST(PictureDecode, ArithmeticCodedPicturesWithinTheBudgetDecode) {
  for (const bool progressive : {false, true}) {
    SCOPED_TRACE(progressive);
    PhotoJpeg arithmetic;
    arithmetic.Width = arithmetic.Height = 640;
    arithmetic.Progressive = progressive;
    arithmetic.Arithmetic = true;
    std::string error;
    const auto image = DecodePicture(MakePhotoJpeg(arithmetic), 2000, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->Width, 640);
  }
}

TEST(PictureDecode, LargestProgressiveCmykPictureFitsTheBudgets) {
  // At the pixel cap, with as many full-picture scans as a real progressive CMYK picture has:
  // the coefficients of all four components must fit the decoder's memory, and the scans its
  // block budget. The scans hold no data, which is damage the decoder fills in.
  const Bytes file = MakeHeaderOnlyJpeg({5477, 5477, 4, true, false, 12});
  std::string error;
  PictureReport report;
  const auto image = DecodePicture(file, 2000, error, report);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(report.ScaleDenominator, 2);
  EXPECT_GE(report.WarningCount, 1);
}

}  // namespace
