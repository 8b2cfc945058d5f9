// paint_box.h: the game's drawing surface: shows the last frame handed to it, reports presses.
#pragma once

#include <QImage>
#include <QWidget>

// The paint box: shows the last frame the frame loop copied to it, pixel for pixel on the
// screen's own pixels, and reports presses in the frame's layout pixels (the widget is `Zoom`
// times the frame's layout size).
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPaintBox(QWidget* parent);
  void ShowFrame(const QImage& frame);  // copies the frame and schedules a repaint
  const QImage& Frame() const { return Shown; }
  void SetZoom(int zoom) { Zoom = zoom > 0 ? zoom : 1; }

 signals:
  void MouseDown(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage Shown;
  int Zoom = 1;
};
