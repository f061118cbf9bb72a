// Abbreviations typed in other programs: recognition under the options, the
// choice between scoped and global macros, the refusals and the Backspaces.
#include "activation/type_keys.h"

#include <algorithm>

#include "activation/dispatch_fixture.h"
#include "core/messages.h"
#include "storage/hot_key_codes.h"

namespace {

class TypeKeysTest : public DispatchTest {
protected:
    // Case-sensitive by default here. HasTypeKeys must be set, or the handler ignores keys, as the
    // test at 1004 shows.
    TypeKeysTest() {
        settings->CaseSensitive = 1;
        table->HasTypeKeys = 1;
    }

    int AddTypeKey(const std::string& text, MacroKind kind = MacroKind::Global, const std::string& scope = "",
                   bool active = true) {
        // The HK_TYPEKEY hot key marks the macro, and its text is stored in the settings under the
        // same record number.
        const int k = AddMacro(kind, HK_TYPEKEY, scope, active);
        SetTypeKeyText(*settings, k, text);
        return k;
    }

    void Type(const std::string& keys, bool capsLock = false) {
        // wParam 2 signals Caps Lock. The cast keeps bytes above 0x7F from becoming negative
        // lParam values.
        for (char c : keys) typeKeys.OnTypeKeyChar(capsLock ? 2 : 0, static_cast<unsigned char>(c));
    }

    int Backspaces() const {
        return static_cast<int>(std::count(input.events.begin(), input.events.end(), "v08 down"));
    }

    TypeKeys typeKeys{TypeKeyParts{Context(), *dispatcher}};
};

struct RecognitionCase {
    const char* name;
    bool useSuffix;
    const char* prefix;
    bool caseSensitive;
    bool solitary;
    const char* typed;
    bool fires;
    int backspaces;
};

class TypeKeyRecognition : public TypeKeysTest, public testing::WithParamInterface<RecognitionCase> {};

// Each case gets a fresh fixture with one "sig" macro. A firing case must erase a set number of
// characters and leave the typed text empty.
TEST_P(TypeKeyRecognition, FiresAndErasesTheAbbreviation) {
    const RecognitionCase& c = GetParam();
    settings->UseSuffix = c.useSuffix ? 1 : 0;
    WriteShortString(settings->PrefixKeys, c.prefix);
    settings->CaseSensitive = c.caseSensitive ? 1 : 0;
    settings->SolitaryUsage = c.solitary ? 1 : 0;
    const int k = AddTypeKey("sig");

    Type(c.typed);

    if (!c.fires) {
        EXPECT_TRUE(player.played.empty());
        EXPECT_EQ(0, Backspaces());
        return;
    }
    ASSERT_EQ(std::vector<int>{k}, player.PlayedRecords());
    EXPECT_EQ(c.backspaces, Backspaces());
    EXPECT_EQ("", typeKeys.TypedText());
}

// Erasure counts: 3 for "sig", 4 when a suffix character ends it, 5 with the "//" prefix. Solitary
// needs a non-word character before the text ("x sig"). With a suffix, the prefix is not required.
// A Backspace mends "sx\big" to "sig", and "(" is not a type-key character, so "si(g" does not end
// in "sig".
const RecognitionCase kRecognitionCases[] = {
    {"DefaultInsideAWord", false, "", true, false, "xsig", true, 3},
    {"DefaultAlone", false, "", true, false, "sig", true, 3},
    {"DefaultWrongCase", false, "", true, false, "xSIG", false, 0},
    {"CaseInsensitiveUpper", false, "", false, false, "SIG", true, 3},
    {"CaseInsensitiveMixed", false, "", false, false, "xSiG", true, 3},
    {"SolitaryInsideAWord", false, "", true, true, "xsig", false, 0},
    {"SolitaryAfterSpace", false, "", true, true, "x sig", true, 3},
    {"SuffixWithoutEnding", true, "", true, false, "sig", false, 0},
    {"SuffixSpace", true, "", true, false, "sig ", true, 4},
    {"SuffixEnter", true, "", true, false, "sig\r", true, 4},
    {"SuffixInsideAWord", true, "", true, false, "xsig ", false, 0},
    {"SuffixIgnoresPrefix", true, "//", true, false, "sig ", true, 4},
    {"PrefixTyped", false, "//", true, false, "//sig", true, 5},
    {"PrefixMissing", false, "//", true, false, "sig", false, 0},
    {"PrefixAfterALongWord", false, "//", true, false, "abcdefghijklmnopqrstuvw//sig", true, 5},
    {"PrefixSolitary", false, "//", true, true, "//sig", true, 5},
    {"BackspaceMendsATypo", false, "", true, false, "sx\big", true, 3},
    {"WordEndsOnOtherCharacter", false, "", true, true, "si(g", false, 0},
    {"SpaceBetween", false, "", true, false, "si g", false, 0},
};

// Each generated test takes its name from the case's `name` field.
INSTANTIATE_TEST_SUITE_P(Cases, TypeKeyRecognition, testing::ValuesIn(kRecognitionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypeKeysTest, StartsThroughTheInUseHandshake) {
    const WindowId editor = OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");
    desk.foreground = editor;
    const int k = AddTypeKey("sig");
    // The three Backspaces are already sent and the in-use flag is set when playback begins. The
    // request targets the window that was in front.
    player.duringPlay = [&](const PlaybackRequest&) {
        EXPECT_EQ(1, table->MacroInUse);
        EXPECT_EQ(3, Backspaces());
    };

    Type("sig", true);

    ASSERT_EQ(1u, player.played.size());
    EXPECT_EQ(k, player.played[0].macroInHand);
    EXPECT_EQ("script 1", player.played[0].script);
    EXPECT_EQ(editor, player.played[0].targetWindow);
    EXPECT_TRUE(player.played[0].capsLockWasOn);
    EXPECT_EQ("v2B up", input.events.back());
    EXPECT_EQ(std::vector<std::string>{"start Clear"}, timers.log);
}

TEST_F(TypeKeysTest, WindowThenProgramThenGlobal) {
    const int global = AddTypeKey("sig");
    const int program = AddTypeKey("sig", MacroKind::Program, "tpwtarget");
    const int window = AddTypeKey("sig", MacroKind::Window, "notepad");
    const WindowId notepad = OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");
    const WindowId target = OpenWindow("TPW Target", "TPWTARGET.EXE");
    const WindowId other = OpenWindow("Other", "OTHER.EXE");

    // The leading space ends any earlier word, so each pass types "sig" afresh. Window scope wins
    // over program scope, which wins over global, even when the scopes are given in lower case.
    for (WindowId front : {notepad, target, other}) {
        desk.foreground = front;
        Type(" sig");
    }

    EXPECT_EQ((std::vector<int>{window, program, global}), player.PlayedRecords());
}

TEST_F(TypeKeysTest, ScopedMacroOutsideItsWindowStartsNothing) {
    // A window-scoped macro with another window in front starts nothing and erases nothing.
    AddTypeKey("sig", MacroKind::Window, "notepad");
    desk.foreground = OpenWindow("Other", "OTHER.EXE");

    Type("sig");

    EXPECT_TRUE(player.played.empty());
    EXPECT_EQ(0, Backspaces());
}

TEST_F(TypeKeysTest, FirstMatchInRecordOrderAndInactiveNever) {
    // The inactive first record is skipped, and the first active one in record order wins over the
    // third.
    AddTypeKey("sig", MacroKind::Global, "", false);
    const int first = AddTypeKey("sig");
    AddTypeKey("sig");

    Type("sig");

    EXPECT_EQ(std::vector<int>{first}, player.PlayedRecords());
}

struct RefusalCase {
    const char* name;
    bool popup, capture, pause;
    std::string warning;
};

class TypeKeyRefusal : public TypeKeysTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(TypeKeyRefusal, NothingErasedAndTheAbbreviationIsForgotten) {
    const RefusalCase& c = GetParam();
    AddTypeKey("sig");
    flags.popupShowing = c.popup;
    table->CaptureOn = c.capture ? 1 : 0;
    flags.inPause = c.pause;

    // A refusal shows exactly its one warning and erases nothing.
    Type("sig");
    EXPECT_EQ(std::vector<std::string>{c.warning}, messages.shown);

    // With the refusal cleared, one more key starts nothing and raises no second warning.
    flags = RunFlags{};
    table->CaptureOn = 0;
    Type("x");

    EXPECT_TRUE(player.played.empty());
    EXPECT_EQ(0, Backspaces());
    EXPECT_EQ(1u, messages.shown.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeKeyRefusal,
                         testing::Values(RefusalCase{"Popup", true, false, false, kPopupWarning},
                                         RefusalCase{"Capture", false, true, false, kCaptureWarning},
                                         RefusalCase{"Pause", false, false, true, kPauseWarning}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypeKeysTest, WhileAMacroPlaysNothingIsErased) {
    AddTypeKey("sig");
    player.running = true;

    // Keys typed while a macro plays are neither erased nor kept to complete a word later.
    Type("sig");
    player.running = false;
    Type("x");

    EXPECT_EQ(0, Backspaces());
    EXPECT_TRUE(player.played.empty());
}

TEST_F(TypeKeysTest, IgnoredWithoutTypeKeysAndResetByTheLibrary) {
    AddTypeKey("sig");
    table->HasTypeKeys = 0;
    Type("sig");
    EXPECT_TRUE(player.played.empty());

    table->HasTypeKeys = 1;
    Type("si");
    // A reset event (wParam 1) between "si" and "g" clears what was typed, so "sig" never
    // completes.
    typeKeys.OnTypeKeyChar(1, 0);
    Type("g");
    EXPECT_TRUE(player.played.empty());
}

TEST_F(TypeKeysTest, UnreadableRecordErasesNothing) {
    // If the record cannot be read, nothing is erased or played, and the in-use flag ends at 0.
    AddTypeKey("sig");
    reader.readable = false;

    Type("sig");

    EXPECT_EQ(0, Backspaces());
    EXPECT_TRUE(player.played.empty());
    EXPECT_EQ(0, table->MacroInUse);
}

TEST_F(TypeKeysTest, CharactersArrivingDuringTheErasureAreNotRecognised) {
    AddTypeKey("sig");
    int nested = 0;
    // The pump runs during the erasure. Its first call types "sig" again, and `nested` keeps later
    // pumps from doing the same.
    pump.onPump = [&](std::uint64_t) {
        if (nested++ == 0) Type("sig");
    };

    Type("sig");

    // The keys typed during the erasure start no second run and add no Backspaces.
    EXPECT_EQ(1u, player.played.size());
    EXPECT_EQ(3, Backspaces());
}

TEST(TypeKeyChars, AcceptedCharacters) {
    // Letters, digits and the listed punctuation count as word characters. Whitespace, brackets,
    // quotes, colon, tilde, backtick, pipe, backslash, Backspace, NUL and a byte above 0x7F do
    // not.
    for (char c : std::string("azAZ09!#$%^&_=<>?.;,*-/+@")) EXPECT_TRUE(IsTypeKeyChar(c)) << c;
    for (char c : std::string(" \t\r()'\"[]{}:~`|\\\b")) EXPECT_FALSE(IsTypeKeyChar(c)) << static_cast<int>(c);
    EXPECT_FALSE(IsTypeKeyChar('\0'));
    EXPECT_FALSE(IsTypeKeyChar(static_cast<char>(0xE9)));
}

TEST(TypeKeyBuffer, KeepsPrefixLengthPlusTen) {
    TypeKeyOptions options;
    std::string typed;
    // With no prefix the buffer keeps 10 characters: 16 letters leave "ghijklmnop".
    for (char c : std::string("abcdefghijklmnop")) AppendTyped(typed, c, options);
    EXPECT_EQ("ghijklmnop", typed);
    options.prefixKeys = "//";
    // With "//" the limit becomes 12: "ghijklmnop//sig" is 15 characters and keeps "jklmnop//sig".
    for (char c : std::string("//sig")) AppendTyped(typed, c, options);
    EXPECT_EQ("klmnop//sig", typed.substr(1));
    EXPECT_EQ(12u, typed.size());
}

}  // namespace

namespace {

TEST_F(TypeKeysTest, EmptyAbbreviationNeverFires) {
    // An empty text never fires, even after a word-ending space.
    AddTypeKey("");
    Type("abc ");
    EXPECT_TRUE(player.played.empty());
}

}  // namespace
