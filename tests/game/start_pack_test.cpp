// The game started with a gamepack given by path, as `kelvaro PACK.kvx` does, on the offscreen
// platform: it plays that pack without touching the saved choice, falls back to the saved pack
// when the given one can't be loaded, and gives way to a pack picked in the settings dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

#include "dialogs/options.h"
#include "game/main.h"
#include "tests/game/test_support.h"

namespace {

class StartPack : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder.emplace();
    ASSERT_TRUE(Folder->isValid());
    QDir::setCurrent(Folder->path());
    RemoveSettingsFile();
    // Boards of different sizes tell the packs apart: default 4 x 4, the saved one 5 x 5, the
    // given one 6 x 6 with two levels.
    WriteFile(PathOf("default.kvx"), WriteGamepack(BlockPack(1, 1)));
    WriteFile(PathOf("saved.kvx"), WriteGamepack(BlockPack(1, 2)));
    QDir(Folder->path()).mkpath("elsewhere");
    WriteFile(PathOf("elsewhere/given.kvx"), WriteGamepack(BlockPack(2, 3)));
    WriteSettingsFile({"GamepackName=saved.kvx"});
  }
  void TearDown() override {
    const bool ended = Form && Form->QuitRequested();
    Form.reset();
    if (ended) ForgetApplicationEnd();
    QDir::setCurrent(TestRoot);
    Folder.reset();
  }

  QString PathOf(const QString& name) const { return Folder->filePath(name); }
  TForm1& Start(const QString& startPack) {
    Form = std::make_unique<TForm1>(std::make_unique<RecordingPlayer>(std::make_shared<PlayerLog>()),
                                    std::make_unique<RecordingEffects>(std::make_shared<EffectLog>()),
                                    nullptr, startPack);
    Form->StopFramePacing();
    Form->Timer1->stop();
    return *Form;
  }

  std::optional<QTemporaryDir> Folder;
  std::unique_ptr<TForm1> Form;
};

}  // namespace

TEST_F(StartPack, IsPlayedThroughItsLevelsWhileTheSavedChoiceStays) {
  ModalWatcher watcher;
  TForm1& form = Start(PathOf("elsewhere/given.kvx"));
  EXPECT_TRUE(watcher.Texts.isEmpty());
  EXPECT_EQ(form.GameState, gsPlaying);
  EXPECT_EQ(form.BoardCols, 6);
  EXPECT_EQ(form.GamepackName, "saved.kvx");

  form.NextLevel();  // level 2 of the given pack, then round to its level 1 again
  EXPECT_EQ(form.Level, 1);
  EXPECT_EQ(form.BoardCols, 6);
  form.NextLevel();
  EXPECT_EQ(form.Level, 0);
  EXPECT_EQ(form.BoardCols, 6);
  form.NewGame1Click();
  EXPECT_EQ(form.BoardCols, 6);

  Form.reset();
  EXPECT_EQ(ReadSettingsValue("GamepackName"), "saved.kvx");
}

TEST_F(StartPack, IsOpenedAsGivenAndNotLookedUpOnTheSearchPath) {
  // A relative path counts from the current folder; a bare name is not looked up along the
  // gamepack folders, where saved.kvx would be found.
  {
    TForm1& form = Start(QStringLiteral("elsewhere/given.kvx"));
    EXPECT_EQ(form.BoardCols, 6);
  }
  Form.reset();
  const QString userPacks = qEnvironmentVariable("XDG_DATA_HOME") + "/Kelvaro/gamepacks";
  ASSERT_TRUE(QDir().mkpath(userPacks));
  WriteFile(userPacks + "/saved.kvx", WriteGamepack(BlockPack(1, 2)));
  QDir::setCurrent(PathOf("elsewhere"));
  {
    ModalWatcher watcher;
    TForm1& form = Start(QStringLiteral("saved.kvx"));
    EXPECT_EQ(watcher.Texts, QStringList{"Can't load gamepack!"});
    EXPECT_TRUE(form.StartPack.isEmpty());
    EXPECT_EQ(form.BoardCols, 5);  // the saved choice, found in the user's folder
  }
  QDir(userPacks).removeRecursively();
}

TEST_F(StartPack, ThatCannotBeLoadedIsReportedAndTheSavedPackIsPlayed) {
  WriteFile(PathOf("short.kvx"), std::vector<std::uint8_t>(100, 1));
  WriteFile(PathOf("zeros.kvx"), std::vector<std::uint8_t>(4096, 0));
  for (const char* name : {"missing.kvx", "elsewhere", "short.kvx", "zeros.kvx"}) {
    SCOPED_TRACE(name);
    ModalWatcher watcher;
    TForm1& form = Start(PathOf(QString::fromLatin1(name)));
    EXPECT_EQ(watcher.Texts, QStringList{"Can't load gamepack!"});
    EXPECT_FALSE(form.QuitRequested());
    EXPECT_EQ(form.GameState, gsPlaying);
    EXPECT_EQ(form.BoardCols, 5);
    EXPECT_TRUE(form.StartPack.isEmpty());
    EXPECT_EQ(form.GamepackName, "saved.kvx");
    Form.reset();
    EXPECT_EQ(ReadSettingsValue("GamepackName"), "saved.kvx");
  }
}

TEST_F(StartPack, GivesWayToAPackPickedInTheSettings) {
  TForm1& form = Start(PathOf("elsewhere/given.kvx"));
  ModalWatcher watcher;
  watcher.WhileOpen = [] {
    auto* dialog = qobject_cast<TForm2*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const QList<QListWidgetItem*> found = dialog->ListBox1->findItems("default.kvx", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    dialog->ListBox1->setCurrentItem(found[0]);
    dialog->Button2->click();
  };
  form.Settings1Click();
  EXPECT_EQ(form.GamepackName, "default.kvx");
  EXPECT_TRUE(form.StartPack.isEmpty());
  EXPECT_EQ(form.BoardCols, 4);
  form.NewGame1Click();
  EXPECT_EQ(form.BoardCols, 4);
}

TEST_F(StartPack, ThatGoesAwayDuringPlayHandsOverToTheSavedPack) {
  TForm1& form = Start(PathOf("elsewhere/given.kvx"));
  ASSERT_EQ(form.BoardCols, 6);
  ASSERT_TRUE(QFile::remove(PathOf("elsewhere/given.kvx")));
  form.NewGame1Click();
  EXPECT_EQ(form.BoardCols, 5);
  EXPECT_TRUE(form.StartPack.isEmpty());
  EXPECT_EQ(form.GamepackName, "saved.kvx");
}

int main(int argc, char** argv) { return RunGuiTests(argc, argv, "start-pack-tests"); }
