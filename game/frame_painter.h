// frame_painter.h: draws one frame of the game from a read-only view of its state.
//
// The painter never changes the state: everything it needs comes in a FrameView, everything it
// draws goes into the target image. Drawing is laid out in layout pixels, the pixels of the
// game at 100 % (the board's geometry is in them); the target's device pixel ratio says how many
// of its own pixels one layout pixel takes, and QPainter scales by it. So at any zoom and on a
// dense screen texts and lines are drawn at the target's real resolution, and a new overlay
// painted with a QPainter on the target in layout pixels scales with the rest: it must take the
// frame's size from FrameSize(), not from the image's pixel size. Texts are "Arial" at whole
// pixel sizes; at 100 % on a plain screen without smoothing, so that every pixel of a text has
// exactly the text's colour, and smoothed and evenly spaced at every other scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "gamepack/gamepack.h"
#include "platform/desktop/contrast.h"
#include "session/game_session.h"

// Everything a frame shows: the session's view and what the window adds to it. New overlays
// add their fields here or to the session's view.
struct FrameView : SessionView {
  const std::array<QImage, TileCapacity>& Tiles;  // tile pictures by tile number
  // The same one layout pixel smaller each way, as the board in play shows them (see
  // MakeInsetTiles in level_picture.h); where one is missing the tile picture is shrunk instead.
  const std::array<QImage, TileCapacity>& InsetTiles;
  bool ShowTally = false;    // moves and time, while playing and on the completion view
  bool TileNumbers = false;  // each tile's number in its top-left corner
  bool OutlinedTexts = false;  // every text with a one-pixel outline of the colour furthest from it
  std::int32_t FocusCell = -1;  // the cell the keyboard focus is on, framed; -1 for none
};

// Everything a frame's pixels depend on besides the tile pictures, to tell whether a new frame
// would look like the last one. `TilesCut` counts the times the tiles were made, so that a new
// level or a new scale counts as a change.
struct FrameKey {
  TGameState State = gsLoading;
  std::vector<std::int32_t> Grid;
  bool Sliding = false;
  std::int32_t SlideFrom = -1, SlideTo = -1, SlideDX = 0, SlideDY = 0;
  std::int32_t Level = 0, TimeLeft = 0, HintCell = -1;
  std::int64_t Moves = 0, Seconds = 0;
  bool TimerOn = false, RetryOffered = false, LoadFailed = false, NewRecord = false, Hinted = false,
       Peek = false, ShowTally = false, TileNumbers = false, OutlinedTexts = false;
  std::int32_t FocusCell = -1;
  double Scale = 0;
  std::uint64_t TilesCut = 0;
  bool operator==(const FrameKey&) const = default;
};
FrameKey KeyOf(const FrameView& view, double scale, std::uint64_t tilesCut);

// Black or white, whichever stands out more from a text of `colour`: always 4.5:1 or more.
QColor OutlineFor(const QColor& colour);

// The target's size in layout pixels: its pixel size over its device pixel ratio.
QSize FrameSize(const QImage& target);

// The whole frame: the target cleared to black, then what the state shows.
void PaintFrame(const FrameView& view, QImage& target);

// The parts of a frame, each drawn over what the target holds.
void PaintBoard(const FrameView& view, QImage& target);     // tiles with one-pixel gaps, the slide
void PaintStatus(const FrameView& view, QImage& target);    // titles, level, countdown
void PaintPaused(QImage& target);
void PaintComplete(const FrameView& view, QImage& target);  // the whole picture, "Very Good!"
// Over the completed picture of a gamepack's last level: that the pack is complete, its
// description and how to start it again.
void PaintPackComplete(const FrameView& view, QImage& target);
// The whole picture as the completion view shows it, every tile at home, without gaps.
void PaintWholePicture(const FrameView& view, QImage& target);
// Moves and time right-aligned on their own line below the music line, "New record!" at its left.
void PaintTally(const FrameView& view, QImage& target);
void PaintGameOver(QImage& target);
// Below "Game Over": how to play the level again.
void PaintRetryHint(QImage& target);
void PaintLoading(QImage& target);
// An 18-point text centred by its measured width, 20 layout pixels above the middle of the target.
void PaintCentredNotice(QImage& target, const QString& text, const QColor& colour);

// The number a tile shows with tile numbers on: its home cell counted from 1 in reading order,
// across the top row first, as players number a sliding puzzle (tiles themselves are numbered
// down each column).
std::int32_t TileLabel(std::int32_t tile, std::int32_t n);

// "Arial" at a size in points as a 96-dpi screen gives it (or in pixels), hinted to whole-pixel
// advances and without smoothing: texts are laid out with it at every scale, and drawn with it at
// 100 % on a plain screen, so that every pixel of a text has exactly its colour. At any other
// scale WriteText draws the same glyphs at the same places smoothed, from their outlines.
QFont ArialFont(int pointSize);
QFont ArialPixelFont(int pixelSize);
// The pixel size of tile numbers on tiles of `tileSize` layout pixels.
int TileNumberPixels(std::int32_t tileSize);
