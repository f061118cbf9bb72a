// Running, deleting, activating and deactivating other macros by nickname, and
// switching to another macro file.
#include <string>

#include "player/command_families.h"
#include "player/command_text.h"
#include "player/recogniser.h"

// Run returns its nested level's outcome; every other command ends in Continue.
TokenOutcome MacroControlCommands::Execute(Player& player, ScriptLevel&, const Token& token) {
    const std::string_view argument = PlayerText(token.texts[0]);
    switch (token.id) {
        case TokenId::MacroRun: return Run(player, argument);
        case TokenId::MacroDelete: Delete(player, argument); break;
        case TokenId::MacroActivate: SetActive(player, argument, true); break;
        case TokenId::MacroDeactivate: SetActive(player, argument, false); break;
        case TokenId::Swap:
            // An empty file name switches nothing.
            if (!argument.empty()) services_.macros.SwapMacroFile(std::string(argument));
            break;
        default: break;
    }
    return TokenOutcome::Continue;
}

// Nicknames compare exactly, case included.
int MacroControlCommands::FindByNickname(std::string_view nickname) {
    // Indexes count from 1; 0 means that no macro has the nickname.
    const int count = services_.macros.Count();
    for (int k = 1; k <= count; ++k)
        if (services_.macros.Nickname(k) == nickname) return k;
    return 0;
}

// A macro that runs itself, directly or in a cycle, stops at the player's nesting bound.
TokenOutcome MacroControlCommands::Run(Player& player, std::string_view nickname) {
    // An unknown nickname or an unreadable script does nothing and shows no message.
    const int k = FindByNickname(nickname);
    if (k == 0) return TokenOutcome::Continue;
    std::string script;
    if (!services_.macros.ReadScript(k, script)) return TokenOutcome::Continue;
    // The other macro's script is played once as a nested level, with its commands executed.
    player.DoMacro(script, 1, 1, 1, false);
    return player.State().abortRequested ? TokenOutcome::StopLevel : TokenOutcome::Continue;
}

void MacroControlCommands::Delete(Player& player, std::string_view nickname) {
    const int k = FindByNickname(nickname);
    if (k == 0) return;
    // While another user holds the macro file, a message shows and nothing is deleted.
    if (services_.macros.FileInUseByOtherUser()) {
        player.Services().playbackWindows.DoAMessage(
            "Macro Delete Error",
            "Cannot delete macro " + Quoted(nickname) + " because the macro file is in use by another user.");
        return;
    }
    services_.macros.DeleteMacro(k);
}

void MacroControlCommands::SetActive(Player& player, std::string_view nickname, bool active) {
    MacroCatalog& macros = services_.macros;
    // Macros with another nickname, or already in the wanted state, are passed over. One that
    // cannot change because the file is in use shows a message, and the scan goes on to the next
    // macro with the same nickname.
    for (int k = 1; k <= macros.Count(); ++k) {
        if (macros.Nickname(k) != nickname || macros.IsActive(k) == active) continue;
        if (macros.FileInUseByOtherUser()) {
            const std::string verb = active ? "activate" : "deactivate";
            player.Services().playbackWindows.DoAMessage(
                active ? "Macro Activate Error" : "Macro Deactivate Error",
                "Cannot " + verb + " macro " + Quoted(nickname) + " because the macro file is in use by another user.");
            continue;
        }
        macros.SetMacroActive(k, active);
        // Only the first macro that changes is set; any later one with the same nickname keeps its
        // state.
        return;
    }
}
