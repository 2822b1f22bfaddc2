/*
 * Reads and writes whole files as bytes for the build tools, and reports a failure as PackError
 * naming the path. A write goes to a sibling ".tmp" file, which is renamed onto the target only
 * after it has closed without error.
 */
#include "tools/tool_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace ruvo::tools {

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError(path + ": cannot be read");
    // Copies every byte unchanged, whitespace included; an empty file gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes) {
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    const std::filesystem::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checked after close so that a failed final flush also counts as a failed write.
        if (!out) throw PackError(path + ": cannot be written");
    }
    // The target changes only here.
    std::filesystem::rename(temp, target);
}

}  // namespace ruvo::tools
