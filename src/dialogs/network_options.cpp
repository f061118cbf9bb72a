/*
 * Turns the Network Considerations fields into settings and reports which timer and file actions
 * the change calls for. FromSettings fills the fields; ApplyNetworkOptions writes them back and
 * compares them with the old state.
 */
#include "dialogs/network_options.h"

#include <cctype>

NetworkOptionsModel NetworkOptionsModel::FromSettings(const Settings& settings) {
    return {settings.NetworkMode != 0, settings.AutoSync != 0, std::to_string(settings.SyncMinutes)};
}

namespace {

// Blanks removed, read as a whole number; anything else (or nothing) is 0.
int MinutesOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    // Allows four digits at most, so " 1 5" reads 15, while "12345" and "1a" read 0.
    if (digits.empty() || digits.size() > 4) return 0;
    int value = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

NetworkOptionsEffect ApplyNetworkOptions(const NetworkOptionsModel& model, Settings& settings) {
    const bool wasNetwork = settings.NetworkMode != 0;
    // Auto sync counts as running before only if network mode was also on.
    const bool wasAutoSync = settings.NetworkMode != 0 && settings.AutoSync != 0;
    settings.NetworkMode = model.networkMode ? 1 : 0;
    settings.AutoSync = model.autoSync ? 1 : 0;
    settings.SyncMinutes = static_cast<std::uint16_t>(MinutesOf(model.minutesText));
    // A zero period turns auto sync off, so syncTimerOn below is false.
    if (settings.SyncMinutes == 0) settings.AutoSync = 0;
    NetworkOptionsEffect effect;
    effect.syncTimerOn = settings.NetworkMode && settings.AutoSync;
    // Ticks are reset only when the timer goes from off to on.
    effect.resetSyncTicks = effect.syncTimerOn && !wasAutoSync;
    effect.attachSyncFile = settings.NetworkMode && !wasNetwork;
    return effect;
}
