/*
 * Fills containers with item views that are either pooled or placed in advance. In the pooled
 * container each new view takes the same path: Take fetches it under `rt`, the caller sets its
 * sibling index, and Show binds, activates and records it. Clear and RemoveElement give views back
 * to the pool. The pooled container changes `instances` and `instancesNum` together. The baked
 * container only binds its fixed views.
 */
#include "StatefulUI/ContainerView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::StatefulUI {

void BaseContainerView::Init() {
    if (inited)
        return;
    instancesNum = 0;
    inited = true;
    instances = Core::List<Engine::Handle<StatefulComponent>>();
    // Runs last because a derived container may add its own views to the list emptied above.
    OnInit();
}

StatefulComponent& ContainerView::Take(Core::GameContext& ctx) {
    StatefulComponent* view = Core::CreatePooled<StatefulComponent>(ctx, templateKey, rt.Get());
    view->Transform().SetLocalPosition(Engine::Vector3(0.0f));
    return *view;
}

// A view back from the pool is inactive until here, so its enable-time work runs after the bind.
void ContainerView::Show(StatefulComponent& view, ItemBinder bind, int32_t index) {
    // Localized before the bind, so that what the bind writes is not replaced by a phrase.
    view.Localize();
    for (InnerComponentReference& inner : view.InnerComponents)
        if (StatefulComponent* nested = inner.InnerComponent.Get())
            nested->Localize();
    bind(view, index);
    view.gameObject().SetActive(true);
    // Recorded only after the bind, so while the bind runs the container does not hold this view
    // yet.
    Core::Add(instances, Engine::Handle<StatefulComponent>(&view));
    ++instancesNum;
}

void ContainerView::FillValues(Core::GameContext& ctx, int32_t count, ItemBinder bind, bool indexed) {
    Clear(ctx);
    for (int32_t i = 0; i < count; ++i) {
        StatefulComponent& view = Take(ctx);
        view.Transform().SetSiblingIndex(i);
        // Only a bind that takes the index gets its views positioned here: with itemSize.x = 100
        // and spacing = 10, the view at index 2 sits at x = 220.
        if (indexed && recalcContentSize)
            if (Engine::RectTransform* rect = view.RectLayout())
                rect->SetAnchoredPosition({(itemSize.x + spacing) * static_cast<float>(i), 0.0f});
        Show(view, bind, i);
    }
    UpdateParentSize();
}

void ContainerView::FillAmount(Core::GameContext& ctx, int32_t amount, ItemBinder bind, bool withClear) {
    if (withClear)
        Clear(ctx);
    else
        Init();
    for (int32_t i = 0; i < amount; ++i) {
        StatefulComponent& view = Take(ctx);
        Engine::Transform& tr = view.Transform();
        // The view is already a child here, so the count lies one past the last index and asks for
        // the end, behind the items kept from earlier fills.
        tr.SetSiblingIndex(tr.parent() != nullptr ? tr.parent()->childCount() : 0);
        Show(view, bind, i);
    }
    UpdateParentSize();
}

void ContainerView::AddOne(Core::GameContext& ctx, ItemBinder bind) {
    Init();
    StatefulComponent& view = Take(ctx);
    view.Transform().SetSiblingIndex(instancesNum + 1);
    // The argument is read before Show raises the count, so the index is the number of views held
    // so far.
    Show(view, bind, instancesNum);
}

void ContainerView::Clear(Core::GameContext& ctx) {
    Init();
    for (int32_t i = 0; i < instances.length; ++i)
        if (StatefulComponent* view = instances.data[i].Get())
            Core::ReclaimPooled(ctx, view);
    Core::Clear(instances);
    instancesNum = 0;
}

void ContainerView::RemoveElement(Core::GameContext& ctx, int32_t index) {
    Init();
    if (index < 0 || index >= instances.length)
        throw std::out_of_range("The container holds no item view " + std::to_string(index));
    if (StatefulComponent* view = instances.data[index].Get())
        Core::ReclaimPooled(ctx, view);
    // Later views move down by one, so indexes a caller kept from before no longer match.
    Core::RemoveAt(instances, index);
    --instancesNum;
}

void ContainerView::UpdateParentSize() {
    Engine::RectTransform* parent = rt.Get();
    if (parent == nullptr)
        return;
    // An empty container takes no room: the formulas alone would give it a negative extent.
    if (controlParentSize) {
        if (elements < 1)
            throw std::logic_error("A container that sizes its parent needs at least one item per line");
        // A partly filled last line still takes a line.
        const int32_t lines = (instancesNum + elements - 1) / elements;
        // Spacing lies only between lines: 7 items at 3 per line make (7 + 3 - 1) / 3 = 3 lines,
        // and with size 50 and spacing 10 the extent is 150 + 20 = 170.
        const float extent =
            lines > 0 ? size * static_cast<float>(lines) + spacing * static_cast<float>(lines - 1) : 0.0f;
        Engine::Vector2 sizeDelta = parent->sizeDelta();
        (layout == Layout::Horizontal ? sizeDelta.x : sizeDelta.y) = extent;
        parent->SetSizeDelta(sizeDelta);
    }
    // This sets both axes and runs second, so it replaces the size from above when both flags are
    // on. Three items 40 high with spacing 5 give 45 * 3 - 5 = 130.
    if (recalcContentSize) {
        const float count = static_cast<float>(instancesNum);
        if (layout == Layout::Vertical)
            parent->SetSizeDelta(
                {itemSize.x, instancesNum > 0 ? (spacing + itemSize.y) * count - spacing : 0.0f});
        else
            parent->SetSizeDelta(
                {instancesNum > 0 ? (spacing + itemSize.x) * count - spacing : 0.0f, itemSize.y});
    }
}

void BakedContainerView::OnInit() {
    // `instancesNum` stays 0 for baked views; the fill goes by the list's length.
    for (const Engine::Handle<StatefulComponent>& view : serializedInstances)
        Core::Add(instances, view);
}

void BakedContainerView::FillValues(Core::GameContext&, int32_t count, ItemBinder bind, bool) {
    Init();
    // Extra values are dropped and extra views are left untouched: 5 values for 3 views bind the
    // first 3.
    const int32_t bound = std::min(count, instances.length);
    for (int32_t i = 0; i < bound; ++i)
        if (StatefulComponent* view = instances.data[i].Get())
            bind(*view, i);
}

}  // namespace Orvane::StatefulUI
