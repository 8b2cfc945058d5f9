// settings_table.h: the game's settings as one table: a row per setting, read and written by one
// loop each.
//
// A row names the value in the settings key, says how a stored text becomes the value the game
// uses (missing and unusable texts give the default), and where the value lives in the window.
// A setting shown as a menu check mark ("1" or "0") is saved as the mark stands. A new setting
// is a field in TForm1 and one row here.
#pragma once

#include <QString>
#include <optional>
#include <span>

class QAction;
class SettingsKey;
class TForm1;

// The slide speed in pixels per frame: below 1 a slide would never end.
inline constexpr int MinSlideSpeed = 1;
inline constexpr int MaxSlideSpeed = 16;
inline constexpr int DefaultSlideSpeed = 10;

// The zoom of the window: whole factors 1..MaxZoom, stored as the percentage ("100".."400").
inline constexpr int MaxZoom = 4;
// The factor of a stored zoom; 1 for anything but one of the percentages.
int ZoomFactor(const QString& percent);

struct SettingRow {
  const char* Name;                                        // the value's name in the key
  QString (*Parse)(const std::optional<QString>& stored);  // the value to use
  QString TForm1::*Value;                                  // where the value lives
  QAction* TForm1::*Mark;                                  // its check mark, or nullptr
};

std::span<const SettingRow> SettingRows();

// Every row's value from the key (the defaults without a key), check marks included.
void ReadSettingRows(TForm1& form, const SettingsKey* key);
// Every row's value into the key, in the table's order.
void WriteSettingRows(const TForm1& form, SettingsKey& key);
