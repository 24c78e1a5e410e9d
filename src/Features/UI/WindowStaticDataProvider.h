#pragma once

#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Features/UI/UIModule.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Features::UI {

// One window root template for the window pool: {"key": window key, "asset": template key, "warmUp",
// "amount"}. The key is the window's presenter key.
struct WindowStaticData : Core::StaticData<UIView> {
    static WindowStaticData Read(const Engine::AssetNode& node) {
        WindowStaticData data;
        static_cast<Core::StaticData<UIView>&>(data) = Core::StaticData<UIView>::Read(node);
        return data;
    }
};

// Registers one pool of window roots per entry in the context's composite pool of UIView, under the
// entry's key. Designer data: {"data": [window static data, ...]}.
class WindowStaticDataProvider final : public Core::StaticDataProvider<UIView, WindowStaticData> {};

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

}  // namespace Orvane::Features::UI
