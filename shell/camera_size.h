// Fits the orthographic camera to the screen's aspect every frame, so the board stays whole
// on tall phones, on tablets and in landscape.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/render/camera.h"

namespace shell {

class CameraSize : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> cameraObj;
    float sizeCamera = 1;
    float aspect = 1;  // screen height / width, to two decimals
    eng::Vec3 originPosition, originBGPosition;
    float sizeCameraInBoard10x12 = 0;  // the base size (scene data)

    // Recomputes aspect and the camera's orthographic size.
    void Initialize();
    void onUpdate() override;
};

}  // namespace shell
