// Camera fitting.
#include "shell/camera_size.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace shell {

// Sets the main camera's orthographic size every frame from the screen's height divided by its
// width, looking the camera up again each time.
void CameraSize::onUpdate() {
    cameraObj = eng::Renderer::mainCamera(engine());
    Initialize();
}

void CameraSize::Initialize() {
    const eng::ScreenInfo screen = engine().screen();
    // A zero width would divide by zero below; aspect and camera keep their last values.
    if (screen.width <= 0) return;
    const float raw = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    // Two decimals, halves to even (the default rounding mode).
    aspect = static_cast<float>(std::nearbyint(static_cast<double>(raw) * 100.0) / 100.0);
    const float s = sizeCamera;
    // With sizeCamera 5, f is 5 at aspect 2.17, 4.85 at 1.33 and 5.95 at 0.56.
    float f = s;
    if (aspect > 1.1f && aspect <= 1.5f)
        f = s * 1.94f * 0.5f;
    else if (aspect < 1.1f)
        f = 1.1f + s * 1.94f * 0.5f;
    if (eng::Camera* camera = cameraObj.get())
        camera->orthographicSize(sizeCameraInBoard10x12 + f * aspect);
}

}  // namespace shell
