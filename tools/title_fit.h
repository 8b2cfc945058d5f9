// title_fit.h: whether a level's titles fit the game's status lines at 100 %.
//
// The game writes "Screen: TITLE [i/n]" and "Music: TITLE" from x = 10 in its 8-point font and,
// on packs with a countdown, the time left in its 14-point font at the right; a title that does
// not fit is shortened with "…". The widths here are that font's whole-pixel advances at 100 %
// (Liberation Sans, which the game bundles as its Arial), so that kvx can warn without Qt. They
// may be a pixel off where a font pair is kerned.
#pragma once

#include <cstdint>
#include <string_view>

// The width in pixels of a Windows-1252 text in the status lines' font.
int StatusTextWidth(std::string_view cp1252);
// Pixels a status line has from its start to where it must end: the frame less the margins, and
// on a countdown pack less the countdown showing `countdownSeconds` (0: no countdown).
int StatusLineRoom(int countdownSeconds);
