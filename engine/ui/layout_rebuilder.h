#pragma once
// When layouts are recomputed.
//
// A change that affects layout marks it: a group's or layout element's property, enabling or
// disabling one, a text's content or settings. Each frame, just before the frame's layout pass,
// every enabled layout group also checks its children (which are active, their order, their
// size and scale) and its own size against the last pass, and marks itself when they differ
// (the stand-in for the change notifications of a full engine). Marking climbs from the object
// while the parents carry an enabled layout group; that topmost object is queued once.
//
// The queue runs in the render phase, before anything draws (so after LateUpdate), and at
// Canvas::ForceUpdateCanvases: shallowest root first, each root in four passes over its subtree:
// horizontal input (children first), horizontal set (parents first; self controllers before
// groups on one object), vertical input, vertical set. The input passes stop at objects without
// layout elements, the set passes at objects without layout controllers. A layout marked while
// the queue runs waits for the next frame.
//
// ForceRebuildLayoutImmediate runs the four passes on that rectangle's subtree at once.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
