/*
 * Writes an edited macro while holding the macro file's claim. A new macro (k below zero) is
 * appended as active, and an opened one is rewritten in place. The claim is marked changed only
 * after a successful write.
 */
#include "editor/editor_store.h"

bool StoreEditedMacro(MacroFile& file, SharedFileClaim& claim, const OpenedMacro& opened, MacroRecord& record,
                      MessageBoxes& boxes) {
    ClaimGuard guard(claim);
    if (!guard.Held()) return false;
    if (opened.k < 0) record.Active = 1;
    const WriteStatus status = opened.k < 0 ? file.AppendRecord(record) : file.WriteOpenedRecord(opened, record);
    const bool written = Written(file, status, boxes);
    if (written) guard.Changed();
    return written;
}
