/*
 * Ties the store's product ids, the table's list prices and the shown price texts together through
 * one product index.
 */
#include "services/purchases/products.h"

#include <fmt/core.h>

#include "global/global.h"

namespace QF::Platform {

int ProductIndex(std::string_view id) {
    for (int index = 0; index < productCount; ++index) {
        if (products[index].id == id) return index;
    }
    return -1;
}

// Two decimals are kept even for round prices, so 4 becomes "US$ 4.00".
std::string DollarText(double price) {
    return fmt::format("US$ {:.2f}", price);
}

void FillMissingPrices() {
    if (!GLOBAL::sPrice.empty()) return;
    for (const ProductInfo& product : products) GLOBAL::sPrice.push_back(DollarText(product.listPrice));
}

} // namespace QF::Platform
