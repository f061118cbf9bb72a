// The configuration file's values and a command line (or a forwarded one) from arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/command_line.h"
#include "core/settings_file.h"
#include "core/short_string.h"

namespace {

// Every key reads the next piece of the input, split at zero bytes.
class BytesProfileStore : public ProfileStore {
public:
    // Keeps a copy of the input; position_ marks how much of it the settings loader has already
    // consumed.
    BytesProfileStore(const std::uint8_t* data, std::size_t size) : text_(reinterpret_cast<const char*>(data), size) {}

    // Ignores section and key: each call returns the text up to the next zero byte and moves past
    // it, and returns the fallback only once the input is used up. For "ab\0cd" the calls give
    // "ab", then "cd", then the fallback.
    std::string GetString(const std::string&, const std::string&, const std::string& fallback) override {
        if (position_ >= text_.size()) return fallback;
        const std::size_t end = text_.find('\0', position_);
        const std::string value =
            text_.substr(position_, end == std::string::npos ? std::string::npos : end - position_);
        position_ = end == std::string::npos ? text_.size() : end + 1;
        return value;
    }
    // Writes are dropped, so saving cannot change the bytes that Rest hands to the command line.
    void WriteString(const std::string&, const std::string&, const std::string&) override {}

    // Whatever the loader did not consume becomes the command line; if every byte was consumed,
    // the line is empty.
    std::string Rest() const { return position_ < text_.size() ? text_.substr(position_) : std::string(); }

private:
    std::string text_;
    std::size_t position_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BytesProfileStore store(data, size);
    auto settings = std::make_unique<Settings>();
    SettingsFonts fonts;
    // The loader gets a fixed folder and a callback that answers false for every name.
    LoadSettings(store, SettingsLoadContext{"C:\\TPW", [](const std::string&) { return false; }}, *settings, fonts);
    SaveSettings(store, *settings, fonts);

    const std::string line = store.Rest();
    // The same split line is fed both argument by argument and to the start-switch scan.
    for (const std::string& arg : SplitArguments(line)) ProcessParam(arg, *settings);
    ScanStartSwitches(SplitArguments(line), *settings);

    ForwardBuffer forwarded;
    // Zero bytes are left out, so only the other characters are forwarded before the buffer is
    // finished.
    for (char c : line)
        if (c != '\0') forwarded.Append(c);
    forwarded.Finish();
    return 0;
}
