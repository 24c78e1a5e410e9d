#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_SKIN_KEYS(X) \
    X(SWAT, "SWAT") \
    X(SLAVS, "Slavs") \
    X(THUG, "Thug") \
    X(GANG, "Gang") \
    X(COP1, "Cop1") \
    X(COP2, "Cop2") \
    X(PAVEL, "Pavel") \
    X(FARMER, "Farmer") \
    X(HAIZEN, "Haizen") \
    X(PRISONER, "Prisoner") \
    X(BIKER, "Biker") \
    X(DRIVER, "Driver") \
    X(MEX, "Mex") \
    X(PUNK, "Punk") \
    X(REDNECK, "RedNeck") \
    X(ROCKER, "Rocker") \
    X(FARMER2, "Farmer2") \
    X(BARREL, "Barrel") \
    X(VEGA, "Vega") \
    X(GUS, "Gus") \
    X(JULES, "Jules") \
    X(SLAVSGREEN, "SlavsGreen") \
    X(THUG_WEAPON, "Thug_Weapon") \
    X(DUMMY, "Dummy") \
    X(LOADER, "Loader") \
    X(JUNKCAR, "JunkCar") \
    X(JUNKGOLFCAR, "JunkGolfCar") \
    X(REDNECKBEER, "RedNeckBeer") \
    X(BOLD_PRISONER, "Bold_Prisoner") \
    X(BOLD_PRISONER2, "Bold_Prisoner2") \
    X(WORKERBIG, "WorkerBig") \
    X(WORKERTHIN, "WorkerThin") \
    X(FACTORYTHUG, "factoryThug") \
    X(MAFIA1, "mafia1") \
    X(MAFIABOSS, "mafiaBoss") \
    X(ELITETHUG, "eliteThug")
// clang-format on

ORVANE_KEY_CLASS(SkinKeys, ORVANE_SKIN_KEYS)
#undef ORVANE_SKIN_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::SkinKeys;
}  // namespace Orvane::Features::Keys
