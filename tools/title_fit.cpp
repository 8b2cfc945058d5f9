// title_fit.cpp: the status lines' font widths at 100 %.
#include "tools/title_fit.h"

#include <array>
#include <string>

#include "platform/base/time_text.h"

namespace {

// Advances of Windows-1252 characters 32..255 in the game's 8-point font (11 pixels, hinted).
constexpr std::array<std::uint8_t, 224> Advances = {
    3, 2, 4, 6, 6, 10, 7, 2, 4, 4, 4, 6, 3, 4, 3, 3,     // 32..47
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3, 6, 6, 6, 6,      // 48..63
    11, 8, 7, 7, 7, 6, 6, 8, 7, 2, 5, 7, 6, 8, 7, 8,     // 64..79
    6, 8, 7, 7, 6, 7, 8, 10, 7, 8, 7, 3, 3, 3, 5, 6,     // 80..95
    4, 6, 6, 6, 6, 6, 4, 6, 6, 2, 2, 5, 2, 8, 6, 6,      // 96..111
    6, 6, 4, 6, 3, 6, 6, 10, 6, 6, 6, 4, 2, 4, 6, 8,     // 112..127
    6, 8, 2, 6, 4, 11, 6, 6, 4, 11, 7, 4, 11, 8, 7, 8,   // 128..143
    8, 2, 2, 4, 4, 4, 6, 11, 4, 11, 6, 4, 10, 8, 6, 8,   // 144..159
    3, 2, 6, 6, 7, 6, 2, 6, 4, 8, 4, 6, 6, 0, 8, 6,      // 160..175
    4, 6, 4, 4, 4, 6, 6, 4, 4, 4, 5, 6, 9, 10, 9, 6,     // 176..191
    8, 8, 8, 8, 8, 8, 11, 7, 6, 6, 6, 6, 2, 2, 2, 2,     // 192..207
    8, 7, 8, 8, 8, 8, 8, 6, 8, 7, 7, 7, 7, 8, 7, 7,      // 208..223
    6, 6, 6, 6, 6, 6, 10, 6, 6, 6, 6, 6, 2, 2, 2, 2,     // 224..239
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,      // 240..255
};

// The countdown's font (14 points, 19 pixels): every digit 11 pixels, the colon 5.
int CountdownWidth(int seconds) {
  int width = 0;
  for (const char c : FormatTime(seconds)) width += c == ':' ? 5 : 11;
  return width;
}

constexpr int FrameWidth = 315;
constexpr int Margin = 10;      // left of the lines, right of the countdown
constexpr int CountdownGap = 6;  // between a line and the countdown

}  // namespace

int StatusTextWidth(std::string_view cp1252) {
  int width = 0;
  for (const char c : cp1252) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32) width += Advances[code - 32];
  }
  return width;
}

int StatusLineRoom(int countdownSeconds) {
  const int room = FrameWidth - 2 * Margin;
  return countdownSeconds > 0 ? room - CountdownWidth(countdownSeconds) - CountdownGap : room;
}
