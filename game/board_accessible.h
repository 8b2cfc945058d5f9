// board_accessible.h: the board as assistive technologies see it: a table of cells.
//
// The paint box is exposed as a table of the board's rows and columns. Each cell is named by the
// tile it holds ("Tile 7", counted as players count them, or "Gap") and says whether that tile
// is in its place; the board's description is the status a sighted player reads (title, level,
// music, moves, time, countdown, and what the game waits for). The window hands the paint box a
// reader of that state; nothing here knows the session.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class TPaintBox;

struct AccessibleCell {
  QString Name;         // "Tile 7" or "Gap", in the player's language
  bool Gap = false;
  bool InPlace = false;
  QRect Area;           // in the paint box's layout pixels
};

struct AccessibleBoard {
  int Columns = 0;
  int Rows = 0;
  std::vector<AccessibleCell> Cells;  // row by row from the top left
  QString Status;
  int Focus = -1;                     // the cell with the keyboard focus (row by row), or -1
};

// Installs the factory that gives every paint box its accessible board; later calls do nothing.
void InstallBoardAccessibility();

// Tells assistive technologies what changed: the cells whose tile changed, the focus, the status.
void AnnounceBoardChange(TPaintBox* box, const AccessibleBoard& before, const AccessibleBoard& now);
