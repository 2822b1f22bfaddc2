// pack_archive KIND OUTPUT ENTRY...
// KIND is image (55 pictures), sound (8 sounds) or title (the one title picture); the entry files
// come in table order.

#include <iostream>
#include <string>
#include <vector>

#include "tools/archive_packing.h"
#include "tools/tool_files.h"

int main(int argc, char** argv) {
    using namespace ruvo::tools;
    try {
        const auto kind = argc >= 3 ? ParseArchiveKind(argv[1]) : std::nullopt;
        if (!kind) throw PackError("usage: pack_archive image|sound|title OUTPUT ENTRY...");
        std::vector<std::vector<uint8_t>> files;
        for (int n = 3; n < argc; ++n) files.push_back(ReadWholeFile(argv[n]));
        WriteWholeFile(argv[2], PackArchive(*kind, files));
    } catch (const std::exception& error) {
        std::cerr << "pack_archive: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
