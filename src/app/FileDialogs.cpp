/*
 * Runs Qt's open and save dialogs for the main window's commands. Open and Save differ only in
 * their file-type list, their accept mode and which of the two remembered folders they use. Run
 * builds a fresh dialog on each call and starts it in that folder. It preselects the requested
 * file type by its 1-based position and proposes the requested name. When the operator accepts, it
 * records the chosen file's folder for the next call.
 */
#include "app/FileDialogs.h"

#include <QFileDialog>

#include "widgets/FileTypes.h"

namespace zurozi::ui {

namespace {

std::optional<std::string> Run(QWidget* parent, const FileRequest& request, const QStringList& types,
                               QFileDialog::AcceptMode mode, DialogFolder& folder) {
  QFileDialog dialog(parent, request.title, folder.Start());
  dialog.setAcceptMode(mode);
  // The open dialog accepts only a file that exists; the save dialog accepts any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  // Each description names its masks already ("CSVﾌｧｲﾙ (*.CSV)"); Qt would show them again.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(types);
  // A position of 0 or past the list's end selects no filter, which leaves the filter Qt picks on
  // its own.
  if (request.fileType >= 1 && request.fileType <= types.size())
    dialog.selectNameFilter(types[request.fileType - 1]);
  dialog.setDefaultSuffix(request.defaultExt);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().first();
  // Only an accepted choice moves the folder; a cancel keeps the old one.
  folder.UseFile(chosen);
  return chosen.toStdString();
}

}  // namespace

QStringList FileDialogs::OpenFileTypes() {
  // The string pairs each description with its masks, separated by '|'. In this order, CSV is
  // position 3, HAMLOG text 4, the card layout 5, the log layout 6 and ADIF 8.
  return FileTypes(
      "すべてのﾌｧｲﾙ (*.*)|*.*|KOTANﾃﾞｰﾀ (*.RVK)|*.RVK|CSVﾌｧｲﾙ (*.CSV)|*.CSV|"
      "ﾊﾑﾛｸﾞﾃｷｽﾄﾌｧｲﾙ (*.HAM,*.TXT)|*.HAM;*.TXT|ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (*.PRT)|*.PRT|"
      "ﾛｸﾞﾞ印刷ﾚｲｱｳﾄ (*.PRL)|*.PRL|ｻｳﾝﾄ(*WAV)|*.WAV|"
      "ADIFファイル (*.ADI,*.ADX)|*.ADI;*.ADX;*.adi;*.adx");
}

QStringList FileDialogs::SaveFileTypes() {
  // In this order, CSV is position 1, HAMLOG 2, the card layout 3, the log layout 4 and ADI 6. The
  // callers pick their types by these positions.
  return FileTypes(
      "CSVﾌｧｲﾙ (*.CSV)|*.CSV|ﾊﾑﾛｸﾞﾃｷｽﾄ (*.HAM)|*.HAM|ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (*.PRT)|*.PRT|"
      "ﾛｸﾞﾞ印刷ﾚｲｱｳﾄ (*.PRL)|*.PRL|旧KOTANﾃﾞｰﾀ (*.RVK)|*.RVK|"
      "ADIFファイル (*.ADI)|*.ADI;*.adi|ADIFファイル XML (*.ADX)|*.ADX;*.adx");
}

std::optional<std::string> QtFileDialogs::Open(const FileRequest& request) {
  return Run(parent_, request, OpenFileTypes(), QFileDialog::AcceptOpen, openFolder_);
}

std::optional<std::string> QtFileDialogs::Save(const FileRequest& request) {
  return Run(parent_, request, SaveFileTypes(), QFileDialog::AcceptSave, saveFolder_);
}

}  // namespace zurozi::ui
