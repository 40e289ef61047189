// TImageView, "画像の確認": the scanned picture at its own size in a scroll box, under a bar
// with the JPEG quality ("JPEG画質", 1 to 100) and the buttons "保存" and "ｷｬﾝｾﾙ". The quality
// and the window's bounds are kept in the settings file's section "ImageView".
#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace zurozi::ui {

class TImageView : public QDialog {
  Q_OBJECT

 public:
  TImageView(QString iniPath, QWidget* parent = nullptr);

  // Shows the picture modally: true for "保存". The quality and bounds are read from the
  // settings file before, and written back after.
  bool Check(const QImage& image);
  int JpegQuality() const;

  QSpinBox* SpinEdit_JpegQuality() const { return quality_; }
  QPushButton* SaveButton() const { return save_; }
  QLabel* Picture() const { return picture_; }

 private:
  void ReadKeys();
  void WriteKeys() const;

  QString iniPath_;
  QSpinBox* quality_;
  QPushButton* save_;
  QScrollArea* scroll_;
  QLabel* picture_;
};

}  // namespace zurozi::ui
