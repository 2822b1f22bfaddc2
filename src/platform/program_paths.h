#pragma once
// Where the game's files live: everything is "beside the program", in the program's own folder
// (Data/ with the archives and title.yrt, Save/ruvoN.sav, ruvotrial.ini, LOG.txt).

#include <filesystem>
#include <string_view>

namespace ruvo::platform {

class ProgramPaths {
public:
    explicit ProgramPaths(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The folder of the running program (SDL_GetBasePath); the working folder when the system
    // cannot tell.
    static ProgramPaths OfRunningProgram();

    const std::filesystem::path& Folder() const { return folder_; }
    // A file beside the program, named as the game writes it: "\Data\title.yrt" and
    // "Data/title.yrt" both give <folder>/Data/title.yrt. Names are case-sensitive.
    std::filesystem::path Join(std::string_view relative) const;
    // The folder of the save slots, created when missing. A folder that cannot be made shows up
    // as a failed write later.
    std::filesystem::path SaveFolder() const;

private:
    std::filesystem::path folder_;
};

}  // namespace ruvo::platform
