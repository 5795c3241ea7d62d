/*
 * Builds bitmap and icon files in memory as strings. Word and Long write numbers low byte first,
 * and Rows makes padded scan lines, with a callback that appends the bytes of each pixel. For a
 * bitmap that callback also collects the palette; an icon gets a directory whose entries point to
 * the images behind it.
 */
#include "formats.h"

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

constexpr std::size_t PaletteSize = 256;

// 576 is 0x0240 and becomes the bytes 40 02. Higher bits are dropped.
std::string Word(auto value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

std::string Long(auto value) {
    return Word(value) + Word(value >> 16);
}

std::string InfoHeader(int width, int height, int bitsPerPixel) {
    constexpr std::size_t size = 40;
    std::string header = Long(size) + Long(width) + Long(height) + Word(1) + Word(bitsPerPixel);
    header.resize(size);  // no compression, and the defaults for all the rest
    return header;
}

// Both formats store rows from the bottom up, each filled out to a multiple of four bytes.
std::string Rows(const Picture& picture, auto appendPixel) {
    std::string rows;
    for (int y = picture.Height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < picture.Width(); ++x) appendPixel(row, x, picture.At(x, y));
        // A 16 pixel mask row has 2 bytes and grows to 4.
        row.resize((row.size() + 3) / 4 * 4);
        rows += row;
    }
    return rows;
}

char IndexIn(std::vector<Colour>& palette, Colour colour) {
    const auto index = std::ranges::find(palette, colour) - palette.begin();
    // A new colour has the index just past the last entry, so this stops a 257th before it is
    // added.
    if (index == PaletteSize) throw std::length_error("too many colours for the palette");
    if (index == std::ssize(palette)) palette.push_back(colour);
    return static_cast<char>(index);
}

// Colours with alpha, then one bit per pixel that is set where the image is transparent.
std::string IconImage(const Picture& image) {
    const auto appendColour = [](std::string& row, int, Pixel pixel) {
        row += Long(pixel ? *pixel | 0xFF000000 : 0);
    };
    const auto appendBit = [](std::string& row, int x, Pixel pixel) {
        // The new byte must come first, as the next line sets bits in the row's last byte. Pixel
        // 10 is bit 0x20 of the second byte.
        if (x % 8 == 0) row += '\0';
        if (!pixel) row.back() |= static_cast<char>(0x80 >> x % 8);
    };
    // An icon's header counts the rows of colours and mask together, so a 32 pixel image states a
    // height of 64.
    return InfoHeader(image.Width(), 2 * image.Height(), 32) + Rows(image, appendColour) +
           Rows(image, appendBit);
}

}  // namespace

std::string BitmapFile(const Picture& picture, Colour background) {
    std::vector<Colour> palette;
    const std::string pixels = Rows(picture, [&](std::string& row, int, Pixel pixel) {
        row += IndexIn(palette, pixel.value_or(background));
    });
    // Rows has to run first, since it fills the palette. The padding is black and keeps the table
    // at 256 entries, so the pixels start at 14 + 40 + 1024 = 1078.
    palette.resize(PaletteSize);
    std::string info = InfoHeader(picture.Width(), picture.Height(), 8);
    for (const Colour colour : palette) info += Long(colour);

    constexpr std::size_t headerSize = 14;
    const std::size_t pixelsAt = headerSize + info.size();
    return "BM" + Long(pixelsAt + pixels.size()) + Long(0) + Long(pixelsAt) + info + pixels;
}

std::string IconFile(const std::vector<Picture>& images) {
    constexpr std::size_t entrySize = 16;
    std::string directory = Word(0) + Word(1) + Word(images.size());
    const std::size_t imagesAt = directory.size() + entrySize * images.size();
    std::string data;
    for (const Picture& image : images) {
        const std::string bytes = IconImage(image);
        directory += {static_cast<char>(image.Width()), static_cast<char>(image.Height()), 0, 0};
        // The offset is taken before this image joins the data. With three images the first starts
        // at 6 + 3 * 16 = 54.
        directory += Word(1) + Word(32) + Long(bytes.size()) + Long(imagesAt + data.size());
        data += bytes;
    }
    return directory + data;
}

}  // namespace art
