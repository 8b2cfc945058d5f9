// frame_painter.cpp: the frame painter.
#include "game/frame_painter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>
#include <QPainter>
#include <QRawFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "picture/tiles.h"
#include "platform/base/time_text.h"

namespace {

const QColor Aqua(0, 255, 255);
const QColor Lime(0, 255, 0);
const QColor Fuchsia(255, 0, 255);
const QColor Silver(192, 192, 192);
const QColor Orange(255, 165, 0);

// The tally's line: under the music line (at 18) and above the board (at 50).
constexpr int TallyTop = 36;

const QImage& TileOf(const std::array<QImage, TileCapacity>& tiles, std::int32_t tile) {
  static const QImage none;
  return tile >= 0 && tile < TileCapacity ? tiles[tile] : none;
}

// Tiles are drawn in the target's own pixels: a picture already of the size it is shown at is
// then copied as it is, several times faster than through the painter's scaling.
class DevicePixels {
 public:
  explicit DevicePixels(QPainter& painter)
      : Painter(painter), Scale(painter.device()->devicePixelRatio()) {
    Painter.setWorldTransform(QTransform::fromScale(1 / Scale, 1 / Scale));
  }
  ~DevicePixels() { Painter.resetTransform(); }
  DevicePixels(const DevicePixels&) = delete;
  DevicePixels& operator=(const DevicePixels&) = delete;

  // A rectangle of layout pixels in device pixels.
  QRect Map(const QRect& r) const {
    const auto at = [this](int v) { return static_cast<int>(std::lround(v * Scale)); };
    return QRect(QPoint(at(r.left()), at(r.top())), QPoint(at(r.right() + 1) - 1, at(r.bottom() + 1) - 1));
  }

  void DrawTile(const QRect& target, const QImage& tile) {
    if (!tile.isNull() && target.width() > 0 && target.height() > 0) Painter.drawImage(Map(target), tile);
  }

 private:
  QPainter& Painter;
  double Scale;
};

// Draws a text with its top-left corner at (x, y). At 100 % on a plain screen the painter's hinted,
// unsmoothed font draws it; at any other scale the glyphs stand exactly where that font lays them
// out (its whole-pixel advances times the scale, so the text measures and spaces as at 100 %) and
// are drawn smoothed from their unhinted outlines at the target's own resolution.
void DrawGlyphs(QPainter& painter, qreal x, qreal y, const QString& text) {
  const QFontMetrics metrics = painter.fontMetrics();
  if (painter.device()->devicePixelRatio() == 1) {
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
    return;
  }
  QTextLayout layout(text, painter.font(), painter.device());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  if (painter.backgroundMode() == Qt::OpaqueMode)
    painter.fillRect(QRectF(x, y, metrics.horizontalAdvance(text), metrics.height()), painter.background());
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setBackgroundMode(Qt::TransparentMode);  // filled above; opaque glyph runs lose the scale
  for (QGlyphRun run : layout.glyphRuns()) {
    QFont outline(run.rawFont().familyName());
    outline.setPixelSize(static_cast<int>(std::lround(run.rawFont().pixelSize())));
    outline.setStyleStrategy(QFont::PreferAntialias);
    outline.setHintingPreference(QFont::PreferNoHinting);
    run.setRawFont(QRawFont::fromFont(outline));
    painter.drawGlyphRun(QPointF(x, y), run);
  }
  painter.restore();
}

// The toolkit draws glyphs taller than this many device pixels from their outlines, on every
// call: at 300 % on a dense screen that takes milliseconds a frame.
constexpr double MaxCachedGlyphPixels = 64;

// Texts of large glyphs drawn once into an image of the target's pixels and kept for the frames
// that follow (a title stays for a whole level, the countdown for a second).
class TextImages {
 public:
  // The text as the painter would draw it with its top-left corner at (0, 0) of the returned
  // image, which has the painter's pixel ratio; `offset` is where the image's corner belongs.
  const QImage& Get(QPainter& painter, const QString& text, QPoint& offset) {
    const double scale = painter.device()->devicePixelRatio();
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect ink = metrics.boundingRect(text) | QRect(0, -metrics.ascent(), metrics.horizontalAdvance(text),
                                                         metrics.height());
    offset = QPoint(ink.left(), ink.top() + metrics.ascent());
    Key key{text, painter.font().key(), painter.pen().color().rgba(), painter.backgroundMode(),
            painter.background().color().rgba(), scale};
    for (Entry& entry : Entries)
      if (entry.Id == key) {
        entry.LastUse = ++Uses;
        return entry.Image;
      }
    QImage image(static_cast<int>(std::ceil(ink.width() * scale)),
                 static_cast<int>(std::ceil(ink.height() * scale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
      QPainter drawing(&image);
      drawing.setFont(painter.font());
      drawing.setPen(painter.pen());
      drawing.setBackgroundMode(painter.backgroundMode());
      drawing.setBackground(painter.background());
      DrawGlyphs(drawing, -ink.left(), -ink.top() - metrics.ascent(), text);
    }
    if (Entries.size() < Capacity) Entries.emplace_back();
    Entry& slot = *std::min_element(Entries.begin(), Entries.end(),
                                    [](const Entry& a, const Entry& b) { return a.LastUse < b.LastUse; });
    slot = Entry{std::move(key), std::move(image), ++Uses};
    return slot.Image;
  }

 private:
  struct Key {
    QString Text, Font;
    QRgb Colour;
    Qt::BGMode Mode;
    QRgb Background;
    double Scale;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key Id{};
    QImage Image;
    std::uint64_t LastUse = 0;
  };
  static constexpr std::size_t Capacity = 16;
  std::vector<Entry> Entries;
  std::uint64_t Uses = 0;
};

// Whether the frame being painted draws its texts outlined (the painter runs on the GUI thread).
bool OutlinedTexts = false;

// Writes a text with its top-left corner at (x, y), once.
void WriteTextOnce(QPainter& painter, int x, int y, const QString& text) {
  const double scale = painter.device()->devicePixelRatio();
  if (painter.font().pixelSize() * scale <= MaxCachedGlyphPixels) {
    DrawGlyphs(painter, x, y, text);
    return;
  }
  static TextImages texts;  // the frame painter runs on the GUI thread only
  QPoint offset;
  const QImage& image = texts.Get(painter, text, offset);
  painter.drawImage(QPoint(x, y) + offset, image);
}

// Writes a text with its top-left corner at (x, y): outlined when the frame asks for it (a text
// on its own opaque patch stands out already).
void WriteText(QPainter& painter, int x, int y, const QString& text) {
  if (OutlinedTexts && painter.backgroundMode() != Qt::OpaqueMode) {
    const QPen pen = painter.pen();
    painter.setPen(OutlineFor(pen.color()));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx != 0 || dy != 0) WriteTextOnce(painter, x + dx, y + dy, text);
    painter.setPen(pen);
  }
  WriteTextOnce(painter, x, y, text);
}

int TextWidth(QPainter& painter, const QString& text) {
  return painter.fontMetrics().horizontalAdvance(text);
}

// The tile's label, small, on a black patch in the tile's top-left corner so that it reads on
// any picture.
void DrawTileNumber(QPainter& painter, const QRect& tile, std::int32_t label) {
  painter.save();
  // As large as the tile allows: 10 layout pixels on a 7 x 7 board, more on fewer tiles.
  painter.setFont(ArialPixelFont(TileNumberPixels(tile.width() + 1)));
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(Qt::black);
  painter.setPen(Qt::white);
  painter.setClipRect(tile);
  WriteText(painter, tile.left() + 1, tile.top() + 1, QString::number(label));
  painter.restore();
}

// The one-pixel outline just inside `rect`.
void Outline(QPainter& painter, const QRect& rect, const QColor& colour) {
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
  painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
  painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
  painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

// A yellow frame two pixels wide inside the tile, a black line inside that, so that it stands
// out on light and dark pictures alike.
void DrawHintFrame(QPainter& painter, const QRect& tile) {
  if (tile.width() < 8 || tile.height() < 8) return;
  Outline(painter, tile, Qt::yellow);
  Outline(painter, tile.adjusted(1, 1, -1, -1), Qt::yellow);
  Outline(painter, tile.adjusted(2, 2, -2, -2), Qt::black);
}

// The picture's tiles at the cells' full size, without gaps; `tileAt` gives each cell's tile.
template <class TileAt>
void DrawPicture(QPainter& painter, const FrameView& view, TileAt tileAt) {
  const BoardModel& b = view.Board;
  DevicePixels device(painter);
  for (std::int32_t c = 0; c < b.BoardCols; ++c)
    for (std::int32_t r = 0; r < b.BoardRows; ++r)
      device.DrawTile(QRect(b.BoardLeft + c * b.TileSize, b.BoardTop + r * b.TileSize, b.TileSize,
                            b.TileSize),
                      TileOf(view.Tiles, tileAt(c, r)));
}

// The text broken at spaces into lines no wider than `width`, at most `maxLines` of them; the
// last one ends in an ellipsis when text is left over, as does a word wider than a line.
QStringList WrapText(const QFontMetrics& metrics, const QString& text, int width, int maxLines) {
  QStringList lines;
  QString line;
  const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString joined = line.isEmpty() ? words[i] : line + QLatin1Char(' ') + words[i];
    if (line.isEmpty() || metrics.horizontalAdvance(joined) <= width) {
      line = joined;
      continue;
    }
    if (lines.size() + 1 == maxLines) {
      // No room for another line: what is left goes into this one, elided.
      line += QLatin1Char(' ') + words.mid(i).join(QLatin1Char(' '));
      break;
    }
    lines << metrics.elidedText(line, Qt::ElideRight, width);
    line = words[i];
  }
  if (!line.isEmpty()) lines << metrics.elidedText(line, Qt::ElideRight, width);
  return lines;
}

}  // namespace

// The character height is the size times 96 / 72 rounded to whole pixels (8 points are 11
// pixels).
QFont ArialFont(int pointSize) { return ArialPixelFont((pointSize * 96 + 36) / 72); }

QFont ArialPixelFont(int pixelSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel glyphs and advances
  return font;
}

int TileNumberPixels(std::int32_t tileSize) { return std::max(10, tileSize * 2 / 7); }

std::int32_t TileLabel(std::int32_t tile, std::int32_t n) {
  if (n <= 0) return tile + 1;
  return PlaceOfTile(tile, n).Number;
}

QSize FrameSize(const QImage& target) {
  return target.deviceIndependentSize().toSize();  // rounded to whole pixels
}

FrameKey KeyOf(const FrameView& view, double scale, std::uint64_t tilesCut) {
  const BoardModel& b = view.Board;
  FrameKey key;
  key.State = view.State;
  for (std::int32_t c = 0; c < b.BoardCols; ++c)
    for (std::int32_t r = 0; r < b.BoardRows; ++r) key.Grid.push_back(b.Grid[c][r]);
  key.Sliding = b.Sliding;
  key.SlideFrom = b.SlideFrom;
  key.SlideTo = b.SlideTo;
  key.SlideDX = b.SlideDX;
  key.SlideDY = b.SlideDY;
  key.Level = view.Level;
  key.TimeLeft = view.TimeLeft;
  key.HintCell = view.HintCell;
  key.Moves = view.Moves;
  key.Seconds = view.Seconds;
  key.TimerOn = view.TimerOn;
  key.RetryOffered = view.RetryOffered;
  key.LoadFailed = view.LoadFailed;
  key.NewRecord = view.NewRecord;
  key.Hinted = view.Hinted;
  key.Peek = view.Peek;
  key.ShowTally = view.ShowTally;
  key.TileNumbers = view.TileNumbers;
  key.OutlinedTexts = view.OutlinedTexts;
  key.FocusCell = view.FocusCell;
  key.Scale = scale;
  key.TilesCut = tilesCut;
  return key;
}

QColor OutlineFor(const QColor& colour) {
  return ContrastRatio(colour, Qt::black) >= ContrastRatio(colour, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void PaintFrame(const FrameView& view, QImage& target) {
  OutlinedTexts = view.OutlinedTexts;
  struct Restore {
    ~Restore() { OutlinedTexts = false; }
  } restore;
  target.fill(Qt::black);
  switch (view.State) {
    case gsPlaying:
      if (view.Peek)
        PaintWholePicture(view, target);
      else
        PaintBoard(view, target);
      PaintStatus(view, target);
      PaintTally(view, target);
      break;
    case gsPaused:
      // A timed board stays hidden, so that a pause can't be used to study it.
      if (!view.TimerOn) PaintBoard(view, target);
      PaintPaused(target);
      break;
    case gsLevelComplete:
      PaintComplete(view, target);
      PaintTally(view, target);
      if (view.Level + 1 >= view.Header.LevelCount) PaintPackComplete(view, target);
      break;
    case gsGameOver:
      PaintGameOver(target);
      if (view.RetryOffered || view.LoadFailed) PaintRetryHint(target);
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
  auto inset = [&view](std::int32_t tile) -> const QImage& {
    const QImage& shrunk = TileOf(view.InsetTiles, tile);
    return shrunk.isNull() ? TileOf(view.Tiles, tile) : shrunk;
  };
  auto label = [&](const QRect& rect, std::int32_t number) {
    if (view.TileNumbers && number >= 0 && number < b.Blank())
      DrawTileNumber(painter, rect, TileLabel(number, b.BoardCols));
  };
  const std::int32_t fc = b.CellCol(b.SlideFrom), fr = b.CellRow(b.SlideFrom);
  const std::int32_t tc = b.CellCol(b.SlideTo), tr = b.CellRow(b.SlideTo);
  const bool sliding = b.Sliding && b.OnBoard(fc, fr) && b.OnBoard(tc, tr);
  const QRect from = sliding ? innerRect(fc, fr) : QRect();
  {
    DevicePixels device(painter);
    for (std::int32_t c = 0; c < b.BoardCols; ++c)
      for (std::int32_t r = 0; r < b.BoardRows; ++r) device.DrawTile(innerRect(c, r), inset(b.Grid[c][r]));
    if (b.Sliding && !sliding) return;
    if (sliding) {
      // The blank's picture under the moving tile's cell, then the tile at its offset.
      device.DrawTile(from, inset(b.Grid[tc][tr]));
      device.DrawTile(from.translated(b.SlideDX, b.SlideDY), inset(b.Grid[fc][fr]));
    }
  }
  // Labels and the hint frame in layout pixels, over the tiles.
  for (std::int32_t c = 0; c < b.BoardCols; ++c)
    for (std::int32_t r = 0; r < b.BoardRows; ++r)
      if (!sliding || c != fc || r != fr) label(innerRect(c, r), b.Grid[c][r]);
  if (sliding) {
    label(from.translated(b.SlideDX, b.SlideDY), b.Grid[fc][fr]);
  } else if (view.HintCell >= 0) {
    const std::int32_t hc = b.CellCol(view.HintCell), hr = b.CellRow(view.HintCell);
    if (b.OnBoard(hc, hr)) DrawHintFrame(painter, innerRect(hc, hr));
  }
  // The keyboard's focus: a frame in aqua, one pixel inside the hint's.
  if (view.FocusCell >= 0) {
    const std::int32_t fcol = b.CellCol(view.FocusCell), frow = b.CellRow(view.FocusCell);
    if (b.OnBoard(fcol, frow)) {
      const QRect cell = innerRect(fcol, frow);
      Outline(painter, cell.adjusted(3, 3, -3, -3), Aqua);
      Outline(painter, cell.adjusted(4, 4, -4, -4), Qt::black);
    }
  }
}

// `text`, shortened with "…" to fit `room` pixels in the painter's font.
QString Fitted(QPainter& painter, const QString& text, int room) {
  if (TextWidth(painter, text) <= room) return text;
  return painter.fontMetrics().elidedText(text, Qt::ElideRight, std::max(room, 0));
}

void PaintStatus(const FrameView& view, QImage& target) {
  const GamepackHeader& header = view.Header;
  QPainter painter(&target);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(Qt::black);
  // The lines end 10 pixels from the right, or 6 before the countdown, which they never run under.
  int lineEnd = FrameSize(target).width() - 10;
  if (view.TimerOn) {
    painter.setFont(ArialFont(14));
    painter.setPen(view.TimeLeft > 15 ? Lime : QColor(Qt::red));
    const QString text = QString::fromStdString(FormatTime(view.TimeLeft));
    const int x = FrameSize(target).width() - TextWidth(painter, text) - 10;
    WriteText(painter, x, 6, text);
    lineEnd = x - 6;
  }
  painter.setFont(ArialFont(8));
  painter.setPen(Aqua);
  const bool levelKnown = view.Level >= 0 && view.Level < MaxLevels;
  const QString screenName = levelKnown ? QString::fromStdString(view.Texts.ScreenNames[std::size_t(view.Level)]) : QString();
  // Joined piece by piece: a title may itself hold "%2" or "%3".
  const QString prefix = QCoreApplication::translate("Board", "Screen: ");
  const QString suffix = QStringLiteral(" [") + QString::number(view.Level + 1) + QLatin1Char('/') +
                         QString::number(header.LevelCount) + QLatin1Char(']');
  const int room = lineEnd - 10;
  WriteText(painter, 10, 4,
            prefix + Fitted(painter, screenName, room - TextWidth(painter, prefix) - TextWidth(painter, suffix)) +
                suffix);
  painter.setPen(Qt::yellow);
  if (levelKnown && header.MusicSizes[view.Level] != 0) {
    const QString music = QCoreApplication::translate("Board", "Music: ");
    WriteText(painter, 10, 18,
              music + Fitted(painter, QString::fromStdString(view.Texts.MusicNames[std::size_t(view.Level)]), room - TextWidth(painter, music)));
  } else {
    WriteText(painter, 10, 18, QCoreApplication::translate("Board", "Music: none"));
  }
}

void PaintPaused(QImage& target) {
  QPainter painter(&target);
  painter.setFont(ArialFont(10));
  painter.setPen(Fuchsia);
  const QString text = QCoreApplication::translate("Board", "game paused, press \"P\" to play");
  WriteText(painter, (FrameSize(target).width() - TextWidth(painter, text)) / 2, 8, text);
}

void PaintComplete(const FrameView& view, QImage& target) {
  const BoardModel& b = view.Board;
  QPainter painter(&target);
  // Whole tiles without gaps: the picture as one, the last tile in the blank's corner.
  DrawPicture(painter, view, [&b](std::int32_t c, std::int32_t r) {
    return c == b.BoardCols - 1 && r == b.BoardRows - 1 ? b.Blank() - 1 : b.Grid[c][r];
  });
  painter.setFont(ArialFont(16));
  painter.setPen(Qt::white);
  const QString text = QCoreApplication::translate("Board", "Very Good!");
  WriteText(painter, (FrameSize(target).width() - TextWidth(painter, text)) / 2, 12, text);
  // How to go on, on a dark band at the foot of the picture (after the last level the pack's own
  // band says it).
  if (view.Level + 1 >= view.Header.LevelCount) return;
  painter.setFont(ArialFont(8));
  const QString next = QCoreApplication::translate("Board", "Press Space or click for the next level");
  const int height = painter.fontMetrics().height() + 4;
  painter.fillRect(QRect(b.BoardLeft, b.BoardTop + b.BoardSize - height - 6, b.BoardSize, height),
                   QColor(0, 0, 0, 200));
  painter.setPen(Qt::yellow);
  WriteText(painter, b.BoardLeft + (b.BoardSize - TextWidth(painter, next)) / 2,
            b.BoardTop + b.BoardSize - height - 4, next);
}

void PaintWholePicture(const FrameView& view, QImage& target) {
  const BoardModel& b = view.Board;
  QPainter painter(&target);
  DrawPicture(painter, view, [&b](std::int32_t c, std::int32_t r) { return b.CellIndex(c, r); });
}

void PaintTally(const FrameView& view, QImage& target) {
  if (!view.ShowTally) return;
  QPainter painter(&target);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(Qt::black);
  painter.setFont(ArialFont(8));
  painter.setPen(Silver);
  const QString text = QCoreApplication::translate("Board", "Moves: ") + QString::number(view.Moves) +
                       QCoreApplication::translate("Board", "   Time: ") +
                       QString::fromStdString(FormatTime(view.Seconds));
  WriteText(painter, FrameSize(target).width() - TextWidth(painter, text) - 10, TallyTop, text);
  if (view.State == gsLevelComplete && view.NewRecord) {
    painter.setPen(Orange);
    // Results with hints are kept apart from the others; the line says which book it went in.
    WriteText(painter, 10, TallyTop,
              view.Hinted ? QCoreApplication::translate("Board", "New record! (with hints)")
                          : QCoreApplication::translate("Board", "New record!"));
  }
}

void PaintPackComplete(const FrameView& view, QImage& target) {
  const BoardModel& b = view.Board;
  QPainter painter(&target);
  const QFont titleFont = ArialFont(14), textFont = ArialFont(8);
  const int margin = 8, gap = 4;
  const int width = b.BoardSize - 2 * margin;
  painter.setFont(textFont);
  const QStringList description =
      WrapText(painter.fontMetrics(), QString::fromStdString(view.Texts.Description), width, 4);
  const int titleHeight = QFontMetrics(titleFont).height();
  const int lineHeight = painter.fontMetrics().height();
  const int textLines = static_cast<int>(description.size()) + 1;  // the description and the hint
  const int height = margin + titleHeight + gap + textLines * lineHeight +
                     (description.isEmpty() ? 0 : gap) + margin;
  // A dark band across the middle of the picture, which still shows around and through it.
  const QRect band(b.BoardLeft, b.BoardTop + (b.BoardSize - height) / 2, b.BoardSize, height);
  painter.fillRect(band, QColor(0, 0, 0, 200));
  auto centred = [&](int y, const QString& text) {
    WriteText(painter, band.left() + (band.width() - TextWidth(painter, text)) / 2, y, text);
  };
  int y = band.top() + margin;
  painter.setFont(titleFont);
  painter.setPen(Qt::white);
  centred(y, QCoreApplication::translate("Board", "Gamepack complete!"));
  y += titleHeight + gap;
  painter.setFont(textFont);
  painter.setPen(Aqua);
  for (const QString& line : description) {
    centred(y, line);
    y += lineHeight;
  }
  if (!description.isEmpty()) y += gap;
  painter.setPen(Qt::yellow);
  centred(y, QCoreApplication::translate("Board", "Space or a click plays it again"));
}

void PaintRetryHint(QImage& target) {
  QPainter painter(&target);
  painter.setFont(ArialFont(10));
  painter.setPen(Qt::white);
  const QString text = QCoreApplication::translate("Board", "Press Space or click to try this level again");
  const QSize size = FrameSize(target);
  WriteText(painter, (size.width() - TextWidth(painter, text)) / 2, size.height() / 2 + 16, text);
}

void PaintGameOver(QImage& target) { PaintCentredNotice(target, QCoreApplication::translate("Board", "Game Over"), Qt::blue); }

void PaintLoading(QImage& target) { PaintCentredNotice(target, QCoreApplication::translate("Board", "Loading..."), Qt::yellow); }

void PaintCentredNotice(QImage& target, const QString& text, const QColor& colour) {
  QPainter painter(&target);
  painter.setFont(ArialFont(18));
  painter.setPen(colour);
  const QSize size = FrameSize(target);
  WriteText(painter, (size.width() - TextWidth(painter, text)) / 2, size.height() / 2 - 20, text);
}
