#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Knotwhirl::Utils {

// Both throw std::runtime_error for what they cannot convert.
class IEncryptionUtil {
public:
    virtual ~IEncryptionUtil() = default;

    virtual std::string Encrypt(std::string_view context) const = 0;
    virtual std::string Decrypt(std::string_view encrypt) const = 0;
};

// Base64 of AES-128-CBC. It keeps casual eyes off the levels, and protects nothing else.
class EncryptionUtil : public IEncryptionUtil {
public:
    // With the password of the setting "level.password".
    EncryptionUtil();

    std::string Encrypt(std::string_view context) const override;
    std::string Decrypt(std::string_view encrypt) const override;

private:
    enum Direction { decrypting, encrypting };
    std::string RunCipher(std::string_view input, Direction direction) const;

    // The password's first bytes. They are the initialisation vector too; the level files rely on that.
    std::array<unsigned char, 16> _keyBytes{};
};

} // namespace Knotwhirl::Utils
