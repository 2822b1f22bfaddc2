/*
 * Implements clsFile over POSIX calls. Reads go through OpenForReading, which accepts only regular
 * files, and through the looping pread in ReadAt. Whole-file writes go through
 * platform::ReplacementFile, written and then committed, while appends open the file directly.
 * Failures are reported with the system message box through ShowCannotCreate, and a failed reader
 * answers with an empty or zero result. The chunked transfers raise StartProcess once with the
 * last chunk number and then IOProcess after each chunk, so a progress display set up by the first
 * can follow the second. The debug log is LOG.txt in the program folder, appended to only while
 * debug mode is on.
 */
#include "foundation/file_service.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <utility>

#include "foundation/numbers.h"
#include "platform/posix_file.h"

namespace ruvo {
namespace {

using platform::ReplacementFile;
using platform::UniqueFd;
using platform::WriteAll;

// Shown for every failure reported here, including a file that cannot be opened for reading.
constexpr std::string_view kCannotCreate = "Error:ファイルを作れません";
constexpr std::string_view kCrLf = "\r\n";
// 39 hyphens, written after an appended entry when blSeparate is set.
const std::string kSeparatorLine(39, '-');

// Opens with close-on-exec and gives back an empty handle for anything that is not a regular file,
// so a folder path is treated like a missing file.
UniqueFd OpenForReading(const std::string& path) {
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat facts {};
    if (file && (::fstat(file.get(), &facts) != 0 || !S_ISREG(facts.st_mode))) return UniqueFd(-1);
    return file;
}

// A negative answer makes the callers read nothing: no bytes, or a last byte of 0.
int64_t SizeOf(const UniqueFd& file) {
    struct stat facts {};
    return ::fstat(file.get(), &facts) == 0 ? static_cast<int64_t>(facts.st_size) : -1;
}

// Reads up to count bytes at offset; the number read, or -1 on an error.
int64_t ReadAt(const UniqueFd& file, uint8_t* into, int64_t count, int64_t offset) {
    int64_t done = 0;
    while (done < count) {
        // pread leaves the descriptor's own position alone, so chunks can be read at any offset.
        // An interrupted call is retried, and a zero return (end of file) stops early with a
        // shorter count, which callers compare with what they asked for.
        const ssize_t got = ::pread(file.get(), into + done, static_cast<size_t>(count - done), offset + done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += got;
    }
    return done;
}

// The folder part of a path: "." for a bare name, "/" for a file in the root.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // For "/save/a.dat" the slash is at 5 and the folder is "/save". For "/a.dat" the slash is at
    // 0, and the max with 1 keeps "/" rather than an empty folder.
    return slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(slash, 1));
}

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::tm LocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

// "yyyy/mm/dd hh:mm:ss" of now, 24-hour clock.
std::string DateLineNow() {
    const std::tm now = LocalTime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
    char text[32];
    // The 19 characters and the terminator fit the 32-byte buffer.
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &now);
    return text;
}

// The items of a comma-separated text the way sequential input reads them: an item ends at a
// comma or a line end, surrounding blanks go, a quoted item keeps its commas and loses its quotes.
std::vector<std::string> InputItems(std::string_view text) {
    // For the text a, "b,c" x,d CR LF e the items are "a", "b,c", "d" and "e". The quoted item
    // keeps its comma, and whatever follows its closing quote up to the next comma is dropped.
    std::vector<std::string> items;
    size_t at = 0;
    const auto is_line_end = [&](size_t i) { return text[i] == '\r' || text[i] == '\n'; };
    const auto skip_line_end = [&] {
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    };
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        std::string item;
        if (at < text.size() && text[at] == '"') {
            const size_t close = text.find('"', at + 1);
            // A quote that never closes takes the rest of the text as its item.
            const size_t end = close == std::string_view::npos ? text.size() : close;
            item = text.substr(at + 1, end - at - 1);
            at = std::min(text.size(), end + 1);
            while (at < text.size() && text[at] != ',' && !is_line_end(at)) ++at;
        } else {
            const size_t start = at;
            while (at < text.size() && text[at] != ',' && !is_line_end(at)) ++at;
            // Only unquoted items lose trailing blanks; a quoted item keeps the blanks inside its
            // quotes.
            item = text.substr(start, at - start);
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
        }
        items.push_back(std::move(item));
        // A comma at the very end of the text adds no empty item. An empty line, or a comma just
        // before a line end, does give an empty item.
        if (at < text.size() && text[at] == ',') {
            ++at;
        } else {
            skip_line_end();
        }
    }
    return items;
}

}  // namespace

clsFile::clsFile(const std::filesystem::path& program_folder, platform::SystemMessageBox& message_box)
    : log_path_((program_folder / "LOG.txt").string()), message_box_(message_box) {}

void clsFile::ShowCannotCreate() {
    message_box_.Show(std::string(kApplicationTitle), std::string(kCannotCreate), platform::MessageBoxIcon::None);
}

void clsFile::LOGGING(const std::string& message, const std::string& FuncName) {
    // Outside debug mode nothing is written. Each part becomes its own CR-LF line, with no date
    // and no separator.
    if (!debug_mode_) return;
    if (!FuncName.empty()) FileWriteAppend(log_path_, "関数名=" + FuncName, false, false);
    FileWriteAppend(log_path_, message, false, false);
}

void clsFile::DebugMode(bool on) {
    debug_mode_ = on;
    // Only switching on writes anything; switching off leaves the log as it is.
    if (on) FileWriteAppend(log_path_, "LOGGING START", true, true);
}

bool clsFile::FindFile4FirstExtension(const std::string& strFindPath, std::string& strFilePath) {
    const auto slash = strFindPath.rfind('/');
    const std::string folder = FolderOf(strFindPath);
    const std::string pattern = slash == std::string::npos ? strFindPath : strFindPath.substr(slash + 1);
    // The unique_ptr closes the folder handle on every return.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return false;
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        // FNM_PERIOD stops a wildcard from matching a leading dot, and IsFile then drops folders
        // and hidden names, so only ordinary files are counted.
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0 && IsFile((std::filesystem::path(folder) / name).string())) {
            matches.push_back(name);
        }
    }
    if (matches.empty()) return false;
    // readdir gives no set order, so the smallest name in byte order is taken. If "save*.dat"
    // matches save2.dat and save10.dat, "save10.dat" wins because '1' sorts before '2'.
    strFilePath = *std::min_element(matches.begin(), matches.end());
    return true;
}

uint8_t clsFile::APIReadFileBinaryASLast(const std::string& FilePath) {
    const UniqueFd file = OpenForReading(FilePath);
    if (!file) {
        ShowCannotCreate();
        return 0;
    }
    uint8_t last = 0;
    const int64_t size = SizeOf(file);
    // A failed read leaves last at 0, the same answer as an empty file.
    if (size > 0) ReadAt(file, &last, 1, size - 1);
    return last;
}

std::vector<uint8_t> clsFile::APIReadFileBinaryASSize(const std::string& FilePath, int32_t ReadSize) {
    const UniqueFd file = OpenForReading(FilePath);
    if (!file) {
        ShowCannotCreate();
        return {};
    }
    // A negative ReadSize makes an empty vector, and a zero-byte read of it counts as success. A
    // file shorter than ReadSize leaves zeros past its end.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(ReadSize, 0)), 0);
    if (ReadAt(file, bytes.data(), static_cast<int64_t>(bytes.size()), 0) < 0) {
        ShowCannotCreate();
        return {};
    }
    return bytes;
}

std::vector<uint8_t> clsFile::APIReadFileBinary(const std::string& FilePath, int32_t Separater, int32_t StartByte,
                                                 bool OnEvent) {
    // Checked before opening: Separater is the divisor of the chunk count below, and a negative
    // StartByte would read before the file's start.
    if (Separater < 1 || StartByte < 0) throw std::invalid_argument("APIReadFileBinary: chunk size or start byte");
    const UniqueFd file = OpenForReading(FilePath);
    if (!file) {
        ShowCannotCreate();
        return {};
    }
    // A file no longer than the start byte has nothing to give: no bytes, never a negative count.
    const int64_t length = SizeOf(file) - StartByte;
    if (length <= 0) return {};

    // For a 2500-byte file read from StartByte 0 in chunks of 1000, last = 2499 / 1000 = 2. Chunks
    // 0, 1 and 2 read 1000, 1000 and the remaining 500 bytes, and StartProcess gets 2, clamped to
    // the int16_t range.
    const int64_t last = (length - 1) / Separater;
    // Unlike the writer, the reader raises StartProcess only when OnEvent is set.
    if (OnEvent && StartProcess) StartProcess(ClampTo<int16_t>(last));
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    for (int64_t chunk = 0; chunk <= last; ++chunk) {
        const int64_t offset = chunk * Separater;
        const int64_t count = chunk < last ? Separater : length - offset;
        // A short read means the file shrank after its size was taken; the whole result is dropped
        // rather than returned partly filled.
        if (ReadAt(file, bytes.data() + offset, count, StartByte + offset) != count) {
            ShowCannotCreate();
            return {};
        }
        if (OnEvent && IOProcess) IOProcess(static_cast<int32_t>(chunk), static_cast<int32_t>(last));
    }
    return bytes;
}

void clsFile::APIWriteFileBinary(const std::string& FilePath, std::span<const uint8_t> Data, int32_t Separater,
                                 bool OnEvent) {
    if (Separater < 1) throw std::invalid_argument("APIWriteFileBinary: chunk size");
    ReplacementFile replacement(FilePath);
    if (!replacement.IsOpen()) {
        ShowCannotCreate();
        return;
    }
    const int64_t size = static_cast<int64_t>(Data.size());
    // An empty Data still counts as one chunk, number 0, with a count of zero.
    const int64_t last = size == 0 ? 0 : (size - 1) / Separater;
    if (StartProcess) StartProcess(ClampTo<int16_t>(last));
    // The chunks exist for the progress events; with nobody to tell, the bytes go in one write.
    if (!OnEvent || !IOProcess) {
        if (!replacement.Write(Data) || !replacement.Commit()) ShowCannotCreate();
        return;
    }
    for (int64_t chunk = 0; chunk <= last; ++chunk) {
        const int64_t offset = chunk * Separater;
        // The last chunk takes what remains: 2500 bytes in chunks of 1000 end with a chunk of 500.
        const int64_t count = std::min<int64_t>(Separater, size - offset);
        if (!replacement.Write(Data.subspan(static_cast<size_t>(offset), static_cast<size_t>(count)))) {
            ShowCannotCreate();
            return;
        }
        if (OnEvent && IOProcess) IOProcess(static_cast<int32_t>(chunk), static_cast<int32_t>(last));
    }
    if (!replacement.Commit()) ShowCannotCreate();
}

void clsFile::ReplaceWhole(const std::string& path, std::span<const uint8_t> data) {
    ReplacementFile replacement(path);
    // The || stops at the first failure, so a failed Write is never followed by Commit.
    if (!replacement.Write(data) || !replacement.Commit()) ShowCannotCreate();
}

void clsFile::FileDelete(const std::string& pFilePath) {
    // Folders, dot names and missing paths are left alone, and a failed unlink goes unreported.
    if (IsFile(pFilePath)) ::unlink(pFilePath.c_str());
}

bool clsFile::IsFile(const std::string& pFilePath) {
    const auto slash = pFilePath.rfind('/');
    const std::string_view name = slash == std::string::npos ? std::string_view(pFilePath)
                                                             : std::string_view(pFilePath).substr(slash + 1);
    struct stat facts {};
    // The name is what follows the last '/', so a path ending in '/' has an empty name and is
    // refused. stat follows symbolic links, so a link to a regular file counts.
    return !name.empty() && name.front() != '.' && ::stat(pFilePath.c_str(), &facts) == 0 && S_ISREG(facts.st_mode);
}

void clsFile::FileWrite(const std::string& pFilePath, const std::string& pData) {
    std::string text;
    size_t start = 0;
    while (true) {
        // "a\r\nb" becomes "a\r\nb\r\n". An empty text, or one that ends in CR-LF, ends with an
        // empty piece, so "" becomes one CR-LF and "a\r\n" becomes "a\r\n\r\n".
        const size_t end = pData.find(kCrLf, start);
        text.append(pData, start, end == std::string::npos ? std::string::npos : end - start);
        text += kCrLf;
        if (end == std::string::npos) break;
        start = end + kCrLf.size();
    }
    ReplaceWhole(pFilePath, BytesOf(text));
}

void clsFile::FileWriteBinary(const std::string& pFilePath, std::span<const uint8_t> pData) {
    ReplaceWhole(pFilePath, pData);
}

std::string clsFile::FileRead(const std::string& pFilePath) {
    const std::vector<uint8_t> bytes = FileReadBinary(pFilePath);
    std::string text;
    // An unreadable file gives no bytes and so an empty text. The bytes are split as they stand,
    // with no character conversion.
    for (const std::string& item :
         InputItems(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        text += item;
        text += kCrLf;
    }
    return text;
}

std::vector<uint8_t> clsFile::FileReadBinary(const std::string& pFilePath) {
    const UniqueFd file = OpenForReading(pFilePath);
    if (!file) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<int64_t>(SizeOf(file), 0)));
    // A file that changes size during the read fails this length check and gives nothing, the same
    // as a missing file.
    if (ReadAt(file, bytes.data(), static_cast<int64_t>(bytes.size()), 0) != static_cast<int64_t>(bytes.size())) {
        return {};
    }
    return bytes;
}

void clsFile::FileWriteAppend(const std::string& pFilePath, const std::string& pData, bool blSeparate, bool blDate) {
    std::string text;
    if (blDate) text += DateLineNow() + std::string(kCrLf);
    text += pData + std::string(kCrLf);
    if (blSeparate) text += kSeparatorLine + std::string(kCrLf);
    // O_APPEND puts the whole assembled entry at the current end in one WriteAll. A new file gets
    // mode 0666 less the process umask.
    UniqueFd file(::open(pFilePath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (!file || !WriteAll(file, BytesOf(text)) || !file.Close()) ShowCannotCreate();
}

bool clsFile::GetTime(const std::string& pFilePath, int32_t eFileTime, std::string& strTime) {
    struct statx facts {};
    // With no flags, statx follows symbolic links. A missing file returns false before eFileTime
    // is looked at, so even the zero-time answer needs an existing file.
    if (::statx(AT_FDCWD, pFilePath.c_str(), 0, STATX_BTIME | STATX_ATIME | STATX_MTIME, &facts) != 0) return false;
    if (eFileTime < 1 || eFileTime > 3) {
        strTime = "1601/1/1 0:0:0";
        return true;
    }
    // A file system that keeps no creation time gives the last write, the oldest time it keeps.
    const bool has_birth = (facts.stx_mask & STATX_BTIME) != 0;
    const statx_timestamp stamp = eFileTime == 1 ? (has_birth ? facts.stx_btime : facts.stx_mtime)
                                  : eFileTime == 2 ? facts.stx_atime
                                                   : facts.stx_mtime;
    const std::tm local = LocalTime(static_cast<std::time_t>(stamp.tv_sec));
    // Fields have no leading zeros: a time of 9:05:07 on day 5 of month 3 comes out as ".../3/5
    // 9:5:7".
    strTime = std::to_string(local.tm_year + 1900) + "/" + std::to_string(local.tm_mon + 1) + "/" +
              std::to_string(local.tm_mday) + " " + std::to_string(local.tm_hour) + ":" +
              std::to_string(local.tm_min) + ":" + std::to_string(local.tm_sec);
    return true;
}

int32_t clsFile::FileSize(const std::string& pFilePath) {
    struct stat facts {};
    if (::stat(pFilePath.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return -1;
    // Going through uint32_t keeps the low 32 bits and reads them as signed: a size of 4 GiB plus
    // 10 bytes gives 10.
    return static_cast<int32_t>(static_cast<uint32_t>(facts.st_size));
}

}  // namespace ruvo
