#include "local_services/secrets.h"

#include <sodium.h>

#include <array>
#include <semaphore>
#include <stdexcept>

namespace local_services::secrets {
namespace {

using Bytes = std::array<unsigned char, 32>;

std::string Hex(const Bytes& bytes) {
  std::array<char, 2 * sizeof(Bytes) + 1> text;
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Each hash holds 64 MiB while it runs. A crowd of sign-ins takes turns, a few at a time, so that the services
// stay within a few hundred MiB however many come at once; each hash takes a fraction of a second.
class HashingTurn final {
 public:
  HashingTurn() { Room().acquire(); }
  ~HashingTurn() { Room().release(); }
  HashingTurn(const HashingTurn&) = delete;
  HashingTurn& operator=(const HashingTurn&) = delete;

 private:
  static std::counting_semaphore<>& Room() {
    static std::counting_semaphore<> room(HashesAtOnce);
    return room;
  }
};

}  // namespace

std::string NewToken() {
  Bytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

std::string Digest(std::string_view token) { return Sign(token, ""); }

std::string HashPassword(const std::string& password) {
  std::array<char, crypto_pwhash_argon2id_STRBYTES> hash;
  const HashingTurn turn;
  if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(),
                                 crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                 crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("Not enough memory to hash a password");
  }
  return hash.data();
}

bool VerifyPassword(const std::string& hash, const std::string& password) {
  const HashingTurn turn;
  return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Sign(std::string_view message, std::string_view key) {
  Bytes mac;
  crypto_generichash(mac.data(), mac.size(), BytesOf(message), message.size(), BytesOf(key), key.size());
  return Hex(mac);
}

bool VerifySignature(std::string_view signature, std::string_view message, std::string_view key) {
  const std::string expected = Sign(message, key);
  return signature.size() == expected.size() && sodium_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace local_services::secrets
