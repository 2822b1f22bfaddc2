#include "platform/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

int OpenTemporaryBeside(const std::filesystem::path& path, std::string& temp_path) {
    temp_path = path.string() + ".XXXXXX";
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
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get());
    return true;
}

bool ReplaceFileContents(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    ReplacementFile replacement(path);
    return replacement.Write(bytes) && replacement.Commit();
}

}  // namespace ruvo::platform
