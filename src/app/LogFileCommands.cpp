/*
 * Carries out the whole-log menu commands using the services handed in. Each command asks for its
 * file (or a range and a file) through the shared dialogs, then runs the core's sort, import or
 * export. It then plays its end sound and, where rows may have changed, calls rowsChanged. Export
 * first refuses an empty log, then takes a range from TRangeDlg, then a path from AskExportPath,
 * and plays its sound only when a file was written.
 */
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
  // completeBaseName drops only the last extension: "station.old.RVK" with "W31" gives
  // "station.old.W31".
  return QFileInfo(QString::fromStdString(log.LogPath())).completeBaseName() + QLatin1Char('.') +
         extension;
}

}  // namespace

std::optional<ExportTarget> ExportTargetOfTag(int tag) {
  // Only the last digit counts, so tag 12 gives Csv just as tag 2 does. Tags ending in 1 or 5 to 9
  // give nothing.
  switch (tag % 10) {
    case 0: return ExportTarget::OldLog;
    case 2: return ExportTarget::Csv;
    case 3: return ExportTarget::Hamlog;
    case 4: return ExportTarget::Adif;
    default: return std::nullopt;
  }
}

ExportFormat ExportFormatOf(ExportTarget target) {
  // Export calls this only for targets other than ADIF.
  return target == ExportTarget::Csv      ? ExportFormat::Csv
         : target == ExportTarget::Hamlog ? ExportFormat::Hamlog
                                          : ExportFormat::OldLog;
}

std::optional<std::string> AskExportPath(ExportTarget target, const TLog& log,
                                         Prompter& prompter, FileDialogs& files) {
  if (target == ExportTarget::OldLog) {
    const Answer go = prompter.message(
        MsgType::Information, MsgButtons::OkCancel,
        SJ("旧ﾊﾞｰｼﾞｮﾝ( DOS版、Windows3.1版)のデータは、拡張子が\r    .W31\rで出力されます。\r"
           "　旧ﾊﾞｰｼﾞｮﾝ( DOS版、Windows3.1版)で使用するときは、\rかならず別のフォルダーに移動させて"
           "、拡張子を\r    .RVK\rに変更してください。\r\r　開始しますか？"));
    // Any answer other than OK cancels the export.
    if (go != Answer::Ok) return std::nullopt;
    // The folder is the process's current directory at the time of the call, not the log's folder.
    return QDir::current().filePath(LogNameWith(log, U("W31"))).toStdString();
  }
  // The save dialog's file types: 1 CSV, 2 HAMLOG text, 6 ADIF.
  const int fileType = target == ExportTarget::Csv ? 1 : target == ExportTarget::Hamlog ? 2 : 6;
  const QString extension = target == ExportTarget::Csv      ? U("CSV")
                            : target == ExportTarget::Hamlog ? U("HAM")
                                                             : U("ADI");
  return files.Save({U("エクスポートファイル"), fileType, extension, LogNameWith(log, extension)});
}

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
  // Position 2 of the open list is the log-file type.
  const auto path = s_.files.Open({U("インポートファイル"), 2, U("RVK"), U("*.RVK")});
  if (!path) return;
  ReportErrors(s_.prompter, [&] { s_.log.AppendFile(*path); });
  s_.sounds.play(SoundImportEnd);
  s_.rowsChanged();
}

void LogFileCommands::ImportAdif() {
  const auto path = s_.files.Open({U("インポートファイル"), 8, U("ADI"), U("*.ADI")});
  if (!path) return;
  // The ADI or ADX reader is chosen by the name of the selected file.
  ImportAdifFile(s_.log, *path, AdifFormatOfFile(*path));  // tells its counts and failures
  s_.sounds.play(SoundImportEnd);
  s_.rowsChanged();
}

void LogFileCommands::Export(int tag) {
  const std::optional<ExportTarget> target = ExportTargetOfTag(tag);
  // Search-result tags (10 and up) share the same last digits but are not exported here.
  if (!target || tag >= 10) return;
  // An empty log has nothing to export: no range to choose and no empty file.
  if (s_.log.Count() == 0) {
    s_.prompter.message(MsgType::Information, MsgButtons::Ok,
                        SJ("交信記録が1件もないため、出力するデータがありません。"));
    return;
  }
  // The range dialog gets the record count. A false result means the operator cancelled, before
  // any file is asked for.
  if (!s_.range.Execute(static_cast<int>(s_.log.Count()), ExportHelpContext(tag))) return;
  // Read from the range dialog's spin boxes after it closes. They become the first and last
  // positions passed to the export.
  const int first = s_.range.StartPos->value(), last = s_.range.EndPos->value();

  const std::optional<std::string> path = AskExportPath(*target, s_.log, s_.prompter, s_.files);
  if (!path) return;
  // The sound tells that the file is there; a failed export has told the operator instead.
  const bool written =
      *target == ExportTarget::Adif
          ? ExportLogRangeAdif(s_.log, *path, AdifFormatOfFile(*path), first, last, s_.clock)
                .fileWritten
          : ExportLogRange(s_.log, *path, ExportFormatOf(*target), first, last);
  if (written) s_.sounds.play(SoundExportEnd);
}

}  // namespace zurozi::ui
