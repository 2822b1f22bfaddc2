#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>

namespace ruvo::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct DecodedChar {
    char32_t code;
    std::size_t length;  // bytes taken from the input
};

// Decodes the UTF-8 character at the start of `text` (which is not empty). A byte that does not
// start a well-formed sequence (overlong forms, surrogates and values above U+10FFFF included)
// counts as one character of one byte and reads as U+FFFD.
DecodedChar DecodeUtf8Char(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};

    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    if (text.size() < length) return {kReplacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {kReplacement, 1};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {kReplacement, 1};
    }
    return {code, length};
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendUnit(std::vector<uint8_t>& out, char32_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
}

// One iconv conversion descriptor, closed when it goes out of scope.
class IconvConverter {
public:
    IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~IconvConverter() {
        if (ok()) iconv_close(cd_);
    }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted; nothing when any character does not convert.
    std::optional<std::string> Convert(std::string_view in) {
        if (!ok()) return std::nullopt;
        // From the initial state, whatever a conversion that failed midway left.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(in.size() * 2 + 16, '\0');
        std::size_t produced = 0;
        // Calls iconv until it succeeds, growing the output whenever it runs out of room. A null
        // input asks for the final flush.
        const auto run = [&](char** in_ptr, std::size_t* in_left) {
            while (true) {
                char* out_ptr = out.data() + produced;
                std::size_t out_left = out.size() - produced;
                const std::size_t result = iconv(cd_, in_ptr, in_left, &out_ptr, &out_left);
                produced = out.size() - out_left;
                if (result != static_cast<std::size_t>(-1)) return true;
                if (errno != E2BIG) return false;  // EILSEQ, or a cut-off sequence (EINVAL)
                out.resize(out.size() * 2);
            }
        };
        char* in_ptr = const_cast<char*>(in.data());
        std::size_t in_left = in.size();
        if (!run(&in_ptr, &in_left) || !run(nullptr, nullptr)) return std::nullopt;
        out.resize(produced);
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::vector<uint8_t> Utf16LeBytes(std::string_view utf8) {
    std::vector<uint8_t> out;
    out.reserve(utf8.size() * 2);
    while (!utf8.empty()) {
        const DecodedChar c = DecodeUtf8Char(utf8);
        utf8.remove_prefix(c.length);
        if (c.code >= 0x10000) {
            const char32_t v = c.code - 0x10000;
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnit(out, c.code);
        }
    }
    return out;
}

std::string Utf8FromUtf16Le(std::span<const uint8_t> bytes) {
    std::string out;
    const std::size_t units = bytes.size() / 2;
    const auto unit = [&](std::size_t i) -> char32_t { return bytes[2 * i] | (bytes[2 * i + 1] << 8); };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    while (!utf8.empty()) {
        const DecodedChar c = DecodeUtf8Char(utf8);
        utf8.remove_prefix(c.length);
        units += c.code >= 0x10000 ? 2 : 1;
    }
    return units;
}

// Each thread keeps one descriptor a direction: opening one costs more than converting a line,
// and the settings file converts one for every line it writes.
std::optional<std::string> Cp932FromUtf8(std::string_view utf8) {
    thread_local IconvConverter converter("CP932", "UTF-8");
    return converter.Convert(utf8);
}

std::optional<std::string> Utf8FromCp932(std::string_view cp932) {
    thread_local IconvConverter converter("UTF-8", "CP932");
    return converter.Convert(cp932);
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string chars;
    chars.reserve(utf8.size());
    while (!utf8.empty()) {
        const DecodedChar c = DecodeUtf8Char(utf8);
        chars.push_back(c.code);
        utf8.remove_prefix(c.length);
    }
    return chars;
}

std::string EncodeUtf8(std::u32string_view chars) {
    std::string utf8;
    utf8.reserve(chars.size());
    for (const char32_t code : chars) AppendUtf8(utf8, code);
    return utf8;
}

std::vector<std::string> Utf8Characters(std::string_view utf8) {
    // Bytes that are not well-formed UTF-8 come out one byte each, so joining the pieces always
    // gives back the input.
    std::vector<std::string> out;
    while (!utf8.empty()) {
        const DecodedChar c = DecodeUtf8Char(utf8);
        out.emplace_back(utf8.substr(0, c.length));
        utf8.remove_prefix(c.length);
    }
    return out;
}

}  // namespace ruvo::platform
