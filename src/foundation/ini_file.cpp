#include "foundation/ini_file.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "foundation/text_conversion.h"

namespace ruvo {
namespace {

constexpr char kSeparator = '\0';

// A stored line is keyed by its text before the first "=" (the whole line when there is none).
std::string_view LineKey(std::string_view line) { return line.substr(0, line.find('=')); }

// Key, NUL, value: the line with its first "=" replaced.
std::string EntryOfLine(std::string line) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) line[equals] = kSeparator;
    return line;
}

bool HasKey(std::string_view line) { return line.find('=') != std::string_view::npos; }

// Each key's last line, in the order of those lines: a key that occurs twice keeps the later line,
// at the later line's place. The lines are read from the last and each key is kept at its first
// sight, so nothing kept is ever removed again (a removal walks the whole section). The document
// gives no blank lines.
std::vector<std::string> LastLineOfEachKey(std::vector<std::string> lines) {
    if (lines.size() < 2) return lines;  // nothing to repeat, as in most sections of a large file
    std::unordered_set<std::string> keys;  // folded
    keys.reserve(lines.size());
    std::vector<std::string> kept;
    // Reverse iterators rather than std::views::reverse, which clang 14 cannot compile against
    // GCC 12's standard library (the fuzz build's pair).
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (keys.insert(FoldKeyCase(LineKey(*line))).second) kept.push_back(std::move(*line));
    }
    std::ranges::reverse(kept);
    return kept;
}

// A section's entries from its lines in the file.
KeyedCollection<std::string> EntriesOfLines(std::vector<std::string> lines) {
    std::vector<std::string> kept = LastLineOfEachKey(std::move(lines));
    KeyedCollection<std::string> entries;
    entries.Reserve(kept.size());
    for (std::string& line : kept) {
        // The key is taken before the line is moved into its entry.
        std::string key = FoldKeyCase(LineKey(line));
        entries.Add(key, EntryOfLine(std::move(line)));
    }
    return entries;
}

// What a section is written as: its keys in order, "key=value" each; lines without "=" are not
// written.
std::vector<std::string> WrittenLines(const KeyedCollection<std::string>& entries) {
    std::vector<std::string> lines;
    for (const std::string& entry : entries) {
        const auto separator = entry.find(kSeparator);
        if (separator == std::string::npos) continue;
        std::string line = entry;
        line[separator] = '=';
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

bool CIniFile::Load(const std::filesystem::path& IniFileName) {
    file_name_ = IniFileName;
    sections_.Clear();
    section_names_.Clear();
    // Nothing of an earlier file stays selected: the current section and its key list go too.
    now_section_.clear();
    keys_.Clear();
    exists_ = false;

    document_ = platform::ProfileDocument::Read(file_name_);
    if (!document_) return false;
    // Only the names: a section's entries are made when it is first selected or written.
    for (const std::string& name : document_->SectionNames()) {
        if (TrimSpaces(name).empty() || section_names_.Contains(name)) continue;
        section_names_.Add(name, name);
    }
    return !section_names_.Empty();
}

bool CIniFile::Save(std::string_view Section) {
    if (file_name_.empty()) return false;
    if (!Section.empty()) {
        NowSection(Section);
        if (!PutSection(now_section_)) return false;
    } else {
        if (section_names_.Empty()) return false;
        for (const std::string& name : section_names_) {
            if (!PutSection(name)) {
                NowSection(name);  // the section the save stopped at
                return false;
            }
        }
        NowSection(section_names_.At(section_names_.Count() - 1));
    }
    // The file is written once, whole, and only with every section in it.
    if (!document_->Write(file_name_)) return false;
    exists_ = true;
    return true;
}

void CIniFile::NowSection(std::string_view NewSection) {
    if (NewSection == now_section_) return;
    if (const std::string* stored = section_names_.Find(NewSection)) {
        exists_ = true;
        // Another spelling of the current name: the key list already lists that section, and
        // listing a large section again at every read would cost the game a pause per read.
        if (*stored == now_section_) return;
        now_section_ = *stored;
    } else {
        now_section_ = NewSection;
        section_names_.Add(now_section_, now_section_);
        sections_.Add(now_section_, Entries());
        exists_ = false;
    }
    keys_.Clear();
    const Entries& entries = HeldEntries(now_section_);
    keys_.Reserve(entries.Count());
    for (const std::string& entry : entries) {
        const auto separator = entry.find(kSeparator);
        if (separator == std::string::npos) continue;
        // Keys are unique in a section, letter case aside, as the entries are keyed by them.
        const std::string key = entry.substr(0, separator);
        keys_.Add(key, key);
    }
}

bool CIniFile::IsData(std::string_view Key) const {
    const Entries* entries = CurrentEntries();
    return entries != nullptr && entries->Contains(Key);
}

void CIniFile::DeleteData(std::string_view Key) {
    if (Entries* entries = sections_.Find(now_section_); entries != nullptr && entries->Contains(Key)) {
        entries->Remove(Key);
    }
    if (keys_.Contains(Key)) keys_.Remove(Key);
}

void CIniFile::Clear() {
    std::vector<std::string> keys;
    for (const std::string& key : keys_) keys.push_back(key);
    for (const std::string& key : keys) DeleteData(key);
}

std::string CIniFile::Data(std::string_view Key) const {
    const Entries* entries = CurrentEntries();
    const std::string* entry = entries ? entries->Find(Key) : nullptr;
    if (entry == nullptr) return {};
    const auto separator = entry->find(kSeparator);
    return separator == std::string::npos ? *entry : entry->substr(separator + 1);
}

void CIniFile::Data(std::string_view Key, std::string_view NewData) {
    DeleteData(Key);
    std::string entry(Key);
    entry += kSeparator;
    entry += NewData;
    sections_.Item(now_section_).Add(Key, std::move(entry));
    keys_.Add(Key, std::string(Key));
}

IniValue CIniFile::InitData(std::string_view Key, int32_t IniType, const IniValue& Default) const {
    std::string text = Data(Key);
    switch (IniType) {
        case 0:
            if (TrimSpaces(text).empty()) return Default;
            return text;
        case 1:
            if (const auto value = TextToInt32(text)) return *value;
            return Default;
        case 2:
            if (const auto value = TextToSingle(text)) return *value;
            return Default;
        case 3:
            if (const auto value = TextToBoolean(text)) return *value;
            return Default;
        default:
            return text;
    }
}

bool CIniFile::IsBool(std::string_view Str) { return TextToBoolean(Str).has_value(); }
bool CIniFile::IsInt(std::string_view Str) { return TextToInt16(Str).has_value(); }
bool CIniFile::IsLng(std::string_view Str) { return TextToInt32(Str).has_value(); }
bool CIniFile::IsSng(std::string_view Str) { return TextToSingle(Str).has_value(); }

CIniFile::Entries& CIniFile::HeldEntries(const std::string& section) {
    if (Entries* held = sections_.Find(section)) return *held;
    return sections_.Add(section, document_ ? EntriesOfLines(document_->Section(section)) : Entries());
}

bool CIniFile::PutSection(const std::string& section) {
    // A file that could not be read is never written over.
    if (!document_) return false;
    const Entries* held = sections_.Find(section);
    if (held == nullptr) {
        std::vector<std::string> lines = document_->Section(section);
        // Written as its entries would be, without making them: each key's last line as read.
        if (std::ranges::all_of(lines, HasKey)) {
            return document_->ReplaceSection(section, LastLineOfEachKey(std::move(lines)));
        }
        // A line without "=" is held but not written: its section is made before the document
        // loses the line, or a later selection would not find it.
        held = &HeldEntries(section);
    }
    return document_->ReplaceSection(section, WrittenLines(*held));
}

}  // namespace ruvo
