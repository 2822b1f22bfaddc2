/*
 * Turns a list of entry files into one archive. SlotsOf gives each archive's entry names and byte
 * budgets from the layout tables. PadEntry grows a file to its budget, ShiftEntry is applied to it
 * with 0, and PackArchive concatenates the results in slot order. A PNG is grown by inserting a
 * well-formed private chunk before IEND, so it still decodes; any other file gets trailing zeros.
 * Failures are thrown as PackError, with the entry name where one applies.
 */
#include "tools/archive_packing.h"

#include <algorithm>
#include <array>
#include <string>

#include "foundation/archive_layout.h"
#include "foundation/picture_bytes.h"
#include "tools/tool_files.h"

namespace ruvo::tools {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Length, type and CRC around a chunk's data.
constexpr std::size_t kChunkOverhead = 12;
// Ancillary, private, safe to copy: every PNG reader skips it.
constexpr std::array<uint8_t, 4> kPaddingChunkType = {'r', 'u', 'P', 'd'};
constexpr std::array<uint8_t, 4> kEndChunkType = {'I', 'E', 'N', 'D'};

bool IsPng(const std::vector<uint8_t>& file) {
    return file.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), file.begin());
}

uint32_t ReadBigEndian(const std::vector<uint8_t>& bytes, std::size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

void AppendBigEndian(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// The CRC-32 that PNG chunks carry.
uint32_t Crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        // Bitwise reflected CRC. 0u - (crc & 1) is all ones only when the low bit is set, so the
        // polynomial is XORed in only then, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return crc ^ 0xFFFFFFFF;
}

// Offset of the IEND chunk, found by walking the chunks.
std::size_t FindPngEnd(const std::vector<uint8_t>& png, std::string_view name) {
    // Chunks begin right after the 8-byte signature. Each is length, type, data and CRC, so the
    // next chunk starts 12 + length bytes further on.
    std::size_t at = kPngSignature.size();
    // Walking stops once less than an empty chunk's worth of bytes remains, so a file with no IEND
    // reaches the throw below.
    while (at + kChunkOverhead <= png.size()) {
        const std::size_t length = ReadBigEndian(png, at);
        if (std::equal(kEndChunkType.begin(), kEndChunkType.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 4))) {
            return at;
        }
        at += kChunkOverhead + length;
    }
    throw PackError(std::string(name) + ": PNG without an IEND chunk");
}

std::vector<uint8_t> PaddingChunk(std::size_t data_size) {
    std::vector<uint8_t> typed(kPaddingChunkType.begin(), kPaddingChunkType.end());
    // The CRC covers the type and data but not the length, so it is computed over this buffer of
    // type plus zero data bytes.
    typed.resize(typed.size() + data_size, 0);
    std::vector<uint8_t> chunk;
    AppendBigEndian(chunk, static_cast<uint32_t>(data_size));
    chunk.insert(chunk.end(), typed.begin(), typed.end());
    AppendBigEndian(chunk, Crc32(typed));
    return chunk;
}

}  // namespace

std::optional<ArchiveKind> ParseArchiveKind(std::string_view word) {
    if (word == "image") return ArchiveKind::Image;
    if (word == "sound") return ArchiveKind::Sound;
    if (word == "title") return ArchiveKind::Title;
    return std::nullopt;
}

std::vector<PackSlot> SlotsOf(ArchiveKind kind) {
    std::vector<PackSlot> slots;
    switch (kind) {
        case ArchiveKind::Image:
            for (const ImageEntry& entry : kImageEntries) slots.push_back({std::string(entry.name), static_cast<std::size_t>(entry.Size())});
            break;
        case ArchiveKind::Sound:
            for (const SoundEntry& entry : kSoundEntries) slots.push_back({std::string(entry.name), static_cast<std::size_t>(entry.Size())});
            break;
        case ArchiveKind::Title:
            // The title takes one entry of any size. Its budget of 0 makes PackArchive store it
            // without padding.
            slots.push_back({"title", 0});
            break;
    }
    return slots;
}

std::vector<uint8_t> PadEntry(std::vector<uint8_t> file, std::size_t budget, std::string_view name) {
    if (file.size() > budget) {
        throw PackError(std::string(name) + ": " + std::to_string(file.size()) + " bytes, over its budget of " +
                        std::to_string(budget));
    }
    const std::size_t missing = budget - file.size();
    // Example: a 1000-byte PNG with a budget of 1030 is missing 30 bytes, so the chunk carries 18
    // zero data bytes plus 12 of overhead. With 1 to 11 bytes missing no chunk fits, and zeros go
    // after IEND instead.
    if (IsPng(file) && missing >= kChunkOverhead) {
        const std::vector<uint8_t> chunk = PaddingChunk(missing - kChunkOverhead);
        // Inserting before IEND keeps IEND the last chunk, as PNG readers expect.
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(FindPngEnd(file, name)), chunk.begin(), chunk.end());
    } else {
        file.resize(budget, 0);
    }
    return file;
}

std::vector<uint8_t> PackArchive(ArchiveKind kind, const std::vector<std::vector<uint8_t>>& files) {
    const std::vector<PackSlot> slots = SlotsOf(kind);
    // Files are matched to slots by position only, never by name.
    if (files.size() != slots.size()) {
        throw PackError("this archive takes " + std::to_string(slots.size()) + " entries, not " +
                        std::to_string(files.size()));
    }
    std::vector<uint8_t> archive;
    for (std::size_t n = 0; n < slots.size(); ++n) {
        const PackSlot& slot = slots[n];
        // This is checked before padding, so it also covers the title, whose budget of 0 bypasses
        // PadEntry.
        if (files[n].size() < kShortestEntry) throw PackError(slot.name + ": too short to be a picture or sound");
        std::vector<uint8_t> entry = slot.budget == 0 ? files[n] : PadEntry(files[n], slot.budget, slot.name);
        // Applied to the padded entry, so the budgeted size is what lands in the archive.
        ShiftEntry(entry, 0);
        archive.insert(archive.end(), entry.begin(), entry.end());
    }
    return archive;
}

}  // namespace ruvo::tools
