/*
 * Turns level text into encrypted Base64 and back. Encrypt runs the cipher and then encodes;
 * Decrypt decodes and then runs the same RunCipher the other way, with the key that the
 * constructor took from the settings.
 */
#include "games/untangle/encryption.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/settings.h"

namespace Knotwhirl::Utils {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or part of 3, become 4 characters, and EVP_EncodeBlock adds a closing zero:
    // 16 bytes need 24 + 1. The resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Room(bytes), Bytes(text), text.size());
    // OpenSSL decodes each "=" as a byte of zero.
    const int padding = text.size() - (text.find_last_not_of('=') + 1);
    // EVP_DecodeBlock returns -1 for bad input, which is below any padding count. For good input,
    // 24 characters ending in "==" decode to 18 bytes, and 16 remain.
    if (length < padding || padding > 2) throw std::runtime_error("it is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

} // namespace

EncryptionUtil::EncryptionUtil() {
    const std::string& password = platform::Setting("level.password");
    // copy_n would read past the end of a shorter password. Of a longer one, only the first 16
    // bytes count.
    if (password.size() < _keyBytes.size()) throw std::runtime_error("the setting level.password is too short");
    std::copy_n(password.begin(), _keyBytes.size(), _keyBytes.begin());
}

std::string EncryptionUtil::Encrypt(std::string_view context) const {
    return ToBase64(RunCipher(context, encrypting));
}

std::string EncryptionUtil::Decrypt(std::string_view encrypt) const {
    return RunCipher(FromBase64(encrypt), decrypting);
}

std::string EncryptionUtil::RunCipher(std::string_view input, Direction direction) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Encrypting pads the input by up to a whole block, so 16 bytes become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    // The Direction values, 0 and 1, are passed straight on as OpenSSL's decrypt and encrypt flag,
    // so their order matters.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, _keyBytes.data(), _keyBytes.data(), direction) ||
        !EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), input.size()) ||
        !EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail)) {
        throw std::runtime_error(direction == encrypting ? "it cannot be encrypted" : "it does not decrypt");
    }
    output.resize(body + tail);
    return output;
}

} // namespace Knotwhirl::Utils
