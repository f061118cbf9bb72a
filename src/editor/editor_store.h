#pragma once
// Storing a macro the user saved in an editor: once, under the claim on the macro file.
#include "core/message_box.h"
#include "storage/macro_file.h"
#include "storage/shared_file_claim.h"

// Over the macro that was opened, while record opened.k is still that macro, or appended as a
// new macro (opened.k = -1, made active). False when the claim was refused, the macro moved or
// the write failed (the user has been told each time; the file's refusals in `boxes`).
bool StoreEditedMacro(MacroFile& file, SharedFileClaim& claim, const OpenedMacro& opened, MacroRecord& record,
                      MessageBoxes& boxes);
