// A backend on the offscreen video and dummy audio drivers, over a throwaway assets folder.
#pragma once

#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_backend.h"

namespace sdltest {

namespace fs = std::filesystem;

inline void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Left half red, right half blue, twice as wide as high: shows stretching and rotation.
inline const char* kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect width="10" height="10" fill="#ff0000"/><rect x="10" width="10" height="10" )"
    R"(fill="#0000ff"/></svg>)";

// A 440 Hz tone as a WAV; the mixer reads the format from the bytes, not the name.
inline std::string toneWav(float seconds, int rate = 22050) {
    const int samples = static_cast<int>(seconds * rate);
    std::string d;
    auto u32 = [&d](uint32_t v) {
        for (int i = 0; i < 4; ++i) d += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [&d](uint16_t v) {
        d += static_cast<char>(v & 0xff), d += static_cast<char>(v >> 8);
    };
    d += "RIFF";
    u32(36 + samples * 2);
    d += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    d += "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(
            static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    return d;
}

class SdlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = fs::temp_directory_path() /
              ("sdl_test_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        writeText(dir / "art" / "halves.svg", kHalvesSvg);
        fs::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        fs::create_directories(dir / "fonts");
        fs::copy_file(font, dir / "fonts" / "DejaVuSans.ttf");
        fs::copy_file(font.parent_path() / "DejaVuSans-Bold.ttf",
                      dir / "fonts" / "DejaVuSans-Bold.ttf");
    }
    void TearDown() override {
        backend.reset();
        fs::remove_all(dir);
    }

    // Ends the child process of a death test, whose TearDown never runs: its own folder
    // (named by its process id) would be left behind.
    [[noreturn]] void exitChild(int code) {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
        std::exit(code);
    }

    eng::SdlBackend& start(int w = 200, int h = 300) {
        options.width = w;
        options.height = h;
        options.hidden = true;
        options.vsync = false;
        options.assets = dir;
        std::string error;
        backend = eng::SdlBackend::create(options, error);
        if (!backend) ADD_FAILURE() << "no backend: " << error;
        return *backend;
    }

    fs::path dir;
    eng::SdlOptions options;
    std::unique_ptr<eng::SdlBackend> backend;
};

// A PNG read back: its size and 0xRRGGBB pixels.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const {
        return pixels[static_cast<size_t>(y * width + x)] & 0xffffff;
    }
};

// The largest difference of the red, green and blue channels of two 0xRRGGBB colours.
inline int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16})
        d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                 static_cast<int>((b >> shift) & 0xff)));
    return d;
}

inline Picture readPng(const fs::path& file) {
    Picture p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        p.width = cairo_image_surface_get_width(s);
        p.height = cairo_image_surface_get_height(s);
        int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                p.pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    }
    cairo_surface_destroy(s);
    return p;
}

}  // namespace sdltest
