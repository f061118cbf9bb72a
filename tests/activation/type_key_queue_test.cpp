// The library's TypeKey watch (it queues typed events and wakes the program only when
// a TypeKey may have ended) against the single posts it replaced: on many typed
// sequences, under every option, the same macros start after the same keys.
#include <algorithm>
#include <cstring>
#include <random>

#include "activation/dispatch_fixture.h"
#include "activation/type_keys.h"
#include "hook/type_key_watch.h"
#include "storage/hot_key_codes.h"

namespace {

// wParam is 0 for a plain character, 2 when Caps Lock is on, and 1 with no character, which the
// handler treats as a reset. lParam carries the character code.
struct Event {
    std::uint32_t wParam;
    std::int32_t lParam;
};

struct Options {
    bool useSuffix = false;
    std::string prefix;
    bool caseSensitive = true;
    bool solitary = false;
    struct Macro {
        std::string text;
        MacroKind kind;
        std::string scope;
        bool active;
    };
    std::vector<Macro> macros;
};

// One program: its table, settings, fakes and TypeKeys, wired as in the product.
class Program : public DispatchTest {
public:
    // Settings take the options, and each macro gets the HK_TYPEKEY hot key and its text. Notepad
    // and "Other" are opened, with Notepad in front.
    explicit Program(const Options& setup) {
        settings->UseSuffix = setup.useSuffix ? 1 : 0;
        WriteShortString(settings->PrefixKeys, setup.prefix);
        settings->CaseSensitive = setup.caseSensitive ? 1 : 0;
        settings->SolitaryUsage = setup.solitary ? 1 : 0;
        table->HasTypeKeys = 1;
        for (const Options::Macro& m : setup.macros) {
            const int k = AddMacro(m.kind, HK_TYPEKEY, m.scope, m.active);
            SetTypeKeyText(*settings, k, m.text);
        }
        notepad = OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");
        other = OpenWindow("Other", "OTHER.EXE");
        desk.foreground = notepad;
    }
    // testing::Test's TestBody is pure virtual. Overriding it lets Program be built directly, two
    // per round, outside a TEST_F.
    void TestBody() override {}

    using DispatchTest::hooks;
    using DispatchTest::player;
    using DispatchTest::settings;
    using DispatchTest::table;

    // What happened after each event: the macros started so far, the Backspaces, the warnings.
    std::string State() const {
        // Produces, for example, "3,5, bs4 msg0": the records started so far, the Backspace downs
        // and the warnings shown.
        std::string s;
        for (int k : player.PlayedRecords()) s += std::to_string(k) + ",";
        s += " bs" + std::to_string(std::count(input.events.begin(), input.events.end(), "v08 down"));
        s += " msg" + std::to_string(messages.shown.size());
        return s;
    }
    // The conditions the program meets while the events arrive, the same on both sides.
    void Conditions(int step) {
        // Both programs see the same sequence: "Other" is in front at every step with step%7 == 3,
        // and the player is busy at every step with step%11 == 5.
        desk.foreground = step % 7 == 3 ? other : notepad;
        player.running = step % 11 == 5;
    }

    WindowId notepad = 0, other = 0;
    TypeKeys typeKeys{TypeKeyParts{Context(), *dispatcher}};
};

// About a third of setups use a suffix. The prefix is empty in two of five draws, and half are
// case-sensitive. There are 1 to 6 macros, half of them global by draw, with scopes that match the
// Notepad window. One in eight macros is inactive. The texts include an empty one and some that
// contain the "/" prefix.
Options RandomSetup(std::mt19937& random) {
    static const char* const kTexts[] = {"sig", "ig",           "g",  "SIG",  "Sig", "abs", "a/b", "b!",
                                         "1",   "abcdefghijkl", "ab", "sigs", "x",   "",    "/sig"};
    static const char* const kPrefixes[] = {"", "", "/", "//", "ab"};
    Options setup;
    setup.useSuffix = random() % 3 == 0;
    setup.prefix = kPrefixes[random() % std::size(kPrefixes)];
    setup.caseSensitive = random() % 2 == 0;
    setup.solitary = random() % 3 == 0;
    const int count = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) {
        Options::Macro m;
        m.text = kTexts[random() % std::size(kTexts)];
        const int kind = static_cast<int>(random() % 4);
        m.kind = kind == 1 ? MacroKind::Window : kind == 2 ? MacroKind::Program : MacroKind::Global;
        m.scope = m.kind == MacroKind::Window ? "notepad" : m.kind == MacroKind::Program ? "NOTEPAD.EXE" : "";
        m.active = random() % 8 != 0;
        setup.macros.push_back(m);
    }
    return setup;
}

// One event in 25 is a reset. Otherwise a key is drawn, with Caps Lock on for one in nine. `sizeof
// kKeys - 1` leaves out the terminating NUL, while space, Backspace and Enter are among the keys.
std::vector<Event> RandomEvents(std::mt19937& random, std::size_t count) {
    static const char kKeys[] = "sigSIGabsxl1/!g  \b\r(~";
    std::vector<Event> events;
    for (std::size_t i = 0; i < count; ++i) {
        if (random() % 25 == 0) {
            events.push_back({1, 0});
            continue;
        }
        const char c = kKeys[random() % (sizeof kKeys - 1)];
        events.push_back({random() % 9 == 0 ? 2u : 0u, static_cast<unsigned char>(c)});
    }
    return events;
}

TEST(TypeKeyQueue, StartsTheSameMacrosAfterTheSameKeysAsSinglePosts) {
    // The fixed seed makes every round reproducible: 400 rounds of 150 events each.
    std::mt19937 random(20261213);
    std::size_t events = 0, wakes = 0, starts = 0;
    for (int round = 0; round < 400; ++round) {
        const Options setup = RandomSetup(random);
        const std::vector<Event> typed = RandomEvents(random, 150);
        // `before` receives every event directly, and `after` sees events only when the watch
        // wakes it.
        Program before(setup), after(setup);
        TypeKeyWatch watch;
        // The published index lands in `after.hooks.typeKeyIndexes`. Before each event, the latest
        // one is handed to the watch.
        after.typeKeys.PublishIndex();  // as the program does when its macros are set
        for (std::size_t i = 0; i < typed.size(); ++i) {
            before.Conditions(static_cast<int>(i));
            after.Conditions(static_cast<int>(i));
            before.typeKeys.OnTypeKeyChar(typed[i].wParam, typed[i].lParam);

            if (!after.hooks.typeKeyIndexes.empty()) watch.Publish(after.hooks.typeKeyIndexes.back());
            // When the watch asks for a wake, all queued events are moved into the hooks' queue
            // and the program is told with kTypedEventsWaiting to read them.
            if (watch.OnEvent(TypedCharPost{typed[i].wParam, typed[i].lParam})) {
                ++wakes;
                TypedCharPost e;
                while (watch.Take(e)) after.hooks.typedEvents.emplace_back(e.wParam, e.lParam);
                after.typeKeys.OnTypeKeyChar(kTypedEventsWaiting, 0);
            }
            // The states are compared after every single event, so a start that comes even one key
            // late fails here.
            ASSERT_EQ(before.State(), after.State()) << "round " << round << ", event " << i;
        }
        events += typed.size();
        starts += before.player.played.size();
    }
    EXPECT_GT(starts, 100u);  // the sequences do start macros
    // Far fewer messages than keys.
    EXPECT_LT(wakes * 5, events) << wakes << " wakes for " << events << " events";
}

TEST(TypeKeyQueue, IndexHoldsEveryActiveEndingUnderTheOptions) {
    Options setup;
    setup.prefix = "//";
    setup.caseSensitive = false;
    setup.macros = {
        {"sig", MacroKind::Global, "", true}, {"off", MacroKind::Global, "", false}, {"", MacroKind::Global, "", true}};
    Program program(setup);
    const TypeKeyIndex index = TypeKeyIndexOf(*program.table, *program.settings);
    EXPECT_EQ(kTypeKeyIndexVersion, index.Version);
    EXPECT_EQ(1u, index.Count);
    // The bit 1<<5 stands for length 5, the "//" prefix plus "sig".
    EXPECT_EQ(1u << 5, index.LengthMask);
    const auto slot = [&](std::size_t i) { return index.Slots[i]; };
    for (const char* typed : {"x//sig", "//SIG", "a//SiG"})
        EXPECT_TRUE(EndsWithIndexed(typed, std::strlen(typed), index.LengthMask, false, slot)) << typed;
    for (const char* typed : {"sig", "//sigx", "/sig", "//off"})
        EXPECT_FALSE(EndsWithIndexed(typed, std::strlen(typed), index.LengthMask, false, slot)) << typed;

    // Events watched with an index that no longer holds start a new word: nothing fires late.
    SetTypeKeyText(*program.settings, 1, "sog");
    // The queued "//sog" events are read and the queue is emptied, but the index they were watched
    // with held "//sig", so nothing starts.
    program.hooks.typedEvents = {{0, '/'}, {0, '/'}, {0, 's'}, {0, 'o'}, {0, 'g'}};
    program.typeKeys.OnTypeKeyChar(kTypedEventsWaiting, 0);
    EXPECT_TRUE(program.player.played.empty());
    EXPECT_TRUE(program.hooks.typedEvents.empty());
    SetTypeKeyText(*program.settings, 1, "sig");

    // The program republishes only what changed.
    EXPECT_TRUE(program.typeKeys.PublishIndex());
    EXPECT_FALSE(program.typeKeys.PublishIndex());
    const std::size_t published = program.hooks.typeKeyIndexes.size();
    SetTypeKeyText(*program.settings, 1, "sag");
    EXPECT_TRUE(program.typeKeys.PublishIndex());
    EXPECT_EQ(published + 1, program.hooks.typeKeyIndexes.size());
}

}  // namespace
