/*
 * Maps the stored settings to the first-time setup model and back. FromSettings inverts some flags
 * and clamps the numeric choices, CheckPrefix validates the typed prefix, and Apply writes every
 * page's fields, reporting whether network mode has just been switched on.
 */
#include "wizards/first_time_setup.h"

#include "activation/type_keys.h"
#include "core/short_string.h"
#include "wizards/page_checks.h"

namespace {

constexpr char kInvalidPrefix[] =
    "The Prefix Keys has invalid characters in it.  Valid characters are A - Z, a - z, 0 - 9 and ' ! @ # $ % ^ & _ "
    "= < > ? . ; , * - / +";

}  // namespace

FirstTimeSetupModel FirstTimeSetupModel::FromSettings(const Settings& s) {
    FirstTimeSetupModel m;
    // Both flags are stored inverted: zero FirstUse means do not show, and zero UseSuffix means
    // use the prefix.
    m.doNotShow = s.FirstUse == 0;
    m.usePrefix = s.UseSuffix == 0;
    m.prefix = ReadShortString(s.PrefixKeys);
    m.caseSensitive = s.CaseSensitive != 0;
    m.solitaryUsage = s.SolitaryUsage != 0;
    m.captureKeys = s.Capture.Keys != 0;
    m.captureMouse = s.Capture.Mouse != 0;
    const std::uint32_t relative = LoadLe32(s.Capture.RelativeToScreen);
    // A stored value outside 1..3 reads as 1; a stored 7 becomes 1.
    m.relativeTo = relative >= 1 && relative <= 3 ? static_cast<int>(relative) : 1;
    m.clicksOnly = s.Capture.ClicksOnly != 0;
    m.captureTiming = s.Capture.Time != 0;
    const std::uint32_t speed = LoadLe32(s.Capture.Speed);
    m.speed = speed >= 1 && speed <= 4 ? static_cast<int>(speed) : 1;
    m.networkMode = s.NetworkMode != 0;
    m.useTray = s.UseTray != 0;
    return m;
}

std::optional<Refusal> FirstTimeSetupModel::CheckPrefix() const {
    // Only the first five trimmed characters are checked. An empty prefix is accepted.
    const std::string wanted = Trimmed(prefix).substr(0, 5);
    if (wanted.empty() || AllTypeKeyChars(wanted)) return std::nullopt;
    return Refusal{kInvalidPrefix, 0};
}

bool FirstTimeSetupModel::Apply(Settings& s) const {
    const bool networkWasOn = s.NetworkMode != 0;
    s.SolitaryUsage = solitaryUsage ? 1 : 0;
    s.CaseSensitive = caseSensitive ? 1 : 0;
    s.UseSuffix = usePrefix ? 0 : 1;
    // Only the first two characters of the trimmed prefix are stored.
    WriteShortString(s.PrefixKeys, Trimmed(prefix).substr(0, 2));
    s.Capture.Keys = captureKeys ? 1 : 0;
    s.Capture.Mouse = captureMouse ? 1 : 0;
    s.Capture.Time = captureTiming ? 1 : 0;
    s.Capture.ClicksOnly = clicksOnly ? 1 : 0;
    StoreLe32(s.Capture.RelativeToScreen, static_cast<std::uint32_t>(relativeTo));
    // A speed outside 2..4 is stored as 1.
    StoreLe32(s.Capture.Speed, static_cast<std::uint32_t>(speed >= 2 && speed <= 4 ? speed : 1));
    s.NetworkMode = networkMode ? 1 : 0;
    // Network mode also switches auto-sync on with a 10-minute period, and switching it off sets
    // both to zero.
    s.AutoSync = networkMode ? 1 : 0;
    s.SyncMinutes = networkMode ? 10 : 0;
    s.UseTray = useTray ? 1 : 0;
    // Choosing the tray clears UseHide; leaving the tray unchosen keeps UseHide as it was.
    if (useTray) s.UseHide = 0;
    // True only for an off-to-on change; mode that was already on, or is being switched off, gives
    // false.
    return networkMode && !networkWasOn;
}
