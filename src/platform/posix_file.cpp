#include "platform/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace ruvo::platform {

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

bool UniqueFd::Close() { return ::close(std::exchange(fd_, -1)) == 0; }

bool WriteAll(const UniqueFd& file, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

namespace {

// A temporary file is named after the file it replaces, this separator, then the template that
// mkostemp fills with letters and digits.
constexpr char kTemporarySeparator = '.';
constexpr std::string_view kUniqueTemplate = "XXXXXX";

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Whether a name is one that OpenTemporaryBeside could have given a replacement of the file.
bool IsTemporaryNameOf(std::string_view name, std::string_view file_name) {
    if (name.size() != file_name.size() + 1 + kUniqueTemplate.size() || !name.starts_with(file_name) ||
        name[file_name.size()] != kTemporarySeparator) {
        return false;
    }
    return std::ranges::all_of(name.substr(file_name.size() + 1), IsLetterOrDigit);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

int OpenTemporaryBeside(const std::filesystem::path& path, std::string& temp_path) {
    temp_path = path.string() + kTemporarySeparator + std::string(kUniqueTemplate);
    const int fd = ::mkostemp(temp_path.data(), O_CLOEXEC);
    if (fd < 0) {
        temp_path.clear();
        return -1;
    }
    // The replacement keeps the old file's permissions; a new file is readable by everyone.
    struct stat old_status {};
    const mode_t mode = ::stat(path.c_str(), &old_status) == 0 ? (old_status.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);
    return fd;
}

}  // namespace

ReplacementFile::ReplacementFile(std::filesystem::path path)
    : path_(std::move(path)), file_(OpenTemporaryBeside(path_, temp_path_)) {}

ReplacementFile::~ReplacementFile() {
    if (file_) file_.Close();
    if (!temp_path_.empty() && !committed_) ::unlink(temp_path_.c_str());
}

bool ReplacementFile::Commit() {
    if (!file_ || ::fsync(file_.get()) != 0 || !file_.Close()) return false;
    if (::rename(temp_path_.c_str(), path_.c_str()) != 0) return false;
    committed_ = true;
    // Make the rename itself durable; a failure here cannot undo the write any more.
    UniqueFd dir(::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get());
    return true;
}

bool ReplaceFileContents(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    ReplacementFile replacement(path);
    return replacement.Write(bytes) && replacement.Commit();
}

void RemoveLeftoverReplacements(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string file_name = path.filename().string();
    std::error_code listing;
    for (fs::directory_iterator entry(FolderOf(path), listing), end; !listing && entry != end; entry.increment(listing)) {
        if (!IsTemporaryNameOf(entry->path().filename().string(), file_name)) continue;
        // mkostemp makes plain files: a folder or a link of such a name is no leftover of ours.
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() == fs::file_type::regular) fs::remove(entry->path(), ignored);
    }
}

}  // namespace ruvo::platform
