/*
 * Builds a new macro record from the wizard values and the script. Length and hot-key checks run
 * first, the record is filled in a zeroed local, and it is copied out only when nothing refused.
 * Menu wizards store menu options and items; every other kind stores its scope and its activation
 * details.
 */
#include "wizards/finishing_step.h"

#include "activation/popup_menu_model.h"
#include "activation/scheduler.h"
#include "core/short_string.h"
#include "dialogs/hot_key_list.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"
#include "wizards/page_checks.h"
#include "wizards/task_scripts.h"
#include "wizards/wizard_kinds.h"

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

// A hot key stores its own index; every other activation stores a fixed code. A value outside the
// enum falls back to the same code as None.
std::uint16_t ActivationCode(const WizardValues& v) {
    switch (v.activation) {
        case Activation::HotKey: return static_cast<std::uint16_t>(v.hotKeyCode);
        case Activation::TypeKey: return 20000;
        case Activation::Timed: return 10000;
        case Activation::None: return 30000;
        case Activation::WindowTitle: return 25000;
    }
    return 30000;
}

// Page 7 counts only when it was shown: a scope picked before switching to a timed or
// window-title activation does not stick.
Scope EffectiveScope(const WizardValues& v) {
    const bool scoped = v.activation == Activation::HotKey || v.activation == Activation::TypeKey;
    return scoped ? v.scope : Scope::AllPrograms;
}

void StoreScope(const WizardValues& v, MacroRecord& r) {
    // Timed and window-title activations always store the Global kind here and write no ScopeText.
    switch (EffectiveScope(v)) {
        case Scope::AllPrograms: SetKind(r, MacroKind::Global); break;
        case Scope::Window:
            SetKind(r, MacroKind::Window);
            WriteShortString(r.ScopeText, Trimmed(v.scopeTitle));
            break;
        case Scope::Program: {
            SetKind(r, MacroKind::Program);
            // The program comes either from the installed-program entry or from the typed name,
            // trimmed.
            const std::string exe =
                v.programFromList ? InstalledEntryValue(v.installedProgramEntry) : Trimmed(v.programExe);
            WriteShortString(r.ScopeText, exe);
            break;
        }
    }
}

void StoreMenu(const WizardValues& v, MacroRecord& r) {
    SetKind(r, MacroKind::PopupMenu);
    PopupMenuOptions options;
    options.inTray = v.menuInTray;
    // menuStyle counts from zero while MenuStyle starts one higher.
    options.style = static_cast<MenuStyle>(v.menuStyle + 1);
    // An index outside 0..4 falls back to 16; index 3 gives 48.
    options.iconSize = kIconSizes[v.iconSizeIndex >= 0 && v.iconSizeIndex < 5 ? v.iconSizeIndex : 0];
    SetMenuOptions(r, options);
    SetMenuItems(r, v.menuItems);
}

}  // namespace

std::optional<Refusal> FinishRecord(const WizardValues& v, const std::string& script, MessageBoxes& boxes,
                                    const LocalTime& now, MacroRecord& record) {
    // The only refusal here that carries a message, and it points at no field.
    if (script.size() > kMaxScriptLength) return Refusal{kScriptTooLong, static_cast<int>(WizField::None)};
    if (v.activation == Activation::HotKey) {
        // An out-of-range hot key, or a No to CheckBad, refuses with an empty message, so no
        // second box appears.
        if (v.hotKeyCode < 0 || v.hotKeyCode >= kHotKeyCount) return Refusal{"", 0};
        if (!CheckBad(static_cast<std::uint16_t>(v.hotKeyCode), boxes)) return Refusal{"", 0};
    }

    // Starting from zero leaves every field the wizard does not set clear. Writing into a local
    // means a refusal leaves the caller's record untouched.
    MacroRecord r{};
    SetHotKeyCode(r, ActivationCode(v));
    if (v.activation == Activation::TypeKey) WriteShortString(r.TypeKeyText, Trimmed(v.typeKeyName));
    SetScript(r, script);
    r.Active = 1;
    WriteShortString(r.Nickname, Trimmed(v.nickname));
    WriteShortString(r.IconName, v.iconName);
    r.TopMostOnly = 1;
    DefaultTimer(r, now);

    if (v.kind == kMenuWizard) {
        StoreMenu(v, r);
    } else {
        StoreScope(v, r);
        // A schedule error also refuses without a message.
        if (v.activation == Activation::Timed && v.schedule.Update(r, now)) return Refusal{"", 0};
        // The title is the only ScopeText such a record gets, since StoreScope wrote none for this
        // activation.
        if (v.activation == Activation::WindowTitle) WriteShortString(r.ScopeText, Trimmed(v.activationTitle));
    }
    SetLastModified(r, ToDateTime(now));
    // record is written only here, after every check has passed.
    record = r;
    return std::nullopt;
}
