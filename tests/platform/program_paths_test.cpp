/*
 * Tests how ProgramPaths maps the game's own file names onto a base folder, creates the save
 * folder on first request, and locates the running program's folder.
 */
#include "platform/program_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace ruvo::platform {
namespace {

TEST(ProgramPaths, FilesBesideTheProgramTakeTheGamesOwnNames) {
    const ProgramPaths paths("/opt/ruvo");
    // The game's backslashes become slashes, and the leading separator is appended under the base
    // folder rather than read as the root.
    EXPECT_EQ(paths.Join("\\Data\\title.yrt"), "/opt/ruvo/Data/title.yrt");
    EXPECT_EQ(paths.Join("Data/ruvoimagetrial.yrt"), "/opt/ruvo/Data/ruvoimagetrial.yrt");
    EXPECT_EQ(paths.Join("\\ruvotrial.ini"), "/opt/ruvo/ruvotrial.ini");
}

TEST(ProgramPaths, TheSaveFolderIsCreatedWhenMissing) {
    // The process ID keeps concurrent runs from sharing one folder.
    const auto folder = std::filesystem::path(::testing::TempDir()) / ("ruvo-paths-" + std::to_string(::getpid()));
    const ProgramPaths paths(folder);
    const auto save = paths.SaveFolder();
    EXPECT_EQ(save, folder / "Save");
    EXPECT_TRUE(std::filesystem::is_directory(save));
    EXPECT_EQ(paths.SaveFolder(), save);  // and left alone when present
    std::filesystem::remove_all(folder);
}

TEST(ProgramPaths, TheRunningProgramsFolderHoldsTheTestProgram) {
    const ProgramPaths paths = ProgramPaths::OfRunningProgram();
    // Holds only while the test executable is named ruvo_platform_tests.
    EXPECT_TRUE(std::filesystem::exists(paths.Join("ruvo_platform_tests")));
}

}  // namespace
}  // namespace ruvo::platform
