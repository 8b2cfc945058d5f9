// paint_box.cpp: the paint box.
#include "game/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::ShowFrame(const QImage& frame) {
  // A frame like the one on screen needs no repaint: most frames of a level in play are.
  // (QImage's own comparison goes pixel by pixel; the frames share one format, so bytes do.)
  if (frame.isNull() && Shown.isNull()) return;
  if (!frame.isNull() && frame.size() == Shown.size() && frame.format() == Shown.format() &&
      std::memcmp(frame.constBits(), Shown.constBits(), frame.sizeInBytes()) == 0)
    return;
  Shown = frame;
  update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (Shown.isNull())
    painter.fillRect(rect(), Qt::black);
  else
    painter.drawImage(QRect(0, 0, Shown.width(), Shown.height()), Shown);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit MouseDown(event->button(), at.x(), at.y());
}
