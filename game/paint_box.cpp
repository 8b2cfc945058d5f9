// paint_box.cpp: the paint box.
#include "game/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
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
  // One frame pixel on one screen pixel: the frame's size over the screen's pixel ratio. Until
  // a frame of a new zoom comes, what the old one leaves free is black.
  const QRectF frameArea(QPointF(0, 0), QSizeF(Shown.size()) / devicePixelRatioF());
  if (!frameArea.contains(QRectF(rect()))) painter.fillRect(rect(), Qt::black);
  if (!Shown.isNull()) painter.drawImage(frameArea, Shown);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  // A layout pixel covers Scale x Scale widget pixels; rounding down keeps each in its cell.
  const QPointF at = event->position() / Scale;
  emit MouseDown(event->button(), static_cast<int>(std::floor(at.x())),
                 static_cast<int>(std::floor(at.y())));
}
