#pragma once
// The printer and its settings the user chose in Printer Setup or the print dialog, kept
// while the program runs and handed to the next of those dialogs and to the print job.
// `Owner` owns one global memory block (get/release/reset), `Dialog` is the dialog's
// structure with its `hDevMode` and `hDevNames`.
#include <utility>

template <typename Owner>
struct PrinterChoice {
    Owner devMode;
    Owner devNames;

    // The dialog may free the blocks it is given and hand back new ones, so it gets them outright...
    template <typename Dialog>
    void Lend(Dialog& dialog) {
        dialog.hDevMode = devMode.release();
        dialog.hDevNames = devNames.release();
    }
    // ...and what it leaves in the structure, chosen or cancelled, is kept again.
    template <typename Dialog>
    void TakeBack(const Dialog& dialog) {
        devMode.reset(dialog.hDevMode);
        devNames.reset(dialog.hDevNames);
    }
};
