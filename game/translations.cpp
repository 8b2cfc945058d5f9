// translations.cpp: the game's and Qt's translations for the system's language.
#include "game/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallTranslations(QCoreApplication& application) {
  const QLocale locale;  // the system's, which follows the environment's language variables
  // Parented to the application, so that they live as long as it does.
  auto* qt = new QTranslator(&application);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  // English needs a catalogue only for its plural forms ("1 move", "2 moves"); it is installed
  // first, under any other, so that a text another language lacks falls back to proper English.
  auto* english = new QTranslator(&application);
  if (english->load(QStringLiteral(":/i18n/kelvaro_en.qm"))) QCoreApplication::installTranslator(english);
  if (locale.language() == QLocale::English) return;
  auto* game = new QTranslator(&application);
  if (game->load(locale, QStringLiteral("kelvaro"), QStringLiteral("_"), QStringLiteral(":/i18n")))
    QCoreApplication::installTranslator(game);
}
