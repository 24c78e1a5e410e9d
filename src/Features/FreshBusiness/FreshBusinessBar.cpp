/*
 * Runs the bar over a closed gate: it shows the gate's requirement and, on a click, moves the
 * camera to whatever opens the gate. Init stores the phrase key, fills the labels and rewires the
 * button for the given gate. The click handler then looks up the opener's position and starts the
 * camera process. A language change refills the labels from the stored key.
 */
#include "Features/FreshBusiness/FreshBusinessBar.h"

#include "Core/Commands/Command.h"
#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Enemies/EnemySpawnConfig.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Game/PlaySoundCommand.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::FreshBusiness {

namespace {

// Where the gate's opener stands: the city's boss of the gate's number, else its spawner; false when the
// gate names neither or the city holds no such one.
bool OpenerPosition(Core::GameContext& ctx, const GatesLock& gate, Engine::Vector3& position) {
    // A boss gate never falls back to its spawner, even when the boss can't be found.
    if (gate.byBoss) {
        auto* location = ctx.Find<Location::TemporaryLocationProvider>();
        Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
        // bossNum is a zero-based index: with three bosses, 2 is the last valid number and 3 is
        // refused. The negative test has to come before the cast to size_t, which would turn -1
        // into a huge value.
        if (city == nullptr || gate.bossNum < 0 ||
            static_cast<size_t>(gate.bossNum) >= city->bossCore.size() ||
            city->bossCore[static_cast<size_t>(gate.bossNum)] == nullptr)
            return false;
        position = city->bossCore[static_cast<size_t>(gate.bossNum)]->transform().position();
        return true;
    }
    if (gate.spawner.empty())
        return false;
    Enemies::EnemySpawnModel* spawn = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<Enemies::EnemySpawnModel*>(), Core::StringHash(gate.spawner), spawn) ||
        spawn == nullptr || spawn->staticData == nullptr)
        return false;
    // This is the spot from the spawner's static data, not the place of a living enemy.
    position = spawn->staticData->position;
    return true;
}

}  // namespace

void FreshBusinessBar::OnGet(Core::GameContext&) {
    Appear();
}

void FreshBusinessBar::OnReclaim(Core::GameContext&) {
    Disappear();
}

// Reads locKey, so Init stores the key before calling it. Either label may be null.
void FreshBusinessBar::Labels() {
    if (text != nullptr)
        text->SetText(Buildings::BarPhrase(locKey));
    if (cost != nullptr)
        cost->SetText(StatefulUI::LocalizationUtils::GetPhrase("SHOW", "SHOW"));
}

void FreshBusinessBar::Init(std::string_view textKey, std::string_view, Core::GameContext& ctx,
                            const GatesLock& gate) {
    locKey = std::string(textKey);
    Labels();
    if (btn == nullptr)
        return;
    // A bar can be set up more than once; without this, a click would also run the handlers of
    // earlier gates.
    btn->onClick.RemoveAllListeners();
    // A gate opened by neither a boss nor a spawner has nothing to show: no button.
    const bool opener = gate.byBoss || !gate.spawner.empty();
    // Set in both directions, so a bar whose last gate had no opener gets its button back.
    btn->gameObject().SetActive(opener);
    if (!opener)
        return;
    // The gate is copied into the handler, but the context and the bar are held by pointer and
    // must outlive the listener.
    btn->onClick.AddListener([this, context = &ctx, gate] {
        Engine::Vector3 position;
        // Looked up at the click rather than in Init, so an opener that appears later is still
        // found. When there is none the camera stays put, but the sound below plays anyway.
        if (OpenerPosition(*context, gate, position)) {
            ::Orvane::Camera::FocusCameraProcess focus;
            // Fetched at click time, so the title follows the current language.
            focus.title = Buildings::BarPhrase(locKey);
            focus.position = position;
            Core::ExecuteProcess(*context, focus);
        }
        Game::PlaySoundCommand sound;
        sound.key = "UI_Close";
        Core::Execute(*context, sound);
    });
}

void FreshBusinessBar::OnLocaleChanged(const Engine::LocaleInfo&) {
    Labels();
}

void BuildFreshBusinessBar(Engine::GameObject& root) {
    auto* bar = root.AddComponent<FreshBusinessBar>();
    Buildings::AddBarPanel(root, "FreshBusinessBar", {220.0f, 76.0f}, {0.0f, 0.0f});
    // Fetched, not added here, so the rectangle has to be on the root by this point.
    bar->rt = root.GetComponent<Engine::RectTransform>();
    bar->text = Buildings::AddBarCaption(root, "Text", {210.0f, 28.0f}, {0.0f, 20.0f}, 20.0f);
    bar->btn = Buildings::AddBarButton(root, "Button", {120.0f, 34.0f}, {0.0f, -16.0f});
    // Parented to the button, so the caption is hidden with it when a gate has no opener.
    bar->cost =
        Buildings::AddBarCaption(bar->btn->gameObject(), "Cost", {112.0f, 30.0f}, {0.0f, 0.0f}, 20.0f);
}

}  // namespace Orvane::Features::FreshBusiness
