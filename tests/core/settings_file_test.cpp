/*
 * Tests LoadSettings, which reads a FakeProfileStore into Settings and SettingsFonts with
 * defaults, repairs and length limits, and SaveSettings, which writes them back. Load gives C:\TPW
 * as the program folder and an exists check that answers yes only for the paths a test lists, so a
 * stored Current File is kept only when listed. The last test reloads a saved store and compares
 * the two Settings byte for byte.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/settings_file.h"
#include "core/short_string.h"
#include "fakes/fake_profile_store.h"

namespace {

struct Loaded {
    // Settings lives on the heap, and the round-trip test compares it with memcmp over
    // sizeof(Settings).
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    SettingsFonts fonts;
};

Loaded Load(FakeProfileStore& store, std::set<std::string> existing = {}) {
    Loaded l;
    // existing is copied into the lambda, so the check stays valid after Load returns.
    SettingsLoadContext context{"C:\\TPW", [existing](const std::string& p) { return existing.count(p) > 0; }};
    LoadSettings(store, context, *l.settings, l.fonts);
    return l;
}

// With no keys at all, every field takes its default. Current File falls back to the program
// folder plus TAPWR.TPW, and ScriptWindow and the Capture fields are read as little-endian 32-bit
// values.
TEST(LoadSettings, EmptyFileGivesTheDefaults) {
    FakeProfileStore store;
    Loaded l = Load(store);
    const Settings& s = *l.settings;
    EXPECT_EQ(SystemMenu(s), 1);
    EXPECT_EQ(s.SortHeader, 1);
    EXPECT_EQ(ReadShortString(s.PrimarySort), "123");
    EXPECT_EQ(ReadShortString(s.ActivationSort), "12345");
    EXPECT_EQ(ReadShortString(s.ScopeSort), "12345");
    EXPECT_EQ(s.SuppressZerosInDate, 1);
    EXPECT_EQ(s.UseTray, 0);
    EXPECT_EQ(s.DisableScreenSaver, 1);
    EXPECT_EQ(s.FirstUse, 1);
    EXPECT_EQ(ReadShortString(s.CurrentFile), "C:\\TPW\\TAPWR.TPW");
    EXPECT_EQ(s.CaseSensitive, 1);
    EXPECT_EQ(s.MainWidth, 620);
    EXPECT_EQ(s.MainHeight, 460);
    EXPECT_EQ(s.ColWidths[0], 155);
    EXPECT_EQ(s.ColWidths[1], 239);
    EXPECT_EQ(s.ColWidths[2], 138);
    EXPECT_EQ(LoadLe32(s.ScriptWindow), 606u);
    EXPECT_EQ(LoadLe32(s.ScriptWindow + 4), 446u);
    EXPECT_EQ(s.AutoSync, 1);
    EXPECT_EQ(s.SyncMinutes, 10);
    EXPECT_EQ(TimerSeconds(s), 10);
    EXPECT_EQ(LoadLe32(s.Capture.RelativeToScreen), 1u);
    EXPECT_EQ(LoadLe32(s.Capture.Speed), 1u);
    EXPECT_EQ(l.fonts.gridTitle.name, "Arial");
    EXPECT_EQ(l.fonts.gridTitle.size, 12);
    EXPECT_EQ(l.fonts.grid.size, 10);
    EXPECT_EQ(l.fonts.printList.size, 10);
    EXPECT_EQ(s.GridTitleStyle.Bold, 0);
}

// Only "yes" in any case counts as true. "1", "Yess" and an empty value are false.
TEST(LoadSettings, BooleansAreYesInAnyCaseAndNothingElse) {
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"Yes", 1}, {"yes", 1}, {"YES", 1}, {"1", 0}, {"No", 0}, {"Yess", 0}, {"", 0}};
    for (const auto& c : cases) {
        FakeProfileStore store;
        store.Set("Misc", "Use Tray", c.value);
        EXPECT_EQ(Load(store).settings->UseTray, c.expected) << c.value;
    }
}

// The value is parsed as a leading integer, so "30sec" gives 30. Anything outside 1 to 60,
// including a value with no digits, becomes 10.
TEST(LoadSettings, TimerSecondsOutsideOneToSixtyBecomesTen) {
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"0", 10}, {"75", 10}, {"60", 60}, {"1", 1}, {"-5", 10}, {"30sec", 30}, {"x", 10}};
    for (const auto& c : cases) {
        FakeProfileStore store;
        store.Set("Scheduler", "Timer Seconds", c.value);
        EXPECT_EQ(TimerSeconds(*Load(store).settings), c.expected) << c.value;
    }
}

// Per the cases, a repeated digit or a non-digit is replaced in place by the smallest unused digit
// from 1 to 5, and the digits still missing are appended in order. For example, 5512 becomes
// 53124: the second 5 becomes 3, then 4 is added.
TEST(LoadSettings, ActivationSortIsRepairedToEachDigitOnce) {
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {{"123", "12345"}, {"1234", "12345"}, {"54321", "54321"}, {"11234", "15234"},
                 {"21", "21345"},  {"", "12345"},     {"1a3b5", "12345"}, {"5512", "53124"}};
    for (const auto& c : cases) {
        FakeProfileStore store;
        store.Set("Misc", "Activation Sort", c.value);
        EXPECT_EQ(ReadShortString(Load(store).settings->ActivationSort), c.expected) << c.value;
    }
}

// The stored name is kept only when the exists check finds it. Otherwise the default path is used.
TEST(LoadSettings, CurrentFileFallsBackWhenEmptyOrMissing) {
    FakeProfileStore store;
    store.Set("Misc", "Current File", "D:\\macros\\work.tpw");
    EXPECT_EQ(ReadShortString(Load(store, {"D:\\macros\\work.tpw"}).settings->CurrentFile), "D:\\macros\\work.tpw");
    EXPECT_EQ(ReadShortString(Load(store).settings->CurrentFile), "C:\\TPW\\TAPWR.TPW");
}

// Each value is cut twice, first to the read buffer and then to its field: three characters for
// Primary Sort, two for Prefix Keys and 255 for a Last File.
TEST(LoadSettings, LongValuesAreCutToTheReadBufferThenTheField) {
    FakeProfileStore store;
    store.Set("Misc", "Primary Sort", "3214");
    store.Set("TypeKeys", "Prefix Keys", ";;;;");
    store.Set("Main Window", "Width", "1234567890123456789");  // 14 characters survive the buffer
    store.Set("Misc", "Last File 1", std::string(300, 'x'));
    Loaded l = Load(store);
    EXPECT_EQ(ReadShortString(l.settings->PrimarySort), "321");
    EXPECT_EQ(ReadShortString(l.settings->PrefixKeys), ";;");
    EXPECT_EQ(ReadShortString(l.settings->LastFiles[0]).size(), 255u);
}

TEST(LoadSettings, FileNamesComeBackWithAllTheirCharacters) {
    // 3 + 246 + 6 characters make 255, the most a file-name field holds, and the name must survive
    // both load and save unshortened.
    const std::string longest = "C:\\" + std::string(246, 'd') + "\\X.TPW";
    ASSERT_EQ(longest.size(), 255u);
    for (const char* key : {"Current File", "Last File 1", "Last File 5", "Wave File"}) {
        SCOPED_TRACE(key);
        const char* section = std::string(key) == "Wave File" ? "Scheduler" : "Misc";
        FakeProfileStore store;
        store.Set(section, key, longest);
        Loaded l = Load(store, {longest});
        FakeProfileStore saved;
        SaveSettings(saved, *l.settings, l.fonts);
        EXPECT_EQ(saved.Get(section, key), longest);
    }
}

TEST(LoadSettings, NumbersStopAtTheFirstForeignCharacter) {
    // Leading spaces are skipped, reading stops at the first non-digit, and no digits at all gives
    // 0.
    EXPECT_EQ(ParseLeadingInteger("42abc"), 42);
    EXPECT_EQ(ParseLeadingInteger("-7"), -7);
    EXPECT_EQ(ParseLeadingInteger("abc"), 0);
    EXPECT_EQ(ParseLeadingInteger(""), 0);
    EXPECT_EQ(ParseLeadingInteger(" 12 3"), 12);
}

// Every key is written, including the ones the store never held, such as Use Hide. The keys go out
// in a fixed order from Misc/System Menu to Scheduler/Timer Seconds, and through one writeAll
// call.
TEST(SaveSettings, RoundTripsEveryKeyInFileOrder) {
    FakeProfileStore store;
    store.Set("Misc", "Use Tray", "Yes");
    store.Set("Misc", "Current File", "D:\\a.tpw");
    store.Set("Network", "Sync Minutes", "98");
    store.Set("Grid Font", "Font Name", "Courier New");
    store.Set("Grid Font", "Bold", "Yes");
    store.Set("Print List Font", "Italic", "Yes");
    store.Set("Main Window", "Left", "-8");
    Loaded l = Load(store, {"D:\\a.tpw"});

    FakeProfileStore saved;
    SaveSettings(saved, *l.settings, l.fonts);
    EXPECT_EQ(saved.Get("Misc", "Use Tray"), "Yes");
    EXPECT_EQ(saved.Get("Misc", "Use Hide"), "No");
    EXPECT_EQ(saved.Get("Misc", "Current File"), "D:\\a.tpw");
    EXPECT_EQ(saved.Get("Network", "Sync Minutes"), "98");
    EXPECT_EQ(saved.Get("Grid Font", "Font Name"), "Courier New");
    EXPECT_EQ(saved.Get("Grid Font", "Bold"), "Yes");
    EXPECT_EQ(saved.Get("Print List Font", "Italic"), "Yes");
    EXPECT_EQ(saved.Get("Main Window", "Left"), "-8");
    EXPECT_EQ(saved.Get("TypeKeys", "Case Sensative"), "Yes");
    EXPECT_EQ(saved.Get("Scheduler", "Timer Seconds"), "10");
    EXPECT_EQ(saved.writeOrder.front(), "Misc/System Menu");
    EXPECT_EQ(saved.writeOrder.back(), "Scheduler/Timer Seconds");
    EXPECT_EQ(saved.writeAllCalls, 1) << "the file is written in one replacement, not once per key";

    Loaded again = Load(saved, {"D:\\a.tpw"});
    // Reloading what was saved must reproduce the Settings byte for byte, so each field has to
    // read back exactly as it was written.
    EXPECT_EQ(std::memcmp(again.settings.get(), l.settings.get(), sizeof(Settings)), 0);
}

}  // namespace
