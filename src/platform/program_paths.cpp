/*
 * Finds the running program's folder through SDL, or the working folder when SDL cannot tell, and
 * turns the game's names into paths inside it, creating the save folder when asked for it.
 */
#include "platform/program_paths.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <system_error>

namespace ruvo::platform {

namespace {

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};

}  // namespace

ProgramPaths ProgramPaths::OfRunningProgram() {
    // SDL allocates the returned path, and the deleter hands it back to SDL_free at scope end.
    const std::unique_ptr<char, SdlFree> base(SDL_GetBasePath());
    if (base) return ProgramPaths(std::filesystem::path(base.get()));
    // On failure current_path gives an empty path, so later names resolve against the working
    // folder.
    std::error_code ignored;
    return ProgramPaths(std::filesystem::current_path(ignored));
}

std::filesystem::path ProgramPaths::Join(std::string_view relative) const {
    std::string name(relative);
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    // A leading separator means "in the program's folder", not the root of the file system.
    const auto first = name.find_first_not_of('/');
    // A name made only of separators is erased whole, so "\" joins to the folder itself.
    name.erase(0, first == std::string::npos ? name.size() : first);
    return folder_ / name;
}

std::filesystem::path ProgramPaths::SaveFolder() const {
    std::filesystem::path folder = Join("Save");
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace ruvo::platform
