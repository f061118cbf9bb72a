/*
 * Tests ReadBitmapFile on files built with MakeBmp. Each good file must come back as a DIB with a
 * 40-byte header, any bit-field masks, 4-byte table entries and the file's bits, plus a palette
 * whose size matches the table. Each bad file must give its fault with both outputs empty. Every
 * prefix of a good file must be refused.
 */
#include "player/bitmap_file.h"

#include "player/bmp_builder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace bmp;

// Reads four bytes little-endian. The top byte is widened to 32 bits before its shift, so a value
// of 0x80 or more never shifts into int's sign bit.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) | std::uint32_t{b[at + 3]} << 24;
}

// masks is the count of mask bytes expected right after the DIB header: 12 for bit fields, else 0.
// paletteSize is the expected number of palette entries.
struct GoodCase {
    std::string name;
    BmpSpec spec;
    std::size_t masks;
    std::size_t paletteSize;
};

TEST(BitmapFileTest, PicturesPassWithTheirHeaderTableAndBitsAsInTheFile) {
    // Core 12-byte headers and longer headers must all come out as 40-byte ones. The 24-bit row
    // with clrUsed 3 keeps its three entries in the DIB but yields an empty palette.
    const std::vector<GoodCase> cases = {
        {"8 bits, 256 colours", {}, 0, 256},
        {"8 bits, 2 colours used", {.clrUsed = 2}, 0, 2},
        {"4 bits, top down", {.height = -2, .bitCount = 4}, 0, 16},
        {"1 bit, 33 wide", {.width = 33, .bitCount = 1}, 0, 2},
        {"24 bits", {.width = 5, .height = 3, .bitCount = 24}, 0, 0},
        {"24 bits with an optional table", {.bitCount = 24, .clrUsed = 3}, 0, 0},
        {"16-bit bit fields after a 40-byte header", {.bitCount = 16, .compression = kBitFields}, 12, 0},
        {"32-bit bit fields inside a 124-byte header",
         {.headerSize = 124, .height = -4, .bitCount = 32, .compression = kBitFields},
         12,
         0},
        {"16-bit bit fields inside a 56-byte header",
         {.headerSize = 56, .bitCount = 16, .compression = kBitFields},
         12,
         0},
        {"32 bits in a 108-byte header", {.headerSize = 108, .bitCount = 32}, 0, 0},
        {"8-bit palette in a 52-byte header", {.headerSize = 52, .clrUsed = 16}, 0, 16},
        {"run-length 8 bits", {.compression = kRle8, .sizeImage = 6}, 0, 256},
        {"run-length 4 bits", {.bitCount = 4, .compression = kRle4, .sizeImage = 5}, 0, 16},
        {"core header, 8 bits", {.headerSize = 12, .width = 2}, 0, 256},
        {"core header, 1 bit", {.headerSize = 12, .bitCount = 1}, 0, 2},
        {"core header, 24 bits", {.headerSize = 12, .bitCount = 24}, 0, 0},
        {"a gap before the bits", {.gap = 9}, 0, 256},
        {"bytes after the bits", {.bitsBytes = 40}, 0, 256},
    };
    for (const GoodCase& c : cases) {
        const std::vector<std::uint8_t> file = MakeBmp(c.spec);
        const BitmapRead read = ReadBitmapFile(file);
        ASSERT_EQ(read.fault, BitmapFault::None) << c.name;
        const std::vector<std::uint8_t>& dib = read.bitmap.dib;
        const auto entries = static_cast<std::size_t>(TableEntries(c.spec));
        const auto expectedBits = static_cast<std::size_t>(ExpectedBits(c.spec));
        // Default 3×2 at 8 bits: each row is (3*8+31)/32*4 = 4 bytes, so 8 bytes of bits. With 256
        // entries the size is 40 + 0 + 1024 + 8 = 1072.
        ASSERT_EQ(dib.size(), 40 + c.masks + entries * 4 + expectedBits) << c.name;
        // The header size is always rewritten to 40, whatever size the file had.
        EXPECT_EQ(U32(dib, 0), 40u) << c.name;
        EXPECT_EQ(U32(dib, 4), static_cast<std::uint32_t>(c.spec.width)) << c.name;
        EXPECT_EQ(U32(dib, 8), static_cast<std::uint32_t>(c.spec.height)) << c.name;
        EXPECT_EQ(dib[12] | dib[13] << 8, 1) << c.name;
        EXPECT_EQ(static_cast<std::uint32_t>(dib[14] | dib[15] << 8), c.spec.bitCount) << c.name;
        EXPECT_EQ(U32(dib, 16), c.spec.compression) << c.name;
        // The image-size field holds the computed bit count even when the file's sizeImage was 0.
        EXPECT_EQ(U32(dib, 20), expectedBits) << c.name;
        // A core header has no clrUsed field, so there is nothing to compare it with.
        if (!Core(c.spec)) {
            EXPECT_EQ(U32(dib, 32), c.spec.clrUsed) << c.name;
        }
        if (c.masks) {
            // MakeBmp writes 0x7C00 after a 40-byte header but 0xF800 inside longer ones. Seeing
            // the right value shows the masks were taken from where that header keeps them.
            EXPECT_EQ(U32(dib, 40), c.spec.headerSize == 40 ? 0x7C00u : 0xF800u) << c.name;
        }
        for (std::size_t i = 0; i < entries; ++i) {
            const std::size_t at = 40 + c.masks + i * 4;
            // Entries stay in the file's blue, green, red order with a zero fourth byte. Core
            // 3-byte entries are widened to this form.
            const std::uint8_t expected[4] = {static_cast<std::uint8_t>(i * 3 + 1),
                                              static_cast<std::uint8_t>(i * 5 + 2),
                                              static_cast<std::uint8_t>(i * 7 + 3), 0};
            ASSERT_EQ(std::vector<std::uint8_t>(dib.begin() + static_cast<std::ptrdiff_t>(at),
                                                dib.begin() + static_cast<std::ptrdiff_t>(at + 4)),
                      std::vector<std::uint8_t>(expected, expected + 4))
                << c.name << " entry " << i;
        }
        // The bits are compared with the file at the offset MakeBmp wrote, so a gap before them or
        // bytes after them must not be copied.
        const auto bitsAt = static_cast<std::ptrdiff_t>(OffBits(c.spec));
        EXPECT_EQ(std::vector<std::uint8_t>(dib.end() - static_cast<std::ptrdiff_t>(expectedBits), dib.end()),
                  std::vector<std::uint8_t>(file.begin() + bitsAt,
                                            file.begin() + bitsAt + static_cast<std::ptrdiff_t>(expectedBits)))
            << c.name;
        ASSERT_EQ(read.bitmap.palette.size(), c.paletteSize) << c.name;
        if (c.paletteSize) {
            // Palette entries reverse the file's order. Entry 0, stored as blue 1, green 2, red 3,
            // reads {3, 2, 1}, and the last entry is checked the same way with its values
            // truncated to a byte.
            EXPECT_EQ(read.bitmap.palette[0], (PaletteColour{3, 2, 1})) << c.name;
            EXPECT_EQ(read.bitmap.palette.back(),
                      (PaletteColour{static_cast<std::uint8_t>((c.paletteSize - 1) * 7 + 3),
                                     static_cast<std::uint8_t>((c.paletteSize - 1) * 5 + 2),
                                     static_cast<std::uint8_t>((c.paletteSize - 1) * 3 + 1)}))
                << c.name;
        }
    }
}

struct BadCase {
    std::string name;
    BmpSpec spec;
    BitmapFault fault;
};

TEST(BitmapFileTest, BadFilesAreRefusedWithTheirFault) {
    using F = BitmapFault;
    // Here the 24-bit file claims 2^30 colours while no table bytes are written. For "bits begin
    // past the end", the offset is 14 + 40 + 1024 = 1078 but the file is cut to 1077. INT32_MIN
    // cannot be negated in 32 bits, which is why MakeBmp widens the height first.
    const std::vector<BadCase> cases = {
        {"too short for a header", {.cutTo = 17}, F::NotABitmap},
        {"not BM", {.signature = "BA"}, F::NotABitmap},
        {"header size 64", {.headerSize = 64}, F::HeaderSize},
        {"header size 16", {.headerSize = 16}, F::HeaderSize},
        {"header size 0", {.headerSize = 0}, F::HeaderSize},
        {"header cut short", {.headerSize = 124, .cutTo = 100}, F::HeaderSize},
        {"width 0", {.width = 0}, F::Dimensions},
        {"negative width", {.width = -3}, F::Dimensions},
        {"height 0", {.height = 0}, F::Dimensions},
        {"core width 0", {.headerSize = 12, .width = 0}, F::Dimensions},
        {"two planes", {.planes = 2}, F::Planes},
        {"0 bits", {.bitCount = 0, .tableEntries = 0}, F::BitCount},
        {"2 bits", {.bitCount = 2}, F::BitCount},
        {"48 bits", {.bitCount = 48}, F::BitCount},
        {"core 16 bits", {.headerSize = 12, .bitCount = 16}, F::BitCount},
        {"core 32 bits", {.headerSize = 12, .bitCount = 32}, F::BitCount},
        {"run-length 8 on 4 bits", {.bitCount = 4, .compression = kRle8, .sizeImage = 4}, F::Compression},
        {"run-length 4 on 8 bits", {.compression = kRle4, .sizeImage = 4}, F::Compression},
        {"run-length top down", {.height = -2, .compression = kRle8, .sizeImage = 4}, F::Compression},
        {"bit fields on 24 bits", {.bitCount = 24, .compression = kBitFields}, F::Compression},
        {"bit fields on 8 bits", {.compression = kBitFields}, F::Compression},
        {"JPEG", {.bitCount = 24, .compression = 4}, F::Compression},
        {"PNG", {.bitCount = 24, .compression = 5}, F::Compression},
        {"alpha bit fields", {.bitCount = 32, .compression = 6}, F::Compression},
        {"257 colours on 8 bits", {.clrUsed = 257}, F::ColourTable},
        {"3 colours on 1 bit", {.bitCount = 1, .clrUsed = 3}, F::ColourTable},
        {"bits before the end of the table", {.gap = -4}, F::ColourTable},
        {"table far past the file",
         {.bitCount = 24, .clrUsed = 0x40000000, .tableEntries = 0, .gap = 0},
         F::ColourTable},
        {"a byte of bits short", {.bitsBytes = 7}, F::BitsOutsideFile},
        {"bits begin past the end", {.bitsBytes = 0, .cutTo = 14 + 40 + 1024 - 1}, F::BitsOutsideFile},
        {"run-length with no size", {.compression = kRle8, .sizeImage = 0}, F::BitsOutsideFile},
        {"run-length past the file", {.compression = kRle8, .sizeImage = 6, .bitsBytes = 5}, F::BitsOutsideFile},
        {"width times height wraps",
         {.width = 0x7FFFFFFF, .height = 0x7FFFFFFF, .bitCount = 32, .bitsBytes = 64},
         F::BitsOutsideFile},
        {"lowest height", {.width = 1, .height = INT32_MIN, .bitCount = 32, .bitsBytes = 64}, F::BitsOutsideFile},
        {"core bits short", {.headerSize = 12, .bitCount = 24, .bitsBytes = 15}, F::BitsOutsideFile},
    };
    for (const BadCase& c : cases) {
        const BitmapRead read = ReadBitmapFile(MakeBmp(c.spec));
        EXPECT_EQ(read.fault, c.fault) << c.name;
        // Any fault must leave both the DIB and the palette empty; a partial result is never
        // returned.
        EXPECT_TRUE(read.bitmap.dib.empty() && read.bitmap.palette.empty()) << c.name;
    }
}

// Covers three layouts: the default 8-bit file, a 124-byte header with 32-bit bit fields, and a
// 4-bit core file. Every length from 0 up to one byte short must fail.
TEST(BitmapFileTest, EveryCutOfAGoodFileIsRefused) {
    for (const BmpSpec& spec : {BmpSpec{}, BmpSpec{.headerSize = 124, .bitCount = 32, .compression = kBitFields},
                                BmpSpec{.headerSize = 12, .bitCount = 4}}) {
        const std::vector<std::uint8_t> file = MakeBmp(spec);
        ASSERT_EQ(ReadBitmapFile(file).fault, BitmapFault::None);
        for (std::size_t n = 0; n < file.size(); ++n) {
            const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_NE(ReadBitmapFile(cut).fault, BitmapFault::None) << spec.headerSize << " cut to " << n;
        }
    }
}

}  // namespace
