// translations.h: the game in the player's language.
#pragma once

class QCoreApplication;

// Installs the game's own translation and Qt's (for its buttons and dialogs) for the language the
// system asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English, the game's own texts, needs none.
void InstallTranslations(QCoreApplication& application);
