#include "platform/message_box.h"

#include <SDL.h>

#include <iostream>

namespace ruvo::platform {

void SdlMessageBox::Show(const std::string& caption, const std::string& text, MessageBoxIcon icon) {
    Uint32 flags = 0;
    if (icon == MessageBoxIcon::Warning) flags = SDL_MESSAGEBOX_WARNING;
    if (icon == MessageBoxIcon::Error) flags = SDL_MESSAGEBOX_ERROR;
    // Without a display (or under the dummy video driver) the box cannot open: say it on stderr.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool can_show = driver != nullptr && std::string(driver) != "dummy";
    if (!can_show || SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) != 0) {
        std::cerr << caption << ": " << text << '\n';
    }
}

}  // namespace ruvo::platform
