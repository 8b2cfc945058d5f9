// frame_painter.cpp: the frame painter.
#include "game/frame_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "platform/base/time_text.h"

namespace {

const QColor Aqua(0, 255, 255);
const QColor Lime(0, 255, 0);
const QColor Fuchsia(255, 0, 255);

QString HeaderText(const auto& field) {
  return QString::fromStdString(Cp1252ToUtf8(RawText(field)));
}

const QImage& TileOf(const std::array<QImage, TileCapacity>& tiles, std::int32_t tile) {
  static const QImage none;
  return tile >= 0 && tile < TileCapacity ? tiles[tile] : none;
}

void DrawTile(QPainter& painter, const QRect& target, const QImage& tile) {
  if (!tile.isNull() && target.width() > 0 && target.height() > 0) painter.drawImage(target, tile);
}

// Writes a text with its top-left corner at (x, y).
void WriteText(QPainter& painter, int x, int y, const QString& text) {
  painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

int TextWidth(QPainter& painter, const QString& text) {
  return painter.fontMetrics().horizontalAdvance(text);
}

}  // namespace

// The character height is the size times 96 / 72 rounded to whole pixels (8 points are 11
// pixels).
QFont ArialFont(int pointSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize((pointSize * 96 + 36) / 72);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel glyphs and advances
  return font;
}

QSize FrameSize(const QImage& target) {
  return target.deviceIndependentSize().toSize();  // rounded to whole pixels
}

void PaintFrame(const FrameView& view, QImage& target) {
  target.fill(Qt::black);
  switch (view.State) {
    case gsPlaying:
      PaintBoard(view, target);
      PaintStatus(view, target);
      break;
    case gsPaused:
      PaintBoard(view, target);
      PaintPaused(target);
      break;
    case gsLevelComplete:
      PaintComplete(view, target);
      break;
    case gsGameOver:
      PaintGameOver(target);
      break;
    case gsLoading:
      PaintLoading(target);
      break;
  }
}

void PaintBoard(const FrameView& view, QImage& target) {
  const BoardModel& b = view.Board;
  QPainter painter(&target);
  auto innerRect = [&b](std::int32_t c, std::int32_t r) {
    return QRect(b.BoardLeft + c * b.TileSize, b.BoardTop + r * b.TileSize, b.TileSize - 1,
                 b.TileSize - 1);
  };
  for (std::int32_t c = 0; c < b.BoardCols; ++c)
    for (std::int32_t r = 0; r < b.BoardRows; ++r)
      DrawTile(painter, innerRect(c, r), TileOf(view.Tiles, b.Grid[c][r]));
  if (b.Sliding) {
    const std::int32_t fc = b.CellCol(b.SlideFrom), fr = b.CellRow(b.SlideFrom);
    const std::int32_t tc = b.CellCol(b.SlideTo), tr = b.CellRow(b.SlideTo);
    if (!b.OnBoard(fc, fr) || !b.OnBoard(tc, tr)) return;
    // The blank's picture under the moving tile's cell, then the tile at its offset.
    const QRect from = innerRect(fc, fr);
    DrawTile(painter, from, TileOf(view.Tiles, b.Grid[tc][tr]));
    DrawTile(painter, from.translated(b.SlideDX, b.SlideDY), TileOf(view.Tiles, b.Grid[fc][fr]));
  }
}

void PaintStatus(const FrameView& view, QImage& target) {
  const GamepackHeader& header = view.Header;
  QPainter painter(&target);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(Qt::black);
  painter.setFont(ArialFont(8));
  painter.setPen(Aqua);
  const bool levelKnown = view.Level >= 0 && view.Level < MaxLevels;
  const QString screenName = levelKnown ? HeaderText(header.ScreenNames[view.Level]) : QString();
  // Joined piece by piece: a title may itself hold "%2" or "%3".
  WriteText(painter, 10, 4,
            QStringLiteral("Screen: ") + screenName + QStringLiteral(" [") +
                QString::number(view.Level + 1) + QLatin1Char('/') +
                QString::number(header.LevelCount) + QLatin1Char(']'));
  painter.setPen(Qt::yellow);
  if (levelKnown && header.MusicSizes[view.Level] != 0)
    WriteText(painter, 10, 18, QStringLiteral("Music: ") + HeaderText(header.MusicNames[view.Level]));
  else
    WriteText(painter, 10, 18, QStringLiteral("Music: none"));
  if (view.TimerOn) {
    painter.setFont(ArialFont(14));
    painter.setPen(view.TimeLeft > 15 ? Lime : QColor(Qt::red));
    const QString text = QString::fromStdString(FormatTime(view.TimeLeft));
    WriteText(painter, FrameSize(target).width() - TextWidth(painter, text) - 10, 6, text);
  }
}

void PaintPaused(QImage& target) {
  QPainter painter(&target);
  painter.setFont(ArialFont(10));
  painter.setPen(Fuchsia);
  const QString text = QStringLiteral("game paused, press \"P\" to play");
  WriteText(painter, (FrameSize(target).width() - TextWidth(painter, text)) / 2, 8, text);
}

void PaintComplete(const FrameView& view, QImage& target) {
  const BoardModel& b = view.Board;
  QPainter painter(&target);
  // Whole tiles without gaps: the picture as one.
  for (std::int32_t c = 0; c < b.BoardCols; ++c)
    for (std::int32_t r = 0; r < b.BoardRows; ++r)
      DrawTile(painter,
               QRect(b.BoardLeft + c * b.TileSize, b.BoardTop + r * b.TileSize, b.TileSize,
                     b.TileSize),
               TileOf(view.Tiles, b.Grid[c][r]));
  painter.setFont(ArialFont(16));
  painter.setPen(Qt::white);
  const QString text = QStringLiteral("Very Good!");
  WriteText(painter, (FrameSize(target).width() - TextWidth(painter, text)) / 2, 12, text);
}

void PaintGameOver(QImage& target) { PaintCentredNotice(target, QStringLiteral("Game Over"), Qt::blue); }

void PaintLoading(QImage& target) { PaintCentredNotice(target, QStringLiteral("Loading..."), Qt::yellow); }

void PaintCentredNotice(QImage& target, const QString& text, const QColor& colour) {
  QPainter painter(&target);
  painter.setFont(ArialFont(18));
  painter.setPen(colour);
  const QSize size = FrameSize(target);
  WriteText(painter, (size.width() - TextWidth(painter, text)) / 2, size.height() / 2 - 20, text);
}
