#pragma once
// Whole-file reading and writing for the build tools, and the error they report with.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::tools {

// A problem with a source file that must stop the build; the message names file and place.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<uint8_t> ReadWholeFile(const std::string& path);
// Creates the folders on the way; the file appears only once it is complete.
void WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace ruvo::tools
