// Broken gamepacks and settings against the real game window on the offscreen platform, with the
// program's own music player: every pack is either played soundly or refused (at start-up with
// a message and the default pack instead, later with "Can't load gamepack!" and the end of the
// program); the settings dialog never describes a pack from outside its tables; settings with
// garbage in every value, or a store that can't be written, give the defaults and lose nothing
// else.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "dialogs/options.h"
#include "game/main.h"
#include "platform/desktop/settings.h"
#include "tests/game/test_support.h"
#include "fuzz/seed_songs.h"
#include "tests/hostile/hostile_packs.h"

// Readable failure messages for Qt strings.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {


class Hostile : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterTestFolder(Folder);
    if (HasFatalFailure()) return;
    hostile::WriteFile(Path("default.kvx"), hostile::SoundPack());
  }
  void TearDown() override {
    Stop();
    LeaveTestFolder(Folder);
  }
  std::string Path(const QString& name) const { return Folder->filePath(name).toStdString(); }

  // The window with the program's own player and effect output; frames are run by the test.
  TForm1& Start() {
    Form = std::make_unique<TForm1>();
    Form->StopFramePacing();
    Form->Timer1->stop();
    return *Form;
  }
  void Stop() {
    const bool ended = Form && Form->QuitRequested();
    Form.reset();
    if (ended) ForgetApplicationEnd();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Form->GameLoop();
  }

  std::optional<QTemporaryDir> Folder;
  std::unique_ptr<TForm1> Form;
};

const QString CantLoad = QStringLiteral("Can't load gamepack!");

TEST_F(Hostile, EveryPackIsPlayedSoundlyOrEndsTheGameWithTheMessage) {
  for (const auto& pack : hostile::HostilePacks()) {
    SCOPED_TRACE(pack.Name);
    hostile::WriteFile(Path("hostile.kvx"), pack.File);
    WriteSettingsFile({"GamepackName=hostile.kvx"});
    ModalWatcher watcher;
    TForm1& form = Start();
    // A level that can't be loaded is skipped (the watcher's answer) until one plays; a saved
    // pack none of whose levels can be played gives way to the default one with a message
    // naming it.
    for (int wait = 0; wait < 300 && !form.QuitRequested() &&
                       (form.Session().GameState() != gsPlaying || QApplication::activeModalWidget());
         ++wait)
      QTest::qWait(10);
    const bool gaveWay = form.Settings().GamepackName != QStringLiteral("hostile.kvx");
    if (pack.Kind == hostile::Damage::NotAGamepack) {
      EXPECT_TRUE(gaveWay);
    }
    EXPECT_FALSE(form.QuitRequested());
    if (gaveWay) {
      ASSERT_GE(watcher.Texts.size(), 1);
      EXPECT_TRUE(watcher.Texts.back().contains("hostile.kvx")) << watcher.Texts.back().toStdString();
    }
    EXPECT_EQ(form.Session().GameState(), gsPlaying);
    EXPECT_FALSE(watcher.Texts.contains(CantLoad));
    Frames(3);
    // Every level of the pack not played yet, as NextLevel would reach it.
    std::ifstream file(Path("hostile.kvx"), std::ios::binary);
    const std::optional<GamepackHeader> header = ReadHeader(file);
    const int levels = std::clamp<int>(header ? header->LevelCount : 1, 1, MaxLevels);
    for (int k = gaveWay ? 0 : 1; k < levels && !form.QuitRequested(); ++k) {
      SetLevel(form, k);
      const bool loaded = form.LoadLevel(QStringLiteral("hostile.kvx"), k);
      EXPECT_TRUE(loaded || form.QuitRequested() || form.Session().GameState() == gsGameOver) << k;
      if (!form.QuitRequested()) Frames(3);
    }
    if (form.QuitRequested()) {
      EXPECT_EQ(watcher.Texts.count(CantLoad), 1);
    }
    // At most a word for each level and one for the pack as a whole.
    EXPECT_LE(watcher.Texts.size(), 2 * levels + 2);
    Stop();
  }
}

// Hostile songs in the game with the program's own player: each level's song is loaded and
// played by the audio thread while frames run and the next level replaces it.
TEST_F(Hostile, HostileSongsPlayWhileLevelsChange) {
  const auto songs = hostile::HostileSongs();
  GamepackContent content;
  content.Description = "hostile songs";
  content.DimensionIndex = 0;
  for (std::size_t first = 0; first < songs.size(); first += MaxLevels) {
    content.Levels.clear();
    for (std::size_t i = first; i < songs.size() && i < first + MaxLevels; ++i)
      content.Levels.push_back({songs[i].What, "song", hostile::SmallJpeg(),
                                fuzzseeds::PackLiteralsLh5(songs[i].Song)});
    hostile::WriteFile(Path("songs.kvx"), WriteGamepack(content));
    WriteSettingsFile({"GamepackName=songs.kvx"});
    ModalWatcher watcher;
    TForm1& form = Start();
    ASSERT_FALSE(form.QuitRequested());
    for (int k = 0; k < static_cast<int>(content.Levels.size()); ++k) {
      SCOPED_TRACE(content.Levels[k].ScreenName);
      SetLevel(form, k);
      EXPECT_TRUE(form.LoadLevel(QStringLiteral("songs.kvx"), k));
      Frames(2);
      QTest::qWait(30);  // the audio thread refills meanwhile
    }
    EXPECT_TRUE(watcher.Texts.isEmpty()) << watcher.Texts.join('|').toStdString();
    Stop();
  }
}

TEST_F(Hostile, SettingsDialogNeverDescribesAPackFromOutsideItsTables) {
  TForm1& form = Start();
  ASSERT_FALSE(form.QuitRequested());
  std::vector<hostile::HostilePack> packs = hostile::HostilePacks();
  for (const auto& pack : packs)
    hostile::WriteFile(Path(QString::fromStdString(pack.Name) + ".kvx"), pack.File);
  TForm2 dialog(form.Settings(), 128, {});
  for (const auto& pack : packs) {
    SCOPED_TRACE(pack.Name);
    const auto items =
        dialog.ListBox1->findItems(QString::fromStdString(pack.Name) + ".kvx", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // Show the sound pack first, so that clearing is seen.
    dialog.ListBox1->setCurrentItem(dialog.ListBox1->findItems("default.kvx", Qt::MatchExactly)[0]);
    dialog.ListBox1Click();
    ASSERT_EQ(dialog.Label2->text(), "Size: 4x4");
    dialog.ListBox1->setCurrentItem(items[0]);
    dialog.ListBox1Click();
    const QStringList labels = {dialog.Label1->text(), dialog.Label2->text(),
                                dialog.Label3->text(), dialog.Label4->text()};
    const QStringList cleared = {"Levels count: ", "Size: ", "Difficulty: ", "Timer: "};
    if (!pack.Describable) {
      EXPECT_EQ(labels, cleared);
      EXPECT_TRUE(dialog.Label5->text().isEmpty());
      continue;
    }
    auto header = ParseHeader(pack.File);
    ASSERT_TRUE(header.has_value());
    const int n = *DimensionOf(header->DimensionIndex);
    const QStringList described = {
        QStringLiteral("Levels count: %1").arg(header->LevelCount.Value()),
        QStringLiteral("Size: %1x%1").arg(n),
        QStringLiteral("Difficulty: ") + QString::fromLatin1(DifficultyNameOf(header->Difficulty)->data()),
        header->TimerIndex != 0 ? QStringLiteral("Timer: Yes") : QStringLiteral("Timer: No")};
    EXPECT_TRUE(labels == described || labels == cleared) << labels.join('|').toStdString();
  }
}

// Every byte value a hand-edited or damaged INI file may hold, QSettings' own escapes, a list,
// an overlong value, and names that are folders (a Qt variant and a file beyond the size cap are
// set aside whole: see below).
QByteArray GarbageSettings() {
  QByteArray controls;
  for (int c = 1; c < 32; ++c)
    if (c != '\n' && c != '\r') controls += static_cast<char>(c);
  QByteArray high;
  for (int c = 128; c < 256; ++c) high += static_cast<char>(c);
  QByteArray ini = "[General]\n";
  ini += "PlayMusic=" + controls + "\n";
  ini += "PlaySoundFX=@@Variant(not a variant: an escaped at sign)\n";
  ini += "OnTop=1, 1, 1\n";
  ini += "MusicVolume=" + QByteArray(20000, '9') + "\n";
  ini += "SlideSpeed=" + high + "\n";
  ini += "GamepackName=.\n";
  ini += "KeepMe=a value of someone else's\n";
  ini += "[Elsewhere]\nAlsoKept=42\n";
  return ini;
}

void WriteRawSettings(const QByteArray& bytes) {
  const QString path = SettingsKey::FilePath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

void ExpectDefaults(const TForm1& form) {
  EXPECT_EQ(form.Settings().PlayMusic, true);
  EXPECT_EQ(form.Settings().PlaySoundFX, true);
  EXPECT_EQ(form.Settings().OnTop, false);
  EXPECT_EQ(form.Settings().MusicVolume, 128);
  EXPECT_EQ(form.Settings().SlideSpeed, 10);
  EXPECT_EQ(form.Settings().GamepackName, "default.kvx");
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
}

TEST_F(Hostile, GarbageSettingsGiveTheDefaultsAndKeepEverythingElse) {
  WriteRawSettings(GarbageSettings());
  {
    ModalWatcher watcher;  // the saved pack "." can't be played, and the player is told
    TForm1& form = Start();
    ExpectDefaults(form);
    EXPECT_EQ(watcher.Texts.size(), 1);
    Stop();
  }
  QSettings stored(SettingsKey::FilePath(), QSettings::IniFormat);
  EXPECT_EQ(stored.value("KeepMe").toString(), "a value of someone else's");
  EXPECT_EQ(stored.value("Elsewhere/AlsoKept").toString(), "42");
  EXPECT_EQ(stored.value("MusicVolume").toString(), "128");
  EXPECT_EQ(stored.value("GamepackName").toString(), "default.kvx");
  EXPECT_EQ(stored.value("PlayMusic").toString(), "1");
}

TEST_F(Hostile, ASettingsFileQtCouldNotDecodeSafelyIsSetAsideWhole) {
  // A variant list nested deep enough overflows the stack while Qt decodes it (a shallow one
  // stands for it here: any variant is refused), and no settings file of ours is 64 KiB.
  QByteArray nested = "[General]\nAnyKey=@Variant(";
  for (int k = 0; k < 1000; ++k) nested += "\\0\\0\\0\\t\\0\\0\\0\\x1";
  nested += ")\nKeepMe=x\n";
  const QByteArray huge = "[General]\nKeepMe=" + QByteArray(70 * 1024, 'x') + "\n";
  for (const QByteArray& bytes : {nested, huge}) {
    WriteRawSettings(bytes);
    const QString aside = SettingsKey::FilePath() + ".damaged-1";
    QFile::remove(aside);
    {
      TForm1& form = Start();
      ExpectDefaults(form);
      Stop();
    }
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "the file is kept aside, not lost";
    EXPECT_EQ(kept.readAll(), bytes);
    EXPECT_EQ(ReadSettingsValue("PlayMusic"), "1") << "a new file with the defaults";
    EXPECT_EQ(ReadSettingsValue("KeepMe"), "<missing>");
    QFile::remove(aside);
  }
}

TEST_F(Hostile, UnwritableSettingsGiveTheDefaultsAndLoseNothing) {
  const QString path = SettingsKey::FilePath();
  const QString folder = QFileInfo(path).absolutePath();
  // The settings file is a folder (unreadable and unwritable whoever runs the test), holding a
  // file of its own.
  QDir(folder).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(path));
  hostile::WriteFile((path + "/inside").toStdString(), {1, 2, 3});
  {
    TForm1& form = Start();
    ExpectDefaults(form);
    Stop();
  }
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_TRUE(QFileInfo::exists(path + "/inside"));
  QDir(folder).removeRecursively();

  // The settings folder is a file.
  QDir().mkpath(QFileInfo(folder).absolutePath());
  hostile::WriteFile(folder.toStdString(), {'k', 'e', 'e', 'p'});
  {
    TForm1& form = Start();
    ExpectDefaults(form);
    Stop();
  }
  QFile kept(folder);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "keep");
  kept.close();
  QFile::remove(folder);

  // A read-only settings file (only meaningful when the test does not run as root).
  if (geteuid() != 0) {
    WriteRawSettings("[General]\nMusicVolume=77\nKeepMe=1\n");
    chmod(QFile::encodeName(path).constData(), 0444);
    {
      TForm1& form = Start();
      EXPECT_EQ(form.Settings().MusicVolume, 77);
      form.Music1->trigger();  // a changed setting that the file must not take
      Stop();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[General]\nMusicVolume=77\nKeepMe=1\n");
    chmod(QFile::encodeName(path).constData(), 0644);
  }
}

}  // namespace

int main(int argc, char** argv) { return RunGuiTests(argc, argv, "hostile-tests"); }
