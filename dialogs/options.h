// options.h: the settings dialog TForm2: gamepack choice with each pack's description, music
// volume and animation speed.
//
// Created when the Settings command runs, shown modally and destroyed on closing. It works on a
// copy of the settings and reads only the headers of the gamepacks it lists; the window takes
// the edited copy when the dialog was accepted (EditedSettings) and loads a newly chosen pack
// itself. The volume is heard at once through the preview the window passes in; OK keeps the
// gamepack, volume and speed chosen; Cancel and Esc put the volume back; the close box does
// neither.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "settings/game_settings.h"

class QFile;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  using VolumePreview = std::function<void(std::uint8_t)>;
  // `settings` as they stand; `playerVolume` the player's volume, which Cancel puts back.
  TForm2(const GameSettings& settings, std::uint8_t playerVolume, VolumePreview previewVolume,
         QWidget* parent = nullptr);

  // The settings with the dialog's choices; what OK hands back. PackChanged: another gamepack
  // than the one in use when the dialog opened was chosen (an exact comparison), which starts it.
  const GameSettings& EditedSettings() const { return Edited; }
  bool PackChanged() const { return Edited.GamepackName != OldGamepack; }

  // Components (object names as the fields).
  QGroupBox* GroupBox1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label5 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label7 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* Label8 = nullptr;
  QSlider* TrackBar2 = nullptr;
  QPushButton* Button2 = nullptr;  // OK
  QPushButton* Button1 = nullptr;  // Cancel

  std::int32_t OldVolume = 0;
  QString OldGamepack;

  void ListBox1Click();
  void TrackBar1Change();
  void Button2Click();
  void Button1Click();
  void InspectSelected();
  void ShowInfo(QFile& infoFile);  // reads and shows the header of the open file, then closes it
  void ClearInfo();

  // The *.kvx names along the gamepack search path: the current directory's first, each folder's
  // sorted by name, one entry per name (the first folder that has it).
  static QStringList ListGamepacks();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  void BuildLayout();
  QString SelectedEntry() const;  // empty when no entry is selected

  GameSettings Edited;
  VolumePreview PreviewVolume;
};
