// key_press_filter.h: every key pressed in one window, seen before shortcuts and widgets take it.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

// Installed on the application, it reports each new key press in the window (auto-repeat is not a
// new press) and lets the event go on: the window uses it to end a hint or a peek on any key.
class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(QWidget* window, std::function<void(int key)> pressed)
      : Window(window), Pressed(std::move(pressed)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // A key bound to a shortcut reaches the filter only as ShortcutOverride; other keys come
    // as both, which does no harm.
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (widget && widget->window() == Window && !key->isAutoRepeat()) Pressed(key->key());
    return false;
  }

 private:
  QWidget* Window;
  std::function<void(int key)> Pressed;
};
