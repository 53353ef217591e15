#pragma once

#include "engine/storage/store.h"

namespace Common {

// Whether the player has accepted the terms of service and the privacy policy.
class ITermsManager {
public:
    virtual ~ITermsManager() = default;
    virtual bool IsCheckedTerms() const = 0;
    virtual void CheckTerms() = 0;
};

class TermsManager final : public ITermsManager {
public:
    static constexpr const char* CheckTermsDataKey = "check_terms";

    bool IsCheckedTerms() const override { return engine::Preferences().LoadWithin(CheckTermsDataKey, 0, 0, 1) == 1; }
    void CheckTerms() override { engine::Preferences().Save(CheckTermsDataKey, 1); }
};

} // namespace Common
