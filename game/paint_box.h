// paint_box.h: the game's drawing surface: shows the last frame handed to it, reports presses.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "game/board_accessible.h"

// The paint box: shows the last frame the frame loop copied to it, pixel for pixel on the
// screen's own pixels, and reports presses in the frame's layout pixels (the widget is `Scale`
// times the frame's layout size, any factor from 1 up).
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPaintBox(QWidget* parent);
  void ShowFrame(const QImage& frame);  // copies the frame and schedules a repaint
  const QImage& Frame() const { return Shown; }
  void SetScale(double scale) { Scale = scale > 0 ? scale : 1; }
  double LayoutScale() const { return Scale; }  // widget pixels per layout pixel
  // What assistive technologies read of the board (board_accessible.h), from the window.
  std::function<AccessibleBoard()> AccessibleState;

 signals:
  void MouseDown(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage Shown;
  double Scale = 1;
};
