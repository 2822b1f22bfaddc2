#pragma once
// The game's one file service: whole-file and chunked byte transfers with progress events, small
// text and byte helpers, file facts, and the debug log. Paths are full paths with "/".
//
// Every write replaces the file through a temporary file beside it that is written, checked,
// flushed and renamed over the old one: a failed save never leaves a truncated file behind, and
// the player is told with the system message box.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/app_title.h"
#include "platform/message_box.h"

namespace ruvo {


class clsFile {
public:
    // program_folder holds the debug log; message_box shows the file errors, captioned with the
    // application title.
    clsFile(const std::filesystem::path& program_folder, platform::SystemMessageBox& message_box);

    // Progress of a transfer: the chunk just done and the last chunk number.
    std::function<void(int32_t NowProcess, int32_t Maxprocess)> IOProcess;
    // A transfer is starting; its chunks are numbered 0 to Maxprocess.
    std::function<void(int16_t Maxprocess)> StartProcess;

    // In debug mode only: "関数名=" + FuncName (when given), then the message, each as a line.
    void LOGGING(const std::string& message, const std::string& FuncName = "");
    bool DebugMode() const { return debug_mode_; }
    // Switching it on starts a log section: date line, "LOGGING START", separator line.
    void DebugMode(bool on);

    // The bare name of the first file (by name) matching the wildcard pattern in the last part
    // of strFindPath; false when nothing matches.
    bool FindFile4FirstExtension(const std::string& strFindPath, std::string& strFilePath);
    // The file's last byte; 0 for an empty file or one that cannot be opened.
    uint8_t APIReadFileBinaryASLast(const std::string& FilePath);
    // Exactly ReadSize bytes from the start of the file, zeros past its end; nothing when the file
    // cannot be opened.
    std::vector<uint8_t> APIReadFileBinaryASSize(const std::string& FilePath, int32_t ReadSize);
    // The bytes from StartByte to the end, read in chunks of Separater bytes. Nothing when the
    // file cannot be opened or holds no more than StartByte bytes.
    std::vector<uint8_t> APIReadFileBinary(const std::string& FilePath, int32_t Separater, int32_t StartByte,
                                           bool OnEvent);
    // Replaces the file with Data, written in chunks of Separater bytes. StartProcess is raised
    // whatever OnEvent says; IOProcess only with OnEvent.
    void APIWriteFileBinary(const std::string& FilePath, std::span<const uint8_t> Data, int32_t Separater,
                            bool OnEvent);

    void FileDelete(const std::string& pFilePath);
    // An ordinary file: not a folder, not hidden (a name starting with ".").
    bool IsFile(const std::string& pFilePath);
    // Replaces the file with pData split at CR-LF, every piece followed by CR-LF.
    void FileWrite(const std::string& pFilePath, const std::string& pData);
    // Replaces the file with exactly these bytes.
    void FileWriteBinary(const std::string& pFilePath, std::span<const uint8_t> pData);
    // The file's items (ending at a comma or a line end, quotes dropped), each followed by CR-LF.
    std::string FileRead(const std::string& pFilePath);
    // The whole file; nothing when it cannot be read.
    std::vector<uint8_t> FileReadBinary(const std::string& pFilePath);
    // Appends, creating the file: the date line when blDate, pData, the separator when blSeparate.
    void FileWriteAppend(const std::string& pFilePath, const std::string& pData, bool blSeparate, bool blDate);
    // Local file time as "y/m/d h:m:s" without leading zeros; eFileTime 1 creation, 2 last access,
    // 3 last write, anything else the zero time "1601/1/1 0:0:0". False when the file is missing.
    bool GetTime(const std::string& pFilePath, int32_t eFileTime, std::string& strTime);
    // Size in bytes (low 32 bits); -1 when the file cannot be opened.
    int32_t FileSize(const std::string& pFilePath);

    // "Error:ファイルを作れません" in the system message box: a file the game writes could not be
    // written. Also for the settings file, which its own service writes.
    void ShowCannotCreate();

private:
    // Replaces the file in one piece, telling the player when that fails.
    void ReplaceWhole(const std::string& path, std::span<const uint8_t> data);

    std::string log_path_;
    platform::SystemMessageBox& message_box_;
    bool debug_mode_ = false;
};

}  // namespace ruvo
