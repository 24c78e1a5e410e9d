#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class RectTransform;

// What a component asks of the layout group its object sits in. A negative value says nothing; among
// the enabled components of one object the highest priority that says something wins, and equal
// priorities give the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int32_t layoutPriority() const { return 0; }
};

// A designer's override of an object's layout sizes; -1 leaves a size to the object's other components.
class LayoutElement final : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;

    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { minWidth_ = value; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { minHeight_ = value; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }
    int32_t layoutPriority() const override { return priority_; }
    void SetLayoutPriority(int32_t value) { priority_ = value; }

private:
    float minWidth_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int32_t priority_ = 1;
};

// The sizes the layout groups read, axis 0 horizontal and 1 vertical.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
// Never below the minimum.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// Whether an enabled layout element of the object asks to be left out of its group's layout.
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace Orvane::Engine
