#include "entry/ui/QtCardSources.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/QtText.h"
#include "widgets/FileTypes.h"

namespace zurozi::ui {

// Asks for a card image file with a Qt open dialog limited to existing BMP, EMF, WMF and JPG
// files, and records the folder of the chosen file so that the next dialog can start there.
std::optional<std::string> QtCardSources::ChooseFile(const std::string& preset) {
  const QString presetPath = FromPath(preset);
  const QFileInfo presetInfo(presetPath);
  // The dialog starts in the preset's folder when that folder exists, else in the folder
  // DialogFolder gives; an empty preset always uses the latter.
  const QString start = !preset.empty() && presetInfo.dir().exists() ? presetInfo.absolutePath()
                                                                     : folder_.Start();
  QFileDialog dialog(parent_, QString(), start);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(FileTypes(
      "すべてのﾌｧｲﾙ (*.bmp;*.emf;*.wmf;*.jpg)|*.bmp;*.emf;*.wmf;*.jpg;*.BMP;*.EMF;*.WMF;*.JPG|"
      "ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)|*.bmp;*.BMP|ｴﾝﾊﾝｽ ﾒﾀﾌｧｲﾙ (*.emf)|*.emf;*.EMF|"
      "ﾒﾀﾌｧｲﾙ (*.wmf)|*.wmf;*.WMF|JPEGﾌｧｲﾙ(*.jpg)|*.jpg;*.JPG"));
  // Only the file name is preselected; the folder comes from the start directory.
  if (!preset.empty()) dialog.selectFile(presetInfo.fileName());
  // Cancel or an empty selection gives nothing and leaves the remembered folder unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().first();
  folder_.UseFile(chosen);
  return ToPath(chosen);
}

}  // namespace zurozi::ui
