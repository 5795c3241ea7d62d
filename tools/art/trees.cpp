/*
 * Draws two trees as text sketches and plants them on tall tiles. The trees have no ground of
 * their own, so the icon can use them too. Each tile is layered from the back: ground, shade, then
 * tree.
 */
#include "trees.h"

#include "diamond.h"
#include "land.h"

namespace art {

Picture SmallTree() {
    return Sketch(Leaves, Bark, R"(
    -..-
  -.+**+.#
 -+***++..#
 .+**++.+.-#
-++++.+*+.-#
-.+*+..+.--#
-.++..-..-##
 #...----##
  ##--#-##
    #ba#
     db
     db
    dcba
)");
}

Picture LargeTree() {
    return Sketch(Leaves, Bark, R"(
        --..--
      -.+***+..#
     -+****++..-##
   --.+**+++..++..#
  -.++.+++...+**+.-#
 -+***+....-.+++..-#
 .***++..-++.-...--##
-+**+++.-+**++.---..-#
-.+++...+**+++..-.+.-#
-......-.+++...--..--#
 #-..---......--#---#
  #---##--..---####
   ### ##----## ##
        #baa#
         dcba
         dcba
         dcba
        ddcbba
)");
}

Picture Grove() {
    const Picture shadow = Sketch(Moss, R"(
   .------.
.-----------.
  .-------.
)");
    Picture tile = Tall(Grassland());
    tile.Draw(shadow, 13, 16);
    // The tree has 13 rows, so its trunk ends on row 17, the middle row of the shadow, and covers
    // it.
    tile.Draw(SmallTree(), 10, 5);
    return tile;
}

Picture Forest() {
    // This ground is drawn by hand with its shade included, and has the 32 by 15 outline that
    // Diamond gives.
    Picture tile = Tall(Sketch(Moss, R"(
              ....
            ........
          ............
        ................
      ..........------....
    ...+......----####---...
  ...+.+....---#########---...
......+....---###########---....
  ..........---#########---...
    ....*.....-----------...
      .+.+................
        ......+.+.......
          .....+......
            ........
              ....
)"));
    tile.Draw(LargeTree(), 5, 1);
    return tile;
}

}  // namespace art
