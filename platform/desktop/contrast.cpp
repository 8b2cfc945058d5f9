// contrast.cpp: contrast ratios of colours.
#include "platform/desktop/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB curve of each channel and weights the three into one luminance, which
// ContrastRatio compares and ReadableOn tests against a minimum.
double Luminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter: white and black
  // give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background, const QColor& fallback, double minimum) {
  return ContrastRatio(wanted, background) >= minimum ? wanted : fallback;
}
