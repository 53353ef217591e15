#pragma once

#include <functional>
#include <string>

namespace platform {

enum class ShareResult { Shared, NotShared };
// The target is where the file went: on a desktop, the file that was written.
using ShareCallback = std::function<void(ShareResult result, const std::string& targetName)>;

struct ShareRequest {
    std::string fileName;
    std::string fileBytes;
    std::string subject;
    std::string text;
    std::string targetApp;  // Empty lets the player choose.
    ShareCallback callback; // May be empty.
};

// Hands a file to another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const ShareRequest& request) = 0;
};

// A desktop has no share sheet: a picture goes into the user's pictures folder and anything else into the data
// folder, under a name that is still free, and is opened with the desktop's handler.
class DesktopShareSheet final : public ShareSheet {
public:
    void Share(const ShareRequest& request) override;
};

} // namespace platform
