// dialog_fonts.cpp: font families in order of preference.
#include "dialogs/dialog_fonts.h"

#include <QStringList>

namespace {

// Builds the dialogs' fonts from an ordered family list that Qt tries from the front, so a missing
// family falls through to the next; the sans list is built once and shared by the three public
// functions.
const QStringList& SansFamilies() {
  static const QStringList families = {
      QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
  return families;
}

QFont SansFont() {
  QFont font;
  font.setFamilies(SansFamilies());
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QFont DialogFont(int points) {
  QFont font = SansFont();
  font.setPointSize(points);
  return font;
}

QFont DialogFontPixels(int pixels) {
  QFont font = SansFont();
  font.setPixelSize(pixels);
  return font;
}

QFont TitleFont(int pixels) {
  QFont font;
  QStringList families = {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                          QStringLiteral("Comic Relief")};
  // The sans families must go last: they are reached only when none of the comic ones is
  // installed.
  families << SansFamilies();
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}
