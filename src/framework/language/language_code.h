/*
 * Tells the rest of the program the device's language and country through an interface, so that
 * the choice of a text language does not depend on where they come from.
 */
#pragma once

#include <string>

#include "platform/host.h"

namespace Orvane::Language {

class ILanguageCode {
public:
    virtual ~ILanguageCode() = default;

    virtual std::string GetLanguageCode() const = 0;           // "zh"
    virtual std::string GetCountryCode() const = 0;            // "TW"
    virtual std::string GetLanguageAndCountryCode() const = 0; // "zh-TW"
};

// The desktop's language, or the one given with --lang.
class DefaultLanguageCode : public ILanguageCode {
public:
    std::string GetLanguageCode() const override { return locale.language; }
    std::string GetCountryCode() const override { return locale.country; }
    std::string GetLanguageAndCountryCode() const override { return locale.Code(); }

private:
    // Copied when the object is made; a later change of the host's locale does not reach it.
    platform::Locale locale = platform::Host::Current().locale;
};

} // namespace Orvane::Language
