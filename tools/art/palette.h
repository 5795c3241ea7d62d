#pragma once

#include <cstdint>

namespace art {

using Colour = std::uint32_t;  // 0xRRGGBB

inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;

// One material, from shade to full light. The light comes from the upper left.
struct Ramp {
    Colour Deep;
    Colour Dark;
    Colour Base;
    Colour Light;
    Colour Bright;
};

// The reds stay well away from the cursor's pure red.
// clang-format off
//                              deep      dark      base      light     bright
inline constexpr Ramp Slate    {0xA8AAB0, 0xBABCC2, 0xC6C8CC, 0xCED0D4, 0xE8EAEC};
inline constexpr Ramp Grass    {0x1A4626, 0x245C2E, 0x2A6632, 0x306E36, 0x428240};
inline constexpr Ramp Moss     {0x10321E, 0x1A4626, 0x20522A, 0x2A6632, 0x306E36};
inline constexpr Ramp Leaves   {0x0E2E1E, 0x1C5A2E, 0x348436, 0x5CAA42, 0x9AD05C};
inline constexpr Ramp Bark     {0x2A1A14, 0x4A2E1C, 0x6C4426, 0x946236, 0xB88650};
inline constexpr Ramp Ocean    {0x0C1E54, 0x122A6C, 0x163278, 0x22468E, 0x3E6AB0};
inline constexpr Ramp Lagoon   {0x2460AE, 0x3078C6, 0x3884D0, 0x569EDE, 0x9CD0F0};
inline constexpr Ramp Clay     {0x5A2822, 0x8E443A, 0xA85648, 0xBA6C58, 0xD4947A};
inline constexpr Ramp Brick    {0x3C1218, 0x48141C, 0x6A2229, 0x7A2C32, 0x9C4846};
inline constexpr Ramp Sand     {0xB09A5C, 0xD0BC7C, 0xE6D69A, 0xF0E4B0, 0xFCF6D8};
inline constexpr Ramp Olive    {0x444A1C, 0x626624, 0x80822E, 0xA0A040, 0xC2C062};
inline constexpr Ramp Rock     {0x383A48, 0x565866, 0x7C7E88, 0xA2A4A8, 0xC4C4C4};
inline constexpr Ramp Snow     {0x8894B0, 0xAAB6CE, 0xD4DCE8, 0xEEF2F6, 0xFFFFFF};
inline constexpr Ramp Magenta  {0x6A1C66, 0x962C8C, 0xB840A8, 0xD468C2, 0xF2B0E4};
inline constexpr Ramp Purple   {0x24103C, 0x421C66, 0x5C2A88, 0x7E48AC, 0xB88CDC};
inline constexpr Ramp Asphalt  {0x44464C, 0x62646A, 0x6C6E74, 0x76787E, 0xDCDCD0};
// clang-format on

}  // namespace art
