#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// A perspective camera looking along its transform's +z. The main camera renders the scene;
/// the camera rig moves it and sets its field of view.
class Camera : public Component {
public:
    /// Vertical field of view, degrees. Default 60.
    float fieldOfView = 60.0f;
    /// Clip planes, metres. Defaults 0.3 and 1000.
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    /// Background colour where nothing (not even the sky) is drawn, RGBA 0-1.
    Vec4 backgroundColor{0.2f, 0.3f, 0.45f, 1.0f};

    Mat4 ViewMatrix() const;
    /// `aspect` = width / height.
    Mat4 ProjectionMatrix(float aspect) const;
    /// Pixel coordinates with (0, 0) at the bottom left and z the distance in front of the
    /// camera (negative behind it), for a screen of `width` × `height` pixels.
    Vec3 WorldToScreenPoint(const Vec3& world, float width, float height) const;
    /// The world point at pixel (x, y) and distance `depth` in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen, float width, float height) const;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The first enabled camera, or null.
    static Camera* Main();

    template <typename F>
    static void Describe(F& f) {
        f.Field("fieldOfView", &Camera::fieldOfView);
        f.Field("nearClip", &Camera::nearClip);
        f.Field("farClip", &Camera::farClip);
        f.Field("backgroundColor", &Camera::backgroundColor);
    }
};

}  // namespace engine
