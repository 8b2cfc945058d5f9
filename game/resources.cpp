// resources.cpp: the program's built-in resources and its fonts.
#include "game/resources.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>

// Outside any namespace, as Qt's resource macro needs.
static void InitGameResources() { Q_INIT_RESOURCE(kelvaro); }

void RegisterGameResources() {
  static bool done = false;
  if (done) return;
  done = true;
  InitGameResources();
  // Liberation Sans measures like Arial; it stands in where no Arial is installed.
  if (QFontDatabase::addApplicationFont(QStringLiteral(KELVARO_FALLBACK_FONT)) >= 0)
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QByteArray SoundResource(const char* name) {
  QFile file(QStringLiteral(":/wav/") + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
