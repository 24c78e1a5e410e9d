/*
 * Connects the debug switches to the console as text. Each switch becomes a pair of functions: one
 * turns the current value into text with Show, the other reads typed text with Parse, checks any
 * bounds and stores it. Both look up the current game's switches at the moment of the call.
 * Refused text raises a ConsoleError before anything is stored. The two time offsets also feed the
 * game clock.
 */
#include "Game/CheatVariables.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Game/Rarity.h"

namespace Orvane::Game {

namespace {

// Only the specializations below are defined, so a switch of another type does not build until it
// gets its own.
template <class T>
T Parse(const std::string& text);

template <>
int32_t Parse<int32_t>(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12x" stops at the x and is refused, as are empty text
    // and a number too large for 32 bits.
    if (error != std::errc() || end != text.data() + text.size())
        throw Engine::ConsoleError("'" + text + "' is not a whole number");
    return value;
}

template <>
float Parse<float>(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "inf" and "nan" as well; a NaN would also pass the range test in Switch,
    // where both comparisons would be false.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw Engine::ConsoleError("'" + text + "' is not a number");
    return value;
}

template <>
bool Parse<bool>(const std::string& text) {
    // Exact match, so "True" is refused.
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    throw Engine::ConsoleError("'" + text + "' is neither true nor false");
}

template <>
std::string Parse<std::string>(const std::string& text) {
    return text;
}

// The branches are chosen at compile time; a bool is shown as the word that Parse accepts back.
template <class T>
std::string Show(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, std::string>)
        return value;
    else
        return fmt::format("{}", value);
}

// A refused value leaves the switch as it was.
template <class T>
Engine::Console::Variable Switch(T CheatVariables::*field) {
    return {[field] { return Show(CheatVariables::Current().*field); },
            [field](const std::string& text) { CheatVariables::Current().*field = Parse<T>(text); }};
}

// A number switch that refuses what lies outside the values it means something for.
template <class T>
Engine::Console::Variable Switch(T CheatVariables::*field, T low, T high) {
    return {
        [field] { return Show(CheatVariables::Current().*field); },
        [field, low, high](const std::string& text) {
            const T value = Parse<T>(text);
            // Both bounds are allowed values. When high is the type's maximum, the message says
            // "or more" rather than printing it.
            if (value < low || value > high)
                throw Engine::ConsoleError(
                    high == std::numeric_limits<T>::max()
                        ? fmt::format("'{}' is out of range ({} or more)", Engine::Printable(text), Show(low))
                        : fmt::format("'{}' is out of range ({} to {})", Engine::Printable(text), Show(low),
                                      Show(high)));
            CheatVariables::Current().*field = value;
        }};
}

// An index from zero, hence the added one where tiers are counted below.
constexpr int32_t LastTierIndex = static_cast<int32_t>(LastRarity);
// Items reach their highest level at ten per tier.
constexpr int32_t HighestItemLevel = (LastTierIndex + 1) * 10;
// A century either way keeps the shifted clock within its calendar.
constexpr int32_t MostDays = 36'525;
constexpr int32_t Most = std::numeric_limits<int32_t>::max();
constexpr float MostFloat = std::numeric_limits<float>::max();

}  // namespace

void CheatVariables::AddConsoleVariables(Engine::Console& console) {
    console.AddVariable("RarityItem", Switch(&CheatVariables::rarityItem, 0, LastTierIndex));
    console.AddVariable("LevelItem", Switch(&CheatVariables::lvlItem, 1, HighestItemLevel));
    console.AddVariable("ItemKey", Switch(&CheatVariables::itemKey));
    console.AddVariable("ResMult", Switch(&CheatVariables::resMult, 0, Most));
    console.AddVariable("time", Switch(&CheatVariables::time, 0.0f, MostFloat));
    console.AddVariable("skipAds", Switch(&CheatVariables::skipAds));
    console.AddVariable("skipFocus", Switch(&CheatVariables::skipFocus));
    // Without bounds of its own: an int32_t of seconds spans about 68 years either way.
    console.AddVariable("addSeconds", Switch(&CheatVariables::addSeconds));
    console.AddVariable("addDays", Switch(&CheatVariables::addDays, -MostDays, MostDays));
    console.AddVariable("player_damage_multiplier",
                        Switch(&CheatVariables::playerDamageMultiplier, 0.0f, MostFloat));
    console.AddVariable("player_move_speed_multiplier",
                        Switch(&CheatVariables::playerMoveSpeedMultiplier, 0.0f, MostFloat));
    console.AddVariable("player_invul", Switch(&CheatVariables::playerInvul));
    console.AddVariable("always_drop_world_items", Switch(&CheatVariables::alwaysDropWorldItems));
    console.AddVariable("show_debug_stats", Switch(&CheatVariables::showDebugStats));
}

// Reads the offsets on each call, so a changed switch shifts the clock from the next call.
int64_t CheatVariables::TotalSeconds() {
    const CheatVariables& cheats = Current();
    return Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow(), cheats.addSeconds, cheats.addDays);
}

}  // namespace Orvane::Game
