/*
 * Holds the key strings that the cutscenes' configurations are stored under.
 */
#pragma once

namespace Orvane::Features::Cutscene {

struct CutsceneKeys {
    static constexpr const char* INTRO = "Intro";
    static constexpr const char* GHOST = "Ghost";
};

}  // namespace Orvane::Features::Cutscene
