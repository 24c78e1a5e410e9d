#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Providers/SingleStaticDataProvider.h"
#include "Features/Buildings/WorldBarParts.h"

namespace Orvane::Engine {
class Button;
class GameObject;
class TextLabel;
struct LocaleInfo;
}  // namespace Orvane::Engine

namespace Orvane::Features::FreshBusiness {

// What the lock bar reads of its gate: who opens it, a boss (by its number) or a spawner (by its key).
struct GatesLock {
    bool byBoss = false;
    int32_t bossNum = 0;
    std::string spawner;
};

// The lock bar over a closed gate: the gate's requirement and a "SHOW" button that points the camera at
// the spawner (or the boss) that opens it. A gate that names neither shows no button.
class FreshBusinessBar final : public Buildings::WorldBar {
public:
    Engine::TextLabel* text = nullptr;
    Engine::TextLabel* cost = nullptr;
    Engine::Button* btn = nullptr;
    std::string locKey;

    void OnGet(Core::GameContext& ctx) override;
    void OnReclaim(Core::GameContext& ctx) override;

    // `eventKey` is not used.
    void Init(std::string_view textKey, std::string_view eventKey, Core::GameContext& ctx,
              const GatesLock& gate);
    void OnLocaleChanged(const Engine::LocaleInfo& locale) override;

private:
    void Labels();
};

class FreshBusinessBarProvider final : public Core::SingleStaticDataProvider<FreshBusinessBar> {};

inline constexpr std::string_view FreshBusinessBarTemplate = "UI/FreshBusinessBar";
void BuildFreshBusinessBar(Engine::GameObject& root);

}  // namespace Orvane::Features::FreshBusiness
