#pragma once
// The TypeKey index the program hands the hook library (TpwUpTypeKeys): the
// fingerprints of every abbreviation as it must end the typed text (prefix and
// text, upper-cased when case does not count). With it the library tells, on
// its own thread and without asking the program, whether the key just typed
// may complete a TypeKey; only then does it wake the program. A fingerprint
// never misses a text it was built from; a rare false match costs one wake.
//
// Fixed layout (little-endian, every offset and size pinned below): older
// libraries ignore what they do not know, a library meeting another Version
// ignores the whole index and wakes the program for every key, as before.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// UM_TYPEKEYCHAR's wParam when typed events wait in the library's queue (HookLibrary::TakeTypedEvent).
constexpr std::uint32_t kTypedEventsWaiting = 3;

constexpr std::uint32_t kTypeKeyIndexVersion = 1;
constexpr std::size_t kTypeKeyIndexSlots = 1024;  // a power of two, more than twice the 500 macros
constexpr std::size_t kMaxTypeKeyEnding = 20;     // the typed text the program keeps

struct TypeKeyIndex {
    std::uint32_t Version;
    std::uint8_t UseSuffix;      // abbreviations end with a space or Enter
    std::uint8_t CaseSensitive;  // 0: texts and typed characters compared upper-cased
    std::uint8_t Reserved6[2];
    std::uint32_t LengthMask;                 // bit n set: some ending has n characters (1..20)
    std::uint32_t Count;                      // endings entered
    std::uint32_t Slots[kTypeKeyIndexSlots];  // fingerprints, 0 = empty; open addressing from Fingerprint & mask
};

static_assert(offsetof(TypeKeyIndex, Version) == 0);
static_assert(offsetof(TypeKeyIndex, UseSuffix) == 4);
static_assert(offsetof(TypeKeyIndex, CaseSensitive) == 5);
static_assert(offsetof(TypeKeyIndex, Reserved6) == 6);
static_assert(offsetof(TypeKeyIndex, LengthMask) == 8);
static_assert(offsetof(TypeKeyIndex, Count) == 12);
static_assert(offsetof(TypeKeyIndex, Slots) == 16);
static_assert(sizeof(TypeKeyIndex) == 16 + 4 * kTypeKeyIndexSlots && sizeof(TypeKeyIndex) == 4112);
static_assert(sizeof(TypeKeyIndex) % 4 == 0);

// The fingerprint is built from the ending's last character backwards, so that the
// library gets the fingerprints of every suffix of the typed text in one pass.
class EndingFingerprint {
public:
    explicit EndingFingerprint(bool caseSensitive) noexcept : caseSensitive_(caseSensitive) {}
    // Takes the next character towards the start.
    void Prepend(char c) noexcept;
    std::uint32_t Length() const noexcept { return length_; }
    // Never 0.
    std::uint32_t Value() const noexcept;

private:
    bool caseSensitive_;
    std::uint32_t hash_ = 2166136261u;
    std::uint32_t length_ = 0;
};

// Letters, digits and the punctuation abbreviations may hold; anything else ends a word.
bool IsTypeKeyChar(char c) noexcept;

std::uint32_t FingerprintOf(const std::string& ending, bool caseSensitive) noexcept;

// The index of the given endings (already with their prefix); endings that can never end
// the kept typed text (empty, longer than 20) are left out.
TypeKeyIndex BuildTypeKeyIndex(const std::vector<std::string>& endings, bool useSuffix, bool caseSensitive);

// Whether `typed` (the newest last) ends with an ending of `index`. `slot(i)` reads slot i and
// `index` gives the header; a damaged index (any bytes) ends the search, never reads outside.
template <typename SlotRead>
bool EndsWithIndexed(const char* typed, std::size_t length, std::uint32_t lengthMask, bool caseSensitive,
                     SlotRead slot) noexcept {
    EndingFingerprint fingerprint(caseSensitive);
    for (std::size_t i = length; i > 0 && fingerprint.Length() < kMaxTypeKeyEnding;) {
        fingerprint.Prepend(typed[--i]);
        if ((lengthMask >> fingerprint.Length() & 1u) == 0) continue;
        const std::uint32_t wanted = fingerprint.Value();
        for (std::size_t probe = 0; probe < kTypeKeyIndexSlots; ++probe) {
            const std::uint32_t found = slot((wanted + probe) & (kTypeKeyIndexSlots - 1));
            if (found == wanted) return true;
            if (found == 0) break;
        }
    }
    return false;
}
