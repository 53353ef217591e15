#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace QF::Util {

// The engine has one way to read its picture, so the methods differ only in when they read and in what they allow.
enum class CaptureMethod {
    AppCapture_Asynch,
    AppCapture_Synch,
    ReadPixels_Asynch,
    ReadPixels_Synch,
    RenderToTex_Asynch,
    RenderToTex_Synch
};

// In pixels from the bottom left of the screen. Fractions are cut off.
struct PixelArea {
    engine::Vec2 corner;
    engine::Vec2 size;
};

// Takes pictures of the stage. Each is empty when nothing can draw.
class ScreenCaptureMgr : public engine::Component {
public:
    using Area = std::function<PixelArea(engine::Vec2 screen)>;

    static inline engine::Ref<ScreenCaptureMgr> Inst;

    void Awake() override { Inst = this; }

    // RenderToTex_Synch shows only what is below `camera`, ReadPixels_Synch everything; the others give nothing.
    engine::Picture GetPartialScreenshot(CaptureMethod method, const Area& area, const engine::Object* camera) const;

    engine::Picture GetScreenshot() const;
    // The middle of the screen, cropped to that width over height.
    engine::Picture GetScreenshot(float aspectRatio) const;

    // The whole screen as a PNG file; by the asynchronous methods, at the end of the frame.
    void SaveScreenshot(CaptureMethod method, std::filesystem::path file);

private:
    static engine::Routine Save(bool atEndOfFrame, std::filesystem::path file);
};

} // namespace QF::Util

namespace Utility {
using ScreenCapture = QF::Util::ScreenCaptureMgr;
using QF::Util::CaptureMethod;
} // namespace Utility
