// paint_box.h: the game's drawing surface: shows the last frame handed to it, reports presses.
#pragma once

#include <QImage>
#include <QWidget>

// The paint box: shows the last frame the frame loop copied to it.
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPaintBox(QWidget* parent);
  void ShowFrame(const QImage& frame);  // copies the frame and schedules a repaint
  const QImage& Frame() const { return Shown; }

 signals:
  void MouseDown(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage Shown;
};
