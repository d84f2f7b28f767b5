// The camera's orthographic size per screen shape: tall phones, tablets, exactly 1.1, and
// landscape; the aspect is rounded to two decimals with halves to even.
#include "shell/camera_size.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/support/harness.h"

namespace {

// The tests run shell::CameraSize in a small scene on the harness's backend and compare the
// camera's orthographic size with values worked out by hand. The path is the same each time: load
// the scene, resize the backend, step one frame, then read the camera. The expected size is the
// base plus a multiple of the rounded height-over-width aspect, and the multiple changes between
// tall, tablet and landscape shapes.
struct CameraCase {
    const char* name;
    int width, height;
    float aspect;  // after rounding
    // Tall shapes and exactly 1.1 add the whole aspect, the tablet shapes add 0.97 of it, and
    // landscape adds (1.1 + 0.97) times it.
    float extra;   // orthographic size above the base, for sizeCamera 1
};

struct CameraSizeTest : ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraSizeTest, SizeFollowsTheAspect) {
    const CameraCase& c = GetParam();
    // The square start size matches no case, so a passing size has to come from the resize below.
    test::Harness h(640, 640);
    eng::Camera* camera = nullptr;
    shell::CameraSize* fit = nullptr;
    h.load("S", [&](eng::Scene& s) {
        camera = &s.create("camera").add<eng::Camera>();
        fit = &s.create("fit").add<shell::CameraSize>();
        fit->sizeCameraInBoard10x12 = 6;
    });
    h.backend.resize(c.width, c.height);
    h.step();
    // The test never assigns cameraObj, so the component has to find the scene's camera itself.
    EXPECT_EQ(fit->cameraObj.get(), camera);
    EXPECT_FLOAT_EQ(fit->aspect, c.aspect);
    // For the 1536 x 2048 tablet, 1.3333 rounds to 1.33, the extra is 0.97 * 1.33 = 1.2901 and the
    // size 7.2901.
    EXPECT_NEAR(camera->orthographicSize(), 6 + c.extra, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraSizeTest,
    ::testing::Values(CameraCase{"TallPhone", 1080, 2160, 2.0f, 2.0f},
                      CameraCase{"Phone9x16", 1080, 1920, 1.78f, 1.78f},
                      CameraCase{"Phone9x19_5", 1080, 2340, 2.17f, 2.17f},
                      CameraCase{"Tablet3x4", 1536, 2048, 1.33f, 0.97f * 1.33f},
                      // 1.125 rounds to the even 1.12, not 1.13.
                      CameraCase{"HalfToEven", 800, 900, 1.12f, 0.97f * 1.12f},
                      CameraCase{"ExactlyOnePointOne", 1000, 1100, 1.1f, 1.1f},
                      CameraCase{"Landscape", 1920, 1080, 0.56f, (1.1f + 0.97f) * 0.56f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraSize, FollowsARotationInTheNextFrame) {
    test::Harness h(1080, 1920);
    eng::Camera* camera = nullptr;
    h.load("S", [&](eng::Scene& s) {
        camera = &s.create("camera").add<eng::Camera>();
        auto& fit = s.create("fit").add<shell::CameraSize>();
        fit.sizeCamera = 2;
    });
    h.step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2 * 1.78f);
    h.backend.resize(1920, 1080);
    h.step();
    // Only the 0.97 part scales with sizeCamera: (1.1 + 1.94) * 0.56 = 1.7024, against 3.56 in
    // portrait.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), (1.1f + 2 * 0.97f) * 0.56f);
}

}  // namespace
