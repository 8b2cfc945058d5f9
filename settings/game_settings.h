// game_settings.h: the game's settings as a typed struct, read from and written to the settings
// key through one table.
//
// Each row of the table gives the value's stored name, its type and range and the field it fills;
// the defaults are the struct's own. Reading parses every stored text once (a missing or unusable
// text gives the default); writing stores the same texts the game has always written: flags as
// "1" or "0", numbers in decimal, the zoom as a percentage. A new setting is a field here and one
// row in the table.
#pragma once

#include <QString>

class SettingsKey;

// The slide speed in pixels per frame: below 1 a slide would never end.
inline constexpr int MinSlideSpeed = 1;
inline constexpr int MaxSlideSpeed = 16;
inline constexpr int DefaultSlideSpeed = 10;
// The zoom of the window: whole factors 1..MaxZoom, stored as the percentage ("100".."400").
inline constexpr int MaxZoom = 4;
inline constexpr const char* DefaultGamepack = "default.kvx";

struct GameSettings {
  bool PlayMusic = true;
  bool PlaySoundFX = true;
  bool OnTop = false;
  int MusicVolume = 128;  // 0..255
  QString GamepackName = QString::fromLatin1(DefaultGamepack);
  int SlideSpeed = DefaultSlideSpeed;
  int Zoom = 0;  // the last zoom step chosen: the factor, 1..MaxZoom; 0 when none ever was
  // The client area's size (no frame, no menu bar) while neither maximised nor full screen; 0 until
  // the window has been closed once.
  int WindowWidth = 0;
  int WindowHeight = 0;
  bool ShowMovesAndTime = true;
  bool ShowTileNumbers = false;
  bool HighContrastTexts = false;  // the board's texts drawn with an outline that sets them off
  // The questions before New game and Restart throw moves away; "Don't ask again" turns one off.
  bool AskBeforeNewGame = true;
  bool AskBeforeRestart = true;

  bool operator==(const GameSettings&) const = default;
};

// The settings from the key; the defaults without one.
GameSettings ReadGameSettings(const SettingsKey* key);
// Every setting into the key, in the table's order.
void WriteGameSettings(const GameSettings& settings, SettingsKey& key);

// The factor of a stored zoom; 1 for anything but one of the percentages.
int ZoomFactor(const QString& percent);
