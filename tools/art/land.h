/*
 * Declares the eleven ground pictures, which the sheet's top band lays out in this order.
 */
#pragma once

#include "picture.h"

// The flat tiles.
namespace art {

Picture Filler();
Picture Grassland();
Picture DeepSea();
Picture Shallows();
Picture Wasteland();
Picture Commercial();
Picture Sands();
Picture Hills();
Picture Mountains();
Picture Polluted();
Picture BadlyPolluted();

}  // namespace art
