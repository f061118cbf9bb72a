#include "editor/editor_store.h"

bool StoreEditedMacro(MacroFile& file, SharedFileClaim& claim, const OpenedMacro& opened, MacroRecord& record) {
    ClaimGuard guard(claim);
    if (!guard.Held()) return false;
    bool written = false;
    if (opened.k < 0) {
        record.Active = 1;
        written = file.AppendRecord(record);
    } else {
        written = file.WriteOpenedRecord(opened, record);
    }
    if (written) guard.Changed();
    return written;
}
