#pragma once
// The part every command dialog model shares: what OK produced. A model's Ok() trims its fields,
// checks them in the dialog's order and either returns the refusal (message and field to focus)
// or sets the token text and the typed results, read back from that very token so the editor's
// line and the text the other callers insert can never differ.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/dialog_support.h"
#include "editor/line_record.h"

class CommandDialogModel {
public:
    bool isNew = true;   // set by the caller: some dialogs preset fields only for a new command
    std::string result;  // the token text after a successful OK; empty means Cancel
    LineRecord line;     // the typed results: the command's values as the editor keeps them

protected:
    // Field 0 is never a real field: a refusal for it means the values could not be written.
    std::optional<Refusal> Finish(const std::string& token, CommandKind kind);
};

// A dialog whose options each write one fixed token (keys up or down, desktop, reboot, speaker).
class ChoiceDialogModel : public CommandDialogModel {
public:
    struct Option {
        std::string_view caption;
        std::string_view token;
    };
    ChoiceDialogModel(std::string_view caption, std::vector<Option> options);

    std::string_view caption;
    std::vector<Option> options;
    int choice = 0;                // index into options
    bool offersSoundTest = false;  // the speaker dialog's button that asks the mixer what it has

    // Preselects the option of an existing line.
    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

ChoiceDialogModel KeysUpOrDownDialog();  // `TDoKeyUpDown`
ChoiceDialogModel DesktopDialog();       // `TDoRecycle`
ChoiceDialogModel RebootDialog();        // `TDoReboot`
ChoiceDialogModel SpeakerDialog();       // `TDoVolume`
