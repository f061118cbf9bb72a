#pragma once
// TypeKeys: abbreviations typed in any program start their macro. The hook
// library reports each typed character; here the recent characters are kept,
// an abbreviation is recognised under the TypeKey options, the abbreviation is
// erased with Backspaces and the macro starts through the MacroInUse handshake.
#include <cstdint>
#include <string>
#include <vector>

#include "activation/activation_context.h"
#include "activation/type_key_index.h"

class Dispatcher;

constexpr std::size_t kMaxTypedText = 20;
constexpr std::size_t kMaxTypeKeyMatches = 50;

struct TypeKeyOptions {
    bool useSuffix = false;
    std::string prefixKeys;  // in force only without the suffix
    bool caseSensitive = true;
    bool solitaryUsage = false;
};

TypeKeyOptions TypeKeyOptionsOf(const Settings& settings);
// Every character of `text` may be part of an abbreviation (or a prefix).
bool AllTypeKeyChars(const std::string& text);

// Appends an accepted character, keeping the newest prefix length + 10 characters.
void AppendTyped(std::string& typedText, char c, const TypeKeyOptions& options);

struct TypeKeyMatches {
    std::vector<int> records;  // in record order, at most 50
    bool anyGlobal = false, anyWindow = false, anyProgram = false;
};

// The active TypeKey macros that `typedText` completes. The abbreviation must end
// the typed text: an older occurrence (one refused or typed while a macro played)
// never fires later, where its Backspaces would erase the user's newest text.
TypeKeyMatches MatchTypeKeys(const std::string& typedText, const TypeKeyOptions& options, const ActivationTable& table,
                             const Settings& settings);

// The index the hook library needs to tell when a TypeKey may have been typed: every active
// TypeKey's ending (prefix and text) under the options.
TypeKeyIndex TypeKeyIndexOf(const ActivationTable& table, const Settings& settings);

// The window, then the program, then the global choice among the matches; 0 for none.
int ChooseTypeKey(const TypeKeyMatches& matches, const ActivationTable& table, const std::string& upperTitle,
                  const std::string& upperProgram);

// Backspaces that erase the abbreviation with its prefix or its ending space or Enter.
int BackspaceCount(const TypeKeyOptions& options, const std::string& typeKeyText);

struct TypeKeyParts : ActivationContext {
    Dispatcher& dispatcher;
};

class TypeKeys {
public:
    explicit TypeKeys(const TypeKeyParts& parts) : parts_(parts) {}

    // UM_TYPEKEYCHAR: wParam 1 resets, kTypedEventsWaiting takes the library's queued events,
    // else 2 means Caps Lock on; lParam's low byte is the character.
    void OnTypeKeyChar(std::uint32_t wParam, std::int32_t lParam);
    // Hands the library the current index when it changed; true when it did.
    bool PublishIndex();
    // `TestIt`: recognises an abbreviation at the end of `typedText` and starts its macro.
    void TestIt();

    const std::string& TypedText() const { return typedText_; }

private:
    void OnTypedEvent(std::uint32_t wParam, std::int32_t lParam);
    // Every event the library has queued, in order, each as its own message was handled.
    void TakeTypedEvents();
    bool Refused();
    void Start(int k, const TypeKeyOptions& options);
    void PressAndRelease(std::uint8_t virtualKey);

    TypeKeyParts parts_;
    std::string typedText_;
    bool starting_ = false;
    bool published_ = false;
    TypeKeyIndex publishedIndex_{};
};
