#pragma once
// What the layout passes ask of an object and what they drive.
//
// An object's layout values per axis (min, preferred, flexible) come from its enabled
// components that are layout elements: the highest layoutPriority among those giving a value
// wins (a negative value, -1, gives none), equal priorities take the largest, and with no value
// the answer is 0. Preferred is never below min. Priorities: LayoutElement 1, texts and layout
// groups 0.
#include "engine/scene/component.h"

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // The layout input passes: horizontal before vertical, children before parents.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

// Sets rectangles: the layout set passes, horizontal before vertical, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Drives its children's rectangles.
class ILayoutGroup : public ILayoutController {};

// Drives its own rectangle; runs before the groups on its object.
class ILayoutSelfController : public ILayoutController {};

// A child a group leaves out while ignoreLayout is true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// Overrides the values of the other components on its object; -1 (the default) gives none.
class LayoutElement : public GameBehaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_OBJECT(LayoutElement, GameBehaviour)
public:
    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return m_MinWidth; }
    void SetMinWidth(float value);
    float minHeight() const override { return m_MinHeight; }
    void SetMinHeight(float value);
    float preferredWidth() const override { return m_PreferredWidth; }
    void SetPreferredWidth(float value);
    float preferredHeight() const override { return m_PreferredHeight; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return m_FlexibleHeight; }
    void SetFlexibleHeight(float value);
    int layoutPriority() const override { return m_LayoutPriority; }
    void SetLayoutPriority(int value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDirty();

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1;
    float m_MinHeight = -1;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
    float m_FlexibleWidth = -1;
    float m_FlexibleHeight = -1;
    int m_LayoutPriority = 1;
};

}  // namespace engine
