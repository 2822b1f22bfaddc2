#pragma once
// Whole-section access to an ini file on disk: list the section names, read one section's lines,
// replace one section's lines. The settings service keeps the file in memory and uses only these
// three calls.
//
// The file on disk is CP932 text with CR-LF lines; inside the program every text is UTF-8. A lone
// LF or CR, and CR-CR-LF, end a line as well, so no line read holds a line end.
//
// Reading:
// - A section starts at a line "[name]" (spaces around the line and the name are ignored) and runs
//   to the next such line. Section names compare without regard to ASCII letter case. A name that
//   heads more than one block is one section: it is listed once, at its first place, and its lines
//   are those of all its blocks in file order.
// - A name that could not be written back (one holding "]" or a NUL) is refused: its section is
//   neither listed nor read, and writing other sections leaves its block as it is.
// - Blank lines and comment lines (first character after leading spaces is ";") are not settings:
//   reading never returns them. Lines before the first section, lines that are not valid CP932
//   and lines holding a NUL (which could not be told from the key-value separator of the
//   settings service) are not returned either; they are unreadable.
// - A setting line comes back with the spaces around it, before its first "=" and after that "="
//   removed ("Wait = 10" reads "Wait=10"); a line without "=" comes back trimmed.
//
// Writing one section:
// - Replaces every line of that section's first block, comments included, with the given lines,
//   keeping its header line and the blank lines that end the block (the spacing before the next
//   section); later blocks of the same name are removed. Unreadable lines are kept where they are
//   (in the replaced block after the new lines, each with the blank lines just before it), so
//   nothing the game cannot read is lost and writing the same lines again changes no byte. A
//   missing section is appended at the end, a missing file is created. Every other line of the
//   file is kept byte for byte.
// - Empty lines given are skipped. A line or name with a CR, LF or NUL, a name with "]", or a text
//   with no CP932 code makes the write fail: whatever reading returns can be written.
// - The new file is written to a temporary file in the same folder, flushed to disk and renamed
//   over the old one, so a failed write leaves the old file as it was and returns false.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::platform {

// Section names in file order; empty when the file is missing, unreadable or has no section.
std::vector<std::string> ReadProfileSectionNames(const std::filesystem::path& file);

// The setting lines of one section ("key=value" or a line without "="); empty when missing.
std::vector<std::string> ReadProfileSection(const std::filesystem::path& file, std::string_view section);

// Replaces the lines of one section, creating the section or the file when missing.
bool WriteProfileSection(const std::filesystem::path& file, std::string_view section,
                         const std::vector<std::string>& lines);

}  // namespace ruvo::platform
