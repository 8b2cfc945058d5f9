// languages_test.cpp: the dialogs in every shipped language: translated, nothing clipped, no
// mnemonic twice.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <memory>

#include "dialogs/about.h"
#include "dialogs/new_pack.h"
#include "dialogs/options.h"
#include "dialogs/picture_choice.h"

namespace {

// Names go to QLocale and pick the catalogue to load. English is absent because the source texts
// are English; the last test covers it. A language added here comes under both looping tests.
const char* const Languages[] = {"de", "fr", "es", "it", "nl", "sv", "pl"};

// The game's catalogue and Qt's for one language, for as long as it lives.
class Language {
 public:
  explicit Language(const char* name) {
    const QLocale locale{QString::fromLatin1(name)};
    // Loaded reports on the game's catalogue only. For "de" this looks for kelvaro_de under
    // :/i18n, while a failure to load Qt's own catalogue below passes without notice.
    Loaded = Game.load(locale, "kelvaro", "_", ":/i18n");
    if (Qt.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&Qt);
    // Qt searches the translator installed last first, so the game's wording wins over Qt's where
    // both translate a text.
    QCoreApplication::installTranslator(&Game);
  }
  // Without the removal, one language would leak into the next round and into the English test.
  // Dialogs declared after a Language are destroyed before it, so they never outlive their texts.
  ~Language() {
    QCoreApplication::removeTranslator(&Game);
    QCoreApplication::removeTranslator(&Qt);
  }
  bool Loaded = false;

 private:
  QTranslator Game, Qt;
};

// Drops an ampersand not followed by another: "Sa&ve" becomes "Save", and "A && B" becomes "A &
// B", which is what the widget draws.
QString WithoutMnemonic(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// Every label, button and box title of the dialog shows in full: the text within its widget and
// the widget within its parent.
void ExpectNothingClipped(const QWidget& dialog) {
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    // Windows nested in the dialog have no place inside a parent's rectangle, and widgets hidden
    // within it show no text to clip.
    if (widget->isWindow() || !widget->isVisibleTo(&dialog)) continue;
    int needed = 0;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      // A wrapped label breaks its text over lines, so the width of its text says nothing about
      // clipping.
      if (label->wordWrap() || !label->pixmap().isNull() || label->text().isEmpty()) continue;
      needed = label->sizeHint().width();
      text = label->text();
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      text = WithoutMnemonic(button->text());
      // The 8 pixels leave some room for the frame beside the bare text width.
      needed = button->fontMetrics().horizontalAdvance(text) + 8;
    } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
      text = box->title();
      needed = box->fontMetrics().horizontalAdvance(text) + 8;
    } else {
      continue;
    }
    EXPECT_LE(needed, widget->width()) << text.toStdString();
    // geometry() is in the parent's coordinates, hence the comparison with the parent's rect(),
    // which starts at 0, 0.
    EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
        << text.toStdString() << " reaches out of its box";
  }
}

// The dialog laid out as it is shown.
void LayOut(QWidget& dialog) {
  dialog.show();
  // Pending layout and resize events must run before sizes are read.
  QCoreApplication::processEvents();
}

TEST(EveryLanguage, TheSettingsAndAboutDialogsGrowAroundTheirTexts) {
  for (const char* name : Languages) {
    // Adds the language to failures reported from the helpers, which don't know it.
    SCOPED_TRACE(name);
    Language language(name);
    ASSERT_TRUE(language.Loaded);
    TForm2 settings(GameSettings{}, 128, {});
    LayOut(settings);
    EXPECT_NE(settings.windowTitle(), "Game settings");
    EXPECT_NE(settings.Button1->text(), "Cancel");
    ExpectNothingClipped(settings);
    // The longest captions a gamepack can give fit too.
    settings.Label3->setText(settings.Label3->text() + QCoreApplication::translate("Difficulty", "Impossible"));
    // Gives the label the size its longer text asks for, so the next line measures the new extent.
    settings.Label3->adjustSize();
    EXPECT_TRUE(settings.GroupBox1->rect().contains(settings.Label3->geometry()));
    TForm3 about(QStringLiteral("1.02"));
    LayOut(about);
    EXPECT_NE(about.windowTitle(), "About");
    ExpectNothingClipped(about);
  }
}

TEST(EveryLanguage, TheNewGamepackAndPictureDialogsAreTranslatedWithEachMnemonicOnce) {
  for (const char* name : Languages) {
    SCOPED_TRACE(name);
    Language language(name);
    TNewPackDialog pack({{{'s'}, "Shipped tune"}});
    LayOut(pack);
    EXPECT_NE(pack.windowTitle(), "New gamepack");
    EXPECT_NE(pack.SaveButton->text(), "Sa&ve and play");
    EXPECT_NE(pack.DifficultyBox->itemText(0), "Very Easy");
    ExpectNothingClipped(pack);
    QSet<QChar> mnemonics;
    for (const QWidget* widget : pack.findChildren<QWidget*>()) {
      QString text;
      if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
      else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
      const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&(?!&)")));
      if (amp < 0 || amp + 1 >= text.size()) continue;
      // Shortcuts ignore case, so "&Save" and "&spell" would clash.
      const QChar key = text[amp + 1].toLower();
      EXPECT_FALSE(mnemonics.contains(key)) << text.toStdString();
      mnemonics.insert(key);
    }
    TPictureChoiceDialog picture(QStringLiteral("photo.jpg"), PictureChoice{});
    LayOut(picture);
    EXPECT_NE(picture.windowTitle(), "Play a picture");
    ExpectNothingClipped(picture);
  }
}

TEST(EveryLanguage, EnglishKeepsItsOwnTextsAndLayout) {
  TForm2 settings(GameSettings{}, 128, {});
  LayOut(settings);
  EXPECT_EQ(settings.size(), QSize(335, 300));
  ExpectNothingClipped(settings);
  TForm3 about(QStringLiteral("1.02"));
  LayOut(about);
  EXPECT_EQ(about.size(), QSize(253, 138));
  ExpectNothingClipped(about);
  // The singular needs a translator with English plural forms, installed outside this test:
  // without one, Qt only puts the number in and yields "1 moves". %1 stays, as no arg() fills it.
  EXPECT_EQ(QCoreApplication::translate("TForm1", "Best: %n moves, %1", nullptr, 1), "Best: 1 move, %1");
  EXPECT_EQ(QCoreApplication::translate("TForm1", "Best: %n moves, %1", nullptr, 2), "Best: 2 moves, %1");
}

}  // namespace
