#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Utils/List.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Game::UI {

// An element of a plain list: ViewListElement<> is the base every element is, ViewListElement<T, T2>
// holds one item of type T and the list's shared context of type T2.
template <class T = void, class T2 = void>
class ViewListElement;

template <>
class ViewListElement<void, void> : public Engine::Component {
public:
    virtual void Refresh() {}
};

template <class T, class T2>
class ViewListElement : public ViewListElement<> {
public:
    T data{};
    T2* context = nullptr;

    virtual void SetData(T item, T2& listContext) {
        data = std::move(item);
        context = &listContext;
        Refresh();
    }
};

template <class T = void>
class ViewList;

// What every element of one list shares; it knows the list that owns it.
struct ViewListContext {
    ViewList<>* viewList = nullptr;
};

// Elements instantiated one per item, in order, owned by the list until Clear or Remove destroys them.
template <>
class ViewList<void> {
public:
    Core::List<Engine::Handle<ViewListElement<>>> views{3};

    virtual ~ViewList() = default;

    void Clear() {
        for (int32_t i = 0; i < views.length; ++i)
            if (ViewListElement<>* element = views.data[i].Get())
                Engine::Destroy(&element->gameObject());
        Core::Clear(views);
    }
    void Remove(ViewListElement<>& element) {
        const int32_t index = Core::IndexOf(views, Engine::Handle<ViewListElement<>>(&element));
        if (index >= 0)
            Core::RemoveAt(views, index);
        Engine::Destroy(&element.gameObject());
    }
    void Refresh() {
        for (int32_t i = 0; i < views.length; ++i)
            if (ViewListElement<>* element = views.data[i].Get())
                element->Refresh();
    }
};

// T is the shared context, a ViewListContext.
template <class T>
class ViewList : public ViewList<> {
public:
    // The element template's key.
    std::string templateKey;
    Engine::RectTransform* root = nullptr;
    T* context = nullptr;

    ViewList(std::string elementTemplate, Engine::RectTransform* parent, T& listContext)
        : templateKey(std::move(elementTemplate)), root(parent), context(&listContext) {
        context->viewList = this;
    }
    ViewList(const ViewList&) = delete;
    ViewList& operator=(const ViewList&) = delete;

    // Appends one element per item after those there are. A template that is not an element of the
    // item's type stops the fill with std::logic_error.
    template <class TData>
    void SetData(const std::vector<TData>& items) {
        for (const TData& item : items) {
            Engine::GameObject* object =
                Engine::Templates::Instantiate(templateKey, root != nullptr ? &root->transform() : nullptr);
            auto* element = object->GetComponent<ViewListElement<TData, T>>();
            if (element == nullptr) {
                Engine::Destroy(object);
                throw std::logic_error("The template " + templateKey + " is no element of the list's items");
            }
            element->SetData(item, *context);
            Core::Add(views, Engine::Handle<ViewListElement<>>(element));
        }
    }
};

}  // namespace Orvane::Game::UI
