// control_gallery GAME_FOLDER OUTPUT_FOLDER
// Renders every page of the control gallery over the game's own pictures, read from the built
// archive as the game reads them, and writes one PNG per page into OUTPUT_FOLDER, for looking
// the controls over in each of their states.

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "foundation/file_service.h"
#include "foundation/image_store.h"
#include "foundation/load_data.h"
#include "foundation/sound_manager.h"
#include "platform/font_library.h"
#include "platform/message_box.h"
#include "platform/sound_backend.h"
#include "tools/control_gallery/gallery_pages.h"

int main(int argc, char** argv) {
    using namespace ruvo;
    if (argc != 3) {
        std::cerr << "usage: control_gallery GAME_FOLDER OUTPUT_FOLDER\n";
        return 1;
    }
    // No window and no sound are needed: the pages are composed off screen.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        const std::filesystem::path game = argv[1];
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);

        platform::SdlMessageBox message_box;
        clsFile file(game, message_box);
        clsMngImage images;
        const auto sound_library = platform::OpenSoundBackend();
        clsMngSound sounds(*sound_library);
        clsLoadData loader(file, images, sounds, game);
        if (!loader.LoadImage()) {
            std::cerr << "control_gallery: no picture archive in " << game << "\n";
            return 1;
        }
        platform::FontLibrary fonts(platform::FaceTable::Standard());

        for (const gallery::GalleryEntry& entry : gallery::GalleryPages()) {
            gallery::GalleryPage page(images, fonts, entry.width, entry.height);
            entry.fill(page);
            const auto path = output / (std::string(entry.file_name) + ".png");
            if (!platform::SavePng(page.Compose(), path.string())) {
                std::cerr << "control_gallery: cannot write " << path << "\n";
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "control_gallery: " << error.what() << "\n";
        return 1;
    }
}
