/*
 * Maps the device's locale to a language that has texts and hands it to the engine; Localize then
 * looks words up by key.
 */
#include "framework/language/localization_manager.h"

#include "engine/text/localization.h"
#include "framework/language/language_code.h"
#include "framework/locator/locator.h"
#include "global/global.h"

namespace QF::Manager {

using Orvane::Language::ILanguageCode;

std::string ChooseLanguage(const ILanguageCode& device) {
    if (engine::IsLanguageSupported(device.GetLanguageAndCountryCode())) return device.GetLanguageAndCountryCode();
    const std::string language = device.GetLanguageCode();
    if (language == "ja") return "ja-JP";
    if (language == "ko") return "ko-KR";
    // Every Chinese locale without texts of its own, except Taiwan's, gets the simplified ones, so
    // "zh-SG" gives "zh-CHS".
    if (language == "zh") return device.GetCountryCode() == "TW" ? "zh-TW" : "zh-CHS";
    return "en-US";
}

void LocalizationMgr::SetLanguage() {
    GLOBAL::sLocale = platform::Host::Current().locale.EnglishName();
    // An ILanguageCode must be registered before this runs, since the answer is dereferenced
    // unchecked.
    engine::SetLanguage(ChooseLanguage(*Orvane::Manager::Get<ILanguageCode>()));
}

} // namespace QF::Manager

std::string StringExtensions::Localize(std::string_view key) {
    return engine::Localize(key);
}
