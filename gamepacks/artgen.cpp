// artgen.cpp: renders the pictures of the shipped gamepacks as JPEG files.
//
// Each scene is a function from a point of the unit square (x to the right, y downwards) to a
// colour, sampled 2 x 2 times per pixel. The scenes favour big clear shapes and gradients, so
// that every tile of a shuffled board can be placed by eye; skies carry clouds, stars or a moon
// and wide areas carry texture, so that no two tiles of a board look alike (the build's
// kvx create --strict refuses a picture where two do). Usage: kelvaro_artgen SCENE OUT.jpg
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it needs FILE and size_t

namespace {

constexpr int PictureSide = 640;
constexpr int Supersampling = 2;
constexpr double Pi = 3.14159265358979323846;

struct Color {
  double R = 0, G = 0, B = 0;
};
Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B}; }
Color operator*(Color a, double k) { return {a.R * k, a.G * k, a.B * k}; }
Color Mix(Color a, Color b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return a * (1 - t) + b * t;
}
Color Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
// A gradient through evenly spaced stops.
Color Ramp(std::initializer_list<std::uint32_t> stops, double t) {
  std::vector<std::uint32_t> s(stops);
  t = std::clamp(t, 0.0, 1.0) * (s.size() - 1);
  std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(t), s.size() - 2);
  return Mix(Hex(s[k]), Hex(s[k + 1]), t - k);
}
double Smooth(double edge0, double edge1, double x) {
  double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFFFF) / double(0xFFFFFF);
}
double ValueNoise(double x, double y, int seed) {
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  double fx = x - xi, fy = y - yi;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
  double c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}
double Fractal(double x, double y, int seed, int octaves = 5) {
  double sum = 0, amplitude = 0.5, frequency = 1;
  for (int k = 0; k < octaves; ++k) {
    sum += amplitude * ValueNoise(x * frequency, y * frequency, seed + k * 17);
    amplitude *= 0.5;
    frequency *= 2;
  }
  return sum;
}

using Scene = std::function<Color(double, double)>;

// Cloud cover from 0 (clear) to 1, in streaks `stretch` times wider than tall. Clouds give every
// part of a sky its own shape, so that no two sky tiles of a board look the same.
double CloudCover(double x, double y, int seed, double stretch, double density) {
  double n = Fractal(x * 7 / stretch, y * 7, seed, 5);
  return Smooth(0.62 - density, 0.72 - density, n);
}

// A star at a few places of a grid of `cells` per side; 0 where there is none.
double Star(double x, double y, int cells, int seed) {
  const int cx = static_cast<int>(x * cells), cy = static_cast<int>(y * cells);
  if (Hash(cx, cy, seed) < 0.55) return 0;
  const double sx = (cx + 0.2 + 0.6 * Hash(cx, cy, seed + 1)) / cells;
  const double sy = (cy + 0.2 + 0.6 * Hash(cx, cy, seed + 2)) / cells;
  const double radius = (0.3 + 0.7 * Hash(cx, cy, seed + 3)) * 0.0045;
  return Smooth(radius, radius * 0.4, std::hypot(x - sx, y - sy));
}

// Sky gradient, a striped sun sinking into the sea, its reflection, and two islands.
Color Sunset(double x, double y, bool tropical) {
  double horizon = 0.62;
  Color sky = tropical ? Ramp({0x2B1055, 0x7B2E8E, 0xE0457B, 0xFF8C42, 0xFFD166}, y / horizon)
                       : Ramp({0x0B1D51, 0x5D2A7A, 0xC8507A, 0xF49D5A, 0xFCE38A}, y / horizon);
  double sunX = 0.5, sunY = 0.5, sunR = 0.2;
  if (y < horizon) {
    double d = std::hypot(x - sunX, y - sunY);
    // Stars still show in the dark top of the sky; streaks of cloud catch the sun's light.
    // The sky is bluer on one side, warmer on the other, with a crescent moon on the blue side.
    sky = Mix(sky, tropical ? Hex(0xD02060) : Hex(0x1A3A8A), 0.45 * (tropical ? x : 1 - x) * Smooth(0.6, 0.0, y));
    sky = Mix(sky, Hex(0xFFF8E0), Star(x, y, 26, tropical ? 5 : 4) * Smooth(0.3, 0.0, y));
    double cloud = CloudCover(x, y, tropical ? 61 : 62, 3.0, 0.2) * Smooth(0.52, 0.36, y);
    Color lit = Mix(tropical ? Hex(0xFF7A5C) : Hex(0xF08A5D), Hex(0x2A1038), Smooth(0.1, 0.5, d));
    sky = Mix(sky, lit, cloud * 0.9);
    const double moonX = tropical ? 0.86 : 0.13, moonY = 0.12;
    if (std::hypot(x - moonX, y - moonY) < 0.065 && std::hypot(x - moonX - 0.03, y - moonY + 0.018) > 0.06)
      sky = Hex(0xFFF3C4);
    Color c = sky;
    if (d < sunR) {
      // The lower part of the sun is cut by widening horizontal gaps.
      double band = (y - (sunY - 0.02)) / (horizon - sunY);
      bool gap = band > 0 && std::fmod(band * 6.0, 1.0) < band * 0.55;
      if (!gap) c = Ramp({0xFFF3B0, 0xFFB347, 0xFF5E62}, (y - sunY + sunR) / (2 * sunR));
    } else {
      c = c + Hex(0x402010) * std::exp(-(d - sunR) * 9);  // glow
    }
    // Islands on the horizon.
    double island1 = horizon - 0.09 * std::exp(-std::pow((x - 0.16) / 0.09, 2)) -
                     0.012 * Fractal(x * 30, 1, 3, 3);
    double island2 = horizon - 0.05 * std::exp(-std::pow((x - 0.86) / 0.12, 2));
    if (y > island1 || y > island2) c = Hex(tropical ? 0x3A1240 : 0x1E0F2E);
    // A palm tree on the first island.
    if (tropical) {
      double trunkX = 0.19 + 0.03 * std::pow((horizon - y) / 0.3, 2);
      if (y > horizon - 0.33 && y < horizon - 0.05 && std::fabs(x - trunkX) < 0.008)
        c = Hex(0x2A0C30);
      double cx = 0.19 + 0.03 * std::pow(0.33 / 0.3, 2), cy = horizon - 0.33;
      for (int leaf = 0; leaf < 6; ++leaf) {
        double angle = Pi * (0.1 + leaf * 0.16);
        double dx = x - cx, dy = y - cy;
        double along = dx * std::cos(angle) + dy * -std::sin(angle);
        double across = -dx * std::sin(angle) - dy * std::cos(angle);
        double droop = 0.25 * along * along * 8;
        if (along > 0 && along < 0.14 && std::fabs(across + droop) < 0.012 * (1 - along / 0.14) + 0.002)
          c = Hex(0x2A0C30);
      }
    }
    return c;
  }
  // Sea: darker towards the viewer, with a wavy reflection of the sun.
  double depth = (y - horizon) / (1 - horizon);
  Color sea = Mix(tropical ? Hex(0x8E3B72) : Hex(0x6B3B74), Hex(0x101438), depth);
  double wave = std::sin(y * 220 + std::sin(x * 40) * 2) * 0.5 + 0.5;
  double spread = sunR * (0.7 + depth * 0.8);
  if (std::fabs(x - sunX) < spread * (0.6 + 0.4 * wave) && wave > 0.35)
    sea = Mix(sea, Hex(0xFFC46B), 0.85 - depth * 0.5);
  return sea;
}

// Layered mountain ridges fading into the distance, a sky with clouds and a moon or sun, a lake
// and pines in front. The ridges are lit from the side of the sun and carry rock and forest
// texture, so that every part of every ridge looks its own.
Color Mountains(double x, double y, bool dusk) {
  const double discX = 0.72, discY = 0.2;
  Color c = dusk ? Ramp({0x1B1440, 0x5B3A87, 0xE8839B, 0xFFC59E}, y / 0.7)
                 : Ramp({0x3F8CCF, 0x8EC5EA, 0xDDF1F8}, y / 0.7);
  c = Mix(c, dusk ? Hex(0x0E0A30) : Hex(0x1E5AA8), 0.55 * Smooth(0.7, 0.0, x) * Smooth(0.55, 0.0, y));
  if (dusk) {
    // The Milky Way rises across the dark side of the sky, thick with small stars.
    const double band = std::fabs(y - (0.3 - 0.7 * x)) / 0.07;
    const double glow = std::exp(-band * band) * Smooth(0.7, 0.2, x);
    c = Mix(c, Hex(0xB8A8E0), 0.45 * glow * (0.6 + 0.8 * Fractal(x * 20, y * 20, 16, 3)));
    c = Mix(c, Hex(0xFFF8E0), Star(x, y, 30, 12) * Smooth(0.35, 0.05, y));
    c = Mix(c, Hex(0xFFFFFF), Star(x, y, 90, 17) * glow);
    // A shooting star.
    const double along = (x - 0.03) / 0.15, off = (y - 0.05 - along * 0.08) / 0.006;
    if (along > 0 && along < 1 && std::fabs(off) < 1) c = Mix(c, Hex(0xFFFFFF), along * (1 - std::fabs(off)));
  }
  double disc = std::hypot(x - discX, y - discY);
  double cloud = CloudCover(x, y, dusk ? 13 : 14, 2.6, dusk ? 0.24 : 0.16) * Smooth(0.5, 0.3, y);
  Color cloudColour = dusk ? Mix(Hex(0xF4A0A8), Hex(0x3A2A60), Smooth(0.05, 0.45, disc))
                           : Mix(Hex(0xFFFFFF), Hex(0x9FB4C8), Smooth(0.4, 0.75, Fractal(x * 12, y * 12, 15, 3)));
  c = Mix(c, cloudColour, cloud * 0.9);
  if (disc < 0.075) c = dusk ? Hex(0xFFF1D6) : Hex(0xFFFBE8);
  else c = c + Hex(0x302818) * std::exp(-(disc - 0.075) * 12) * (dusk ? 1.0 : 0.6);
  const int layers = 5;
  for (int k = 0; k < layers; ++k) {
    double base = 0.5 + k * 0.115;
    double height = 0.36 - k * 0.05;
    // Ridged noise gives sharp peaks: 1 - |2n - 1| summed over octaves.
    double ridgeShape = 0, amplitude = 0.6, frequency = 2.2 + k * 0.9;
    for (int o = 0; o < 4; ++o) {
      double n = ValueNoise(x * frequency + k * 3.1, k * 5.3 + o, 11 + k * 7 + o);
      ridgeShape += amplitude * (1 - std::fabs(2 * n - 1));
      amplitude *= 0.45;
      frequency *= 2.1;
    }
    double ridge = base - height * ridgeShape;
    if (y > ridge) {
      double t = static_cast<double>(k) / (layers - 1);
      Color far = dusk ? Hex(0x9A6FA8) : Hex(0x8FB3C9);
      Color near = dusk ? Hex(0x20183A) : Hex(0x1F4D3A);
      c = Mix(far, near, t);
      // Warmer towards the sun, bluer away from it.
      c = Mix(c, dusk ? Hex(0xC86A7A) : Hex(0xB8A070), 0.4 * (1 - t * 0.5) * Smooth(0.6, 0.0, std::fabs(x - discX)));
      c = Mix(c, dusk ? Hex(0x2A2A6A) : Hex(0x3A5A80), 0.35 * Smooth(0.3, 1.0, std::fabs(x - discX)));
      // Rock and scree, lighter and darker patches.
      c = c * (0.8 + 0.4 * Fractal(x * (8 + k * 3), y * (8 + k * 3) + k * 9, 40 + k, 4));
      // Snow on the high parts of the far ridges, a little shading by depth on every ridge.
      double snowLine = base - height * 0.62;
      if (!dusk && k < 2 && y < snowLine - 0.01 * Fractal(x * 60, k, 5, 2)) c = Hex(0xF4F7FA);
      c = c * (1.0 - 0.22 * Smooth(base - height * 0.5, base + 0.15, y));
      // Pines along the nearer ridges.
      if (k >= (dusk ? 1 : 2)) {
        const double columns = 40 + k * 14;
        const int column = static_cast<int>(x * columns);
        const double treeX = (column + 0.5) / columns;
        const double treeHeight = (0.025 + 0.03 * Hash(column, k, 9)) * (0.6 + 0.4 * t);
        const double top = ridge + 0.01 + 0.02 * Hash(column, k, 10);
        const double along = (y - top) / treeHeight;
        // Woods in patches, with clearings between them.
        const double clearing = Smooth(0.45, 0.6, Fractal(treeX * 5, k * 1.7, 21, 3));
        if (Hash(column, k, 11) > 0.2 + 0.75 * clearing && along > 0 && along < 1 &&
            std::fabs(x - treeX) * columns < 0.5 * along)
          c = (dusk ? Hex(0x140E26) : Hex(0x123222)) * (0.8 + 0.4 * Hash(column, k, 12));
      }
      // At dusk, the lit windows of villages in the valleys.
      if (dusk && k >= 2 && Fractal(x * 6, y * 6 + k * 2.0, 18, 3) > 0.55 && y > ridge + 0.02) {
        const int wi = static_cast<int>(x * 260), wj = static_cast<int>(y * 260);
        if (Hash(wi, wj, 19 + k) > 0.88) c = Mix(Hex(0xFFD27A), Hex(0xFF9F43), Hash(wi, wj, 20));
      }
    }
  }
  // Two cabins with lit windows on the slopes.
  for (auto [cabinX, cabinY] : {std::pair{0.27, 0.74}, std::pair{0.49, 0.69}}) {
    const double u = (x - cabinX) / 0.035, v = (y - cabinY) / 0.035;
    if (v > -0.6 && v < 0.6 && std::fabs(u) < 0.8)
      c = std::fabs(u - 0.2) < 0.22 && std::fabs(v) < 0.22 ? Hex(0xFFD27A)
                                                            : (dusk ? Hex(0x4A3048) : Hex(0x8A5A3A));
    if (v <= -0.6 && v > -1.3 && std::fabs(u) < (v + 1.3) * 1.3) c = dusk ? Hex(0x2A1A30) : Hex(0x6A2A20);
  }
  // A river winds down the valley into the lake.
  if (y > 0.6) {
    const double riverX = 0.97 - (y - 0.6) * 1.3 + 0.035 * std::sin(y * 28);
    const double halfWidth = 0.006 + (y - 0.6) * 0.05;
    if (std::fabs(x - riverX) < halfWidth)
      c = Mix(dusk ? Hex(0xF0A0B0) : Hex(0xCDE8F8), dusk ? Hex(0x5A3A80) : Hex(0x3A78A8),
              std::fabs(x - riverX) / halfWidth);
  }
  // A lake in front, mirroring the sky's colours, with a shore of stones.
  double shore = 0.9 + 0.03 * std::sin(x * 9 + 1.3);
  if (y > shore && x < 0.62 + 0.05 * std::sin(y * 30)) {
    Color water = dusk ? Mix(Hex(0xE8839B), Hex(0x2A1F50), (y - shore) * 8 + x)
                       : Mix(Hex(0x8EC5EA), Hex(0x2A5F8A), (y - shore) * 8 + x);
    if (std::sin(y * 260 + std::sin(x * 40) * 2) > 0.6) water = water * 1.18;
    c = water;
  }
  return c;
}

// A window of coloured glass: Voronoi cells in a circular rose window, joined by dark lead.
Color StainedGlass(double x, double y, int seed, bool warm) {
  double dx = x - 0.5, dy = y - 0.5;
  double r = std::hypot(dx, dy), angle = std::atan2(dy, dx);
  Color lead = Hex(0x15121A);
  if (r > 0.48) {
    // Stone blocks in courses, their colour changing across the wall so that each corner differs.
    const double course = y * 14;
    const double block = x * 7 + (static_cast<int>(course) % 2) * 0.5;
    const bool joint = std::fmod(course, 1.0) < 0.08 || std::fmod(block, 1.0) < 0.04;
    Color stone = Mix(Mix(Hex(0x7A5A3A), Hex(0x3E4A5C), x), Mix(Hex(0xA08060), Hex(0x2E2A38), x), y);
    stone = stone * (0.8 + 0.4 * Hash(static_cast<int>(block), static_cast<int>(course), seed));
    return joint ? Hex(0x1A1410) : stone;
  }
  if (r > 0.46) return lead;
  // Cells are placed on rings so that the window has a radial order.
  struct Cell {
    double X, Y;
    int Ring;
  };
  static std::vector<Cell> cells[8];
  std::vector<Cell>& mine = cells[(seed % 4) * 2 + (warm ? 1 : 0)];
  if (mine.empty()) {
    mine.push_back({0.5, 0.5, 0});
    int ringSizes[] = {6, 12, 18, 24};
    for (int ring = 0; ring < 4; ++ring)
      for (int k = 0; k < ringSizes[ring]; ++k) {
        double a = 2 * Pi * (k + 0.5 * (ring % 2)) / ringSizes[ring] +
                   0.15 * (Hash(k, ring, seed) - 0.5);
        double rr = 0.09 + ring * 0.1 + 0.03 * (Hash(ring, k, seed + 1) - 0.5);
        mine.push_back({0.5 + rr * std::cos(a), 0.5 + rr * std::sin(a), ring + 1});
      }
  }
  double best = 1e9, second = 1e9;
  const Cell* nearest = &mine[0];
  for (const Cell& cell : mine) {
    double d = std::hypot(x - cell.X, y - cell.Y);
    if (d < best) {
      second = best;
      best = d;
      nearest = &cell;
    } else if (d < second) {
      second = d;
    }
  }
  if (second - best < 0.007) return lead;
  double cellAngle = std::atan2(nearest->Y - 0.5, nearest->X - 0.5);
  double hue = std::fmod(cellAngle / (2 * Pi) + 1.0 + nearest->Ring * 0.13, 1.0);
  Color glass = warm ? Ramp({0xB3122E, 0xE8751A, 0xF5C518, 0x2E8B57, 0x1F5FA8, 0x7A1FA2, 0xB3122E}, hue)
                     : Ramp({0x1F4FA8, 0x18A4C4, 0x3CB371, 0xF2D14B, 0xD04E8A, 0x5B2BA0, 0x1F4FA8}, hue);
  if (nearest->Ring == 0) glass = Hex(0xF7E07A);
  // Light through the glass: brighter in the middle of each pane, mottled by the glass itself.
  double shine = 0.75 + 0.35 * Smooth(0.0, 0.05, second - best) +
                 0.12 * (Fractal(x * 40, y * 40, seed + 5, 3) - 0.5);
  (void)angle;
  return glass * shine;
}

// A symmetric rosette of petals and rings.
Color Mandala(double x, double y, bool night) {
  double dx = x - 0.5, dy = y - 0.5;
  double r = std::hypot(dx, dy) * 2, a = std::atan2(dy, dx);
  Color background = night ? Ramp({0x0D1B2A, 0x1B263B, 0x274060}, r / 1.4)
                           : Ramp({0xFFF4E0, 0xFFD9A8, 0xF2A65A}, r / 1.4);
  Color c = background;
  // Outer petals: 12, then 8 inner ones, then a central flower.
  auto petal = [&](int count, double inner, double outer, double width) {
    double sector = std::fmod(a / (2 * Pi) * count + 100.5, 1.0) - 0.5;
    double t = (r - inner) / (outer - inner);
    if (t < 0 || t > 1) return -1.0;
    double half = width * std::sin(Pi * t);
    return std::fabs(sector) < half ? t : -1.0;
  };
  double t;
  if ((t = petal(16, 0.62, 0.98, 0.42)) >= 0)
    c = night ? Ramp({0x5E60CE, 0x48BFE3, 0x72EFDD}, t) : Ramp({0xC1121F, 0xE85D04, 0xFAA307}, t);
  if (r > 0.56 && r < 0.6) c = night ? Hex(0xF1FAEE) : Hex(0x6A040F);
  if ((t = petal(10, 0.28, 0.56, 0.45)) >= 0)
    c = night ? Ramp({0xF72585, 0xB5179E, 0x7209B7}, t) : Ramp({0x2A9D8F, 0x8AB17D, 0xE9C46A}, t);
  if (r > 0.22 && r < 0.27) {
    double dots = std::fmod(a / (2 * Pi) * 24 + 100, 1.0);
    c = std::fabs(dots - 0.5) < 0.3 ? (night ? Hex(0xFFD60A) : Hex(0x264653)) : background;
  }
  if ((t = petal(6, 0.0, 0.22, 0.5)) >= 0)
    c = night ? Ramp({0xFFFFFF, 0xFFD60A}, t) : Ramp({0xFFFFFF, 0xE76F51}, t);
  if (r < 0.05) c = night ? Hex(0xF72585) : Hex(0x264653);
  // Corner ornaments, one quarter circle in each corner.
  for (double cx : {0.0, 1.0})
    for (double cy : {0.0, 1.0}) {
      double d = std::hypot(x - cx, y - cy);
      if (d < 0.2 && std::fmod(d * 40, 1.0) < 0.5) c = night ? Hex(0x48BFE3) : Hex(0xC1121F);
    }
  return c;
}

// Striped hot-air balloons over green hills under a morning sky.
Color Balloons(double x, double y) {
  Color c = Ramp({0x4FA3E0, 0x9CD3F5, 0xFCE9D4}, y / 0.75);
  // Soft clouds.
  double cloud = Fractal(x * 4, y * 9, 21, 5);
  if (y < 0.6) c = Mix(c, Hex(0xFFFFFF), Smooth(0.58, 0.72, cloud) * 0.8);
  // Hills.
  double hill1 = 0.78 - 0.08 * std::sin(x * 5 + 1);
  double hill2 = 0.86 - 0.06 * std::sin(x * 7 + 3);
  if (y > hill1) c = Mix(Hex(0x7CB342), Hex(0x558B2F), (y - hill1) * 5);
  if (y > hill2) c = Mix(Hex(0x33691E), Hex(0x1B5E20), (y - hill2) * 6);
  struct Balloon {
    double X, Y, R;
    std::uint32_t A, B;
  };
  static const Balloon balloons[] = {
      {0.3, 0.33, 0.16, 0xE63946, 0xFFD166},
      {0.72, 0.22, 0.1, 0x3A86FF, 0xFFFFFF},
      {0.78, 0.56, 0.07, 0x8338EC, 0x06D6A0},
      {0.12, 0.66, 0.045, 0xFB5607, 0x3A86FF},
  };
  for (const Balloon& b : balloons) {
    double dx = (x - b.X) / b.R, dy = (y - b.Y) / b.R;
    // An envelope shape: a circle narrowing to the basket.
    double halfWidth = dy < 0 ? std::sqrt(std::max(0.0, 1 - dy * dy))
                              : std::max(0.0, 1 - dy * 0.72) * std::sqrt(std::max(0.0, 1 - dy * dy * 0.3));
    if (dy > -1 && dy < 1.25 && std::fabs(dx) < halfWidth) {
      double stripe = std::asin(std::clamp(dx / std::max(halfWidth, 1e-6), -1.0, 1.0));
      bool even = static_cast<int>(std::floor((stripe + Pi / 2) / Pi * 7)) % 2 == 0;
      Color body = Hex(even ? b.A : b.B);
      c = body * (0.7 + 0.3 * std::cos(stripe) - 0.1 * dy);
    }
    // Ropes and basket.
    if (dy > 1.2 && dy < 1.55 && std::fabs(std::fabs(dx) - 0.22 + (dy - 1.2) * 0.2) < 0.025)
      c = Hex(0x4E342E);
    if (dy > 1.55 && dy < 1.8 && std::fabs(dx) < 0.2) c = Hex(0x8D6E63);
  }
  return c;
}

// A lighthouse on rocks at night, with stars, a moon and its beam over the waves.
Color Lighthouse(double x, double y) {
  double horizon = 0.68;
  Color c = Ramp({0x050A1F, 0x14245A, 0x2E4C8A}, y / horizon);
  double star = Hash(static_cast<int>(x * 180), static_cast<int>(y * 180), 7);
  if (y < horizon && star > 0.993) c = Hex(0xFFFFFF);
  if (y < horizon) {
    // Moonlit clouds, and a glow around the moon.
    c = c + Hex(0x283850) * std::exp(-std::hypot(x - 0.18, y - 0.16) * 5);
    double cloud = CloudCover(x, y, 71, 2.5, 0.16) * Smooth(horizon, horizon - 0.08, y);
    c = Mix(c, Mix(Hex(0x8C9BC4), Hex(0x303A60), Smooth(0.0, 0.5, std::hypot(x - 0.18, y - 0.16))), cloud * 0.85);
  }
  double moon = std::hypot(x - 0.18, y - 0.16);
  if (moon < 0.065 && std::hypot(x - 0.205, y - 0.145) > 0.06) c = Hex(0xFFF7D1);
  // The beam: a wedge from the lamp towards the right.
  double lampX = 0.66, lampY = 0.3;
  double bx = x - lampX, by = y - lampY;
  if (bx > 0 && std::fabs(by / bx + 0.12) < 0.16) c = Mix(c, Hex(0xFFF3B0), 0.45 * std::exp(-bx * 1.5));
  if (y >= horizon) {
    double depth = (y - horizon) / (1 - horizon);
    c = Mix(Hex(0x1C3A6E), Hex(0x050A1F), depth);
    if (std::sin(y * 160 + std::sin(x * 30) * 3) > 0.7) c = c + Hex(0x182848);
    if (std::fabs(x - lampX) < 0.05 + depth * 0.1 && std::sin(y * 160 + x * 20) > 0.2)
      c = Mix(c, Hex(0xFFE08A), 0.5 - depth * 0.3);
    // The moon's path on the water, and a fishing boat with a lit cabin.
    if (std::fabs(x - 0.18) < 0.03 + depth * 0.08 && std::sin(y * 160 + x * 25) > 0.3)
      c = Mix(c, Hex(0xE8ECFF), 0.55 - depth * 0.35);
    double bu = (x - 0.3) / 0.1, bv = (y - 0.76) / 0.1;
    if (bv > 0 && bv < 0.25 && std::fabs(bu) < 1 - bv * 1.5) c = Hex(0x3A2418);
    if (bv > -0.35 && bv <= 0 && bu > -0.3 && bu < 0.3) c = bu > -0.15 && bu < 0.15 && bv < -0.1 ? Hex(0xFFD56B) : Hex(0xC8C0B0);
  }
  // A far headland with the lights of a village.
  double headland = horizon - 0.06 * Smooth(0.42, 0.05, x) - 0.015 * Fractal(x * 25, 2, 19, 3);
  if (x < 0.45 && y > headland && y < horizon) {
    c = Hex(0x0B1230);
    int wi = static_cast<int>(x * 120), wj = static_cast<int>(y * 120);
    if (Hash(wi, wj, 23) > 0.8 && y > headland + 0.008) c = Hex(0xFFC857);
  }
  // Rocks.
  double rock = 0.74 - 0.07 * std::exp(-std::pow((x - 0.66) / 0.2, 2)) - 0.03 * Fractal(x * 20, 3, 9, 3);
  if (y > rock && x > 0.38 && x < 0.95) c = Mix(Hex(0x2B2B35), Hex(0x111118), (y - rock) * 6);
  // The tower: tapering, striped red and white, with a lamp room and a roof.
  double top = 0.26, bottom = 0.7;
  double t = (y - top) / (bottom - top);
  double half = 0.035 + 0.03 * t;
  if (t >= 0 && t <= 1 && std::fabs(x - lampX) < half) {
    bool red = static_cast<int>(t * 5) % 2 == 0;
    Color wall = Hex(red ? 0xD62828 : 0xF1FAEE);
    c = wall * (0.65 + 0.35 * (1 - (x - lampX + half) / (2 * half)));
  }
  if (y > 0.2 && y < 0.26 && std::fabs(x - lampX) < 0.032) c = Hex(0xFFE66D);
  if (y > 0.17 && y < 0.2 && std::fabs(x - lampX) < 0.045 - (0.2 - y) * 1.2) c = Hex(0x3D0C11);
  if (std::hypot(x - lampX, y - 0.23) < 0.05) c = c + Hex(0x404020);
  return c;
}

// A ringed planet with a moon against a nebula and stars.
Color Planet(double x, double y) {
  double n = Fractal(x * 3, y * 3, 31, 6);
  Color c = Mix(Hex(0x070B24), Hex(0x3A0F5C), Smooth(0.4, 0.75, n));
  c = Mix(c, Hex(0xB8336A), Smooth(0.62, 0.85, Fractal(x * 5 + 7, y * 5, 41, 5)) * 0.7);
  if (Hash(static_cast<int>(x * 220), static_cast<int>(y * 220), 3) > 0.994) c = Hex(0xFFFFFF);
  double px = 0.45, py = 0.52, pr = 0.26;
  double tilt = -0.35;
  auto ring = [&](double qx, double qy) {
    double rx = (qx - px) * std::cos(tilt) - (qy - py) * std::sin(tilt);
    double ry = ((qx - px) * std::sin(tilt) + (qy - py) * std::cos(tilt)) / 0.28;
    return std::hypot(rx, ry);
  };
  double rr = ring(x, y);
  bool ringBand = rr > pr * 1.3 && rr < pr * 1.95 && std::fmod(rr * 90, 1.0) > 0.2;
  double ry = (x - px) * std::sin(tilt) + (y - py) * std::cos(tilt);
  double d = std::hypot(x - px, y - py);
  if (ringBand && ry < 0) c = Mix(Hex(0xE9C46A), Hex(0xF4A261), (rr / pr - 1.3) / 0.65);
  if (d < pr) {
    double lat = (y - py) / pr;
    double bands = std::sin(lat * 14 + 0.6 * std::sin(x * 20)) * 0.5 + 0.5;
    Color body = Mix(Hex(0xE76F51), Hex(0xF4E1C1), bands);
    double light = 0.35 + 0.65 * std::clamp(1 - std::hypot(x - (px - pr * 0.5), y - (py - pr * 0.5)) / (pr * 1.6), 0.0, 1.0);
    c = body * light;
  }
  if (ringBand && ry >= 0) c = Mix(Hex(0xE9C46A), Hex(0xF4A261), (rr / pr - 1.3) / 0.65);
  double moon = std::hypot(x - 0.82, y - 0.2);
  if (moon < 0.06) c = Mix(Hex(0xCFD8DC), Hex(0x607D8B), (x - 0.76) / 0.12);
  return c;
}

// A city skyline at dusk with lit windows, reflected in a river.
Color City(double x, double y) {
  double waterline = 0.78;
  double yy = y > waterline ? 2 * waterline - y : y;  // mirror for the reflection
  Color c = Ramp({0x0F0C29, 0x302B63, 0xE96443, 0xFFC371}, yy / waterline);
  double sun = std::hypot(x - 0.3, yy - 0.62);
  // Night comes from the right: stars and a moon there, lit clouds over the sunset.
  c = Mix(c, Hex(0x070620), 0.5 * x * Smooth(0.6, 0.1, yy));
  c = Mix(c, Hex(0xFFF8E0), Star(x, yy, 28, 31) * Smooth(0.4, 0.0, yy) * Smooth(0.2, 0.6, x));
  double cloud = CloudCover(x, yy, 32, 3.0, 0.24) * Smooth(0.55, 0.4, yy);
  c = Mix(c, Mix(Hex(0xFF8A5C), Hex(0x6A5A90), Smooth(0.1, 0.7, std::hypot(x - 0.3, (yy - 0.62) * 1.5))),
          cloud * 0.9);
  // A plane's trail, still catching the sun.
  const double trail = (x - 0.2) / 0.2;
  if (trail > 0 && trail < 1 && std::fabs(yy - (0.14 - trail * 0.1)) < 0.003 + 0.01 * (1 - trail))
    c = Mix(c, Hex(0xFFC8A0), 0.35 + 0.6 * trail);
  if (std::hypot(x - 0.4, yy - 0.04) < 0.007) c = Hex(0xFF4040);
  const double moon = std::hypot(x - 0.84, yy - 0.1);
  if (moon < 0.05 && std::hypot(x - 0.865, yy - 0.088) > 0.045) c = Hex(0xFFF3C4);
  if (sun < 0.09) c = Hex(0xFFE29A);
  // Buildings: columns of random width and height.
  int column = static_cast<int>(x * 22);
  double h = 0.25 + 0.4 * Hash(column, 0, 5) * (0.6 + 0.4 * std::sin(column * 0.7));
  if (column % 7 == 3) h = 0.62;  // towers
  double roof = waterline - h;
  if (yy > roof) {
    // Each building has its own wall colour and its own light: warm lamps, cool offices, neon.
    Color wall = Ramp({0x2A1A3E, 0x16213E, 0x123A3A, 0x3A1A22, 0x1A1A2E}, Hash(column, 1, 5));
    c = wall;
    double wx = std::fmod(x * 22 * 5, 1.0), wy = std::fmod((yy - roof) * 70, 1.0);
    int wi = static_cast<int>(x * 110), wj = static_cast<int>((yy - roof) * 70);
    const double lights = Hash(column, 2, 5);
    Color lamp = lights < 0.45 ? Mix(Hex(0xFFD56B), Hex(0xFF9F43), Hash(wi, wj, 14))
                 : lights < 0.8 ? Mix(Hex(0xDDEBFF), Hex(0x9FC4FF), Hash(wi, wj, 14))
                                : Mix(Hex(0xFF5FA2), Hex(0x7AF0FF), Hash(wi, wj, 14));
    if (wx > 0.3 && wx < 0.8 && wy > 0.3 && wy < 0.8 && Hash(wi, wj, 13) > 0.3 + 0.4 * Hash(column, 3, 5))
      c = lamp;
    if (column % 7 == 3 && yy < roof + 0.02 && std::fabs(std::fmod(x * 22, 1.0) - 0.5) < 0.1)
      c = Hex(0xFF3B3B);
  }
  if (y > waterline) {
    c = Mix(c, Hex(0x0F0C29), 0.35 + (y - waterline) * 1.5);
    if (std::sin(y * 300) > 0.6) c = c * 0.7;
    // Boats on the river, each with its lights.
    for (auto [boatX, boatY, length] : {std::tuple{0.14, 0.9, 0.09}, std::tuple{0.47, 0.95, 0.12},
                                        std::tuple{0.7, 0.86, 0.07}}) {
      const double u = (x - boatX) / length, v = (y - boatY) / length;
      if (v > 0 && v < 0.18 && std::fabs(u) < 0.5 - v) c = Hex(0x0A0A14);
      if (v > -0.15 && v <= 0 && std::fabs(u) < 0.3)
        c = std::fmod((u + 0.3) * 10, 1.0) < 0.5 ? Hex(0xFFE08A) : Hex(0x1A1A2A);
    }
  }
  return c;
}

// Rolling hills in spring with a rainbow and a winding path.
Color Rainbow(double x, double y) {
  Color c = Ramp({0x5AB1EE, 0xB7E3FA, 0xFFF6E0}, y / 0.7);
  // A sun in one corner, a deeper blue in the other, and fair-weather clouds between.
  c = Mix(c, Hex(0x2F6FC8), 0.5 * x * Smooth(0.5, 0.0, y));
  double sun = std::hypot(x - 0.14, y - 0.13);
  c = c + Hex(0x403A20) * std::exp(-sun * 7);
  if (sun < 0.07) c = Hex(0xFFF2A8);
  double cloud = CloudCover(x, y, 81, 2.0, 0.14) * Smooth(0.55, 0.35, y) * Smooth(0.08, 0.16, sun);
  c = Mix(c, Mix(Hex(0xFFFFFF), Hex(0xB8C8D8), Smooth(0.4, 0.75, Fractal(x * 14, y * 14, 82, 3))), cloud);
  double d = std::hypot(x - 0.5, y - 0.95);
  double band = (d - 0.45) / 0.16;
  if (band > 0 && band < 1)
    c = Mix(c, Ramp({0x8E44AD, 0x2E86DE, 0x27AE60, 0xF1C40F, 0xE67E22, 0xE74C3C}, 1 - band), 0.75);
  double hillFar = 0.66 - 0.07 * std::sin(x * 6 + 0.5);
  double hillMid = 0.76 - 0.06 * std::sin(x * 4 + 2.5);
  double hillNear = 0.88 - 0.05 * std::sin(x * 9 + 1);
  if (y > hillFar) c = Mix(Hex(0x9CCC65), Hex(0x7CB342), (y - hillFar) * 5);
  if (y > hillMid) c = Mix(Hex(0x689F38), Hex(0x558B2F), (y - hillMid) * 5);
  if (y > hillNear) c = Mix(Hex(0x33691E), Hex(0x1B5E20), (y - hillNear) * 5);
  // A path winding down the middle hill.
  if (y > hillMid) {
    double centre = 0.55 + 0.12 * std::sin(y * 18);
    if (std::fabs(x - centre) < 0.01 + (y - hillMid) * 0.12) c = Hex(0xD7B377);
  }
  // Flowers on the nearest hill.
  if (y > hillNear + 0.01) {
    int fi = static_cast<int>(x * 60), fj = static_cast<int>(y * 60);
    double fx = x * 60 - fi - 0.5, fy = y * 60 - fj - 0.5;
    if (Hash(fi, fj, 77) > 0.6 && fx * fx + fy * fy < 0.06)
      c = Hash(fi, fj, 78) > 0.5 ? Hex(0xFFEB3B) : Hex(0xF06292);
  }
  // A tree on the far hill.
  double tx = 0.2, ty = 0.56;
  if (std::hypot((x - tx) / 1.1, y - ty) < 0.07) c = Mix(Hex(0x2E7D32), Hex(0x1B5E20), (y - ty + 0.07) * 7);
  if (std::fabs(x - tx) < 0.01 && y > ty && y < ty + 0.1) c = Hex(0x5D4037);
  return c;
}

// Concentric squares twisting into a spiral, in a bold op-art palette.
Color Spiral(double x, double y) {
  double dx = x - 0.5, dy = y - 0.5;
  double r = std::max(std::fabs(dx), std::fabs(dy)) * 2 + 1e-9;
  double a = std::atan2(dy, dx);
  double twist = a + r * 6;
  int ring = static_cast<int>(r * 12);
  double sector = std::fmod(twist / (2 * Pi) * 8 + 100, 1.0);
  bool dark = (ring % 2 == 0) != (sector < 0.5);
  Color light = Ramp({0xFFBE0B, 0xFB5607, 0xFF006E, 0x8338EC, 0x3A86FF}, r / 1.42);
  return dark ? light * 0.28 : light;
}

// Sailing boats on a bright bay with gulls.
Color Sailboats(double x, double y) {
  double horizon = 0.5;
  Color c = Ramp({0x48CAE4, 0xADE8F4, 0xFFFFFF}, y / horizon);
  if (y < horizon) {
    // Morning sun on the right, deeper blue on the left, and clouds drifting over the bay.
    c = Mix(c, Hex(0x1F6FB8), 0.5 * (1 - x) * Smooth(0.45, 0.0, y));
    double sun = std::hypot(x - 0.84, y - 0.12);
    c = c + Hex(0x40381C) * std::exp(-sun * 8);
    if (sun < 0.06) c = Hex(0xFFF5B8);
    double cloud = CloudCover(x, y, 91, 2.2, 0.14) * Smooth(0.45, 0.3, y) * Smooth(0.07, 0.14, sun);
    c = Mix(c, Mix(Hex(0xFFFFFF), Hex(0xA9BCD0), Smooth(0.4, 0.75, Fractal(x * 14, y * 14, 92, 3))), cloud);
  }
  if (y > horizon) {
    double depth = (y - horizon) / (1 - horizon);
    c = Mix(Hex(0x0096C7), Hex(0x023E8A), depth);
    if (std::sin(y * 180 / (0.3 + depth) + std::sin(x * 25) * 2) > 0.75) c = Mix(c, Hex(0xCAF0F8), 0.5);
  }
  double coast = horizon - 0.05 * std::exp(-std::pow((x - 0.15) / 0.18, 2));
  if (y > coast && y <= horizon + 0.002) c = Hex(0x2D6A4F);
  struct Boat {
    double X, Y, S;
    std::uint32_t Sail;
  };
  static const Boat boats[] = {{0.62, 0.78, 0.3, 0xFFFFFF}, {0.3, 0.62, 0.16, 0xE63946},
                               {0.85, 0.57, 0.1, 0xFFB703}};
  for (const Boat& b : boats) {
    double u = (x - b.X) / b.S, v = (y - b.Y) / b.S;
    if (v > 0 && v < 0.18 && std::fabs(u) < 0.45 - v * 1.2) c = Hex(0x6D3B16);    // hull
    if (std::fabs(u + 0.02) < 0.012 && v > -0.95 && v < 0) c = Hex(0x3E2723);   // mast
    if (u > 0 && v < -0.05 && v > -0.9 && u < (v + 0.9) * 0.45) c = Hex(b.Sail) * (0.85 + 0.15 * u);
    if (u < -0.04 && v < -0.1 && v > -0.75 && -u < (v + 0.75) * 0.4)
      c = Mix(Hex(b.Sail), Hex(0x90E0EF), 0.25);
  }
  for (auto [gx, gy] : {std::pair{0.2, 0.18}, std::pair{0.3, 0.12}, std::pair{0.72, 0.22}}) {
    double u = (x - gx) / 0.04, v = (y - gy) / 0.04;
    if (std::fabs(v + 0.5 * std::fabs(std::sin(u * 2.2)) * (std::fabs(u) < 1.4)) < 0.12 && std::fabs(u) < 1.4)
      c = Hex(0x343A40);
  }
  return c;
}

bool WriteJpeg(const std::string& path, const std::vector<std::uint8_t>& rgb, int side) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = side;
  info.image_height = side;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&rgb[info.next_scanline * side * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

std::vector<std::uint8_t> Render(const Scene& scene, int side) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(side) * side * 3);
  for (int py = 0; py < side; ++py)
    for (int px = 0; px < side; ++px) {
      Color sum;
      for (int sy = 0; sy < Supersampling; ++sy)
        for (int sx = 0; sx < Supersampling; ++sx)
          sum = sum + scene((px + (sx + 0.5) / Supersampling) / side,
                            (py + (sy + 0.5) / Supersampling) / side);
      sum = sum * (1.0 / (Supersampling * Supersampling));
      std::uint8_t* out = &rgb[(static_cast<std::size_t>(py) * side + px) * 3];
      out[0] = static_cast<std::uint8_t>(std::lrint(std::clamp(sum.R, 0.0, 1.0) * 255));
      out[1] = static_cast<std::uint8_t>(std::lrint(std::clamp(sum.G, 0.0, 1.0) * 255));
      out[2] = static_cast<std::uint8_t>(std::lrint(std::clamp(sum.B, 0.0, 1.0) * 255));
    }
  return rgb;
}

}  // namespace

int main(int argc, char** argv) {
  const std::pair<const char*, Scene> scenes[] = {
      {"sunset", [](double x, double y) { return Sunset(x, y, false); }},
      {"tropical-sunset", [](double x, double y) { return Sunset(x, y, true); }},
      {"mountains", [](double x, double y) { return Mountains(x, y, false); }},
      {"mountains-dusk", [](double x, double y) { return Mountains(x, y, true); }},
      {"rose-window", [](double x, double y) { return StainedGlass(x, y, 1, true); }},
      {"blue-window", [](double x, double y) { return StainedGlass(x, y, 2, false); }},
      {"mandala", [](double x, double y) { return Mandala(x, y, false); }},
      {"night-mandala", [](double x, double y) { return Mandala(x, y, true); }},
      {"balloons", Balloons},
      {"lighthouse", Lighthouse},
      {"planet", Planet},
      {"city", City},
      {"rainbow", Rainbow},
      {"spiral", Spiral},
      {"sailboats", Sailboats},
  };
  if (argc == 3) {
    for (const auto& [name, scene] : scenes) {
      if (std::string(argv[1]) != name) continue;
      if (!WriteJpeg(argv[2], Render(scene, PictureSide), PictureSide)) {
        std::fprintf(stderr, "kelvaro_artgen: cannot write %s\n", argv[2]);
        return 1;
      }
      return 0;
    }
  }
  std::fprintf(stderr, "usage: kelvaro_artgen SCENE OUT.jpg, with SCENE one of:");
  for (const auto& entry : scenes) std::fprintf(stderr, " %s", entry.first);
  std::fprintf(stderr, "\n");
  return 2;
}
