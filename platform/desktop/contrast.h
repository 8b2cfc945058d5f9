// contrast.h: how well one colour stands out from another, as the accessibility guidelines
// measure it, and a fixed colour kept only where it does.
#pragma once

#include <QColor>

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted` where it stands out from `background` by `minimum` (4.5 for text, 3 for large text),
// else `fallback`, the theme's own colour for that kind of text.
QColor ReadableOn(const QColor& wanted, const QColor& background, const QColor& fallback, double minimum);
