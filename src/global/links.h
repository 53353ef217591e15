#pragma once

#include <string>
#include <string_view>

#include "platform/settings.h"

namespace QF::Global::URLs {

// A web address that is a setting of the build; empty while it is not set.
struct Link {
    std::string_view setting;

    operator const std::string&() const { return platform::Setting(setting); }
    operator std::string_view() const { return platform::Setting(setting); }
};

inline constexpr Link STORE_LINK{"link.store"};
inline constexpr Link MORE_GAME{"link.more_games"};
inline constexpr Link TERMS_OF_SERVICE{"link.terms"};
inline constexpr Link PRIVACY_POLICY{"link.privacy"};

} // namespace QF::Global::URLs

namespace URLs = QF::Global::URLs;
