/*
 * Turns a paint function over map spots into a flat tile, and sets such a tile at the foot of a
 * taller one.
 */
#include "diamond.h"

namespace art {

Picture Diamond(const std::function<Pixel(Spot)>& paint) {
    Picture tile(TileWidth, FlatHeight);
    for (int y = 0; y < FlatHeight; ++y) {
        for (int x = 0; x < TileWidth; ++x) {
            // Row 0 keeps x 14 to 17, row 7 all 32 pixels, row 14 again 14 to 17.
            const Spot spot{2 * y + x - 14, 2 * y - x + 17};
            if (spot.X < 0 || spot.X > LastSpot || spot.Y < 0 || spot.Y > LastSpot) continue;
            if (const Pixel pixel = paint(spot)) tile.Set(x, y, *pixel);
        }
    }
    return tile;
}

Picture Tall(const Picture& ground) {
    Picture tile(TileWidth, TallHeight);
    tile.Draw(ground, 0, TallHeight - FlatHeight);
    return tile;
}

}  // namespace art
