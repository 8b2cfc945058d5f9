// how_to_play.cpp: the "How to play" text.
#include "dialogs/how_to_play.h"

#include <QCoreApplication>

// Builds the player's guide as one translated string, with a newline after each entry and a blank
// line between paragraphs, so a plain text box can show it without markup.
QString HowToPlayText() {
  // The adjacent literals join into one source text, and that whole text, under the context
  // "HowToPlay", is the key a translation is found by. Changing a single word or line break here
  // makes a new key: until the translation files follow, translate() finds no match and returns
  // the English text. The lookup happens at each call, so the translator installed at that moment
  // decides the language. Key names and menu names are written out in the text, so they have to be
  // kept in step with the real shortcuts by hand.
  return QCoreApplication::translate(
      "HowToPlay",
      "Put the picture back together: its parts are shuffled on the board, with one white gap. "
      "Slide the parts into the gap one at a time until each is in its place.\n\n"
      "Mouse: click a part next to the gap to slide it there.\n"
      "Keys: an arrow key slides the part on that side of the gap towards it (Left moves the "
      "part right of the gap to the left). Hold an arrow to keep sliding; a tap or a click "
      "made while a part is still moving puts that part in its place at once and slides the "
      "next, so every one counts.\n"
      "Space, or a click: go on once a picture is complete, or play the level again after "
      "\"Game Over\".\n"
      "P: pause and resume (File > Pause).\n"
      "Ctrl+Z: take back the last move, as far back as the start; Ctrl+Shift+Z or Ctrl+Y: "
      "make it again. Ctrl+R: start the level over from the same shuffle.\n"
      "H: frame the part to move next. Hold Q to see the whole picture.\n"
      "Ctrl and an arrow: move a frame over the board's parts; Enter slides the framed part "
      "into the gap (screen readers read the board's parts as a table).\n"
      "Ctrl+L: choose a level you have reached (File > Levels). The game keeps your place in "
      "every gamepack: the next start goes on where you stopped.\n"
      "Ctrl+O: play a picture of your own (or drop one on the window); File > New gamepack "
      "makes a gamepack of your pictures.\n\n"
      "Moves and time are counted under the music title (Options > Show moves and time), and "
      "each gamepack keeps your fewest moves and best time per level (File > Records); "
      "levels finished after a hint keep theirs apart.\n\n"
      "Countdown: some gamepacks give each level a time, shown at the top right. When it "
      "reaches 0:00 the game is over. It stands still while the game is paused; on these "
      "gamepacks the game pauses by itself when you leave it, and the board is hidden while "
      "paused.");
}
