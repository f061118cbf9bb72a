/*
 * Backs the TypeKey and scheduler option dialogs with models that load their fields from Settings,
 * check them and write them back. Each model's FromSettings fills its fields. Apply either returns
 * a Refusal naming the message and field 0 and stores nothing, or writes Settings and returns
 * nothing. WholeNumber and Trimmed are the shared text helpers.
 */
#include "activation/activation_dialog_models.h"

#include <charconv>

#include "activation/type_keys.h"
#include "core/short_string.h"

namespace {

constexpr char kInvalidPrefix[] =
    "The Prefix Keys has invalid characters in it.  Valid characters are A - Z, a - z, 0 - 9 and ' ! @ # $ % ^ & _ "
    "= < > ? . ; , * - / +";
constexpr char kInvalidSeconds[] = "Value must be between 1 and 60.";
// Apply keeps at most this many characters of the trimmed prefix.
constexpr std::size_t kMaxPrefix = 2;

// Strips spaces only, not tabs; empty or all-space text gives an empty string.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<int> WholeNumber(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // Fails on empty text, a non-number, a value that does not fit in int, or trailing characters:
    // "12a" gives nothing, " 7 " gives 7, and a leading minus is accepted, so "-3" gives -3.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return value;
}

TypeKeyOptionsModel TypeKeyOptionsModel::FromSettings(const Settings& settings) {
    TypeKeyOptionsModel model;
    // The setting stores the opposite sense: UseSuffix 0 means the prefix box is ticked.
    model.usePrefix = settings.UseSuffix == 0;
    model.prefixText = ReadShortString(settings.PrefixKeys);
    model.caseSensitive = settings.CaseSensitive != 0;
    model.solitaryUsage = settings.SolitaryUsage != 0;
    return model;
}

std::optional<Refusal> TypeKeyOptionsModel::CheckPrefix() const {
    // The check runs on the trimmed text, so spaces around the prefix are allowed.
    if (AllTypeKeyChars(Trimmed(prefixText))) return std::nullopt;
    return Refusal{kInvalidPrefix, 0};
}

std::optional<Refusal> TypeKeyOptionsModel::Apply(Settings& settings) const {
    // A prefix that can never be typed as part of a word would silence every TypeKey.
    if (usePrefix)
        if (auto error = CheckPrefix()) return error;
    settings.SolitaryUsage = solitaryUsage ? 1 : 0;
    settings.CaseSensitive = caseSensitive ? 1 : 0;
    settings.UseSuffix = usePrefix ? 0 : 1;
    // A longer prefix is cut to two characters: "abc" is stored as "ab".
    WriteShortString(settings.PrefixKeys, Trimmed(prefixText).substr(0, kMaxPrefix));
    return std::nullopt;
}

SchedulerFrequencyModel SchedulerFrequencyModel::FromSettings(const Settings& settings) {
    SchedulerFrequencyModel model;
    model.secondsText = std::to_string(TimerSeconds(settings));
    return model;
}

std::optional<Refusal> SchedulerFrequencyModel::Apply(Settings& settings) const {
    const std::optional<int> seconds = WholeNumber(secondsText);
    // Only 1 to 60 inclusive passes; "0", "61" or a blank field is refused and Settings stays
    // unchanged.
    if (!seconds || *seconds < 1 || *seconds > 60) return Refusal{kInvalidSeconds, 0};
    SetTimerSeconds(settings, static_cast<std::uint16_t>(*seconds));
    return std::nullopt;
}

SchedulerAlarmModel SchedulerAlarmModel::FromSettings(const Settings& settings) {
    SchedulerAlarmModel model;
    model.useWaveFile = settings.UseWaveFile != 0;
    model.path = ReadShortString(settings.WaveFile);
    model.waitForFinish = settings.WaveFileWait != 0;
    return model;
}

void SchedulerAlarmModel::Store(Settings& settings) const {
    // With no wave file only the flag is cleared; the stored path and wait flag keep their old
    // values.
    if (!useWaveFile) {
        settings.UseWaveFile = 0;
        return;
    }
    settings.UseWaveFile = 1;
    WriteShortString(settings.WaveFile, path);
    settings.WaveFileWait = waitForFinish ? 1 : 0;
}
