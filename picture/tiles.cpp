// tiles.cpp: tile likeness on the board's geometry, with a separable tent-filter scaler.
#include "picture/tiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Measures how alike the tiles of a picture look and puts a likeness into words. A picture is
// first resampled onto the square board, then pairs of tiles are compared there sample by sample;
// the public queries filter, sort or pick from that one list of pairs. Resampling works from
// per-position lists of weighted source pixels, computed once per axis and applied across the
// rows, then down the columns. Nothing is kept between calls, so each query resamples and compares
// afresh.
struct Tap {
  int Source;
  float Weight;
};

// For every output position, the source positions and normalised weights of a tent filter
// that is as wide as one output pixel when shrinking and one source pixel when enlarging.
std::vector<std::vector<Tap>> FilterTaps(int sourceSize, int targetSize) {
  const double scale = double(sourceSize) / targetSize;
  // Never below 1, so that enlarging still blends neighbouring source pixels. Shrinking 4 pixels
  // to 2 gives scale 2 and support 2: output 0 is centred at 1.0, and sources 0, 1 and 2 weigh
  // 0.75, 0.75 and 0.25, which become 3/7, 3/7 and 1/7.
  const double support = std::max(1.0, scale);
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(targetSize));
  for (int out = 0; out < targetSize; ++out) {
    const double centre = (out + 0.5) * scale;
    const int first = std::max(0, static_cast<int>(std::floor(centre - support)));
    const int last = std::min(sourceSize - 1, static_cast<int>(std::ceil(centre + support)));
    double total = 0;
    std::vector<Tap>& mine = taps[static_cast<std::size_t>(out)];
    for (int in = first; in <= last; ++in) {
      const double weight = 1.0 - std::fabs(in + 0.5 - centre) / support;
      // Rounding the range outwards can take in pixels beyond the tent, whose weight would be
      // negative.
      if (weight <= 0) continue;
      mine.push_back({in, static_cast<float>(weight)});
      total += weight;
    }
    if (mine.empty()) {  // only at the very edge of a tiny picture
      mine.push_back({std::clamp(static_cast<int>(centre), 0, sourceSize - 1), 1.0f});
      total = 1.0;
    }
    // Dividing by the sum keeps flat areas at their brightness, also at the borders where part of
    // the tent falls outside the picture.
    for (Tap& tap : mine) tap.Weight = static_cast<float>(tap.Weight / total);
  }
  return taps;
}

// Points into the board's own pixels. With dimension 3 and tiles of 81 pixels, tile 5 is column 1,
// row 2, so its row 0 starts at x 81, y 162.
const std::uint8_t* TileRow(const RgbImage& board, int tileSide, int dimension, int tile, int y) {
  const int column = tile / dimension, row = tile % dimension;
  return board.Pixels.data() +
         (static_cast<std::size_t>(row * tileSide + y) * board.Width + column * tileSide) * 3;
}

double TileDifference(const RgbImage& board, int tileSide, int dimension, int a, int b) {
  long long total = 0;
  for (int y = 0; y < tileSide; ++y) {
    const std::uint8_t* p = TileRow(board, tileSide, dimension, a, y);
    const std::uint8_t* q = TileRow(board, tileSide, dimension, b, y);
    for (int i = 0; i < tileSide * 3; ++i) total += std::abs(int{p[i]} - int{q[i]});
  }
  // Dividing by the number of samples keeps the result within 0 to 255 whatever the tile size, so
  // one threshold serves every dimension.
  return double(total) / (double(tileSide) * tileSide * 3);
}

// Every pair of tiles in play with its difference.
std::vector<TilePair> AllPairs(const RgbImage& picture, int dimension) {
  std::vector<TilePair> pairs;
  if (dimension < 2 || picture.Width < 1 || picture.Height < 1) return pairs;
  const RgbImage board = StretchImage(picture, BoardSide, BoardSide);
  // Rounds down: dimension 3 gives tiles of 81 pixels, and the last 2 columns and rows of the
  // board are not compared.
  const int tileSide = BoardSide / dimension;
  // Leaves out the highest number, the bottom-right tile; dimension 3 compares 8 tiles in 28
  // pairs.
  const int inPlay = dimension * dimension - 1;
  for (int a = 0; a < inPlay; ++a)
    for (int b = a + 1; b < inPlay; ++b)
      pairs.push_back({a, b, TileDifference(board, tileSide, dimension, a, b)});
  return pairs;
}

}  // namespace

RgbImage StretchImage(const RgbImage& image, int width, int height) {
  RgbImage out;
  if (image.Width < 1 || image.Height < 1 || width < 1 || height < 1) return out;
  const auto across = FilterTaps(image.Width, width);
  const auto down = FilterTaps(image.Height, height);
  // Rows first, into floats, then columns.
  std::vector<float> wide(static_cast<std::size_t>(image.Height) * width * 3);
  for (int y = 0; y < image.Height; ++y) {
    const std::uint8_t* in = image.Pixels.data() + static_cast<std::size_t>(y) * image.Width * 3;
    float* row = wide.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      float sum[3] = {0, 0, 0};
      for (const Tap& tap : across[static_cast<std::size_t>(x)])
        for (int c = 0; c < 3; ++c) sum[c] += tap.Weight * in[tap.Source * 3 + c];
      for (int c = 0; c < 3; ++c) row[x * 3 + c] = sum[c];
    }
  }
  out.Width = width;
  out.Height = height;
  out.Pixels.resize(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* target = out.Pixels.data() + static_cast<std::size_t>(y) * width * 3;
    for (int i = 0; i < width * 3; ++i) {
      float sum = 0;
      for (const Tap& tap : down[static_cast<std::size_t>(y)])
        sum += tap.Weight * wide[static_cast<std::size_t>(tap.Source) * width * 3 + i];
      // Rounds to nearest, as float weights may sum to slightly under 1 and truncation would turn
      // 254.99 into 254.
      target[i] = static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
    }
  }
  return out;
}

RgbImage CropToCentredSquare(const RgbImage& image) {
  const int side = std::min(image.Width, image.Height);
  RgbImage out;
  if (side < 1) return out;
  // An odd surplus loses its extra pixel on the right or bottom: width 5 and height 2 drop one
  // column left and two right.
  const int left = (image.Width - side) / 2, top = (image.Height - side) / 2;
  out.Width = out.Height = side;
  out.Pixels.resize(static_cast<std::size_t>(side) * side * 3);
  for (int y = 0; y < side; ++y)
    std::copy_n(image.Pixels.data() + (static_cast<std::size_t>(top + y) * image.Width + left) * 3,
                static_cast<std::size_t>(side) * 3,
                out.Pixels.data() + static_cast<std::size_t>(y) * side * 3);
  return out;
}

std::vector<TilePair> LookAlikeTiles(const RgbImage& picture, int dimension, double threshold) {
  std::vector<TilePair> pairs = AllPairs(picture, dimension);
  std::erase_if(pairs, [threshold](const TilePair& p) { return p.Difference >= threshold; });
  // Stable, so equal differences stay in order of tile numbers.
  std::stable_sort(pairs.begin(), pairs.end(), [](const TilePair& a, const TilePair& b) {
    return a.Difference < b.Difference;
  });
  return pairs;
}

TilePair MostAlikeTiles(const RgbImage& picture, int dimension) {
  std::vector<TilePair> pairs = AllPairs(picture, dimension);
  // The default pair has both numbers 0, which no real pair has.
  if (pairs.empty()) return {};
  return *std::min_element(pairs.begin(), pairs.end(), [](const TilePair& a, const TilePair& b) {
    return a.Difference < b.Difference;
  });
}

std::string DescribeLookAlike(const TilePair& pair, int dimension, double threshold) {
  auto tile = [dimension](int k) {
    const TilePlace place = PlaceOfTile(k, dimension);
    return "tile " + std::to_string(place.Number) + " (row " + std::to_string(place.Row) + ", column " +
           std::to_string(place.Column) + ")";
  };
  // The rounding is for display only: 13.96 under a threshold of 14 reads as 14.0, under 14.
  char figures[64];
  std::snprintf(figures, sizeof figures, " (difference %.1f, under %g)", pair.Difference,
                threshold);
  return tile(pair.First) + " and " + tile(pair.Second) + " look alike" + figures;
}
