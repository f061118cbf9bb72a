#include "dialogs/after_load.h"

std::vector<AfterLoadStep> AfterLoadSteps(LoadOrigin origin) {
    using enum AfterLoadStep;
    switch (origin) {
        // The window, the claim and the remapping do not exist yet: they start from the settings' file.
        case LoadOrigin::Startup: return {};
        case LoadOrigin::CommandLine: return {FollowClaim, ReopenRemap, ShowInWindow};
        case LoadOrigin::OpenFile: return {FollowClaim, ReopenRemap, ShowInWindow, RememberRecent};
        // A new file starts without popup-menu tray icons, whatever the chosen file holds.
        case LoadOrigin::NewFile: return {FollowClaim, ReopenRemap, DropMenuTrayIcons, ShowInWindow, RememberRecent};
        // The same file: its claim stays as it is, and only the remapping may have changed.
        case LoadOrigin::SharedReload: return {ReopenRemap, ShowInWindow};
    }
    return {};
}
