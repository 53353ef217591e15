#pragma once

#include "engine/storage/save_file.h"

// Ends frames until a failing write has been tried again.
inline void EndFramesUntilRetried(engine::SaveFile& save) {
    for (int frame = 0; frame <= engine::SaveFile::framesBetweenRetries; ++frame) save.EndFrame();
}
