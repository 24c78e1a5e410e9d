#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Engine/UI/Selectable.h"
#include "Game/UI/KitNamespace.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class RichText;
}

namespace Orvane::Game::UI {

// A declarative binding: targets write aspects of an observable source into role-tagged controls of a
// view, and write them again whenever the source reports a change.

// Writes one aspect of the source into the view.
template <class T>
class BaseBindTarget {
public:
    virtual ~BaseBindTarget() = default;
    virtual void UpdateValue(Core::GameContext& ctx, T& source, StatefulUI::StatefulComponent& view) = 0;
};

template <class T>
using BindTargets = std::vector<std::unique_ptr<BaseBindTarget<T>>>;

template <class T>
class RichTextBindTarget final : public BaseBindTarget<T> {
public:
    using Write = std::function<void(Engine::RichText& text, T& source)>;
    RichTextBindTarget(StatefulUI::TextRole role, Write value) : role_(role), value_(std::move(value)) {}
    void UpdateValue(Core::GameContext&, T& source, StatefulUI::StatefulComponent& view) override {
        if (StatefulUI::TextReference* text = view.GetText(role_))
            if (Engine::RichText* label = text->RichLabel.Get())
                value_(*label, source);
    }

private:
    StatefulUI::TextRole role_;
    Write value_;
};

// Each update removes the button's click listeners before `value` adds its own.
template <class T>
class ButtonBindTarget final : public BaseBindTarget<T> {
public:
    using Write = std::function<void(Engine::Button& button, T& source)>;
    ButtonBindTarget(StatefulUI::ButtonRole role, Write value) : role_(role), value_(std::move(value)) {}
    void UpdateValue(Core::GameContext&, T& source, StatefulUI::StatefulComponent& view) override {
        if (StatefulUI::ButtonReference* reference = view.GetButton(role_))
            if (Engine::Button* button = reference->Button.Get()) {
                button->onClick.RemoveAllListeners();
                value_(*button, source);
            }
    }

private:
    StatefulUI::ButtonRole role_;
    Write value_;
};

// The sprite registered under the icon key the source gives.
template <class T>
class ImageBindTarget final : public BaseBindTarget<T> {
public:
    using Read = std::function<std::string(T& source)>;
    ImageBindTarget(StatefulUI::ImageRole role, Read value) : role_(role), value_(std::move(value)) {}
    void UpdateValue(Core::GameContext& ctx, T& source, StatefulUI::StatefulComponent& view) override {
        StatefulUISupport::SetImage(view, role_, value_(source), ctx);
    }

private:
    StatefulUI::ImageRole role_;
    Read value_;
};

// Applies the state while the source says so; otherwise the view keeps the state it has.
template <class T>
class StateBindTarget final : public BaseBindTarget<T> {
public:
    using Read = std::function<bool(T& source)>;
    StateBindTarget(StatefulUI::StateRole role, Read value) : role_(role), value_(std::move(value)) {}
    void UpdateValue(Core::GameContext&, T& source, StatefulUI::StatefulComponent& view) override {
        if (value_(source))
            view.SetState(role_);
    }

private:
    StatefulUI::StateRole role_;
    Read value_;
};

// Shows the source's value, then leaves one value-changed listener that hands moves to `value`.
template <class T>
class SliderBindTarget final : public BaseBindTarget<T> {
public:
    using Write = std::function<void(T& source, float value)>;
    using Read = std::function<float(T& source)>;
    SliderBindTarget(StatefulUI::SliderRole role, Write value, Read getValue)
        : role_(role), value_(std::move(value)), getValue_(std::move(getValue)) {}
    void UpdateValue(Core::GameContext&, T& source, StatefulUI::StatefulComponent& view) override {
        StatefulUI::SliderReference* reference = view.GetSlider(role_);
        Engine::Slider* slider = reference != nullptr ? reference->Slider.Get() : nullptr;
        if (slider == nullptr)
            return;
        slider->SetValue(getValue_(source));
        slider->onValueChanged.RemoveAllListeners();
        slider->onValueChanged.AddListener(
            [write = value_, target = &source](float moved) { write(*target, moved); });
    }

private:
    StatefulUI::SliderRole role_;
    Write value_;
    Read getValue_;
};

// The children of a container or nested-component target, appended in order.
template <class Self, class TItem>
class BindChildren {
public:
    Self& AddElement(std::unique_ptr<BaseBindTarget<TItem>> target) {
        children_.push_back(std::move(target));
        return static_cast<Self&>(*this);
    }
    Self& AddElement(StatefulUI::TextRole role, typename RichTextBindTarget<TItem>::Write value) {
        return AddElement(std::make_unique<RichTextBindTarget<TItem>>(role, std::move(value)));
    }
    Self& AddElement(StatefulUI::ButtonRole role, typename ButtonBindTarget<TItem>::Write value) {
        return AddElement(std::make_unique<ButtonBindTarget<TItem>>(role, std::move(value)));
    }

protected:
    BindChildren() { children_.reserve(3); }
    void UpdateChildren(Core::GameContext& ctx, TItem& item, StatefulUI::StatefulComponent& view) {
        for (const auto& child : children_)
            child->UpdateValue(ctx, item, view);
    }

private:
    BindTargets<TItem> children_;
};

// Fills the container with the source's list; each entry is written by the children.
template <class T, class TItem>
class ContainerBindTarget final : public BaseBindTarget<T>,
                                  public BindChildren<ContainerBindTarget<T, TItem>, TItem> {
public:
    using Read = std::function<std::vector<TItem>&(T& source)>;
    ContainerBindTarget(StatefulUI::ContainerRole role, Read value) : role_(role), value_(std::move(value)) {}
    void UpdateValue(Core::GameContext& ctx, T& source, StatefulUI::StatefulComponent& view) override {
        StatefulUI::ContainerReference* reference = view.GetContainer(role_);
        if (reference == nullptr || reference->container == nullptr)
            return;
        std::vector<TItem>& items = value_(source);
        reference->container->SetData(
            ctx, static_cast<int32_t>(items.size()),
            [this, &ctx, &items](StatefulUI::StatefulComponent& entry, int32_t i) {
                this->UpdateChildren(ctx, items[static_cast<std::size_t>(i)], entry);
            },
            true);
    }

private:
    StatefulUI::ContainerRole role_;
    Read value_;
};

// Writes an item the source gives into a nested component.
template <class T, class TItem>
class InnerComponentBindTarget final : public BaseBindTarget<T>,
                                       public BindChildren<InnerComponentBindTarget<T, TItem>, TItem> {
public:
    using Read = std::function<TItem&(T& source)>;
    InnerComponentBindTarget(StatefulUI::InnerComponentRole role, Read func)
        : role_(role), func_(std::move(func)) {}
    void UpdateValue(Core::GameContext& ctx, T& source, StatefulUI::StatefulComponent& view) override {
        if (StatefulUI::StatefulComponent* inner = view.GetInnerComponent(role_))
            this->UpdateChildren(ctx, func_(source), *inner);
    }

private:
    StatefulUI::InnerComponentRole role_;
    Read func_;
};

// Holds the targets and the subscription to the source shown: rendering a new source first ends the
// subscription to the previous one, so only the current source drives the view.
template <class T>
class BindSource {
public:
    BindSource() { targets_.reserve(3); }
    ~BindSource() { Dispose(); }
    BindSource(const BindSource&) = delete;
    BindSource& operator=(const BindSource&) = delete;

    BindSource& AddTarget(std::unique_ptr<BaseBindTarget<T>> target) {
        targets_.push_back(std::move(target));
        return *this;
    }
    BindSource& AddTarget(StatefulUI::TextRole role, typename RichTextBindTarget<T>::Write value) {
        return AddTarget(std::make_unique<RichTextBindTarget<T>>(role, std::move(value)));
    }
    // A container target without children; build one with AddElement and add it whole for more.
    template <class TItem>
    BindSource& AddTarget(StatefulUI::ContainerRole role,
                          typename ContainerBindTarget<T, TItem>::Read value) {
        return AddTarget(std::make_unique<ContainerBindTarget<T, TItem>>(role, std::move(value)));
    }

    void Render(Core::GameContext& ctx, T& source, StatefulUI::StatefulComponent& view) {
        ctx_ = &ctx;
        source_ = &source;
        view_ = &view;
        subscription_.Dispose();
        subscription_ = source.Subscribe([this] { Refresh(); });
    }
    void Refresh() {
        if (ctx_ == nullptr || source_ == nullptr || view_ == nullptr)
            return;
        for (const auto& target : targets_)
            target->UpdateValue(*ctx_, *source_, *view_);
    }
    void Dispose() {
        subscription_.Dispose();
        subscription_ = {};
    }

private:
    BindTargets<T> targets_;
    Core::Subscription<> subscription_;
    Core::GameContext* ctx_ = nullptr;
    T* source_ = nullptr;
    StatefulUI::StatefulComponent* view_ = nullptr;
};

}  // namespace Orvane::Game::UI
