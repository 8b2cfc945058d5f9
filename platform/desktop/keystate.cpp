// keystate.cpp: key state from the window's key events.
#include "platform/desktop/keystate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

KeyState::KeyState(QObject* window, Belongs belongs, HasFocus hasFocus)
    : Window(window), BelongsToWindow(std::move(belongs)), WindowHasFocus(std::move(hasFocus)) {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

KeyState::~KeyState() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyState::IsDown(int key) const {
  return (Down.contains(key) || PressedSincePoll.contains(key)) && WindowHasFocus();
}

void KeyState::EndPoll() { PressedSincePoll.clear(); }

void KeyState::ReleaseAll() {
  Down.clear();
  PressedSincePoll.clear();
}

bool KeyState::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (BelongsToWindow(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
          if (event->type() == QEvent::KeyPress) {
            Down.insert(key->key());
            PressedSincePoll.insert(key->key());
          } else
            Down.remove(key->key());
        }
      }
      break;
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
    case QEvent::Hide:
      if (watched == Window) ReleaseAll();
      break;
    default:
      break;
  }
  return false;
}
