#pragma once

namespace Common::Popup {

// Registers the templates of the popups about rooms, animals, stars and photos.
void RegisterHousingPopups();

} // namespace Common::Popup
