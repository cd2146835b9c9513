#include "engine/ui/Screen.h"

namespace engine {

namespace {
int width = 1280;
int height = 720;
std::optional<Rect> safeArea;
}  // namespace

int Screen::Width() {
    return width;
}
int Screen::Height() {
    return height;
}
Vec2 Screen::Size() {
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

Rect Screen::SafeArea() {
    return safeArea.value_or(Rect{{0.0f, 0.0f}, Size()});
}
void Screen::SetSafeArea(std::optional<Rect> area) {
    safeArea = area;
}

}  // namespace engine
