#pragma once
// Files through the system's descriptors: a descriptor that closes itself, whole writes, and the
// safe way the game replaces a file it writes (settings, save slots): the new contents go to a
// temporary file beside the old one, are flushed, and only then renamed over it, so a failed
// write never leaves a truncated file behind.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>

namespace ruvo::platform {

// A file descriptor closed when it goes out of scope.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // Closes now; a write error that the system delayed shows up here.
    bool Close();

private:
    int fd_;
};

// Writes every byte at the file's current position; false on an error.
bool WriteAll(const UniqueFd& file, std::span<const uint8_t> bytes);

// A replacement for a file, written front to back beside it under a temporary name. Commit
// flushes it and renames it over the old file (keeping the old file's permissions); until then,
// and if anything fails, the old file stays as it was and the temporary file is removed.
class ReplacementFile {
public:
    explicit ReplacementFile(std::filesystem::path path);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool IsOpen() const { return static_cast<bool>(file_); }
    bool Write(std::span<const uint8_t> bytes) { return IsOpen() && WriteAll(file_, bytes); }
    bool Commit();

private:
    std::filesystem::path path_;
    std::string temp_path_;
    UniqueFd file_;
    bool committed_ = false;
};

// Replaces the whole file with the bytes the safe way; false (old file kept) on any failure.
bool ReplaceFileContents(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Removes the temporary files that replacements of this file left beside it when the program was
// stopped between a write and its rename: plain files named as ReplacementFile names them, the
// file's name, a dot and six letters or digits. Nothing else is touched; what cannot be removed
// stays. A replacement of the same file being written at this moment loses its temporary file
// (its commit then fails), so call it only where no other writer of this file is expected.
void RemoveLeftoverReplacements(const std::filesystem::path& path);

}  // namespace ruvo::platform
