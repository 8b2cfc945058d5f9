// dialog_commands.cpp: the game window's dialogs: settings (on a copy, taken back on OK),
// About, records and how to play, each shown with the frame loop held.
#include <QMessageBox>

#include "dialogs/about.h"
#include "dialogs/how_to_play.h"
#include "dialogs/options.h"
#include "dialogs/records.h"
#include "game/main.h"

template <class Show>
void TForm1::RunDialog(Show&& show) {
  Looping = false;
  ReportBusy();
  show();
  if (!EndRequested) {
    Looping = true;
    TakeFocus();
  }
}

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
  Options = edited;
  Game.SetSlideSpeed(Options.SlideSpeed);
  if (otherPack) {
    // A gamepack picked in the dialog replaces the one given at start-up.
    StartPack.clear();
    Send(Command::Of(Command::NewGame));
  }
}

void TForm1::About1Click() {
  RunDialog([&] { TForm3(Version, this).exec(); });
}

void TForm1::Records1Click() {
  RunDialog([&] { TRecordsDialog(Records, PackInPlayIdentity, this).exec(); });
}

void TForm1::HowToPlay1Click() {
  RunDialog([&] {
    QMessageBox(QMessageBox::Information, QStringLiteral("How to play"), HowToPlayText(),
                QMessageBox::Ok, this)
        .exec();
  });
}
