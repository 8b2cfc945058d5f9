// fit_texts.cpp: growing fixed layouts around texts that need more room.
#include "dialogs/fit_texts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

// The width a widget's own text asks for; 0 for widgets that have none or wrap it.
int TextWidth(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget))
    return label->wordWrap() || !label->pixmap().isNull() ? 0 : label->sizeHint().width();
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    // The text with the bevel's padding; the style's own hint never goes below 80 pixels, wider
    // than some buttons of these layouts are.
    QString text = button->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return button->fontMetrics().horizontalAdvance(text) + 16;
  }
  if (qobject_cast<const QAbstractButton*>(widget)) return widget->sizeHint().width();
  if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
    // The title with the frame's indent on both sides.
    return box->fontMetrics().horizontalAdvance(box->title()) + 2 * 8;
  }
  return 0;
}

bool Overlap(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

void Fit(QWidget* container) {
  std::vector<QWidget*> children;
  for (QObject* object : container->children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && !widget->isWindow()) children.push_back(widget);
  }
  if (children.empty()) return;
  std::sort(children.begin(), children.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  // The room the layout leaves at the right, kept when the container grows.
  int right = 0;
  for (QWidget* child : children) right = std::max(right, child->geometry().right() + 1);
  const int margin = std::clamp(container->width() - right, 2, 16);
  const QRect inside = container->contentsRect();

  for (std::size_t k = 0; k < children.size(); ++k) {
    QWidget* child = children[k];
    const QRect before = child->geometry();
    Fit(child);
    const int wanted = TextWidth(child);
    if (wanted > child->width()) child->resize(wanted, child->height());
    const QRect after = child->geometry();
    if (after.right() == before.right()) continue;
    // Widgets that stood clear to the right of it move along by as much as it now reaches into
    // them, keeping the gap they had.
    for (std::size_t j = k + 1; j < children.size(); ++j) {
      QWidget* other = children[j];
      const QRect place = other->geometry();
      if (place.left() <= before.right() || !Overlap(place, before)) continue;
      const int gap = place.left() - before.right();
      const int push = after.right() + gap - place.left();
      if (push > 0) other->move(place.left() + push, place.top());
    }
  }
  // A child that now reaches past the container's inside widens it.
  int reach = 0;
  for (QWidget* child : children) reach = std::max(reach, child->geometry().right() + 1);
  if (reach <= inside.right() + 1) return;
  const int width = reach + margin;
  if (container->minimumWidth() == container->maximumWidth()) container->setFixedWidth(width);
  else container->resize(width, container->height());
}

}  // namespace

void GrowToFitTexts(QWidget* container) { Fit(container); }
