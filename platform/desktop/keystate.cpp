// keystate.cpp: key state from the window's key events.
#include "platform/desktop/keystate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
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

void KeyState::EndPoll() {
  PressedSincePoll.clear();
  Presses.clear();
}

void KeyState::ReleaseAll() {
  Down.clear();
  EndPoll();
}

bool KeyState::eventFilter(QObject* watched, QEvent* event) {
  // Whatever took the keyboard, its key releases go there: the keys held here are forgotten.
  if ((!Down.isEmpty() || !Presses.empty()) && !WindowHasFocus()) ReleaseAll();
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (BelongsToWindow(watched) && WindowHasFocus()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
          if (event->type() == QEvent::KeyPress) {
            Down.insert(key->key());
            PressedSincePoll.insert(key->key());
            // A key the focus widget leaves unhandled goes on to its parents: counted once.
            if (watched == QGuiApplication::focusObject()) Presses.push_back(key->key());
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
