// about.cpp: the About box.
#include "dialogs/about.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPalette>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <utility>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "dialogs/dialog_fonts.h"
#include "dialogs/fit_texts.h"
#include "kelvaro/version.h"
#include "platform/desktop/contrast.h"
#include "platform/desktop/links.h"

void TLinkLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  emit MouseEnter();
}

void TLinkLabel::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  emit MouseLeave();
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space:
      // Taken here, so that Enter on a link opens it instead of closing the box.
      event->accept();
      emit Clicked();
      return;
    default: QLabel::keyPressEvent(event);
  }
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = contentsRect();
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

namespace {

class ShadowInterface : public QAccessibleWidget {
 public:
  explicit ShadowInterface(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

QAccessibleInterface* MakeShadowInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TShadowLabel") && object && object->isWidgetType())
    return new ShadowInterface(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

// The dialogs' resources live in a static library; naming them here keeps the linker from
// dropping them.
static void LoadDialogResources() { Q_INIT_RESOURCE(dialogs); }

namespace {

constexpr int ClientWidth = 253;
constexpr int ClientHeight = 138;

// What a label's colour is for: it decides what stands in for it on a theme where it would not read.
enum class Ink { Text, Large, Link, Decoration };

// A label at (x, y), sized to its text, in `color`.
template <class Label>
Label* MakeLabel(QWidget* parent, const QString& caption, int x, int y, const QFont& font,
                 const QColor& color, Ink ink = Ink::Text) {
  auto* label = new Label(caption, parent);
  label->setFont(font);
  QPalette palette = label->palette();
  // The box's own colours where they read on the theme's window colour; where they would not (a
  // dark theme), the theme's colour for text or links. The title's shadow is decoration.
  const QColor window = palette.color(QPalette::Window);
  switch (ink) {
    case Ink::Text: palette.setColor(QPalette::WindowText, ReadableOn(color, window, palette.color(QPalette::WindowText), 4.5)); break;
    case Ink::Large: palette.setColor(QPalette::WindowText, ReadableOn(color, window, palette.color(QPalette::WindowText), 3.0)); break;
    case Ink::Link: palette.setColor(QPalette::WindowText, ReadableOn(color, window, palette.color(QPalette::Link), 4.5)); break;
    case Ink::Decoration: palette.setColor(QPalette::WindowText, color); break;
  }
  label->setPalette(palette);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QFont Bold(QFont font, bool underline = false) {
  font.setBold(true);
  font.setUnderline(underline);
  return font;
}

}  // namespace

TForm3::TForm3(const QString& versionText, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(tr("About"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(ClientWidth, ClientHeight);
  const QFont base = DialogFont(8);
  setFont(base);

  LoadDialogResources();
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, 8, 33, 33);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(QPixmap(QStringLiteral(":/dialogs/about_icon.xpm")));

  QFont title = TitleFont(21);
  title.setBold(true);
  title.setItalic(true);
  static bool shadowsHidden = false;
  if (!std::exchange(shadowsHidden, true)) QAccessible::installFactory(MakeShadowInterface);
  Label1 = MakeLabel<TShadowLabel>(this, QStringLiteral("Kelvaro!"), 50, 12, title, Qt::black,
                                   Ink::Decoration);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->resize(145, 29);

  Label2 = MakeLabel<QLabel>(this, QString(), 192, 20, Bold(DialogFontPixels(13)),
                             QColor(0x80, 0x00, 0x80));
  Label2->setObjectName(QStringLiteral("Label2"));

  Label3 = MakeLabel<QLabel>(this, tr("Download additional gamepacks"), 16, 58,
                             Bold(base), Qt::black);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setWordWrap(true);  // wraps only where the box is too narrow for it
  Label3->resize(qMin(Label3->width(), ClientWidth - 16), Label3->height());

  Label4 = MakeLabel<TLinkLabel>(this, MakerWebPage, 16, 70, Bold(base, true), Qt::blue, Ink::Link);
  Label4->setObjectName(QStringLiteral("Label4"));

  Label5 = MakeLabel<QLabel>(this, tr("Send comments"), 16, 94, Bold(base),
                             Qt::black);
  Label5->setObjectName(QStringLiteral("Label5"));

  Label6 = MakeLabel<TLinkLabel>(this, MakerMailAddress, 16, 106, Bold(base, true), Qt::blue, Ink::Link);
  Label6->setObjectName(QStringLiteral("Label6"));

  Label7 = MakeLabel<QLabel>(this, QStringLiteral("Kelvaro!"), 48, 8, title, Qt::red, Ink::Large);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->resize(145, 29);

  Label8 = MakeLabel<QLabel>(this, tr("by Dornhall"), 152, 34, TitleFont(9),
                             QColor(0x00, 0x00, 0x80));
  Label8->setObjectName(QStringLiteral("Label8"));

  // The licence in the free strip below the links, left of the OK button.
  Label9 = MakeLabel<QLabel>(this, tr("Licence: ") + QLatin1String(KelvaroLicence),
                             16, 121, base, QColor(0x40, 0x40, 0x40));
  Label9->setObjectName(QStringLiteral("Label9"));
  Label9->setToolTip(tr(
      "Kelvaro! is free software: you can redistribute it and/or modify it under the terms of "
      "the GNU General Public License, version 3 or (at your option) any later version."));

  Button1 = new QPushButton(tr("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(168, 104, 75, 25);
  Button1->setDefault(true);
  Button1->setFocus();
  // Esc reaches QDialog::reject, which closes the box as well.
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  connect(Label4, &TLinkLabel::Clicked, this, &TForm3::Label4Click);
  connect(Label6, &TLinkLabel::Clicked, this, &TForm3::Label6Click);
  for (TLinkLabel* link : {Label4, Label6}) {
    link->setFocusPolicy(Qt::TabFocus);
    connect(link, &TLinkLabel::MouseEnter, this, &TForm3::Label4MouseEnter);
    connect(link, &TLinkLabel::MouseLeave, this, &TForm3::Label4MouseLeave);
  }

  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  FormCreate(versionText);
  GrowToFitTexts(this);
}

void TForm3::FormCreate(const QString& versionText) {
  SavedCursor = cursor();
  Label2->setText(QStringLiteral("v") + versionText);
  Label2->adjustSize();
}

// The pointer shape over the box is the box's own cursor, so that a hand shown over a link can
// never outlive the box (it may close with Enter while the pointer is still on a link).
void TForm3::Label4MouseEnter() {
  SavedCursor = cursor();
  setCursor(Qt::PointingHandCursor);
}

void TForm3::Label4MouseLeave() { setCursor(SavedCursor); }

void TForm3::Label4Click() { OpenLink(MakerWebPage); }

void TForm3::Label6Click() { OpenLink(QStringLiteral("mailto:") + MakerMailAddress); }
