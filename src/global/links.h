#pragma once

#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/settings.h"

namespace QF::Global::URLs {

// A web address that is a setting of the build; empty while it is not set. A setting that names only the server is
// completed with the link's own page.
struct Link {
    std::string_view setting;
    std::string_view page;

    std::string Address() const {
        const std::string& address = platform::Setting(setting);
        return address.empty() ? address : platform::WithDefaultPath(address, page);
    }
};

inline constexpr Link STORE_LINK{"link.store", "/store/apps/details?id=com.orvane.burrowick"};
inline constexpr Link MORE_GAME{"link.more_games"}; // The whole tracking link, with its "pcrid".
inline constexpr Link TERMS_OF_SERVICE{"link.terms", "/tos.html"};
inline constexpr Link PRIVACY_POLICY{"link.privacy", "/pp.html"};

} // namespace QF::Global::URLs

namespace URLs = QF::Global::URLs;
