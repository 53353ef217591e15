#pragma once

namespace Common::Popup {

// Registers the templates of the settings, notices, shops and daily bonus.
void RegisterServicePopups();

} // namespace Common::Popup
