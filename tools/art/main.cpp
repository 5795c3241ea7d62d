// Draws the game's pictures into a folder. Sheet and mask come from one drawing, so they always
// match.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "formats.h"
#include "icon.h"
#include "sheet.h"

namespace {

void Save(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void DrawInto(const std::filesystem::path& folder) {
    const art::Picture sheet = art::Sheet();
    Save(folder / "sheet.bmp", BitmapFile(sheet, art::Black));
    Save(folder / "mask.bmp", BitmapFile(Silhouette(sheet), art::White));
    Save(folder / "quorvel.ico", IconFile(art::IconImages()));
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("name one folder to draw into");
    DrawInto(argv[1]);
} catch (const std::exception& error) {
    std::cerr << "quorvel_art: " << error.what() << '\n';
    return EXIT_FAILURE;
}
