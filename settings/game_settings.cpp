// game_settings.cpp: the settings table and its two loops.
#include "settings/game_settings.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "platform/desktop/settings.h"

namespace {

// The kind decides how a row's stored text is read and written, and which member pointer type its
// Field must hold: bool for the flags, int for Number and Percent, QString for Name.
enum class Kind {
  FlagOn,   // on unless "0" is stored
  FlagOff,  // off unless "1" is stored
  Number,   // a whole number in [Low, High]
  Name,     // any text but the empty one
  Percent,  // a zoom factor stored as its percentage
};

// Low and High are looked at for Number rows only; Percent takes its limits from ZoomFactor.
struct SettingRow {
  const char* Name;
  Kind Type;
  int Low, High;
  std::variant<bool GameSettings::*, int GameSettings::*, QString GameSettings::*> Field;
};

// Type and Field must agree in each row: std::get throws std::bad_variant_access when the pointer
// held is of another type.
const SettingRow Rows[] = {
    {"PlayMusic", Kind::FlagOn, 0, 0, &GameSettings::PlayMusic},
    {"PlaySoundFX", Kind::FlagOn, 0, 0, &GameSettings::PlaySoundFX},
    {"OnTop", Kind::FlagOff, 0, 0, &GameSettings::OnTop},
    {"MusicVolume", Kind::Number, 0, 255, &GameSettings::MusicVolume},
    {"GamepackName", Kind::Name, 0, 0, &GameSettings::GamepackName},
    {"SlideSpeed", Kind::Number, MinSlideSpeed, MaxSlideSpeed, &GameSettings::SlideSpeed},
    {"Zoom", Kind::Percent, 1, MaxZoom, &GameSettings::Zoom},
    {"WindowWidth", Kind::Number, 0, 65535, &GameSettings::WindowWidth},
    {"WindowHeight", Kind::Number, 0, 65535, &GameSettings::WindowHeight},
    {"ShowMovesAndTime", Kind::FlagOn, 0, 0, &GameSettings::ShowMovesAndTime},
    {"ShowTileNumbers", Kind::FlagOff, 0, 0, &GameSettings::ShowTileNumbers},
    {"HighContrastTexts", Kind::FlagOff, 0, 0, &GameSettings::HighContrastTexts},
    {"AskBeforeNewGame", Kind::FlagOn, 0, 0, &GameSettings::AskBeforeNewGame},
    {"AskBeforeRestart", Kind::FlagOn, 0, 0, &GameSettings::AskBeforeRestart},
};

// Nothing comes back for text that isn't a whole number as well as for one outside the limits,
// both of which are allowed values themselves.
std::optional<int> NumberIn(const QString& text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

void Parse(const SettingRow& row, const std::optional<QString>& stored, GameSettings& settings) {
  switch (row.Type) {
    case Kind::FlagOn:
      // An absent value compares unequal to "0", so it turns the flag on, as does any other text.
      settings.*std::get<bool GameSettings::*>(row.Field) = stored != QStringLiteral("0");
      break;
    case Kind::FlagOff:
      settings.*std::get<bool GameSettings::*>(row.Field) = stored == QStringLiteral("1");
      break;
    case Kind::Number:
      // Absent, empty, malformed or out-of-range text leaves the field as GameSettings initialised
      // it: a MusicVolume of "256" is ignored, not cut to 255.
      if (stored && !stored->isEmpty())
        if (const std::optional<int> value = NumberIn(*stored, row.Low, row.High))
          settings.*std::get<int GameSettings::*>(row.Field) = *value;
      break;
    case Kind::Name:
      if (stored && !stored->isEmpty()) settings.*std::get<QString GameSettings::*>(row.Field) = *stored;
      break;
    case Kind::Percent:
      // Never stored: no zoom was ever chosen (0); stored, anything but a percentage gives 100 %.
      settings.*std::get<int GameSettings::*>(row.Field) = stored ? ZoomFactor(*stored) : 0;
      break;
  }
}

QString Text(const SettingRow& row, const GameSettings& settings) {
  switch (row.Type) {
    case Kind::FlagOn:
    case Kind::FlagOff:
      return settings.*std::get<bool GameSettings::*>(row.Field) ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::Number: return QString::number(settings.*std::get<int GameSettings::*>(row.Field));
    case Kind::Name: return settings.*std::get<QString GameSettings::*>(row.Field);
    case Kind::Percent:
      // A zoom of 0 is written as "100", so it reads back as 1 and no longer as never chosen.
      return QString::number(std::max(settings.*std::get<int GameSettings::*>(row.Field), 1) * 100);
  }
  return QString();
}

}  // namespace

int ZoomFactor(const QString& percent) {
  const std::optional<int> value = NumberIn(percent, 100, MaxZoom * 100);
  // Only whole multiples of 100 count: "150" is in range when MaxZoom is 2 or more, but its
  // remainder of 50 makes the result 1.
  return value && *value % 100 == 0 ? *value / 100 : 1;
}

// With a null key every row is parsed as absent: flags take the default of their kind, numbers and
// names keep their initial values, and the zoom becomes 0.
GameSettings ReadGameSettings(const SettingsKey* key) {
  GameSettings settings;
  for (const SettingRow& row : Rows)
    Parse(row, key ? key->Read(QString::fromLatin1(row.Name)) : std::nullopt, settings);
  return settings;
}

// Every row is written, defaults included, so a later read finds a stored value for each.
void WriteGameSettings(const GameSettings& settings, SettingsKey& key) {
  for (const SettingRow& row : Rows) key.Write(QString::fromLatin1(row.Name), Text(row, settings));
}
