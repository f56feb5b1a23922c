#pragma once

/// The pixel sizes of grab handles and of pick and snap distances, which follow the screen's resolution and the touch
/// mode. Until the first Init they are those of a desktop at 96 dots per inch. For the GUI thread.
class CVxHandleMetrics {
public:
    /// Asks the app helper; call it again whenever the touch mode changes.
    static void Init();

    /// The hit area of a handle, and the pick tolerance of thin shapes.
    [[nodiscard]] static int GetHandleSize();
    /// The handle size of the desktop, by which handles are placed.
    [[nodiscard]] static int GetHandleReferenceSize();
    /// Added to a handle's size in hit tests; half the size of its symbol.
    [[nodiscard]] static int GetPickTolerance();
    /// Of the marker round a highlighted handle.
    [[nodiscard]] static int GetControlPointRadius();
    /// The distance of the rotation handle.
    [[nodiscard]] static int GetStalkLength();
    [[nodiscard]] static int GetSnapDistance();
    /// The movement that turns a press into a drag.
    [[nodiscard]] static int GetDragStartDistance();
    [[nodiscard]] static int GetEdgePickDistance();
    [[nodiscard]] static int GetWallSnapDistance();
};
