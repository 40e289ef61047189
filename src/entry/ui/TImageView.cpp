/*
 * Shows a scanned image for confirmation and lets the user choose the JPEG quality. Check puts the
 * image into an unscaled label inside a scroll area. It then loads the stored quality and window
 * bounds, runs the dialog modally, and stores the quality and bounds again whether the user saved
 * or cancelled. Read JpegQuality after Check returns to get the value the user left in the spin
 * box.
 */
#include "entry/ui/TImageView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/ZError.h"
#include "platform/QtText.h"
#include "settings/ProfileFile.h"
#include "settings/WindowPlacement.h"
#include "widgets/DialogKeyFilter.h"

namespace zurozi::ui {

namespace {

constexpr char kSection[] = "ImageView";
// This is the quality shown until the settings file supplies one, and it is also the fallback when
// the file has no JpegQuality key.
constexpr int kDefaultQuality = 80;

}  // namespace

TImageView::TImageView(QString iniPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      iniPath_(std::move(iniPath)) {
  setObjectName(QStringLiteral("ImageView"));
  setWindowTitle(QString::fromUtf8("画像の確認"));
  auto* bar = new QHBoxLayout;
  auto* label = new QLabel(QString::fromUtf8("JPEG画質"), this);
  quality_ = new QSpinBox(this);
  quality_->setObjectName(QStringLiteral("SpinEdit_JpegQuality"));
  quality_->setRange(1, 100);
  quality_->setValue(kDefaultQuality);
  label->setBuddy(quality_);
  save_ = new QPushButton(QString::fromUtf8("保存"), this);
  save_->setObjectName(QStringLiteral("OKBtn"));
  save_->setDefault(true);
  auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  bar->addWidget(label);
  bar->addWidget(quality_);
  bar->addStretch(1);
  bar->addWidget(save_);
  bar->addWidget(cancel);
  scroll_ = new QScrollArea(this);
  picture_ = new QLabel;
  picture_->setObjectName(QStringLiteral("Image1"));
  scroll_->setWidget(picture_);
  // The widget is not resizable, so the label keeps the picture's own size and the scroll bars
  // appear; the image is never scaled to fit.
  scroll_->setWidgetResizable(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);
  connect(save_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  new DialogKeyFilter(this, save_, cancel);
  // This is the starting size, and it stays in effect whenever the settings file gives no bounds.
  resize(480, 400);
}

int TImageView::JpegQuality() const { return quality_->value(); }

bool TImageView::Check(const QImage& image) {
  picture_->setPixmap(QPixmap::fromImage(image));
  // Because the scroll area does not resize its widget, the label has to be sized to the image
  // here, or only part of the picture would show.
  picture_->resize(image.size());
  ReadKeys();
  const bool save = exec() == QDialog::Accepted;
  // The keys are written after either outcome, so a quality or window position changed before a
  // cancel is still kept.
  WriteKeys();
  return save;
}

// The quality kept last (the current value when the file has none) and the bounds; a
// settings file that cannot be read leaves them as they are.
void TImageView::ReadKeys() {
  try {
    const ProfileFile ini(ToPath(iniPath_));
    quality_->setValue(ini.ReadInteger(kSection, "JpegQuality", quality_->value()));
    // The bounds start as the current geometry in Top, Left, Width, Height order, so whatever
    // ReadPosition leaves alone keeps the window as it is.
    WindowBounds bounds{y(), x(), width(), height()};
    ReadPosition(ini, kSection, bounds);
    resize(bounds.Width, bounds.Height);
    // A stored position of 0,0 counts as no position, so the window stays where Qt put it.
    if (bounds.Top != 0 || bounds.Left != 0) move(bounds.Left, bounds.Top);
  } catch (const ZError&) {
  }
}

void TImageView::WriteKeys() const {
  try {
    ProfileFile ini(ToPath(iniPath_));
    ini.WriteInteger(kSection, "JpegQuality", quality_->value());
    WritePosition(ini, kSection, {y(), x(), width(), height()});
    ini.UpdateFile();
  } catch (const ZError&) {
    // The quality and place are a convenience; the scan itself is saved already or not.
  }
}

}  // namespace zurozi::ui
