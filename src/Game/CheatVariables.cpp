#include "Game/CheatVariables.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "Engine/Console/Console.h"

namespace Orvane::Game {

namespace {

template <class T>
T Parse(const std::string& text);

template <>
int32_t Parse<int32_t>(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw Engine::ConsoleError("'" + text + "' is not a whole number");
    return value;
}

template <>
float Parse<float>(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw Engine::ConsoleError("'" + text + "' is not a number");
    return value;
}

template <>
bool Parse<bool>(const std::string& text) {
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

}  // namespace

void CheatVariables::AddConsoleVariables(Engine::Console& console) {
    console.AddVariable("RarityItem", Switch(&CheatVariables::rarityItem));
    console.AddVariable("LevelItem", Switch(&CheatVariables::lvlItem));
    console.AddVariable("ItemKey", Switch(&CheatVariables::itemKey));
    console.AddVariable("ResMult", Switch(&CheatVariables::resMult));
    console.AddVariable("time", Switch(&CheatVariables::time));
    console.AddVariable("skipAds", Switch(&CheatVariables::skipAds));
    console.AddVariable("skipFocus", Switch(&CheatVariables::skipFocus));
    console.AddVariable("addSeconds", Switch(&CheatVariables::addSeconds));
    console.AddVariable("addDays", Switch(&CheatVariables::addDays));
    console.AddVariable("player_damage_multiplier", Switch(&CheatVariables::playerDamageMultiplier));
    console.AddVariable("player_move_speed_multiplier", Switch(&CheatVariables::playerMoveSpeedMultiplier));
    console.AddVariable("player_invul", Switch(&CheatVariables::playerInvul));
    console.AddVariable("always_drop_world_items", Switch(&CheatVariables::alwaysDropWorldItems));
    console.AddVariable("show_debug_stats", Switch(&CheatVariables::showDebugStats));
}

}  // namespace Orvane::Game
