// board_access.cpp: the game window's board for assistive technologies and the keyboard: the
// state the accessible table reads, a focus moved over the cells with Ctrl and the arrows, and
// Enter sliding the focused tile.
#include <QAccessible>
#include <algorithm>

#include "game/board_accessible.h"
#include "game/main.h"
#include "platform/base/time_text.h"

AccessibleBoard TForm1::AccessibleView() const {
  AccessibleBoard board;
  const SessionView view = Game.View();
  const BoardModel& b = view.Board;
  if (view.State == gsLoading || b.BoardCols <= 0) return board;
  board.Columns = b.BoardCols;
  board.Rows = b.BoardRows;
  for (std::int32_t r = 0; r < b.BoardRows; ++r)
    for (std::int32_t c = 0; c < b.BoardCols; ++c) {
      const std::int32_t tile = b.Grid[c][r];
      AccessibleCell cell;
      cell.Gap = tile == b.Blank();
      cell.Name = cell.Gap ? tr("Gap") : tr("Tile %1").arg(TileLabel(tile, b.BoardCols));
      cell.InPlace = tile == b.CellIndex(c, r);
      cell.Area = QRect(b.BoardLeft + c * b.TileSize, b.BoardTop + r * b.TileSize, b.TileSize, b.TileSize);
      board.Cells.push_back(cell);
    }
  board.Focus = BoardFocus;
  const std::int32_t level = view.Level;
  const QString music = view.Header.MusicSizes[level] != 0 ? QString::fromStdString(view.Texts.MusicNames[std::size_t(level)]) : tr("none");
  // Filled in one call: a title may itself hold "%2".
  QString status = tr("%1. Level %2 of %3. Music: %4. Moves %5, time %6.")
                       .arg(QString::fromStdString(view.Texts.ScreenNames[std::size_t(level)]), QString::number(level + 1),
                            QString::number(view.Header.LevelCount), music, QString::number(view.Moves),
                            QString::fromStdString(FormatTime(view.Seconds)));
  if (view.TimerOn) status += QLatin1Char(' ') + tr("Countdown %1.").arg(QString::fromStdString(FormatTime(view.TimeLeft)));
  QString waiting;
  switch (view.State) {
    case gsPaused: waiting = tr("Paused: press P to play on."); break;
    case gsGameOver:
      waiting = view.LoadFailed ? tr("The level can't be played.") : tr("Game Over: press Space to try this level again.");
      break;
    case gsLevelComplete:
      waiting = view.NewRecord ? tr("The picture is complete, a new record: press Space to go on.")
                               : tr("The picture is complete: press Space to go on.");
      break;
    default: break;
  }
  if (!waiting.isEmpty()) status += QLatin1Char(' ') + waiting;
  board.Status = status;
  return board;
}

void TForm1::MoveBoardFocus(int columns, int rows) {
  const BoardModel& b = Game.Board();
  if (b.BoardCols <= 0) return;
  if (BoardFocus < 0 || BoardFocus >= b.BoardCols * b.BoardRows) {
    BoardFocus = 0;  // the first press shows the focus in the top-left cell
  } else {
    const int column = std::clamp(BoardFocus % b.BoardCols + columns, 0, b.BoardCols - 1);
    const int row = std::clamp(BoardFocus / b.BoardCols + rows, 0, b.BoardRows - 1);
    BoardFocus = row * b.BoardCols + column;
  }
  WakeLoop();
}

void TForm1::SlideFocusedTile() {
  const BoardModel& b = Game.Board();
  if (BoardFocus < 0 || b.BoardCols <= 0) return;
  const int column = BoardFocus % b.BoardCols, row = BoardFocus / b.BoardCols;
  // As a press in the middle of that cell: it moves the tile only when it is next to the gap.
  WakeLoop();
  Send(Command::PressAt(b.BoardLeft + column * b.TileSize + b.TileSize / 2,
                        b.BoardTop + row * b.TileSize + b.TileSize / 2));
}

void TForm1::AnnounceAccessibleChanges() {
  if (!QAccessible::isActive()) return;
  AccessibleBoard now = AccessibleView();
  AnnounceBoardChange(PaintBox1, LastAccessible, now);
  LastAccessible = std::move(now);
}
