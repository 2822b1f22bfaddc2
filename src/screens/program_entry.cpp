#include "screens/program_entry.h"

#include <chrono>
#include <iostream>
#include <memory>

#include "foundation/app_title.h"
#include "foundation/archive_layout.h"
#include "foundation/random_source.h"
#include "platform/clock.h"
#include "platform/heap_policy.h"
#include "platform/instance_lock.h"
#include "screens/frm_main.h"
#include "screens/globals.h"

namespace ruvo {
namespace {

std::string VersionDigits() {
    return std::to_string(RUVO_VERSION_MAJOR) + "." + std::to_string(RUVO_VERSION_MINOR) + "." +
           std::to_string(RUVO_VERSION_PATCH);
}

uint32_t TimerSeed() {
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Lets the window's events run until the window closes, which ends the loop with AppQuit.
[[noreturn]] void RunUntilClosed(platform::GameWindow& window, platform::Clock& clock) {
    for (;;) {
        window.Pump();
        clock.Sleep(10);
    }
}

// The title picture and the picture archive start decoding on helper threads, to be ready when
// the start-up asks for them. Not before the sound device and the window system are up: the first
// of SDL's parts to start connects to D-Bus, which forks a helper process when no session bus is
// known. A process forked while another thread holds one of the allocator's locks starts with the
// lock taken, and the sanitizers' allocator, unlike the C library's, does not free its locks in
// the child: the helper, which allocates before it runs its program, waits forever, and the
// start-up waits for the helper.
void StartDecodingAhead(Globals& globals, const platform::ProgramPaths& paths) {
    globals.title_ahead = std::make_unique<PictureFileAhead>(paths.Join(kTitlePicture));
    globals.pictures_ahead = std::make_unique<ArchivePicturesAhead>(paths.Join(kImageArchive));
}

// Runs the main window from its start-up to its close; the exit code: 0 after a close, 1 when the
// start-up failed.
int RunWindow(Globals& globals, platform::InstanceLock& instance_lock, platform::Clock& clock,
              platform::SystemMessageBox& message_box, const platform::ProgramPaths& paths) {
    platform::GameWindow window(clock);
    StartDecodingAhead(globals, paths);
    platform::FontLibrary fonts(platform::FaceTable::FromEnvironment());
    SeededRandom salt_random(TimerSeed() ^ 0x85EBCA6Bu);
    frmMain main_window(window, window, globals, fonts, message_box, paths, VersionDigits(), salt_random);
    try {
        const bool loaded = main_window.Form_Load();
        // The guard covers the start-up only: a copy started from now on runs normally.
        instance_lock.Release();
        if (!loaded) {
            main_window.Form_Unload();
            return 1;
        }
        RunUntilClosed(window, clock);
    } catch (const platform::AppQuit&) {
        main_window.Form_Unload();
    } catch (const std::exception&) {
        // An error while the game runs still keeps the settings; the entry reports it.
        main_window.Form_Unload();
        throw;
    }
    return 0;
}

}  // namespace

int Main() {
    platform::PrepareHeap();
    platform::InstanceLock instance_lock(platform::InstanceLock::PathFor(kApplicationTitle));
    if (!instance_lock.TryAcquire()) return 0;  // another copy is starting: end silently

    const auto start_time = std::chrono::steady_clock::now();
    platform::SystemClock clock;
    platform::SdlMessageBox message_box;
    const platform::ProgramPaths paths = platform::ProgramPaths::OfRunningProgram();
    // The game's generator is seeded once the managers exist; the protected stores refill their
    // pools from a generator of their own.
    SeededRandom random(0);
    SeededRandom store_random(TimerSeed() ^ 0x9E3779B9u);
    Globals globals;
    globals.dtStartTime = start_time;

    try {
        globals.cFile = std::make_unique<clsFile>(paths.Folder(), message_box);
        globals.cMethod = std::make_unique<clsMethod>();
        globals.cGGVer2Headers = std::make_unique<controls::clsGGVer2Headers>();
        globals.sound_library = platform::OpenSoundBackend();
        globals.cMngSound = std::make_unique<clsMngSound>(*globals.sound_library);
        globals.cMngImage = std::make_unique<clsMngImage>();
        globals.subclassing = std::make_unique<SubClassRegistry>();
        globals.cIni = std::make_unique<CIniFile>();
        globals.cWeeklyRandom = std::make_unique<clsHiddenData>(store_random);
        globals.managers =
            std::make_unique<GameSession>(random, store_random, *globals.cIni, clock, *globals.cWeeklyRandom);
        random = SeededRandom(TimerSeed());

        // The window and the main window's scenes go before the globals they use.
        const int exit_code = RunWindow(globals, instance_lock, clock, message_box, paths);
        ReleaseGlobals(globals);
        return exit_code;
    } catch (const std::exception& error) {
        // Anything else that escapes (before the main window's start-up, or while the game runs)
        // ends the program, but never without a word.
        EndDecodingAhead(globals);
        message_box.Show(std::string(kApplicationTitle), error.what(), platform::MessageBoxIcon::Error);
        return 1;
    }
}

}  // namespace ruvo
