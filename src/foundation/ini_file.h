#pragma once
// The settings file held in memory: sections of key lines, one current section whose values are
// read and changed, and whole sections written back. The game loads the file once at start-up,
// selects "Setting", reads and sets values in memory and writes every section at exit. The file
// itself is read once, by Load, and each Save writes it once, whole (see
// platform/profile_file.h).
//
// A section's entries are its lines with the first "=" replaced by a NUL character (key, NUL,
// value), keyed by the key text without regard to letter case; a line without "=" is kept whole
// and keyed by itself. Such lines and comments are read but never written back: a section is
// written as its keys in order, "key=value" each. Setting a key moves it to the end of that order.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/keyed_collection.h"
#include "platform/profile_file.h"

namespace ruvo {

// A typed value of InitData: text, 32-bit whole number, single-precision number or Boolean.
using IniValue = std::variant<std::string, int32_t, float, bool>;

class CIniFile {
public:
    // Reads the file into memory, replacing whatever was held (a section's keys are made when it
    // is first selected or written); no section is current afterwards. False when the file is
    // missing or holds no section (the path is kept all the same, for Save).
    bool Load(const std::filesystem::path& IniFileName);

    // Puts one section, or every section in order when Section is empty, into the file as Load
    // read it, and then writes the file, once and whole. False, and the file left as it was, when
    // a section cannot be written (the save stops at it), when there is no section, when Load
    // could not read the file or it cannot be replaced. The last section put becomes the current
    // one.
    bool Save(std::string_view Section);

    const std::string& NowSection() const { return now_section_; }
    // Selects the section (letter case aside), creating it in memory when missing, and lists its
    // keys. Selecting the current section again lists nothing anew: the same spelling changes
    // nothing, another spelling only marks the section as existing, as finding it does.
    void NowSection(std::string_view NewSection);

    bool IsSection(std::string_view sSection) const { return section_names_.Contains(sSection); }
    bool IsData(std::string_view Key) const;
    // True when the current section was in memory when it was selected, or has been written.
    bool IsExist() const { return exists_; }

    // The section names in file order, and the keys of the current section in section order.
    const KeyedCollection<std::string>& Sections() const { return section_names_; }
    const KeyedCollection<std::string>& Keys() const { return keys_; }

    // Removes the key from the current section; an absent key is ignored.
    void DeleteData(std::string_view Key);
    // Removes every key of the current section (lines without "=" stay).
    void Clear();

    // The key's value in the current section; the empty text when the section or key is missing.
    std::string Data(std::string_view Key) const;
    // Sets the key's value in the current section, moving the key to the end. A section must have
    // been selected (KeyNotFound otherwise).
    void Data(std::string_view Key, std::string_view NewData);

    // Typed read of the current section:
    //   0: the text, or Default when it is empty or only spaces;
    //   1: a 32-bit whole number (IsLng), 2: a single-precision number (IsSng),
    //   3: a Boolean (IsBool), each Default when the text does not convert;
    //   any other type: the text as stored, also when empty.
    IniValue InitData(std::string_view Key, int32_t IniType, const IniValue& Default) const;

    // Whether Str converts to a Boolean, a 16-bit or 32-bit whole number or a single-precision
    // number (see foundation/text_conversion.h).
    static bool IsBool(std::string_view Str);
    static bool IsInt(std::string_view Str);
    static bool IsLng(std::string_view Str);
    static bool IsSng(std::string_view Str);

private:
    using Entries = KeyedCollection<std::string>;

    // The section's entries (section as stored), made from the document's lines when the section
    // is first selected or written: a file of many sections loads without making entries the game
    // never reads. Until then the document holds the section as Load read it.
    Entries& HeldEntries(const std::string& section);
    // Puts the section's keys into the document, not yet into the file.
    bool PutSection(const std::string& section);
    const Entries* CurrentEntries() const { return sections_.Find(now_section_); }

    std::filesystem::path file_name_;
    // The file as Load read it and as the saves since changed it; none when it could not be read.
    std::optional<platform::ProfileDocument> document_;
    std::string now_section_;
    KeyedCollection<Entries> sections_;
    bool exists_ = false;
    KeyedCollection<std::string> section_names_;
    KeyedCollection<std::string> keys_;
};

}  // namespace ruvo
