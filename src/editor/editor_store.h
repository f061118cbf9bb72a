#pragma once
// Storing a macro the user saved in an editor: once, under the claim on the macro file.
#include "storage/macro_file.h"
#include "storage/shared_file_claim.h"

// Over record k, or appended as a new macro (k = -1, made active). False when the claim was
// refused or the write failed (the user has been told either way).
bool StoreEditedMacro(MacroFile& file, SharedFileClaim& claim, int k, MacroRecord& record);
