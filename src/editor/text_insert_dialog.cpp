/*
 * Checks the text-file path of a Load Text File line. Ok trims the path, refuses a '>', uses the
 * short form of an existing file and writes the TFILE token as kind 15. ForEditing only reports
 * whether the file exists, for the two editing buttons.
 */
#include "editor/text_insert_dialog.h"

std::optional<Refusal> TextInsertDialogModel::Ok(const PathChecks& paths, MessageBoxes& boxes) {
    result.clear();
    progPath = TrimBlanks(progPath);
    if (progPath.find('>') != std::string::npos) return Refusal{std::string(kNoGreaterThan), kProgPath};
    const std::optional<std::string> shortPath = paths.ShortFilePath(progPath);
    // When the file is missing and the answer is No, the path is kept as typed and the token is
    // still written.
    if (!shortPath && boxes.AskYesNo("Warning", "Specified Path and Program does not exist.  Do you wish to correct?"))
        return Refusal{"", kProgPath};
    chosenPath = shortPath ? *shortPath : progPath;
    return Finish("<TFILE:" + chosenPath + ">", 15);
}

TextInsertDialogModel::Editable TextInsertDialogModel::ForEditing(const PathChecks& paths) {
    progPath = TrimBlanks(progPath);
    Editable out;
    out.shortPath = paths.ShortFilePath(progPath);
    if (!out.shortPath) out.refusal = Refusal{std::string(kTextFileMissing), kProgPath};
    return out;
}
