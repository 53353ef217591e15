#pragma once

#include <string>
#include <string_view>

#include "global/table.h"

namespace QF::Platform {

struct ProductInfo {
    std::string_view id;
    double listPrice; // US dollars.
    std::string_view picture;
};

// By product index. What each cash pack holds is in DEFINE::SHOP_CASH.
inline constexpr int productCount = 6;
inline constexpr int adFreeProduct = 0;
inline constexpr Global::Table<ProductInfo, productCount> products{{{
    {"com.quillfern.k9.cash1", 3.99, "shop/no_ads"},
    {"com.quillfern.k9.cash2", 1.99, "icons/cash_pile_small"},
    {"com.quillfern.k9.cash3", 4.99, "icons/cash_pile_medium"},
    {"com.quillfern.k9.cash4", 9.99, "icons/cash_pile_large"},
    {"com.quillfern.k9.cash5", 19.99, "icons/cash_bag"},
    {"com.quillfern.k9.cash6", 49.99, "icons/cash_chest"},
}}};

// -1 for an id that is not ours.
int ProductIndex(std::string_view id);

// "US$ 1.99"
std::string DollarText(double price);

// Puts the list prices into GLOBAL::sPrice, unless the store has reported its own.
void FillMissingPrices();

} // namespace QF::Platform
