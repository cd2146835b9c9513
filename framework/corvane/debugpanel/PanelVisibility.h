#pragma once

namespace corvane::debugpanel {

/// Whether one of the small debug overlays is shown; a debug option switches it.
class PanelVisibility {
public:
    virtual ~PanelVisibility() = default;
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

private:
    bool visible_ = false;
};

/// The frame-rate overlay.
class FpsPanelVisibility : public PanelVisibility {};
/// The overlay with the device, build and screen facts.
class DeviceInfoPanelVisibility : public PanelVisibility {};

}  // namespace corvane::debugpanel
