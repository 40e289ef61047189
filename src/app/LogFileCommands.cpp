#include "app/LogFileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QSpinBox>

#include "app/FileDialogs.h"
#include "common/Clock.h"
#include "common/Interaction.h"
#include "common/ReportErrors.h"
#include "common/ZError.h"
#include "logstore/AdifExport.h"
#include "logstore/AdifImport.h"
#include "logstore/Export.h"
#include "logstore/TLog.h"
#include "logstore/TextImport.h"
#include "printing/ui/TRangeDlg.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The help contexts of the export commands, by tag.
int ExportHelpContext(int tag) { return tag == 0 ? 10064 : tag == 2 ? 10065 : 10066; }

// The log file's name without its folder, with another extension.
QString LogNameWith(const TLog& log, const QString& extension) {
  return QFileInfo(QString::fromStdString(log.LogPath())).completeBaseName() + QLatin1Char('.') +
         extension;
}

}  // namespace

void LogFileCommands::Sort(SortOrder order) {
  SortLog(s_.log, order, s_.log.progress());
  s_.sounds.play(SoundSortEnd);
  s_.rowsChanged();
}

void LogFileCommands::ImportText(TextFormat format) {
  const bool csv = format == TextFormat::Csv;
  const QString extension = csv ? U("CSV") : U("HAM");
  const auto path = s_.files.Open(
      {U("インポートファイル"), csv ? 3 : 4, extension, U("*.") + extension});
  if (!path) return;
  ImportTextFile(s_.log, *path, format, s_.clock);
  s_.sounds.play(SoundImportEnd);
  s_.rowsChanged();
}

void LogFileCommands::ImportLog() {
  const auto path = s_.files.Open({U("インポートファイル"), 2, U("RVK"), U("*.RVK")});
  if (!path) return;
  ReportErrors(s_.prompter, [&] { s_.log.AppendFile(*path); });
  s_.sounds.play(SoundImportEnd);
  s_.rowsChanged();
}

void LogFileCommands::ImportAdif() {
  const auto path = s_.files.Open({U("インポートファイル"), 8, U("ADI"), U("*.ADI")});
  if (!path) return;
  ImportAdifFile(s_.log, *path, AdifFormatOfFile(*path));  // tells its counts and failures
  s_.sounds.play(SoundImportEnd);
  s_.rowsChanged();
}

void LogFileCommands::Export(int tag) {
  if (tag != 0 && tag != 2 && tag != 3 && tag != 4) return;
  // An empty log has nothing to export: no range to choose and no empty file.
  if (s_.log.Count() == 0) {
    s_.prompter.message(MsgType::Information, MsgButtons::Ok,
                        SJ("交信記録が1件もないため、出力するデータがありません。"));
    return;
  }
  if (!s_.range.Execute(static_cast<int>(s_.log.Count()), ExportHelpContext(tag))) return;
  const int first = s_.range.StartPos->value(), last = s_.range.EndPos->value();

  std::string path;
  ExportFormat format = ExportFormat::OldLog;
  if (tag == 0) {
    const Answer go = s_.prompter.message(
        MsgType::Information, MsgButtons::OkCancel,
        SJ("旧ﾊﾞｰｼﾞｮﾝ( DOS版、Windows3.1版)のデータは、拡張子が\r    .W31\rで出力されます。\r"
           "　旧ﾊﾞｰｼﾞｮﾝ( DOS版、Windows3.1版)で使用するときは、\rかならず別のフォルダーに移動させて"
           "、拡張子を\r    .RVK\rに変更してください。\r\r　開始しますか？"));
    if (go != Answer::Ok) return;
    path = QDir::current().filePath(LogNameWith(s_.log, U("W31"))).toStdString();
  } else if (tag == 4) {
    const auto chosen = s_.files.Save({U("エクスポートファイル"), 6, U("ADI"), LogNameWith(s_.log, U("ADI"))});
    if (!chosen) return;
    if (ExportLogRangeAdif(s_.log, *chosen, AdifFormatOfFile(*chosen), first, last, s_.clock)
            .fileWritten)
      s_.sounds.play(SoundExportEnd);
    return;
  } else {
    const bool csv = tag == 2;
    const QString extension = csv ? U("CSV") : U("HAM");
    const auto chosen =
        s_.files.Save({U("エクスポートファイル"), csv ? 1 : 2, extension, LogNameWith(s_.log, extension)});
    if (!chosen) return;
    path = *chosen;
    format = csv ? ExportFormat::Csv : ExportFormat::Hamlog;
  }
  // The sound tells that the file is there; a failed export has told the operator instead.
  if (ExportLogRange(s_.log, path, format, first, last)) s_.sounds.play(SoundExportEnd);
}

}  // namespace zurozi::ui
