#pragma once

namespace Common::Popup {

// The wardrobe and the catalogue open over the lobby or over the collection.
bool IsOverLobby();

// After a purchase: the balances, and the collection's totals if that is what lies behind.
void RefreshScreensBehind();

} // namespace Common::Popup
