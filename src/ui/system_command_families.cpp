/*
 * Builds the Win32 collaborators of the system, file, network and sound command families together
 * in one heap-held Parts object, wiring each command object to the platform parts it uses. The
 * constructor then registers the four command objects with the player by address. Those addresses
 * point into parts_, so they stay valid only while this object lives.
 */
#include "ui/system_command_families.h"

#include "player/file_commands.h"
#include "player/file_operations_win32.h"
#include "player/network_commands.h"
#include "player/network_platform_win32.h"
#include "player/sound_commands.h"
#include "player/sound_platform_win32.h"
#include "player/system_commands.h"
#include "player/system_platform_win32.h"
#include "player/playback_video_window_win32.h"

struct SystemCommandFamilies::Parts {
    // Members are built in declaration order, not in this list's order, so the references handed
    // to SystemPlatform and SoundPlatform are to parts that already exist.
    Parts(HWND mainWindow, WindowSystem& windows, const OsFlags& os)
        : video(mainWindow, windows, os.needsAttachInput),
          system(SystemPlatform{power, settings, desktop, displays, printers, shell, os.isNT,
                                // Whether the shell object can be used is decided once, at start-up.
                                ShellObjectUsable(ReadBrowserVersion())}),
          sound(SoundPlatform{beeps, mixer, cd, video}) {}

    FileOperationsWin32 fileOperations;
    FileCommands files{fileOperations};

    PowerControlWin32 power;
    SystemSettingsWin32 settings;
    DesktopArrangementWin32 desktop;
    DisplayModesWin32 displays;
    PrintersWin32 printers;
    DesktopShellWin32 shell;

    NetworkDrivesWin32 drives;
    DialUpWin32 dialUp;  // loads the dial-up library for the program's life
    NetworkCommands network{drives, dialUp};

    SoundDeviceWin32 beeps;
    TMidiMixer mixer;
    CdAudioWin32 cd;
    VideoPlayerWin32 video;

    // Kept below every platform part they take, so moving these two up would hand them unbuilt
    // members.
    SystemCommands system;
    SoundCommands sound;
};

SystemCommandFamilies::SystemCommandFamilies(Player& player, HWND mainWindow, WindowSystem& windows, const OsFlags& os)
    : parts_(std::make_unique<Parts>(mainWindow, windows, os)) {
    player.SetFamilyHandler(TokenFamily::File, &parts_->files);
    player.SetFamilyHandler(TokenFamily::System, &parts_->system);
    player.SetFamilyHandler(TokenFamily::Network, &parts_->network);
    player.SetFamilyHandler(TokenFamily::Sound, &parts_->sound);
}

// Defined here, where Parts is complete, because unique_ptr needs the full type to delete it.
SystemCommandFamilies::~SystemCommandFamilies() = default;
