#pragma once
// Text encodings. Inside the program text is UTF-8; the game-data archive, the save files and
// every encoder key are UTF-16LE bytes; the ini file on disk is CP932 (ASCII for its usual keys).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::platform {

// UTF-16LE bytes of a UTF-8 text (two bytes per code unit, low byte first).
std::vector<uint8_t> Utf16LeBytes(std::string_view utf8);

// UTF-8 text of UTF-16LE bytes; a trailing odd byte is ignored, unpaired surrogates become U+FFFD.
std::string Utf8FromUtf16Le(std::span<const uint8_t> bytes);

// Number of UTF-16 code units of a UTF-8 text: how the game counts characters.
std::size_t Utf16Length(std::string_view utf8);

// CP932 bytes of a UTF-8 text; nothing when a character has no CP932 code.
std::optional<std::string> Cp932FromUtf8(std::string_view utf8);

// UTF-8 text of CP932 bytes; nothing when the bytes are not valid CP932.
std::optional<std::string> Utf8FromCp932(std::string_view cp932);

// The characters of a UTF-8 text; a byte that does not start a well-formed sequence (over-long
// forms, surrogates and values above U+10FFFF included) is one character U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// The UTF-8 text of characters (code points); the counterpart of DecodeUtf8.
std::string EncodeUtf8(std::u32string_view chars);

// Splits a UTF-8 text into its characters (code points), each as its own UTF-8 text.
std::vector<std::string> Utf8Characters(std::string_view utf8);

}  // namespace ruvo::platform
