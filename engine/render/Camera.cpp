/*
 * Turns a camera's transform and lens fields into view and projection matrices, and maps points
 * between world and pixels. Enabled cameras sit in one static list, kept by OnEnable, OnDisable
 * and the destructor, from which Main picks.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    Vec3 eye = t.Position();
    // Left-handed view: the camera looks along its +z.
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, float width, float height) const {
    Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = ProjectionMatrix(width / height) * view;
    // With this projection w equals view.z, so a point in the camera's own plane has no finite
    // pixel.
    if (clip.w == 0.0f)
        return Vec3(0.0f, 0.0f, view.z);
    Vec3 ndc = Vec3(clip) / clip.w;
    // Behind the camera the division by a negative w mirrors the point; negating again keeps it on
    // its true side of the screen.
    if (clip.w < 0.0f)
        ndc = -ndc;
    return Vec3((ndc.x * 0.5f + 0.5f) * width, (ndc.y * 0.5f + 0.5f) * height, view.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen, float width, float height) const {
    float aspect = width / height;
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    float nx = screen.x / width * 2.0f - 1.0f;
    float ny = screen.y / height * 2.0f - 1.0f;
    // Undoes the projection by hand: at 60° and depth 10 the top edge lies 10 * tan(30°), about
    // 5.77, above the axis.
    Vec3 local(nx * tanHalf * aspect * screen.z, ny * tanHalf * screen.z, screen.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

// A world torn down whole deletes components without OnDisable.
Camera::~Camera() {
    std::erase(Enabled(), this);
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

// The list is in order of enabling, so switching the main camera off and on again moves it behind
// the others.
Camera* Camera::Main() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

}  // namespace engine
