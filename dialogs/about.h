// about.h: the About box TForm3: title, version, credit, the maker's two links and the licence.
//
// Created when the About command runs, shown modally and destroyed on closing. OK, Enter and
// Esc close it. A link opens through the desktop links layer; when the desktop can't open it the
// box stays open and says nothing.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QString>

class QPushButton;

// The maker's web page (where more gamepacks are offered) and e-mail address: the only place
// they are written down.
inline const QString MakerWebPage = QStringLiteral("https://www.dornhall.se/");
inline const QString MakerMailAddress = QStringLiteral("kelvaro@dornhall.se");

// A label that reports the pointer entering and leaving it and a left-button press on it; it
// takes the focus by Tab (framed while it has it), and Enter, Return or Space there count as a
// press.
class TLinkLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void Clicked();
  void MouseEnter();
  void MouseLeave();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// A label drawn only for the eye, as the title's shadow is: assistive technologies are told it
// is not there, so that the title is read once.
class TShadowLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  // `versionText` is the game's VersionText ("1.02"); the box shows it as "v1.02".
  explicit TForm3(const QString& versionText, QWidget* parent = nullptr);

  // Components, in creation order, which is also the drawing order.
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;  // the title's black shadow
  QLabel* Label2 = nullptr;  // the version
  QLabel* Label3 = nullptr;
  TLinkLabel* Label4 = nullptr;  // the web page
  QLabel* Label5 = nullptr;
  TLinkLabel* Label6 = nullptr;  // the e-mail address
  QLabel* Label7 = nullptr;  // the title in red, over its shadow
  QLabel* Label8 = nullptr;  // the credit
  QLabel* Label9 = nullptr;  // the licence, below the links, with the full notice as its tooltip
  QPushButton* Button1 = nullptr;

  // The cursor to put back when the pointer leaves a link.
  QCursor SavedCursor;

  void Label4Click();
  void Label6Click();
  void Label4MouseEnter();
  void Label4MouseLeave();

 private:
  void FormCreate(const QString& versionText);
};
