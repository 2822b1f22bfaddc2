#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/encoding.h"
#include "platform/posix_file.h"

namespace ruvo::platform {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// What a line can hold and still read back as the same line: no line end, and no NUL, which the
// settings service uses between key and value.
bool IsWritableLine(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return IsLineBreak(c) || c == '\0'; });
}
// A name inside "[...]" cannot hold "]" either: the header would read back as another name.
bool IsWritableName(std::string_view name) { return IsWritableLine(name) && name.find(']') == std::string_view::npos; }

// CP932 and UTF-8 both agree with ASCII below 0x80, so an ASCII text (most lines of a settings
// file) needs no conversion; the converter costs more to open than such a line to read.
bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
std::optional<std::string> EncodeLine(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    return Cp932FromUtf8(utf8);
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

// The lines of a text, without their line ends.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = static_cast<std::size_t>(std::ranges::find_if(text, IsLineBreak) - text.begin());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + LineEndLength(text.substr(end)));
    }
    return lines;
}

// Whether a line's bytes may be a section's header: "[" and "]" are single bytes in CP932, so a
// header's line begins and ends with them, the spaces around it aside. Some lines that are not
// headers pass too (a "]" that ends a double-byte character).
bool MayBeHeader(std::string_view raw) {
    const std::string_view text = Trim(raw);
    return text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

// The file's bytes; empty for a missing file, nothing when it exists but is no regular file (a
// folder, a named pipe, a device) or cannot be read. The open does not wait: a named pipe would
// otherwise hold the start-up until something writes into it. A regular file reads as it would
// without O_NONBLOCK.
std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    const UniqueFd in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!in) {
        if (errno == ENOENT || errno == ENOTDIR) return std::string();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[64 * 1024];
    while (true) {
        const ssize_t got = ::read(in.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::size_t ProfileDocument::NameHash::operator()(std::string_view name) const {
    // FNV-1a over the folded bytes.
    std::size_t hash = 14695981039346656037u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(FoldAscii(c))) * 1099511628211u;
    return hash;
}

bool ProfileDocument::SameName::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

ProfileDocument::Line ProfileDocument::ClassifyLine(std::string raw) {
    auto [kind, text] = IsAscii(raw) ? ClassifyText(raw) : ClassifyText(Utf8FromCp932(raw));
    return {std::move(raw), kind, std::move(text)};
}

std::pair<ProfileDocument::LineKind, std::string> ProfileDocument::ClassifyText(
    std::optional<std::string_view> decoded) {
    if (!decoded) return {LineKind::Unreadable, {}};
    const std::string_view text = Trim(*decoded);
    if (text.empty()) return {LineKind::Blank, {}};
    if (text.front() == ';') return {LineKind::Comment, {}};
    if (text.front() == '[' && text.back() == ']' && text.size() >= 2) {
        std::string name(Trim(text.substr(1, text.size() - 2)));
        const LineKind kind = IsWritableName(name) ? LineKind::Header : LineKind::RefusedHeader;
        return {kind, std::move(name)};
    }
    if (HasNul(text)) return {LineKind::Unreadable, {}};
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return {LineKind::Setting, std::string(text)};
    const std::string_view key = Trim(text.substr(0, equals));
    const std::string_view value = Trim(text.substr(equals + 1));
    std::string setting;
    setting.reserve(key.size() + 1 + value.size());
    setting.append(key).append("=").append(value);
    return {LineKind::Setting, std::move(setting)};
}

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
    const std::vector<std::string_view> raw_lines = SplitLines(bytes);
    // A file of CP932 throughout is decoded in one conversion: a line end never falls inside a
    // character, so the decoded text has the same lines. When some line is not CP932, each line
    // is decoded on its own.
    std::optional<std::string> decoded;
    std::vector<std::string_view> text_lines;
    if (IsAscii(bytes)) {
        text_lines = raw_lines;
    } else {
        decoded = Utf8FromCp932(bytes);
        if (decoded) text_lines = SplitLines(*decoded);
    }

    ProfileDocument document;
    // Room for one block and one section for each line shaped as a header, which only a header's
    // line is: a file of many sections then never moves its blocks while it is read, and the room
    // follows the file's lines, not the count of "[" in them.
    const auto headers = static_cast<std::size_t>(std::ranges::count_if(raw_lines, MayBeHeader));
    document.blocks_.reserve(headers + 1);
    document.section_blocks_.reserve(headers);
    const auto line_at = [&](std::size_t i) {
        if (text_lines.empty()) return ClassifyLine(std::string(raw_lines[i]));
        auto [kind, text] = ClassifyText(text_lines[i]);
        return Line{std::string(raw_lines[i]), kind, std::move(text)};
    };
    Block block;
    for (std::size_t i = 0; i < raw_lines.size(); ++i) {
        Line line = line_at(i);
        if (line.kind == LineKind::Header || line.kind == LineKind::RefusedHeader) {
            document.AddBlock(std::move(block));
            block = Block{std::move(line), {}};
        } else {
            block.lines.push_back(std::move(line));
        }
    }
    document.AddBlock(std::move(block));
    return document;
}

std::optional<ProfileDocument> ProfileDocument::Read(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadBytes(file);
    if (!bytes) return std::nullopt;
    return Parse(*bytes);
}

void ProfileDocument::AddBlock(Block block) {
    if (!block.header && block.lines.empty()) return;  // nothing before the first header
    if (block.header && block.header->kind == LineKind::Header) {
        const std::string& name = block.header->text;
        const auto [section, added] = section_blocks_.try_emplace(name, SectionBlocks{blocks_.size(), {}});
        if (added) {
            names_.push_back(name);
        } else {
            section->second.later.push_back(blocks_.size());
        }
    }
    blocks_.push_back(std::move(block));
}

std::vector<std::string> ProfileDocument::Section(std::string_view name) const {
    std::vector<std::string> settings;
    const auto found = section_blocks_.find(name);
    if (found == section_blocks_.end()) return settings;
    const auto add_settings = [&](const Block& block) {
        for (const Line& line : block.lines) {
            if (line.kind == LineKind::Setting) settings.push_back(line.text);
        }
    };
    add_settings(blocks_[found->second.first]);
    for (const std::size_t later : found->second.later) add_settings(blocks_[later]);
    return settings;
}

bool ProfileDocument::ReplaceSection(std::string_view name, const std::vector<std::string>& lines) {
    if (!IsWritableName(name)) return false;
    std::vector<std::string> raw_lines;
    raw_lines.reserve(lines.size());
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!IsWritableLine(line)) return false;
        auto encoded = EncodeLine(line);
        if (!encoded) return false;
        raw_lines.push_back(std::move(*encoded));
    }
    const auto found = section_blocks_.find(name);
    // A section written as it stands, as at every exit after the first, changes nothing.
    if (found != section_blocks_.end() && found->second.later.empty() &&
        AlreadyHolds(blocks_[found->second.first], raw_lines)) {
        return true;
    }

    std::vector<Line> new_lines;
    new_lines.reserve(raw_lines.size());
    for (std::string& raw : raw_lines) new_lines.push_back(ClassifyLine(std::move(raw)));
    // A given line that reads as a header starts a block of its own once written.
    const bool splits_blocks = std::ranges::any_of(new_lines, [](const Line& line) {
        return line.kind == LineKind::Header || line.kind == LineKind::RefusedHeader;
    });

    if (found == section_blocks_.end()) {
        const auto header = EncodeLine("[" + std::string(name) + "]");
        if (!header) return false;
        // Its name as read back, without the spaces around it: it may name a section already there.
        AddBlock(Block{ClassifyLine(*header), std::move(new_lines)});
    } else {
        ReplaceFirstBlock(blocks_[found->second.first], std::move(new_lines));
        // Later blocks go, all but their unreadable lines, which join the block before them.
        for (const std::size_t later : found->second.later) {
            Block& block = blocks_[later];
            block.header.reset();
            std::erase_if(block.lines, [](const Line& line) { return line.kind != LineKind::Unreadable; });
        }
        found->second.later.clear();
    }
    // Rare enough (a key or value shaped like a header) to index the whole document again.
    if (splits_blocks) *this = Parse(Bytes());
    return true;
}

bool ProfileDocument::AlreadyHolds(const Block& block, const std::vector<std::string>& raw_lines) {
    // Replacing keeps the empty lines that end the block, and nothing else of it.
    if (block.lines.size() < raw_lines.size()) return false;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const std::string& raw = block.lines[i].raw;
        if (i < raw_lines.size() ? raw != raw_lines[i] : !raw.empty()) return false;
    }
    return true;
}

void ProfileDocument::ReplaceFirstBlock(Block& block, std::vector<Line> new_lines) {
    const auto add_blanks = [&new_lines](std::size_t count) {
        for (; count > 0; --count) new_lines.push_back(Line{"", LineKind::Blank, {}});
    };
    // Unreadable lines follow the new lines, each with the blank lines just before it, so that a
    // later block's unreadable line, which joins this block once the later header is gone, keeps
    // those blank lines at the next replacement too. The blank lines that end the block stay last.
    std::size_t trailing_blanks = 0;  // blank lines since the block's last other line
    for (Line& line : block.lines) {
        if (line.kind == LineKind::Unreadable) {
            add_blanks(trailing_blanks);
            trailing_blanks = 0;
            new_lines.push_back(std::move(line));
        } else {
            trailing_blanks = line.kind == LineKind::Blank ? trailing_blanks + 1 : 0;
        }
    }
    add_blanks(trailing_blanks);
    block.lines = std::move(new_lines);
}

std::string ProfileDocument::Bytes() const {
    std::string out;
    const auto emit = [&out](const Line& line) {
        out += line.raw;
        out += "\r\n";
    };
    for (const Block& block : blocks_) {
        if (block.header) emit(*block.header);
        for (const Line& line : block.lines) emit(line);
    }
    return out;
}

bool ProfileDocument::Write(const std::filesystem::path& file) const {
    RemoveLeftoverReplacements(file);
    const std::string bytes = Bytes();
    return ReplaceFileContents(file, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace ruvo::platform
