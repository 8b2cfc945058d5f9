// zoom_fixture.h: the window started for the zoom tests, in a folder of its own, with the frame
// passes and the countdown run by the test.
#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "game/main.h"
#include "platform/desktop/settings.h"
#include "tests/game/test_support.h"

class ZoomWindow : public ::testing::Test {
 protected:
  void SetUp() override { EnterTestFolder(Folder); }
  void TearDown() override {
    Form.reset();
    LeaveTestFolder(Folder);
  }

  void WritePack(const QString& name, const GamepackContent& content) {
    WriteFile(Folder->filePath(name), WriteGamepack(content));
  }
  // The window at 100 % unless the test stored settings of its own (a first start on this large
  // screen would take a larger zoom).
  TForm1& Start() {
    if (!QFileInfo::exists(SettingsKey::FilePath())) WriteSettingsFile({"Zoom=100"});
    Form = std::make_unique<TForm1>(std::make_unique<RecordingPlayer>(std::make_shared<PlayerLog>()),
                                    std::make_unique<RecordingEffects>(std::make_shared<EffectLog>()));
    Form->StopFramePacing();
    Form->Timer1->stop();
    return *Form;
  }
  QImage Frame() {
    Form->DrawFrame();
    return Form->PaintBox1->Frame();
  }
  // Solved order with the blank in the bottom-right corner swapped with its left neighbour:
  // one move from complete.
  void BlankLeftOfCorner() {
    TForm1& f = *Form;
    const int n = f.Session().Board().BoardCols;
    f.Session().Board().SolveBoard();
    f.Session().Board().Grid[n - 1][n - 1] = f.Session().Board().Blank();
    std::swap(f.Session().Board().Grid[n - 1][n - 1], f.Session().Board().Grid[n - 2][n - 1]);
  }

  std::optional<QTemporaryDir> Folder;
  std::unique_ptr<TForm1> Form;
};
