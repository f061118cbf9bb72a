#pragma once
// Which page a wizard shows: the kind's sequence, the pages that do not apply to the
// choices made so far (skipped in the direction of travel), and the buttons' state.
#include <span>

#include "wizards/wizard_values.h"

// What the rules know besides the page values.
struct PageContext {
    bool popupMenusExist = false;  // page 9
};

// Whether `page` is shown for these values. Pages a rule does not name always apply.
bool PageApplies(int page, const WizardValues& values, const PageContext& context);

enum class Travel { Forward, Backward };

class PageMachine {
public:
    // Opens at position 2 when the introduction is bypassed (never for the setup).
    PageMachine(int kind, bool bypassIntroduction);

    int Position() const { return position_; }  // 1-based
    int CurrentPage() const { return sequence_[position_ - 1]; }
    int Length() const { return static_cast<int>(sequence_.size()); }
    bool BackEnabled() const { return position_ > 1; }
    bool AtLast() const { return position_ == Length(); }

    // The first showing: the start page as if reached by "&Next >".
    void Open(const WizardValues& values, const PageContext& context);
    // One position in `travel`'s direction, then on past pages that do not apply.
    // False (and no move) when no applying page lies that way.
    bool Move(Travel travel, const WizardValues& values, const PageContext& context);

private:
    bool Settle(int from, Travel travel, const WizardValues& values, const PageContext& context);

    std::span<const int> sequence_;
    int start_;
    int position_;
};
