/*
 * PageMachine walks one wizard kind's page sequence by 1-based position and skips pages whose rule
 * in PageApplies does not hold for the current values. Settle is the one search: from a given
 * position it steps in the direction of travel to the first applying page and moves there. Open
 * and Move only choose where Settle starts. A failed search leaves position_ where it was.
 */
#include "wizards/page_machine.h"

#include "wizards/wizard_kinds.h"

namespace {

// Page 3 shows for every activation except None and WindowTitle.
bool ActivationDetailsApply(const WizardValues& v) {
    return v.activation != Activation::None && v.activation != Activation::WindowTitle;
}

bool ScopeApplies(const WizardValues& v) {
    return v.activation == Activation::HotKey || v.activation == Activation::TypeKey;
}

// Page 33 names the window of wizard 4's activating choices and of wizard 20's "of your choice".
bool TitlePageApplies(const WizardValues& v) {
    // Wizard 20 shows the title page for choices 1 and 3 only. Every other kind shows it from
    // choice 2 upward, so kind 4 with choice 1 skips it.
    if (v.kind == 20) return v.choice == 1 || v.choice == 3;
    return v.choice >= 2;
}

}  // namespace

bool PageApplies(int page, const WizardValues& v, const PageContext& context) {
    switch (page) {
        case 3: return ActivationDetailsApply(v);
        case 7: return ScopeApplies(v);
        case 8: return ScopeApplies(v) && v.scope != Scope::AllPrograms;
        case 37: return v.activation == Activation::WindowTitle;
        case 9: return context.popupMenusExist;
        case 31:
        case 32: return v.choice != 1 && v.choice != 2;  // not for a document or activating
        case 33: return TitlePageApplies(v);
        case 34: return v.choice == 1;
        case 18:
        case 20: return v.choice != 1;  // not for the time alone
        case 19: return v.choice != 0;  // not for the date alone
        case 28: return v.choice == 0;  // not for hanging up
        case 40: return v.choice2 == 1;
        case 44: return v.choice == 1;
        case 45: return v.choice == 2;
        case 46: return v.choice == 0;
        case 54:
        case 55:
        case 56:
        // Pages 54 to 57 each belong to one choice: page 56 shows only when choice is 2.
        case 57: return page - 54 == v.choice;
        default: return true;
    }
}

// position_ can be initialised from start_ only because start_ is declared before it. A bypassed
// introduction starts at 2, except for the first-time setup, which always starts at 1.
PageMachine::PageMachine(int kind, bool bypassIntroduction)
    : sequence_(PageSequence(kind)), start_(bypassIntroduction && kind != kFirstTimeSetup ? 2 : 1), position_(start_) {}

void PageMachine::Open(const WizardValues& values, const PageContext& context) {
    // When no page from the start onward applies, the search runs back from the start. If that
    // fails too, position_ stays at start_.
    if (!Settle(start_, Travel::Forward, values, context)) Settle(start_, Travel::Backward, values, context);
}

bool PageMachine::Move(Travel travel, const WizardValues& values, const PageContext& context) {
    // At position 1 going backward, Settle starts at 0 and its loop never runs. It returns false
    // and the position is unchanged.
    return Settle(position_ + (travel == Travel::Forward ? 1 : -1), travel, values, context);
}

bool PageMachine::Settle(int from, Travel travel, const WizardValues& values, const PageContext& context) {
    const int step = travel == Travel::Forward ? 1 : -1;
    // p is 1-based, hence sequence_[p - 1]. The bounds stop the walk at either end of the
    // sequence.
    for (int p = from; p >= 1 && p <= Length(); p += step) {
        if (!PageApplies(sequence_[p - 1], values, context)) continue;
        position_ = p;
        return true;
    }
    return false;
}
