/*
 * Builds the fixed-layout fingerprint table for the hook library. IsTypeKeyChar decides which
 * characters count, EndingFingerprint hashes an ending from its last character backwards, and
 * BuildTypeKeyIndex stores each fingerprint by linear probing.
 */
#include "activation/type_key_index.h"

#include <cstring>

namespace {

constexpr char kTypeKeyPunctuation[] = "!#$%^&_=<>?.;,*-/+@";

char AsciiUpper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; }

}  // namespace

bool IsTypeKeyChar(char c) noexcept {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) return true;
    // The u != 0 test is needed because strchr matches the terminating NUL, which would otherwise
    // count NUL as a TypeKey character.
    return u != 0 && std::strchr(kTypeKeyPunctuation, c) != nullptr;
}

// Typed text holds only ASCII letters, digits and punctuation: upper-casing ASCII letters
// gives what the program's comparison gives for every text that can match.
void EndingFingerprint::Prepend(char c) noexcept {
    // Upper-casing before hashing gives 'a' and 'A' the same value when case does not count.
    const auto u = static_cast<unsigned char>(caseSensitive_ ? c : AsciiUpper(c));
    hash_ = (hash_ ^ u) * 16777619u;
    ++length_;
}

std::uint32_t EndingFingerprint::Value() const noexcept {
    std::uint32_t h = hash_ ^ (length_ * 0x9E3779B9u);
    h ^= h >> 15;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    // Zero marks an empty slot, so a hash that comes out 0 is returned as 1.
    return h == 0 ? 1u : h;
}

std::uint32_t FingerprintOf(const std::string& ending, bool caseSensitive) noexcept {
    EndingFingerprint fingerprint(caseSensitive);
    // Last character first, the same order EndsWithIndexed uses on typed text.
    for (auto it = ending.rbegin(); it != ending.rend(); ++it) fingerprint.Prepend(*it);
    return fingerprint.Value();
}

TypeKeyIndex BuildTypeKeyIndex(const std::vector<std::string>& endings, bool useSuffix, bool caseSensitive) {
    TypeKeyIndex index{};
    index.Version = kTypeKeyIndexVersion;
    index.UseSuffix = useSuffix ? 1 : 0;
    index.CaseSensitive = caseSensitive ? 1 : 0;
    for (const std::string& ending : endings) {
        if (ending.empty() || ending.size() > kMaxTypeKeyEnding) continue;
        // Capping Count at 512 keeps the table at most half full, so every probe reaches an empty
        // slot.
        if (index.Count >= kTypeKeyIndexSlots / 2) break;  // never more than the 500 macros
        const std::uint32_t value = FingerprintOf(ending, caseSensitive);
        // Example: "BTW" sets bit 3 (value 8). Lengths up to 20 fit in 32 bits.
        index.LengthMask |= 1u << ending.size();
        for (std::size_t probe = 0; probe < kTypeKeyIndexSlots; ++probe) {
            // Masking with 1023 works because the slot count is a power of two.
            std::uint32_t& slot = index.Slots[(value + probe) & (kTypeKeyIndexSlots - 1)];
            // A duplicate fingerprint is stored and counted only once.
            if (slot == value) break;
            if (slot != 0) continue;
            slot = value;
            ++index.Count;
            break;
        }
    }
    return index;
}
