// dialog_fonts.h: the fonts the dialogs ask for by name, with fallbacks where they are missing.
#pragma once

#include <QFont>

// "MS Sans Serif" at `points`; falls back to its successor and to metric-alike sans fonts.
QFont DialogFont(int points = 8);

// "MS Sans Serif" at a character height of `pixels`.
QFont DialogFontPixels(int pixels);

// "Comic Sans MS" at a character height of `pixels`; falls back to look-alikes, then to the
// dialog font's families.
QFont TitleFont(int pixels);
