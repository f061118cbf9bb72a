#pragma once
// .BMP files written field by field for the tests, with whatever faults a test asks for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bmp {

constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

// What a .BMP file says about itself; the builder writes exactly that, right or wrong.
struct BmpSpec {
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint32_t planes = 1;
    std::uint32_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::uint32_t clrUsed = 0;
    std::int64_t tableEntries = -1;  // -1: as many as the header asks for
    std::int64_t gap = 0;            // bytes between the table and the bits (negative: offset before the table)
    std::int64_t bitsBytes = -1;     // -1: the rows' size (or sizeImage when compressed)
    std::int64_t cutTo = -1;         // cut the file to this many bytes
    std::string signature = "BM";
};

inline void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint64_t value, int bytes) {
    if (out.size() < at + static_cast<std::size_t>(bytes)) out.resize(at + static_cast<std::size_t>(bytes));
    for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline bool Core(const BmpSpec& s) { return s.headerSize == 12; }
inline std::size_t EntrySize(const BmpSpec& s) { return Core(s) ? 3 : 4; }
inline bool MasksAfterHeader(const BmpSpec& s) { return s.headerSize == 40 && s.compression == kBitFields; }

inline std::int64_t TableEntries(const BmpSpec& s) {
    if (s.tableEntries >= 0) return s.tableEntries;
    if (!Core(s) && s.clrUsed) return s.clrUsed;
    return s.bitCount <= 8 ? std::int64_t{1} << s.bitCount : 0;
}

inline std::size_t TableAt(const BmpSpec& s) { return 14 + s.headerSize + (MasksAfterHeader(s) ? 12 : 0); }

inline std::int64_t OffBits(const BmpSpec& s) {
    return static_cast<std::int64_t>(TableAt(s)) + TableEntries(s) * static_cast<std::int64_t>(EntrySize(s)) + s.gap;
}

// What the header asks for: the rows, or the compressed size.
inline std::int64_t ExpectedBits(const BmpSpec& s) {
    if (s.compression == kRle8 || s.compression == kRle4) return s.sizeImage;
    const std::int64_t rows = s.height < 0 ? -std::int64_t{s.height} : s.height;
    return (std::int64_t{s.width} * s.bitCount + 31) / 32 * 4 * rows;
}

inline std::int64_t BitsBytes(const BmpSpec& s) { return s.bitsBytes >= 0 ? s.bitsBytes : ExpectedBits(s); }

inline std::vector<std::uint8_t> MakeBmp(const BmpSpec& s) {
    std::vector<std::uint8_t> f(14 + s.headerSize);
    f[0] = static_cast<std::uint8_t>(s.signature[0]);
    f[1] = static_cast<std::uint8_t>(s.signature[1]);
    Put(f, 10, static_cast<std::uint64_t>(OffBits(s)), 4);
    Put(f, 14, s.headerSize, 4);
    if (Core(s)) {
        Put(f, 18, static_cast<std::uint32_t>(s.width), 2);
        Put(f, 20, static_cast<std::uint32_t>(s.height), 2);
        Put(f, 22, s.planes, 2);
        Put(f, 24, s.bitCount, 2);
    } else {
        Put(f, 18, static_cast<std::uint32_t>(s.width), 4);
        Put(f, 22, static_cast<std::uint32_t>(s.height), 4);
        Put(f, 26, s.planes, 2);
        Put(f, 28, s.bitCount, 2);
        Put(f, 30, s.compression, 4);
        Put(f, 34, s.sizeImage, 4);
        Put(f, 38, 2835, 4);
        Put(f, 42, 2835, 4);
        Put(f, 46, s.clrUsed, 4);
        if (s.headerSize >= 52) {
            Put(f, 54, 0xF800, 4);  // masks inside the longer headers
            Put(f, 58, 0x07E0, 4);
            Put(f, 62, 0x001F, 4);
        }
    }
    if (MasksAfterHeader(s)) {
        Put(f, 54, 0x7C00, 4);
        Put(f, 58, 0x03E0, 4);
        Put(f, 62, 0x001F, 4);
    }
    for (std::int64_t i = 0; i < TableEntries(s); ++i) {
        const std::size_t at = TableAt(s) + static_cast<std::size_t>(i) * EntrySize(s);
        Put(f, at, static_cast<std::uint64_t>(i * 3 + 1), 1);      // blue
        Put(f, at + 1, static_cast<std::uint64_t>(i * 5 + 2), 1);  // green
        Put(f, at + 2, static_cast<std::uint64_t>(i * 7 + 3), 1);  // red
        if (EntrySize(s) == 4) Put(f, at + 3, 0, 1);
    }
    const auto bitsAt = static_cast<std::size_t>(std::max<std::int64_t>(OffBits(s), 0));
    if (f.size() < bitsAt) f.resize(bitsAt, 0xEE);
    f.resize(bitsAt);
    for (std::int64_t i = 0; i < BitsBytes(s); ++i) f.push_back(static_cast<std::uint8_t>(i * 11 + 5));
    if (s.cutTo >= 0) f.resize(static_cast<std::size_t>(s.cutTo));
    return f;
}

}  // namespace bmp
