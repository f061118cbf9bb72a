/*
 * Checks the popup flag before the capture setting, so when both hold only the popup warning is
 * shown, and true is returned.
 */
#include "activation/activation_context.h"

#include "activation/refusal_texts.h"

bool RefusedByPopupOrCapture(const ActivationContext& context) {
    if (context.flags.popupShowing) {
        context.messages.DoAMessage("Warning", kPopupShowingText);
        return true;
    }
    if (context.table.CaptureOn) {
        context.messages.DoAMessage("Warning", kCaptureText);
        return true;
    }
    return false;
}
