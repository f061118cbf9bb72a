/*
 * Registers each of the five member handlers with the player by address, one for each token
 * family.
 */
#include "player/command_families.h"

void CommandFamilies::Install(Player& player) {
    player.SetFamilyHandler(TokenFamily::Window, &windows_);
    player.SetFamilyHandler(TokenFamily::Wait, &waits_);
    player.SetFamilyHandler(TokenFamily::MacroControl, &macros_);
    player.SetFamilyHandler(TokenFamily::Clipboard, &clipboard_);
    player.SetFamilyHandler(TokenFamily::DateTime, &dateTime_);
}
