#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Orvane::Language {
class ILanguageCode;
}

namespace QF::Manager {

// The supported language that suits the device best.
std::string ChooseLanguage(const Orvane::Language::ILanguageCode& device);

// Picks the language of the texts from the device's language and country.
class LocalizationMgr : public engine::Component {
public:
    void SetLanguage();

    // Texts keep the words they were built with, so the choice comes before any of them.
    void Awake() override { SetLanguage(); }
};

} // namespace QF::Manager

namespace StringExtensions {

std::string Localize(std::string_view key);

} // namespace StringExtensions
