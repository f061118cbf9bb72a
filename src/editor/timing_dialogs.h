/*
 * Declares the models behind the delay, speed, repeat, pause and remark dialogs. Each model keeps
 * the dialog's fields as text; Load fills them from a parsed line, and Ok checks them and builds
 * the token. The Field values name the control a refusal points to.
 */
#pragma once
// Models of the delay, speed, repeat, pause and remark dialogs.
#include <string>

#include "editor/command_dialog.h"

// `TDoDelay2`, "Set Delay".
class DelayDialogModel : public CommandDialogModel {
public:
    enum Field { kSeconds = 1 };
    bool milliseconds = false;  // `DelMilli` checked, else `DelSecs`
    std::string seconds;        // the edit `Seconds`

    // Four digits for milliseconds, up to 9999; five characters for seconds, such as 60.00.
    std::size_t MaxLength() const { return milliseconds ? 4 : 5; }
    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoSpeed`, "Speed".
class SpeedDialogModel : public CommandDialogModel {
public:
    enum Field { kCount = 1 };
    enum Option { kKeyboard, kMouse, kMacro };
    Option option = kKeyboard;
    std::string count;

    std::string_view CountLabel() const { return option == kMacro ? "Playback Factor" : "Delay in Milliseconds"; }
    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoRepeat`, "Repeat Options".
class RepeatDialogModel : public CommandDialogModel {
public:
    enum Field { kCount = 1, kStart, kStep };
    enum Option { kStartRepeat, kPromptRepeat, kEndRepeat, kCounter };
    Option option = kStartRepeat;
    // A new repeat starts counting at 1 in steps of 1, with the count left empty.
    std::string count, start = "1", step = "1";

    std::string_view CountLabel() const { return option == kCounter ? "Counter Width" : "Repeat Count"; }
    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoPausePos`, "Pause Window".
class PauseDialogModel : public CommandDialogModel {
public:
    enum Field { kTop = 1, kLeft, kMessage };
    // False means the bare pause token; true adds a window position and a message.
    bool complex = false;
    std::string top, left, message;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoRemark`, "Remark".
class RemarkDialogModel : public CommandDialogModel {
public:
    enum Field { kComments = 1 };
    static constexpr std::size_t kMaxLength = 240;
    std::string comments;

    void Load(const LineRecord& record) { comments = record.text; }
    std::optional<Refusal> Ok();
};
