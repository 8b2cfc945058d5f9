// settings_table.cpp: the settings table and its two loops.
#include "game/settings_table.h"

#include <QAction>

#include "game/level_loader.h"
#include "game/main.h"
#include "platform/desktop/settings.h"

namespace {

QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// A flag that is on unless "0" is stored, and one that is off unless "1" is.
QString FlagOn(const std::optional<QString>& stored) { return Flag(stored != QStringLiteral("0")); }
// An empty optional equals no string, so a missing value makes this comparison false and the one
// in FlagOn true. Each lands on its own default without a separate check.
QString FlagOff(const std::optional<QString>& stored) { return Flag(stored == QStringLiteral("1")); }

// A number setting: the stored text when it is a whole number in [low, high], else the default.
QString Number(const std::optional<QString>& stored, int low, int high, const QString& fallback) {
  if (!stored || stored->isEmpty()) return fallback;
  bool ok = false;
  const int value = stored->toInt(&ok);
  if (!ok || value < low || value > high) return fallback;
  // The text goes back as it was stored, not rewritten from the number: "010" passes as 10 and
  // stays "010".
  return *stored;
}

QString Name(const std::optional<QString>& stored, const QString& fallback) {
  return stored && !stored->isEmpty() ? *stored : fallback;
}

// The trip through ZoomFactor and back leaves only whole hundreds: "300" stays "300", while "250"
// or a missing value becomes "100".
QString ZoomPercent(const std::optional<QString>& stored) {
  return QString::number(ZoomFactor(stored.value_or(QString())) * 100);
}

// WriteSettingRows saves a row that has a mark as "1" or "0", so such a row needs FlagOn or
// FlagOff as its parser.
const SettingRow Rows[] = {
    {"PlayMusic", FlagOn, &TForm1::PlayMusic, &TForm1::Music1},
    {"PlaySoundFX", FlagOn, &TForm1::PlaySoundFX, &TForm1::SoundFX1},
    {"OnTop", FlagOff, &TForm1::OnTop, &TForm1::OnTop1},
    {"MusicVolume", [](const std::optional<QString>& s) { return Number(s, 0, 255, QStringLiteral("128")); },
     &TForm1::MusicVolume, nullptr},
    {"GamepackName", [](const std::optional<QString>& s) { return Name(s, QString::fromLatin1(DefaultGamepack)); },
     &TForm1::GamepackName, nullptr},
    {"SlideSpeed",
     [](const std::optional<QString>& s) {
       return Number(s, MinSlideSpeed, MaxSlideSpeed, QString::number(DefaultSlideSpeed));
     },
     &TForm1::SlideSpeed, nullptr},
    {"Zoom", ZoomPercent, &TForm1::Zoom, nullptr},
    {"ShowMovesAndTime", FlagOn, &TForm1::ShowMovesAndTime, &TForm1::ShowTally1},
    {"ShowTileNumbers", FlagOff, &TForm1::ShowTileNumbers, &TForm1::TileNumbers1},
};

}  // namespace

int ZoomFactor(const QString& percent) {
  bool ok = false;
  const int value = percent.toInt(&ok);
  // The lower bound also turns away 0 and negative hundreds, which pass the remainder test. "400"
  // gives 4 if MaxZoom is 4; "450" gives 1.
  return ok && value % 100 == 0 && value >= 100 && value <= MaxZoom * 100 ? value / 100 : 1;
}

std::span<const SettingRow> SettingRows() { return Rows; }

void ReadSettingRows(TForm1& form, const SettingsKey* key) {
  for (const SettingRow& row : Rows) {
    const std::optional<QString> stored =
        key ? key->Read(QString::fromLatin1(row.Name)) : std::nullopt;
    const QString value = row.Parse(stored);
    form.*row.Value = value;
    // The field is set first, so whatever reacts to the mark's change already finds this row's new
    // value, though later rows still hold their old ones.
    if (row.Mark) (form.*row.Mark)->setChecked(value == QLatin1String("1"));
  }
}

void WriteSettingRows(const TForm1& form, SettingsKey& key) {
  for (const SettingRow& row : Rows) {
    // For a row with a mark the field is not consulted, so changing only the field of such a
    // setting does not get it saved.
    const QString value = row.Mark ? Flag((form.*row.Mark)->isChecked()) : form.*row.Value;
    key.Write(QString::fromLatin1(row.Name), value);
  }
}
