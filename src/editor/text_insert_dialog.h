#pragma once
// `TDoTextInsert`, "Load Text from a Text File": the text file a Load Text File line types.
#include <optional>
#include <string>

#include "core/message_box.h"
#include "editor/command_dialog.h"

class TextInsertDialogModel : public CommandDialogModel {
public:
    enum Field { kProgPath = 1 };
    std::string progPath;
    bool offerScriptEditor = false;  // "Edit In &Scripting Editor" shown
    std::string chosenPath;          // the path handed back with the result

    void Load(const LineRecord& record) { progPath = record.text; }
    // A missing file asks whether to correct it: Yes keeps the dialog open (an empty refusal).
    std::optional<Refusal> Ok(const PathChecks& paths, MessageBoxes& boxes);
    // The two editing buttons: the short path of the existing file, or the refusal.
    struct Editable {
        std::optional<std::string> shortPath;
        std::optional<Refusal> refusal;
    };
    Editable ForEditing(const PathChecks& paths);
};

inline constexpr std::string_view kTextFileMissing =
    "Specified Path and Program does not exist.  Unable to open text file.";
