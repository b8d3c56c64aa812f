#pragma once

#include <array>
#include <string_view>

// The image of each link type 1 to 12 (index type - 1): the joins drawn over a
// tile towards its linked neighbours.
inline constexpr std::array<std::string_view, 12> kLinkImages = {
    "Data/Images/CarreLinkNord1.png",  "Data/Images/CarreLinkNord3.png",  "Data/Images/CarreLinkNord13.png",
    "Data/Images/CarreLinkEst0.png",   "Data/Images/CarreLinkEst2.png",   "Data/Images/CarreLinkEst02.png",
    "Data/Images/CarreLinkSud1.png",   "Data/Images/CarreLinkSud3.png",   "Data/Images/CarreLinkSud13.png",
    "Data/Images/CarreLinkOuest0.png", "Data/Images/CarreLinkOuest2.png", "Data/Images/CarreLinkOuest02.png",
};
