/*
 * Reads the stage into pictures, whole or cropped, and saves them as PNG files. For a crop the
 * stage is captured first, then the caller's function turns its size into the wanted area, which
 * is limited to the screen and cut out.
 */
#include "services/share/screen_capture.h"

#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace QF::Util {

using engine::Picture;
using engine::Vec2;

Picture ScreenCaptureMgr::GetPartialScreenshot(CaptureMethod method, const Area& area,
                                               const engine::Object* camera) const {
    if (method != CaptureMethod::RenderToTex_Synch && method != CaptureMethod::ReadPixels_Synch) return {};
    const Picture screen = engine::CaptureStage(method == CaptureMethod::RenderToTex_Synch ? camera : nullptr);
    if (screen.Empty()) return {};

    const glm::ivec2 size(screen.width, screen.height);
    const PixelArea wanted = area(size);
    const glm::ivec2 corner = glm::clamp(glm::ivec2(wanted.corner), {}, size);
    // Measured from the clamped corner, so it cannot become negative or pass the edge: at width
    // 750, a corner at 700 leaves 50 of a wanted 100.
    const glm::ivec2 extent = glm::clamp(glm::ivec2(wanted.size), {}, size - corner);
    // The area counts from the bottom, Cropped from the top. With height 1334, corner 317 and
    // extent 910 the cut starts at row 107.
    return screen.Cropped(corner.x, screen.height - corner.y - extent.y, extent.x, extent.y);
}

Picture ScreenCaptureMgr::GetScreenshot() const {
    return engine::CaptureStage();
}

Picture ScreenCaptureMgr::GetScreenshot(float aspectRatio) const {
    const auto middle = [aspectRatio](Vec2 screen) {
        // The largest area of that shape that fits: 750 x 1334 with a ratio of 1 gives 750 x 750,
        // starting at (0, 292).
        const Vec2 size = glm::min(screen, {screen.y * aspectRatio, screen.x / aspectRatio});
        return PixelArea{(screen - size) / 2.f, size};
    };
    return GetPartialScreenshot(CaptureMethod::ReadPixels_Synch, middle, nullptr);
}

void ScreenCaptureMgr::SaveScreenshot(CaptureMethod method, std::filesystem::path file) {
    using enum CaptureMethod;
    const bool later = method == AppCapture_Asynch || method == ReadPixels_Asynch || method == RenderToTex_Asynch;
    StartRoutine(Save(later, std::move(file)));
}

engine::Routine ScreenCaptureMgr::Save(bool atEndOfFrame, std::filesystem::path file) {
    if (atEndOfFrame) co_await engine::EndOfFrame();
    // An empty picture leaves an existing file as it was.
    if (const Picture screen = engine::CaptureStage(); !screen.Empty()) engine::ReplaceFile(file, EncodePng(screen));
}

} // namespace QF::Util
