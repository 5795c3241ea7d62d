/*
 * Holds a picture as one row-by-row array of optional colours and builds small ones from text. At,
 * Set and Draw all reach the array through IndexOf, which checks the bounds. Sketch splits its
 * grid into rows, looks each character up in a legend made from two ramps, and sets the pixels.
 */
#include "picture.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace art {
namespace {

// Skips the line break that opens the grid, so the grid must not be empty. The break after the
// last row adds no further row.
std::vector<std::string> RowsOf(std::string_view grid) {
    std::istringstream lines{std::string(grid.substr(1))};
    std::vector<std::string> rows;
    for (std::string row; std::getline(lines, row);) rows.push_back(row);
    return rows;
}

std::map<char, Colour> Legend(const Ramp& first, const Ramp& second) {
    // clang-format off
    return {{'#', first.Deep},   {'a', second.Deep},
            {'-', first.Dark},   {'b', second.Dark},
            {'.', first.Base},   {'c', second.Base},
            {'+', first.Light},  {'d', second.Light},
            {'*', first.Bright}, {'e', second.Bright}};
    // clang-format on
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Pixel Picture::At(int x, int y) const {
    return pixels_[IndexOf(x, y)];
}

void Picture::Set(int x, int y, Colour colour) {
    pixels_[IndexOf(x, y)] = colour;
}

void Picture::Draw(const Picture& other, int left, int top) {
    for (int y = 0; y < other.Height(); ++y) {
        for (int x = 0; x < other.Width(); ++x) {
            // Transparent pixels leave what is beneath, and may hang over the border; a coloured
            // one there throws.
            if (const Pixel pixel = other.At(x, y)) Set(left + x, top + y, *pixel);
        }
    }
}

std::size_t Picture::IndexOf(int x, int y) const {
    // Both axes need the check: x equal to the width would otherwise land in the next row.
    if (x < 0 || x >= width_ || y < 0 || y >= height_) {
        throw std::out_of_range("a shape reaches outside its picture");
    }
    const int index = y * width_ + x;
    return static_cast<std::size_t>(index);
}

Picture Sketch(const Ramp& first, const Ramp& second, std::string_view grid) {
    const std::map<char, Colour> legend = Legend(first, second);
    const std::vector<std::string> rows = RowsOf(grid);
    // The longest row sets the width, and shorter ones stay transparent at their right end. There
    // must be at least one row.
    const std::size_t width = std::ranges::max(rows, {}, &std::string::size).size();
    Picture picture(static_cast<int>(width), static_cast<int>(rows.size()));
    for (int y = 0; const std::string& row : rows) {
        for (int x = 0; const char shade : row) {
            // A character that is not in the legend throws here.
            if (shade != ' ') picture.Set(x, y, legend.at(shade));
            ++x;
        }
        ++y;
    }
    return picture;
}

Picture Sketch(const Ramp& only, std::string_view grid) {
    return Sketch(only, only, grid);
}

}  // namespace art
