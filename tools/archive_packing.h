#pragma once
// Builds the picture and sound archives and the title picture from entry files. Each entry is an
// ordinary PNG, BMP, WAV or Ogg file, grown to exactly its fixed byte budget and stored with its
// bytes 4 to 7 shifted; the entries lie back to back in table order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::tools {

enum class ArchiveKind { Image, Sound, Title };

// "image", "sound" or "title".
std::optional<ArchiveKind> ParseArchiveKind(std::string_view word);

struct PackSlot {
    std::string name;
    std::size_t budget;  // exact size of the stored entry; 0 for any size (the title picture)
};

// The slots of an archive in table order.
std::vector<PackSlot> SlotsOf(ArchiveKind kind);

// Grows the file to exactly budget bytes: a PNG by a private ancillary chunk before IEND (trailing
// zeros when fewer bytes are missing than a chunk needs), anything else by trailing zeros.
// Throws PackError naming the entry when the file is over budget.
std::vector<uint8_t> PadEntry(std::vector<uint8_t> file, std::size_t budget, std::string_view name);

// The archive of these entry files, one per slot in order. Throws PackError on a wrong count, an
// entry over budget or an entry too short to hold the shifted bytes.
std::vector<uint8_t> PackArchive(ArchiveKind kind, const std::vector<std::vector<uint8_t>>& files);

}  // namespace ruvo::tools
