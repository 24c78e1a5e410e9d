#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Orvane::Engine {
class GameObject;
class RectTransform;
}  // namespace Orvane::Engine

namespace Orvane::StatefulUI {

class StatefulUiUtils {
public:
    StatefulUiUtils() = delete;

    // "/" + the object's name, preceded by "/" + the name of each ancestor: /Root/Child/Object. Only
    // error messages ask for it, so it may allocate.
    static std::string GetScenePath(const Engine::GameObject& object);

    // Insets from the anchors' edges, each keeping the other coordinate of its corner: top and right
    // move the upper corner (inwards for positive values), bottom and left the lower one.
    static void SetTop(Engine::RectTransform& rectangle, float top);
    static void SetBottom(Engine::RectTransform& rectangle, float bottom);
    static void SetLeft(Engine::RectTransform& rectangle, float left);
    static void SetRight(Engine::RectTransform& rectangle, float right);

    // Lays out at once every active layout group on the object and below it, in hierarchy order.
    static void ForceRebuildLayout(const Engine::GameObject& object);

    // The position of the first element equal to the item, or -1.
    template <class List, class T>
    static int32_t IndexOf(const List& list, const T& item) {
        int32_t index = 0;
        for (const auto& element : list) {
            if (element == item)
                return index;
            ++index;
        }
        return -1;
    }

    // Makes Implementation one of the classes FindImplementation<T> may make. Classes are searched in the
    // order they were first registered; registering the same class again does nothing.
    template <class T, class Implementation>
    static void RegisterImplementation() {
        static_assert(std::is_base_of_v<T, Implementation> && !std::is_same_v<T, Implementation>,
                      "an implementation derives from the type it implements");
        static_assert(std::is_default_constructible_v<Implementation>, "made with no arguments");
        auto& implementations = Implementations<T>();
        for (const auto& entry : implementations)
            if (*entry.type == typeid(Implementation))
                return;
        implementations.push_back(
            {&typeid(Implementation), [] { return std::unique_ptr<T>(new Implementation()); }});
    }

    // A new instance of the first class registered for T that is none of Excludes (exact types), or null.
    template <class T, class... Excludes>
    static std::unique_ptr<T> FindImplementation() {
        for (const auto& entry : Implementations<T>())
            if (!((*entry.type == typeid(Excludes)) || ...))
                return entry.make();
        return nullptr;
    }

private:
    template <class T>
    struct Entry {
        const std::type_info* type;
        std::unique_ptr<T> (*make)();
    };

    // Process-wide: a table of classes, filled once by the game's registration.
    template <class T>
    static std::vector<Entry<T>>& Implementations() {
        static std::vector<Entry<T>> implementations;
        return implementations;
    }
};

}  // namespace Orvane::StatefulUI
