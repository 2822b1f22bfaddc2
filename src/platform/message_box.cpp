#include "platform/message_box.h"

#include <SDL.h>

#include <iostream>

namespace ruvo::platform {

void SdlMessageBox::Show(const std::string& caption, const std::string& text, MessageBoxIcon icon) {
    // The message also goes to stderr, so it is kept where no one saw the box (logs, tests).
    std::cerr << caption << ": " << text << '\n';
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string(driver) == "dummy") return;  // no display to show it on
    Uint32 flags = 0;
    if (icon == MessageBoxIcon::Warning) flags = SDL_MESSAGEBOX_WARNING;
    if (icon == MessageBoxIcon::Error) flags = SDL_MESSAGEBOX_ERROR;
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr);
}

}  // namespace ruvo::platform
