// options.h: the settings dialog TForm2: gamepack choice with each pack's description, music
// volume and animation speed.
//
// Created when the Settings command runs, shown modally and destroyed on closing. It reads only
// the headers of the gamepacks it lists and changes the main window's GamepackName, MusicVolume,
// SlideSpeed and Level and the player's volume; the main window saves them at exit. The volume
// follows the bar at once; OK takes over the gamepack (loading its level 0 before the dialog
// closes) and the speed; Cancel and Esc put the volume back; the close box runs neither.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

class QFile;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class TForm1;

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(TForm1& form, QWidget* parent = nullptr);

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

  TForm1& Form;
};
