// keystate.h: which keys are held down now, from one window's own key events.
//
// Keys count only while that window has the keyboard: whenever it loses it, to anything (a menu,
// a popup, a dialog, a message box, another window), every key counts as up until it is pressed
// again there, so that a release the window never sees can't leave a key held. Auto-repeat does
// not change the state. A key pressed and released again between two polls (a tap shorter than
// a frame) still counts as down in the next poll, so that no tap is lost; a held key counts as
// down in every poll. The presses since the last poll are kept in order as well, so that taps
// made while the game can't act on them yet can wait their turn. The owner tells
// which objects belong to the window and whether it has the focus, so that this layer needs no
// widgets.
#pragma once

#include <QObject>
#include <QSet>
#include <functional>
#include <vector>

// No Q_OBJECT: the layer has no signals, and its library is built without moc.
class KeyState : public QObject {
 public:
  using Belongs = std::function<bool(QObject*)>;
  using HasFocus = std::function<bool()>;

  // Watches key events through an application event filter, so that keys the widgets handle
  // themselves (such as Tab) are seen as well. The focus-out, deactivation and hide events
  // of `window`, and any event seen while `hasFocus` says no, release every key.
  KeyState(QObject* window, Belongs belongs, HasFocus hasFocus);
  ~KeyState() override;

  // Whether the key (a Qt::Key) is down, or was pressed since the last EndPoll, and the window
  // has the focus.
  bool IsDown(int key) const;
  // Whether any key is down or was pressed since the last EndPoll.
  bool AnyDown() const { return !Down.isEmpty() || !PressedSincePoll.isEmpty(); }
  // The keys pressed since the last EndPoll, in the order pressed (auto-repeat left out).
  const std::vector<int>& PressesSincePoll() const { return Presses; }
  // Ends a poll: keys already released count as up from now on.
  void EndPoll();
  void ReleaseAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QObject* Window;
  Belongs BelongsToWindow;
  HasFocus WindowHasFocus;
  QSet<int> Down;
  QSet<int> PressedSincePoll;
  std::vector<int> Presses;
};
