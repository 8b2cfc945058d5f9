// program.cpp: the program's main block: the command line, the application and its one window.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>
#include <optional>

#include "game/main.h"
#include "kelvaro/version.h"

namespace {

// The game's command line: the help and version options and one optional gamepack.
struct CommandLine {
  QCommandLineParser Parser;
  QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Show this help and exit.")};
  QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Show the version and the licence and exit.")};

  CommandLine() {
    Parser.setApplicationDescription(QStringLiteral(
        "Kelvaro! is a sliding-tile picture puzzle with chip music.\n"
        "Without PACK the game starts with the gamepack chosen in its settings. With PACK it\n"
        "plays that gamepack file for this run; the saved choice stays as it is."));
    Parser.addOption(Help);
    Parser.addOption(Version);
    Parser.addPositionalArgument(QStringLiteral("PACK"),
                                 QStringLiteral("A gamepack file (.kvx) to play."),
                                 QStringLiteral("[PACK]"));
  }
};

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// --help and --version are answered before the window system is opened, so that they work
// without a display. Any other command line is left to the full parse.
std::optional<int> AnswerInformationRequest(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  CommandLine line;
  line.Parser.parse(QCoreApplication::arguments());
  if (line.Parser.isSet(line.Help)) {
    Print(stdout, line.Parser.helpText());
    return 0;
  }
  if (line.Parser.isSet(line.Version)) {
    Print(stdout, QString::fromStdString(VersionNotice("kelvaro") + "\n"));
    return 0;
  }
  return std::nullopt;
}

// The gamepack to start with, absolute, so that it is opened as given and not looked up along
// the gamepack search path. File managers may hand over a file: URL.
QString StartPackPath(const QString& argument) {
  const QUrl url(argument);
  const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
  return QFileInfo(path).absoluteFilePath();
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = AnswerInformationRequest(argc, argv)) return *status;

  QApplication application(argc, argv);
  // The application name is the window class, so that it matches the desktop file.
  QApplication::setApplicationName(QString::fromLatin1(KelvaroAppId));
  QApplication::setApplicationVersion(QString::fromLatin1(KelvaroVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(KelvaroAppId));

  CommandLine line;
  if (!line.Parser.parse(QApplication::arguments())) {
    Print(stderr, QStringLiteral("kelvaro: %1\nTry 'kelvaro --help' for more information.\n")
                      .arg(line.Parser.errorText()));
    return 2;
  }
  const QStringList packs = line.Parser.positionalArguments();
  if (packs.size() > 1) {
    Print(stderr, QStringLiteral("kelvaro: one gamepack at a time, not %1\n"
                                 "Try 'kelvaro --help' for more information.\n")
                      .arg(packs.size()));
    return 2;
  }

  TForm1 form(nullptr, nullptr, nullptr, packs.isEmpty() ? QString() : StartPackPath(packs[0]));
  // A first level that can't be loaded has already said so and asked for the end.
  if (form.QuitRequested()) return 1;
  form.ShowAndFocus();
  return application.exec();
}
