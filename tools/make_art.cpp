// make_art pictures OUTPUT_FOLDER TABLE_FOLDER
// make_art sounds OUTPUT_FOLDER
// Draws every picture of the game from the tables under TABLE_FOLDER (image-01 ... image-55 in
// image-table order, and title), or makes every sound (sound-1 ... sound-8 in sound-table
// order): complete PNG, BMP, Ogg Vorbis or WAV files for the archive packer. A picture is stored
// as PNG when that fits its byte budget, else as BMP (which fits exactly wherever the budget was
// made for one). The output is the same on every run. Sounds do not depend on the tables, so a
// changed table does not make the music again.

#include <iostream>
#include <string>
#include <vector>

#include "foundation/archive_layout.h"
#include "platform/font_library.h"
#include "tools/art_canvas.h"
#include "tools/art_icons.h"
#include "tools/art_pictures.h"
#include "tools/art_sounds.h"
#include "tools/art_tables.h"
#include "tools/tool_files.h"

int main(int argc, char** argv) {
    using namespace ruvo;
    const std::string mode = argc >= 2 ? argv[1] : "";
    if (!((mode == "pictures" && argc == 4) || (mode == "sounds" && argc == 3))) {
        std::cerr << "usage: make_art pictures OUTPUT_FOLDER TABLE_FOLDER | make_art sounds OUTPUT_FOLDER\n";
        return 1;
    }
    const std::string folder = argv[2];
    try {
        if (mode == "sounds") {
            const std::vector<std::vector<uint8_t>> sounds = art::MakeSounds();
            for (std::size_t n = 0; n < sounds.size(); ++n) {
                tools::WriteWholeFile(folder + "/sound-" + std::to_string(n + 1), sounds[n]);
            }
            return 0;
        }
        const art::ArtTables tables = art::ReadArtTables(argv[3]);
        art::IconFonts icons;
        platform::FontLibrary fonts(art::ArtFaces());
        art::ArtPainter painter(tables, icons, fonts);

        for (std::size_t n = 0; n < kImageEntries.size(); ++n) {
            const ImageEntry& entry = kImageEntries[n];
            const platform::Surface picture = painter.Picture(entry.name);
            const auto budget = static_cast<std::size_t>(entry.Size());
            std::vector<uint8_t> file = art::EncodePng(picture);
            if (file.size() > budget) file = art::EncodeBmp(picture);
            if (file.size() > budget) {
                throw tools::PackError(std::string(entry.name) + ": " + std::to_string(picture.Width()) + " x " +
                                       std::to_string(picture.Height()) + " fits its budget neither as PNG nor as BMP");
            }
            tools::WriteWholeFile(folder + "/image-" + (n < 9 ? "0" : "") + std::to_string(n + 1), file);
        }
        tools::WriteWholeFile(folder + "/title", art::EncodePng(painter.Title()));
    } catch (const std::exception& error) {
        std::cerr << "make_art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
