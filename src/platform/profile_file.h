#pragma once
// An ini file as a document in memory: read from disk once (every line decoded once, the sections
// indexed), its sections listed, read and replaced in memory, and written back whole once. The
// settings service reads the document at start-up and writes it at exit, so the time either takes
// grows with the file's size alone, not with its size times its section count.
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
//   neither listed nor read, and replacing other sections leaves its block as it is.
// - Blank lines and comment lines (first character after leading spaces is ";") are not settings:
//   reading never returns them. Lines before the first section, lines that are not valid CP932
//   and lines holding a NUL (which could not be told from the key-value separator of the
//   settings service) are not returned either; they are unreadable.
// - A setting line comes back with the spaces around it, before its first "=" and after that "="
//   removed ("Wait = 10" reads "Wait=10"); a line without "=" comes back trimmed.
//
// Replacing one section:
// - Replaces every line of that section's first block, comments included, with the given lines,
//   keeping its header line and the blank lines that end the block (the spacing before the next
//   section); later blocks of the same name are removed. Unreadable lines are kept where they are
//   (in the replaced block after the new lines, each with the blank lines just before it), so
//   nothing the game cannot read is lost and writing the same lines again changes no byte. A
//   missing section is appended at the end. Every other line of the file is kept byte for byte.
// - Empty lines given are skipped. A line or name with a CR, LF or NUL, a name with "]", or a text
//   with no CP932 code makes the replacement fail and leaves the document as it was: whatever
//   reading returns can be written.
// - The document, once read, is the file as the replacements made so far would leave it: reading
//   it gives what reading the written file again would give.
//
// Writing:
// - Every line is written with a CR-LF end, into a temporary file in the same folder that is
//   flushed to disk and renamed over the old one (a missing file is created). A failed write
//   leaves the old file as it was and returns false, and neither a reader at the same time nor a
//   program killed during the write ever leaves a half-written file.
// - A program killed between the flush and the rename leaves its temporary file behind: each write
//   first removes such leftovers of this file (see RemoveLeftoverReplacements). Only a second copy
//   of the game writing the same file at that very moment could lose its write by it, and of two
//   such writes only one could be kept anyway.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ruvo::platform {

class ProfileDocument {
public:
    // The file's document: an empty one when the file is missing; nothing when what stands in its
    // place is no regular file (a folder, a named pipe, a device) or cannot be read, so that it is
    // never written over. A named pipe is not waited on.
    static std::optional<ProfileDocument> Read(const std::filesystem::path& file);

    // Section names in file order; empty when the document has no section.
    const std::vector<std::string>& SectionNames() const { return names_; }
    // The setting lines of one section ("key=value" or a line without "="); empty when missing.
    std::vector<std::string> Section(std::string_view name) const;
    // Replaces the lines of one section, appending the section when missing.
    bool ReplaceSection(std::string_view name, const std::vector<std::string>& lines);

    // Writes the whole document over the file.
    bool Write(const std::filesystem::path& file) const;

private:
    // A refused header heads a section that cannot be written back (its name holds "]" or a NUL):
    // it ends the section before it, but its own block is neither listed nor read, and stays as it
    // is. An unreadable line (not CP932, or holding a NUL) is no setting and stays as it is too.
    enum class LineKind { Blank, Comment, Header, RefusedHeader, Setting, Unreadable };

    struct Line {
        std::string raw;   // the CP932 bytes as on disk, without the line end
        LineKind kind;
        std::string text;  // header: the section name; setting: the normalised line
    };

    // A header and the lines up to the next header. The lines before the first header are a block
    // without one; so is what stays of a removed later block of a replaced section, its unreadable
    // lines. Reading the file again would join those to the block before them; held apart they
    // give the same bytes when that block is replaced, as they are unreadable lines only.
    struct Block {
        std::optional<Line> header;
        std::vector<Line> lines;
    };

    // A line from its bytes on disk.
    static Line ClassifyLine(std::string raw);
    // The kind of a line and its text (see Line), from its decoded text; none when its bytes are
    // not CP932.
    static std::pair<LineKind, std::string> ClassifyText(std::optional<std::string_view> decoded);
    static ProfileDocument Parse(std::string_view bytes);

    void AddBlock(Block block);
    // Whether the block already holds what replacing it with these lines (as on disk) would leave.
    static bool AlreadyHolds(const Block& block, const std::vector<std::string>& raw_lines);
    void ReplaceFirstBlock(Block& block, std::vector<Line> new_lines);
    std::string Bytes() const;

    // A section's blocks in file order: most sections have only the first.
    struct SectionBlocks {
        std::size_t first;
        std::vector<std::size_t> later;
    };

    // Section names compare without regard to ASCII letter case.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::vector<Block> blocks_;
    // Each listed section's blocks, by its name.
    std::unordered_map<std::string, SectionBlocks, NameHash, SameName> section_blocks_;
    // The sections in file order, each as its first header spells it.
    std::vector<std::string> names_;
};

}  // namespace ruvo::platform
