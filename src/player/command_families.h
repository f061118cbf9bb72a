#pragma once
// The command families the player hands to handlers: windows and programs, waits,
// macro control, clipboard and text files, inserted dates and times.
#include <cstdint>
#include <string>
#include <string_view>

#include "player/command_services.h"
#include "player/player.h"
#include "storage/file_access.h"

struct CommandServices {
    WindowControl& windowControl;
    WindowLookup& lookup;
    Shell& shell;
    Clipboard& clipboard;
    TimedSemaphore& semaphore;
    WaitHost& waits;
    MacroCatalog& macros;
    FileAccess& files;
};

class WindowCommands : public TokenFamilyHandler {
public:
    explicit WindowCommands(const CommandServices& services) : services_(services) {}
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) override;

    // How long a window may take over a system command before playback goes on.
    static constexpr std::uint32_t kCommandTimeoutMs = 5000;
    // A close answered by a "save changes?" prompt: the script's next token answers it.
    static constexpr std::uint32_t kCloseTimeoutMs = 1000;
    static constexpr int kTitleWaitSeconds = 12;

private:
    TokenOutcome Activate(Player& player, std::string_view fragment);
    void WindowState(Player& player, const Token& token);
    TokenOutcome LaunchToken(Player& player, const Token& token);
    // False when the macro is to abort (the message is shown).
    bool Launch(Player& player, std::string_view path, std::string_view parameters, int seconds,
                const std::string* waitTitle);
    bool WaitForTitle(Player& player, const std::string& title, int seconds);

    CommandServices services_;
};

class WaitCommands : public TokenFamilyHandler {
public:
    explicit WaitCommands(const CommandServices& services) : services_(services) {}
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) override;

    static constexpr const char* kSemaphoreName = "TapWrtWaitTimer";

private:
    CommandServices services_;
};

class MacroControlCommands : public TokenFamilyHandler {
public:
    explicit MacroControlCommands(const CommandServices& services) : services_(services) {}
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) override;

private:
    int FindByNickname(std::string_view nickname);
    TokenOutcome Run(Player& player, std::string_view nickname);
    void Delete(Player& player, std::string_view nickname);
    void SetActive(Player& player, std::string_view nickname, bool active);

    CommandServices services_;
};

class ClipboardCommands : public TokenFamilyHandler {
public:
    explicit ClipboardCommands(const CommandServices& services) : services_(services) {}
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) override;

    // Files are read whole up to this size; beyond it only the first part.
    static constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
    // A larger picture is refused whole: its copies must fit a 32-bit process.
    static constexpr std::size_t kMaxBitmapBytes = 128u * 1024u * 1024u;

private:
    // The file's bytes without a final end-of-file mark; false when it cannot be read.
    bool ReadTextFile(std::string_view path, std::string& text);
    // False when the file is missing, too large or no bitmap we can pass on, or the clipboard refuses it.
    bool CopyBitmapFile(std::string_view path);
    TokenOutcome PlayNested(Player& player, const std::string& text);
    TokenOutcome PlayClipboardText(Player& player, const std::string& text);

    CommandServices services_;
};

class DateTimeCommands : public TokenFamilyHandler {
public:
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) override;
};

// One handler per family, installed into a player.
class CommandFamilies {
public:
    explicit CommandFamilies(const CommandServices& services)
        : windows_(services), waits_(services), macros_(services), clipboard_(services) {}
    void Install(Player& player);

private:
    WindowCommands windows_;
    WaitCommands waits_;
    MacroControlCommands macros_;
    ClipboardCommands clipboard_;
    DateTimeCommands dateTime_;
};
