#include "foundation/ini_file.h"

#include <vector>

#include "foundation/text_conversion.h"
#include "platform/profile_file.h"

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

}  // namespace

bool CIniFile::Load(const std::filesystem::path& IniFileName) {
    file_name_ = IniFileName;
    sections_.Clear();
    section_names_.Clear();
    // Nothing of an earlier file stays selected: the current section and its key list go too.
    now_section_.clear();
    keys_.Clear();
    exists_ = false;

    for (const std::string& name : platform::ReadProfileSectionNames(file_name_)) {
        if (TrimSpaces(name).empty() || section_names_.Contains(name)) continue;
        section_names_.Add(name, name);
        Entries& entries = sections_.Add(name, Entries());
        for (const std::string& line : platform::ReadProfileSection(file_name_, name)) {
            if (TrimSpaces(line).empty()) continue;
            // A key that occurs twice keeps the later line, at the later line's place.
            const std::string key = FoldKeyCase(LineKey(line));
            if (entries.Contains(key)) entries.Remove(key);
            entries.Add(key, EntryOfLine(line));
        }
    }
    return !section_names_.Empty();
}

bool CIniFile::Save(std::string_view Section) {
    if (!Section.empty()) return WriteSection(Section);
    bool written = false;
    // Index loop: writing selects each section, which never adds to the list while it runs.
    for (std::size_t i = 0; i < section_names_.Count(); ++i) {
        const std::string name = section_names_.At(i);
        written = WriteSection(name);
        if (!written) break;
    }
    return written;
}

void CIniFile::NowSection(std::string_view NewSection) {
    if (NewSection == now_section_) return;
    if (const std::string* stored = section_names_.Find(NewSection)) {
        now_section_ = *stored;
        exists_ = true;
    } else {
        now_section_ = NewSection;
        section_names_.Add(now_section_, now_section_);
        sections_.Add(now_section_, Entries());
        exists_ = false;
    }
    keys_.Clear();
    for (const std::string& entry : sections_.Item(now_section_)) {
        const auto separator = entry.find(kSeparator);
        if (separator == std::string::npos) continue;
        const std::string key = entry.substr(0, separator);
        if (!keys_.Contains(key)) keys_.Add(key, key);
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

bool CIniFile::WriteSection(std::string_view section) {
    if (file_name_.empty()) return false;
    NowSection(section);
    std::vector<std::string> lines;
    for (const std::string& key : keys_) lines.push_back(key + "=" + Data(key));
    if (!platform::WriteProfileSection(file_name_, now_section_, lines)) return false;
    exists_ = true;
    return true;
}

}  // namespace ruvo
