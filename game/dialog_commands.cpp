// dialog_commands.cpp: the game window's dialogs: settings (on a copy, taken back on OK),
// About, records and how to play, each shown with the frame loop held.
#include <QCheckBox>
#include <QMessageBox>
#include <QWindow>

#include "dialogs/about.h"
#include "dialogs/how_to_play.h"
#include "dialogs/levels.h"
#include "dialogs/options.h"
#include "dialogs/records.h"
#include "game/level_loader.h"
#include "game/main.h"
#include "platform/base/time_text.h"

namespace {

// A level's best result in words: the unaided one, else the one with hints.
QString RecordText(const LevelRecords* records) {
  if (!records) return QString();
  const bool unaided = records->Unaided.FewestMoves.has_value();
  const RecordPair& pair = unaided ? records->Unaided : records->Hinted;
  if (!pair.FewestMoves || !pair.BestTime) return QString();
  const QString text = TForm1::tr("Best: %n moves, %1", nullptr, static_cast<int>(pair.FewestMoves->Value))
                           .arg(QString::fromStdString(FormatTime(pair.BestTime->Value)));
  return unaided ? text : text + TForm1::tr(" (with hints)");
}

// The picture of a level not yet solved: so blurred that it gives nothing away.
QImage Blurred(const QImage& picture) {
  return picture.scaled(6, 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void TForm1::Settings1Click() {
  std::optional<GameSettings> edited;
  bool otherPack = false;
  RunDialog([&] {
    TForm2 dialog(Options, Player->Volume(),
                  [this](std::uint8_t volume) { Player->SetVolume(volume); }, this);
    connect(&dialog, &QDialog::accepted, this, [&] {
      edited = dialog.EditedSettings();
      otherPack = dialog.PackChanged();
    });
    dialog.exec();
  });
  // The volume the player has now: the one chosen, or put back by Cancel, or left by the close box.
  Options.MusicVolume = Player->Volume();
  if (edited) ApplySettings(*edited, otherPack);
}

void TForm1::ApplySettings(const GameSettings& edited, bool otherPack) {
  if (otherPack) KeepPlace();  // the pack left is taken up again where it was left
  Options = edited;
  Game.SetSlideSpeed(Options.SlideSpeed);
  if (otherPack) {
    // A gamepack picked in the dialog replaces the one given at start-up.
    StartPack.clear();
    OpenPack(false);
  }
}

bool TForm1::Confirm(const QString& question, bool& ask) {
  if (!ask) return true;
  bool yes = false;
  RunDialog([&] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kelvaro!"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    auto* dontAsk = new QCheckBox(tr("&Don't ask again"), &box);
    box.setCheckBox(dontAsk);
    yes = box.exec() == QMessageBox::Yes;
    // Only a yes is remembered: a player who says no still wants to be asked.
    if (yes && dontAsk->isChecked()) ask = false;
  });
  return yes;
}

void TForm1::About1Click() {
  RunDialog([&] { TForm3(Version, this).exec(); });
}

void TForm1::Records1Click() {
  RunDialog([&] { TRecordsDialog(Records, PackInPlayIdentity, this).exec(); });
}

void TForm1::Levels1Click() {
  const QString pack = PackInPlay();
  const std::optional<GamepackHeader> header = PlayableHeader(pack);
  const std::optional<GamepackTexts> texts = PlayableTexts(pack);
  if (!header || !texts) return;
  const PackPlace* place = PackInPlayIdentity ? Places.Find(PackInPlayIdentity->Key()) : nullptr;
  const bool finished = place && place->Finished;
  const std::int32_t furthest = std::max(place ? place->Furthest : 0, Game.Level());
  std::vector<LevelEntry> levels;
  for (std::int32_t k = 0; k < header->LevelCount; ++k) {
    LevelEntry entry;
    entry.Title = QString::fromStdString(texts->ScreenNames[std::size_t(k)]);
    const LevelRecords* records = PackInPlayIdentity ? Records.Find(*PackInPlayIdentity, k + 1) : nullptr;
    entry.Record = RecordText(records);
    entry.Open = finished || k <= furthest;
    const bool solved = finished || k < furthest || records;
    LevelRead read = ReadLevel(pack, k, 96);
    if (read.Result == LevelRead::Loaded) {
      const RgbImage& rgb = *read.Picture;
      const QImage picture = QImage(rgb.Pixels.data(), rgb.Width, rgb.Height,
                                    static_cast<qsizetype>(rgb.Width) * 3, QImage::Format_RGB888)
                                 .scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      entry.Picture = solved ? picture : Blurred(picture);
    } else {
      entry.Title += tr(" (damaged)");
    }
    levels.push_back(std::move(entry));
  }
  std::optional<int> chosen;
  RunDialog([&] {
    TLevelsDialog dialog(QString::fromStdString(texts->Description), levels, Game.Level(), this);
    dialog.exec();
    chosen = dialog.Chosen();
  });
  if (!chosen) return;
  KeepPlace();
  Send(Command::LevelOf(*chosen));
}

void TForm1::HowToPlay1Click() {
  RunDialog([&] {
    QMessageBox(QMessageBox::Information, tr("How to play"), HowToPlayText(),
                QMessageBox::Ok, this)
        .exec();
  });
}

void TForm1::ApplyOnTop(bool on) {
  const Qt::WindowFlags flags = on ? windowFlags() | Qt::WindowStaysOnTopHint
                                   : windowFlags() & ~Qt::WindowStaysOnTopHint;
  if (QWindow* window = windowHandle()) {
    // The native window exists: only its stacking hint changes. (setWindowFlags would make a
    // new native window, hiding the game for a moment and taking the keyboard focus away.)
    overrideWindowFlags(flags);
    window->setFlags(flags);
  } else {
    setWindowFlags(flags);
  }
}

void TForm1::TakeFocus() {
  // Without a window manager nobody hands the keyboard back to the window when a dialog
  // closes or the window is shown again; the board keys act only while it has the focus.
  if (isVisible()) activateWindow();
}
