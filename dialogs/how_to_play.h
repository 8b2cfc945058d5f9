// how_to_play.h: the text of the "How to play" box (Help > How to play, F1).
#pragma once

#include <QString>

// A short guide for a new player: the goal, the mouse, the keys, Space, pause and the countdown.
QString HowToPlayText();
