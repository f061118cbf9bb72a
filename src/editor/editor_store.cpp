#include "editor/editor_store.h"

bool StoreEditedMacro(MacroFile& file, SharedFileClaim& claim, int k, MacroRecord& record) {
    ClaimGuard guard(claim);
    if (!guard.Held()) return false;
    bool written = false;
    if (k < 0) {
        record.Active = 1;
        written = file.AppendRecord(record);
    } else {
        written = file.WriteRecord(k, record);
    }
    if (written) guard.Changed();
    return written;
}
