#pragma once

#include <functional>
#include <string>

namespace Orvane {

class IAdvertisementIdentifier {
public:
    using Callback = std::function<void(const std::string& id, bool limitTracking)>;

    virtual ~IAdvertisementIdentifier() = default;
    virtual void GetAdId(Callback callback) = 0;
};

// The device's own identifier, which is not to be used for tracking.
class DefaultAdvertisementIdentifier final : public IAdvertisementIdentifier {
public:
    void GetAdId(Callback callback) override;
};

// Asks the platform; if that fails, logs why and falls back on the default.
class AndroidAdvertisementIdentifier final : public IAdvertisementIdentifier {
public:
    void GetAdId(Callback callback) override;
};

namespace AdId {
void GetAdId(IAdvertisementIdentifier::Callback callback);
}

} // namespace Orvane
