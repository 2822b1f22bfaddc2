#include "platform/profile_file.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/encoding.h"
#include "platform/posix_file.h"

namespace ruvo::platform {
namespace {

// A refused header heads a section that cannot be written back (its name holds "]" or a NUL): it
// ends the section before it, but its own block is neither listed nor read, and stays in the file
// as it is. An unreadable line (not CP932, or holding a NUL) is no setting and stays as it is too.
enum class LineKind { Blank, Comment, Header, RefusedHeader, Setting, Unreadable };

struct FileLine {
    std::string raw;   // the CP932 bytes as on disk, without the line end
    LineKind kind;
    std::string text;  // header: the section name; setting: the normalised line
};

constexpr std::string_view kSpaces = " \t";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpaces);
    return text.substr(first, last - first + 1);
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Section names compare without regard to ASCII letter case.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }
bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// What a line can hold and still read back as the same line: no line end, and no NUL, which the
// settings service uses between key and value.
bool IsWritableLine(std::string_view text) { return !HasLineBreak(text) && !HasNul(text); }
// A name inside "[...]" cannot hold "]" either: the header would read back as another name.
bool IsWritableName(std::string_view name) { return IsWritableLine(name) && name.find(']') == std::string_view::npos; }

FileLine ClassifyLine(std::string raw) {
    const std::optional<std::string> decoded = Utf8FromCp932(raw);
    if (!decoded) return {std::move(raw), LineKind::Unreadable, {}};
    const std::string_view text = Trim(*decoded);
    if (text.empty()) return {std::move(raw), LineKind::Blank, {}};
    if (text.front() == ';') return {std::move(raw), LineKind::Comment, {}};
    if (text.front() == '[' && text.back() == ']' && text.size() >= 2) {
        std::string name(Trim(text.substr(1, text.size() - 2)));
        const LineKind kind = IsWritableName(name) ? LineKind::Header : LineKind::RefusedHeader;
        return {std::move(raw), kind, std::move(name)};
    }
    if (HasNul(text)) return {std::move(raw), LineKind::Unreadable, {}};
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return {std::move(raw), LineKind::Setting, std::string(text)};
    const std::string_view key = Trim(text.substr(0, equals));
    const std::string_view value = Trim(text.substr(equals + 1));
    return {std::move(raw), LineKind::Setting, std::string(key) + "=" + std::string(value)};
}

// The length of the line end at the start of rest: CR-LF, LF or a lone CR each end a line, and so
// does CR-CR-LF, what a CR-LF becomes when written through a text-mode stream. No line end is
// ever part of a line, so every line read can be written back.
std::size_t LineEndLength(std::string_view rest) {
    for (const std::string_view end : {"\r\r\n", "\r\n", "\n", "\r"}) {
        if (rest.starts_with(end)) return end.size();
    }
    return 0;  // the end of the file
}

// The file's lines; an empty list for a missing file, nothing when it exists but cannot be read.
std::optional<std::vector<FileLine>> ReadLines(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (error) return std::nullopt;
        return std::vector<FileLine>{};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return std::nullopt;  // a read error (a folder in the file's place) throws from the buffer
    }
    if (in.bad()) return std::nullopt;

    std::vector<FileLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines.push_back(ClassifyLine(bytes.substr(start, end - start)));
        start = end + LineEndLength(std::string_view(bytes).substr(end));
    }
    return lines;
}

}  // namespace

std::vector<std::string> ReadProfileSectionNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    const auto lines = ReadLines(file);
    if (!lines) return names;
    for (const FileLine& line : *lines) {
        if (line.kind != LineKind::Header) continue;
        bool listed = false;
        for (const std::string& name : names) listed = listed || SameName(name, line.text);
        if (!listed) names.push_back(line.text);
    }
    return names;
}

std::vector<std::string> ReadProfileSection(const std::filesystem::path& file, std::string_view section) {
    std::vector<std::string> settings;
    const auto lines = ReadLines(file);
    if (!lines) return settings;
    bool in_section = false;
    for (const FileLine& line : *lines) {
        if (line.kind == LineKind::Header || line.kind == LineKind::RefusedHeader) {
            in_section = line.kind == LineKind::Header && SameName(line.text, section);
        } else if (in_section && line.kind == LineKind::Setting) {
            settings.push_back(line.text);
        }
    }
    return settings;
}

bool WriteProfileSection(const std::filesystem::path& file, std::string_view section,
                         const std::vector<std::string>& lines) {
    if (!IsWritableName(section)) return false;
    std::vector<std::string> new_lines;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!IsWritableLine(line)) return false;
        auto encoded = Cp932FromUtf8(line);
        if (!encoded) return false;
        new_lines.push_back(std::move(*encoded));
    }
    const auto old_lines = ReadLines(file);
    if (!old_lines) return false;

    std::string out;
    const auto emit = [&out](std::string_view raw) {
        out += raw;
        out += "\r\n";
    };
    const auto emit_new_lines = [&] {
        for (const std::string& line : new_lines) emit(line);
    };

    // Lines outside the section are copied; the section's first block gets the new lines and
    // keeps its trailing blank lines; its later blocks are dropped. Unreadable lines are never
    // dropped: the game cannot know what they were.
    enum class Block { Other, Replaced, Dropped };
    Block block = Block::Other;
    bool replaced = false;
    std::size_t trailing_blanks = 0;  // blank lines of the replaced block since its last other line
    const auto end_block = [&] {
        if (block == Block::Replaced) {
            for (; trailing_blanks > 0; --trailing_blanks) emit("");
        }
        trailing_blanks = 0;
    };
    for (const FileLine& line : *old_lines) {
        if (line.kind == LineKind::Header || line.kind == LineKind::RefusedHeader) {
            end_block();
            if (line.kind == LineKind::RefusedHeader || !SameName(line.text, section)) {
                block = Block::Other;
                emit(line.raw);
            } else if (replaced) {
                block = Block::Dropped;
            } else {
                block = Block::Replaced;
                replaced = true;
                emit(line.raw);
                emit_new_lines();
            }
        } else if (block == Block::Other) {
            emit(line.raw);
        } else if (line.kind == LineKind::Unreadable) {
            // In the replaced block after the new lines, with the blank lines just before it, as
            // the next write finds them: a later block's line that follows the replaced one joins
            // it once the later header is gone, and must not lose those blank lines then.
            for (; trailing_blanks > 0; --trailing_blanks) emit("");
            emit(line.raw);
        } else if (block == Block::Replaced) {
            trailing_blanks = line.kind == LineKind::Blank ? trailing_blanks + 1 : 0;
        }
    }
    end_block();
    if (!replaced) {
        const auto header = Cp932FromUtf8("[" + std::string(section) + "]");
        if (!header) return false;
        emit(*header);
        emit_new_lines();
    }
    return ReplaceFileContents(file, {reinterpret_cast<const uint8_t*>(out.data()), out.size()});
}

}  // namespace ruvo::platform
