// program.cpp: the program's main block: the application and its one main window.
#include <QApplication>

#include "game/main.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvaro!"));
  QGuiApplication::setDesktopFileName(QStringLiteral("kelvaro"));
  TForm1 form;
  // A first level that can't be loaded has already said so and asked for the end.
  if (form.QuitRequested()) return 1;
  form.ShowAndFocus();
  return application.exec();
}
