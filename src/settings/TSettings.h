// The live settings of the station: every option, pick list, event sound, own-station value
// and stored QSO record that the options dialog edits and the rest of the program reads.
// Members are named after the dialog's controls and the settings keys.
#pragma once

#include <array>
#include <string>

#include "places/ModeClass.h"
#include "settings/GridSettings.h"
#include "logstore/TLogItem.h"
#include "settings/EventSounds.h"
#include "settings/TMyStrList.h"

namespace zurozi {

class ProfileFile;

class TSettings {
 public:
  TSettings();

  // Input options of the entry form.
  bool RealTime = true;     // 現在の日付・時間
  bool UseDefualt = false;  // 既定値の使用
  bool GakuShu = false;     // 地名一覧の学習機能
  bool EndTime = false;     // 終了時間の自動入力
  bool TownOnly = false;    // 町村名だけで検索

  // Whether the Japanese input method opens in each entry field.
  bool ImeHisName = true, ImeCalledBy = true, ImeHisQTH = true, ImeHisHome = true;
  bool ImeHisRig = false, ImeHisAnt = false, ImeMyRig = false, ImeMyAnt = false;
  bool ImeMyQTH = true, ImeRmks = false, ImeCardRmks = true, ImeMemo = true;

  // Seconds between automatic log saves, 0 to 3600; 0 switches it off.
  int AutoSaveInt = 300;

  // Texts are CP932. The prefix list and the six mode lists are upper case.
  std::string ExceptPreFix;  // prefixes put in call area 1 whatever their digit
  std::string EditCW, EditAM, EditSSB, EditFM, EditRTTY, EditSSTV;  // modes of each class
  std::string Backup1, Backup2, Backup3;  // folders that receive a copy of the log at exit
  // Where card images are looked for when the path a record stores does not exist (a log
  // brought from another machine).
  std::string CardImageFolder;
  // The scanner chosen with "TWAIN装置の選択" (a SANE device name); kept apart from the
  // options dialog's values.
  std::string ScanDevice;
  std::string MyName, MyAddress, MyHomeJCCG, MyHomeGrid;  // the own station

  EventSoundFiles SoundFiles;  // one WAV file name per event, empty for none

  // Pick lists of the entry form and the search histories, under their keys of
  // "一覧表項目". Rig, Ant, OutRig and OutAnt hold one item per band slot 0 to 14.
  TMyStrList CalledBy, Freq, EmType, Rmks, CardRmks, MyRig, MyAnt;
  TMyStrList Rig, Ant, OutRig, OutAnt;
  TMyStrList CallHistory, DateHistory;

  TLogItem DefaultRecord;    // 既定値: the defaults of a new QSO
  TLogItem ConditionRecord;  // 複合条件: the multi-condition template
  TLogItem TestPrintRecord;  // テスト印刷: the test-print data

  GridLocatorInput Grid;  // the grid-locator calculator's last values

  // The six mode lists as the Wkd/Cfm marking and the print runs take them.
  zurozi::ModeLists ModeLists() const;

  // Reads the whole catalogue. Keys that are missing take their defaults; the older
  // one-section-per-list layout is read when present.
  void LoadSettings(const ProfileFile& ini);
  // Writes the whole catalogue into the profile and erases the older list sections; other
  // sections and comments stay. The caller writes the file (ProfileFile::UpdateFile).
  void SaveSettings(ProfileFile& ini) const;
  // The same over the settings file at path: one read, and for saving one atomic write.
  // Saving raises EFileError "<file> に書き込めません" when the write is refused.
  void LoadSettingsFile(const std::string& path);
  void SaveSettingsFile(const std::string& path) const;

  // Copies the options the dialog edits: the input and IME switches, ExceptPreFix,
  // AutoSaveInt, the mode lists, the backup folders, the sound files and the own station.
  // The pick lists, the histories, the records and the calculator are not copied.
  void Assign(const TSettings& source);
};

}  // namespace zurozi
