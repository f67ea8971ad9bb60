#pragma once
// The root of an interface tree: how it is drawn and in which order among other canvases.
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
    ENGINE_OBJECT(Canvas, Behaviour)
public:
    RenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // Whether the event system's ray casts see this canvas's graphics (a window that finds its
    // own parts under a finger keeps them out, so the finger still counts as off the interface).
    bool eventSystemRaycasts() const { return m_EventSystemRaycasts; }
    void SetEventSystemRaycasts(bool value) { m_EventSystemRaycasts = value; }
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float value) { m_ScaleFactor = value < 0.01f ? 0.01f : value; }
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float value) { m_PlaneDistance = value; }
    Camera* worldCamera() const { return m_Camera.get(); }
    void SetWorldCamera(Camera* camera);
    // The sorting layer it draws in among renderers and canvases ("Default").
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    // How the canvas is drawn: a nested canvas follows its root, and screen-space camera
    // without a camera draws as an overlay.
    RenderMode effectiveRenderMode() const;
    // The camera its screen points are read through: none for an overlay, the canvas's camera
    // in screen-space camera mode, the canvas's camera else the main one in world space.
    Camera* eventCamera() const;
    // The sorting order it draws with: its own when root or overriding, else its parent's.
    int effectiveSortingOrder() const;
    // Fits a root screen-space canvas with a RectTransform to the screen at its scale factor:
    // size screen / scale, pivot in the middle, scaled by the scale factor. An overlay sits at
    // the screen's centre in pixels; a camera canvas planeDistance in front of its camera,
    // turned with it and scaled to the view's height there. Other canvases stay as they are.
    // The event system runs it before each ray cast, and the canvas when it is enabled, so
    // what starts under it reads the screen's size.
    void PlaceOnScreen();
    // The topmost enabled canvas at or above this one.
    Canvas* rootCanvas() const;

    // Runs the queued layout rebuilds now (layout_rebuilder.h), as the frame does before drawing.
    static void ForceUpdateCanvases();

protected:
    void OnEngineEnable() override { PlaceOnScreen(); }

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    bool m_EventSystemRaycasts = true;
    float m_ScaleFactor = 1.0f;
    float m_PlaneDistance = 100.0f;
    Ref<Camera> m_Camera;
    std::string m_SortingLayerName = "Default";
};

}  // namespace engine
