#pragma once
// The option dialogs of TypeKeys and the scheduler as models: their fields, the
// checks with the message and field a refusal names, and what Ok stores.
#include <optional>
#include <string>

#include "core/refusal.h"
#include "core/settings.h"

// The option windows still call it by this name.
using FieldError = Refusal;

// A whole decimal number as a field holds it (blanks around it allowed).
std::optional<int> WholeNumber(const std::string& text);

//--- "TypeKey Options"

class TypeKeyOptionsModel {
public:
    static TypeKeyOptionsModel FromSettings(const Settings& settings);

    bool usePrefix = true;  // "Use &Prefix Keys": ticked means no suffix
    std::string prefixText;
    bool caseSensitive = true;
    bool solitaryUsage = false;

    // The prefix field is editable only while the prefix box is ticked.
    bool PrefixEnabled() const { return usePrefix; }
    // Checked whenever the field changes and when it loses the focus.
    std::optional<Refusal> CheckPrefix() const;
    // Ok: a prefix with other characters is refused and nothing is stored.
    std::optional<Refusal> Apply(Settings& settings) const;
};

//--- "Scheduler Frequency"

class SchedulerFrequencyModel {
public:
    static SchedulerFrequencyModel FromSettings(const Settings& settings);

    std::string secondsText;  // two characters

    std::optional<Refusal> Apply(Settings& settings) const;
};

//--- "Scheduler Alarm"

class SchedulerAlarmModel {
public:
    static SchedulerAlarmModel FromSettings(const Settings& settings);

    bool useWaveFile = false;  // "None" or "&Wave File"
    std::string path;
    bool waitForFinish = false;

    // `fileExists` is asked only for a wave file.
    template <typename FileExists>
    std::optional<Refusal> Apply(Settings& settings, FileExists fileExists) const {
        if (useWaveFile && !fileExists(path)) return Refusal{kMissingWave, 0};
        Store(settings);
        return std::nullopt;
    }

    static constexpr char kMissingWave[] = "Specified WAV File does not exist.  Please correct.";

private:
    void Store(Settings& settings) const;
};
