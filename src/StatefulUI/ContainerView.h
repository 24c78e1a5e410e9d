#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Utils/List.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/UI/RectTransform.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::StatefulUI {

// Binds one item view, given its index in the fill. It refers to the caller's callable, which outlives
// the call, so a fill allocates nothing for its bind.
class ItemBinder {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ItemBinder>) explicit ItemBinder(F& callable)
        : target_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* target, StatefulComponent& view, int32_t index) {
              (*static_cast<F*>(target))(view, index);
          }) {}

    void operator()(StatefulComponent& view, int32_t index) const { call_(target_, view, index); }

private:
    void* target_;
    void (*call_)(void*, StatefulComponent&, int32_t);
};

// A repeated group of item views inside a stateful view, filled from a list of values and a bind that
// writes one value into one item view. Bind takes (item view, value) or (item view, value, index).
class BaseContainerView : public Engine::Component {
public:
    // Where item views go, and what the container may size.
    Engine::Handle<Engine::RectTransform> rt;
    // The pool key of the item view template.
    std::string templateKey;
    // The item views held, in order.
    Core::List<Engine::Handle<StatefulComponent>> instances;
    int32_t instancesNum = 0;
    bool inited = false;

    // Only the first call does anything: it starts the held list afresh. Every operation calls it first,
    // so a later call from a helper cannot forget item views already handed out.
    void Init();

    template <class T, class Bind>
    void SetData(Core::GameContext& ctx, const Core::List<T>& items, Bind&& bind) {
        constexpr bool indexed = std::is_invocable_v<Bind&, StatefulComponent&, const T&, int32_t>;
        auto call = [&](StatefulComponent& view, int32_t index) {
            if constexpr (indexed)
                bind(view, items.data[index], index);
            else
                bind(view, items.data[index]);
        };
        FillValues(ctx, items.length, ItemBinder(call), indexed);
    }

    // Bind takes (item view, index), the index counted from 0 in this call.
    template <class Bind>
    void SetData(Core::GameContext& ctx, int32_t amount, Bind&& bind, bool withClear) {
        FillAmount(ctx, amount, ItemBinder(bind), withClear);
    }

    template <class T, class Bind>
    void AddElement(Core::GameContext& ctx, const T& item, Bind&& bind) {
        auto call = [&](StatefulComponent& view, int32_t) { bind(view, item); };
        AddOne(ctx, ItemBinder(call));
    }

    virtual void Clear(Core::GameContext& ctx) = 0;
    virtual void RemoveElement(Core::GameContext& ctx, int32_t index) = 0;

protected:
    // The held list the first Init starts with.
    virtual void OnInit() {}
    virtual void FillValues(Core::GameContext& ctx, int32_t count, ItemBinder bind, bool indexed) = 0;
    virtual void FillAmount(Core::GameContext& ctx, int32_t amount, ItemBinder bind, bool withClear) = 0;
    virtual void AddOne(Core::GameContext& ctx, ItemBinder bind) = 0;
};

// Takes its item views from the context's pool of `templateKey` and returns them there when refilled,
// cleared or shortened. Fills may size `rt` to fit; adding and removing one item leaves its size.
class ContainerView final : public BaseContainerView {
public:
    enum class Layout : int32_t { Vertical = 0, Horizontal = 1 };

    // Size `rt` along the layout axis to fit the lines of `elements` items, each line `size` long.
    bool controlParentSize = false;
    Layout layout = Layout::Vertical;
    int32_t elements = 1;
    float spacing = 0.0f;
    float size = 0.0f;
    // Size `rt` to fit the items one after another, each `itemSize` (x and y) large.
    bool recalcContentSize = false;
    Engine::Vector3 itemSize{0.0f};

    void Clear(Core::GameContext& ctx) override;
    // Throws std::out_of_range for an index of no held item view.
    void RemoveElement(Core::GameContext& ctx, int32_t index) override;
    void UpdateParentSize();

protected:
    void FillValues(Core::GameContext& ctx, int32_t count, ItemBinder bind, bool indexed) override;
    void FillAmount(Core::GameContext& ctx, int32_t amount, ItemBinder bind, bool withClear) override;
    void AddOne(Core::GameContext& ctx, ItemBinder bind) override;

private:
    StatefulComponent& Take(Core::GameContext& ctx);
    void Show(StatefulComponent& view, ItemBinder bind, int32_t index);
};

// Binds item views the designer placed in advance; it never creates, removes or sizes anything.
class BakedContainerView final : public BaseContainerView {
public:
    std::vector<Engine::Handle<StatefulComponent>> serializedInstances;

    void Clear(Core::GameContext&) override {}
    void RemoveElement(Core::GameContext&, int32_t) override {}

protected:
    void OnInit() override;
    void FillValues(Core::GameContext& ctx, int32_t count, ItemBinder bind, bool indexed) override;
    void FillAmount(Core::GameContext&, int32_t, ItemBinder, bool) override {}
    void AddOne(Core::GameContext&, ItemBinder) override {}
};

}  // namespace Orvane::StatefulUI
