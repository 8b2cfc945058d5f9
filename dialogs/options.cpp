// options.cpp: the settings dialog.
#include "dialogs/options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QStyledItemDelegate>
#include <algorithm>
#include <filesystem>
#include <string>

#include "dialogs/dialog_fonts.h"
#include "dialogs/fit_texts.h"
#include "dialogs/picture_choice.h"
#include "gamepack/gamepack.h"
#include "platform/desktop/gamepack_paths.h"
#include "platform/desktop/local_path.h"

namespace {

// Lays out the settings dialog at fixed pixel positions and moves values between its widgets and
// the main window, which it holds by reference. The constructor creates and connects the widgets
// first and only then loads the settings, since loading relies on the volume bar's change signal.
// Selecting an entry resolves its name to a file, parses the header and either fills the labels or
// clears them. Volume changes reach the main window as they happen, while the gamepack and the
// speed wait for OK, so cancelling has only the volume to undo.
constexpr int ClientWidth = 335;
constexpr int ClientHeight = 300;
constexpr int ListItemHeight = 13;

// List rows of a fixed height.
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The width still comes from the base class, so it follows the length of the name; only the
    // height is replaced.
    return {QStyledItemDelegate::sizeHint(option, index).width(), ListItemHeight};
  }
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name, int x, int y, int minimum, int maximum,
                      int tickEvery) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(QLatin1String(name));
  bar->setGeometry(x, y, 153, 33);
  bar->setRange(minimum, maximum);
  bar->setTickInterval(tickEvery);
  bar->setTickPosition(QSlider::TicksAbove);
  bar->setSingleStep(1);
  bar->setPageStep(2);
  return bar;
}

// The widest of the texts in `font`.
QString Widest(const QFontMetrics& font, const QStringList& texts) {
  return *std::max_element(texts.begin(), texts.end(), [&font](const QString& a, const QString& b) {
    return font.horizontalAdvance(a) < font.horizontalAdvance(b);
  });
}

void SetCaption(QLabel* label, const QString& caption) {
  label->setText(caption);
  // No layout manages these labels, so without this a longer caption would be cut off at the old
  // size.
  label->adjustSize();
}

}  // namespace

TForm2::TForm2(const GameSettings& settings, std::uint8_t playerVolume, VolumePreview previewVolume,
               QWidget* parent)
    : QDialog(parent), Edited(settings), PreviewVolume(std::move(previewVolume)) {
  OldVolume = playerVolume;
  BuildLayout();
  FormCreate();
}

void TForm2::BuildLayout() {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(tr("Game settings"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(ClientWidth, ClientHeight);
  setFont(DialogFont(8));

  GroupBox1 = new QGroupBox(tr(" Available gamepacks "), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(4, 4, 325, 165);

  ListBox1 = new QListWidget(GroupBox1);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(tr("Available gamepacks"));
  ListBox1->setGeometry(8, 16, 193, 81);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setSortingEnabled(false);
  ListBox1->setUniformItemSizes(true);
  ListBox1->setItemDelegate(new FixedHeightDelegate(ListBox1));

  Label1 = MakeLabel(GroupBox1, "Label1", tr("Levels count: "), 208, 16);
  Label2 = MakeLabel(GroupBox1, "Label2", tr("Dimensions: "), 208, 32);
  Label3 = MakeLabel(GroupBox1, "Label3", tr("Difficulty: "), 208, 48);
  Label4 = MakeLabel(GroupBox1, "Label4", tr("Timer: "), 208, 64);
  Label6 = MakeLabel(GroupBox1, "Label6", tr("Description:"), 208, 80);
  Label5 = MakeLabel(GroupBox1, "Label5", QString(), 8, 104);
  Label5->setGeometry(8, 104, 310, 49);
  Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label5->setWordWrap(true);  // a description of up to 255 characters needs several lines

  GroupBox2 = new QGroupBox(tr(" Other "), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(8, 176, 321, 73);
  Label7 = MakeLabel(GroupBox2, "Label7", tr("Music volume:"), 16, 18);
  TrackBar1 = MakeTrackBar(GroupBox2, "TrackBar1", 6, 32, 0, 255, 16);
  Label8 = MakeLabel(GroupBox2, "Label8", tr("Animation speed:"), 168, 18);
  TrackBar2 = MakeTrackBar(GroupBox2, "TrackBar2", 162, 32, 1, 16, 1);
  // What a screen reader says for each: the labels above them are not tied to them.
  TrackBar1->setAccessibleName(tr("Music volume"));
  TrackBar2->setAccessibleName(tr("Animation speed"));

  Button2 = new QPushButton(tr("OK"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(168, 264, 75, 25);
  Button2->setDefault(true);
  Button1 = new QPushButton(tr("Cancel"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(248, 264, 75, 25);

  // Room for the longest captions a gamepack can give, in the player's language.
  SetCaption(Label1, tr("Levels count: ") + QStringLiteral("255"));
  QStringList difficulties;
  for (const std::string_view name : DifficultyNames) difficulties << DifficultyName(name);
  SetCaption(Label3, tr("Difficulty: ") + Widest(Label3->fontMetrics(), difficulties));
  SetCaption(Label4, Widest(Label4->fontMetrics(), {tr("Timer: Yes"), tr("Timer: No")}));
  GrowToFitTexts(this);
  ClearInfo();
  SetCaption(Label2, tr("Dimensions: "));

  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm2::ListBox1Click);
  connect(TrackBar1, &QSlider::valueChanged, this, &TForm2::TrackBar1Change);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

  if (const QScreen* screen = parentWidget() ? parentWidget()->screen()
                                             : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TForm2::FormCreate() {
  OldGamepack = Edited.GamepackName;

  // Setting the bar from 0 to the saved volume counts as a change, as a move by the player does.
  TrackBar1->setValue(Edited.MusicVolume);
  TrackBar2->setValue(Edited.SlideSpeed);

  ListBox1->clear();
  const QStringList names = ListGamepacks();
  {
    const QSignalBlocker blocker(ListBox1);
    ListBox1->addItems(names);
    const auto found = std::find(names.begin(), names.end(), Edited.GamepackName);
    if (found != names.end()) ListBox1->setCurrentRow(static_cast<int>(found - names.begin()));
  }
  if (!SelectedEntry().isEmpty()) InspectSelected();
}

QStringList TForm2::ListGamepacks() {
  QStringList names;
  QSet<QString> seen;
  for (const QString& folder : GamepackFolders()) {
    // Every kind of entry, as a directory search by mask yields them: hidden and system files
    // and folders too.
    QStringList entries = QDir(folder).entryList(
        {QStringLiteral("*.kvx")}, QDir::AllEntries | QDir::Hidden | QDir::System |
                                       QDir::NoDotAndDotDot);
    // Names that differ only in case tie in the first comparison; the exact one settles their
    // order, which std::sort would otherwise leave open. "A.kvx" comes before "a.kvx", and both
    // before "B.kvx".
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
      const int folded = a.compare(b, Qt::CaseInsensitive);
      return folded != 0 ? folded < 0 : a < b;
    });
    for (const QString& entry : entries) {
      // The comparison is exact, so names that differ in case are listed as separate entries.
      if (seen.contains(entry)) continue;
      seen.insert(entry);
      names << entry;
    }
  }
  return names;
}

QString TForm2::SelectedEntry() const {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void TForm2::ListBox1Click() {
  if (!SelectedEntry().isEmpty()) InspectSelected();
}

void TForm2::TrackBar1Change() {
  const int position = TrackBar1->value();
  Edited.MusicVolume = position;
  if (PreviewVolume) PreviewVolume(static_cast<std::uint8_t>(position));
}

void TForm2::InspectSelected() {
  QFile infoFile(ResolveGamepack(SelectedEntry()));
  // Only regular files: opening a pipe or device named like a gamepack would block the dialog.
  std::error_code error;
  if (!std::filesystem::is_regular_file(LocalPath(infoFile.fileName()),
                                        error) ||
      !infoFile.open(QIODevice::ReadOnly)) {
    ClearInfo();
    return;
  }
  ShowInfo(infoFile);
}

void TForm2::ShowInfo(QFile& infoFile) {
  const QByteArray bytes = infoFile.read(static_cast<qint64>(GamepackHeaderSize));
  // The dialog reads a header of its own and never touches the main window's Header, so
  // browsing leaves the level in play alone.
  const auto infoHeader = ParseHeader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                static_cast<std::size_t>(bytes.size())));
  // Values outside the tables show the information cleared; the timer label only says whether
  // there is a countdown, but a timer index outside its table is just as much outside.
  if (!infoHeader || !HeaderUsable(*infoHeader, HeaderUse::Describe)) {
    ClearInfo();
    return;
  }
  // The description from the pack's text section when it has one (texts beyond Windows-1252).
  QByteArray section;
  if (const std::optional<std::int64_t> end = ContentEnd(*infoHeader); end && infoFile.seek(*end))
    section = infoFile.read(static_cast<qint64>(MaxTextSectionSize));
  infoFile.close();
  const GamepackTexts texts = TextsOfPack(
      *infoHeader, std::span(reinterpret_cast<const std::uint8_t*>(section.data()), static_cast<std::size_t>(section.size())));
  const QString d = QString::number(*DimensionOf(infoHeader->DimensionIndex));
  SetCaption(Label1, tr("Levels count: ") + QString::number(infoHeader->LevelCount));
  SetCaption(Label2, tr("Size: ") + d + QStringLiteral("x") + d);
  SetCaption(Label3, tr("Difficulty: ") + DifficultyName(*DifficultyNameOf(infoHeader->Difficulty)));
  SetCaption(Label4, infoHeader->TimerIndex != 0 ? tr("Timer: Yes") : tr("Timer: No"));
  Label5->setText(QString::fromStdString(texts.Description));
}

void TForm2::ClearInfo() {
  SetCaption(Label1, tr("Levels count: "));
  SetCaption(Label2, tr("Size: "));
  SetCaption(Label3, tr("Difficulty: "));
  SetCaption(Label4, tr("Timer: "));
  Label5->clear();
}

void TForm2::Button2Click() {
  const QString entry = SelectedEntry();
  if (!entry.isEmpty()) Edited.GamepackName = entry;
  Edited.MusicVolume = TrackBar1->value();
  Edited.SlideSpeed = TrackBar2->value();
  accept();
}

void TForm2::Button1Click() {
  Edited.MusicVolume = OldVolume;
  if (PreviewVolume) PreviewVolume(static_cast<std::uint8_t>(OldVolume));
  reject();
}

// Esc is the Cancel button; the close box (QDialog's reject without Button1Click) changes
// nothing more.
void TForm2::keyPressEvent(QKeyEvent* event) {
  // Handled before QDialog sees the key, as its own reject would close the dialog without
  // restoring the volume.
  if (event->matches(QKeySequence::Cancel)) {
    Button1->click();
    return;
  }
  QDialog::keyPressEvent(event);
}
