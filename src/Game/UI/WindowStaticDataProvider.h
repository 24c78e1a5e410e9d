#pragma once

#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Game/UI/KitNamespace.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Game::UI {

// One item view template of the container views' pool: {"key", "asset", "warmUp", "amount"}.
struct StatefulWidgetStaticData : Core::StaticData<StatefulUI::StatefulComponent> {
    static StatefulWidgetStaticData Read(const Engine::AssetNode& node) {
        StatefulWidgetStaticData data;
        static_cast<Core::StaticData<StatefulUI::StatefulComponent>&>(data) =
            Core::StaticData<StatefulUI::StatefulComponent>::Read(node);
        return data;
    }
};

// Registers the item view pools that container views take their items from, in the context's composite
// pool of StatefulComponent. Designer data: {"data": [widget static data, ...]}.
class WidgetProvider final
    : public Core::StaticDataProvider<StatefulUI::StatefulComponent, StatefulWidgetStaticData> {};

}  // namespace Orvane::Game::UI
