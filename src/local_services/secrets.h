#pragma once

#include <string>
#include <string_view>

// Every text made here is safe in a header, a cookie and an address.
namespace local_services::secrets {

// 256 random bits.
std::string NewToken();
// What is stored in a token's place, so that the database holds nothing to sign in with.
std::string Digest(std::string_view token);

// Argon2id, salted. At most `HashesAtOnce` hashes or checks run at once; the others wait their turn.
inline constexpr int HashesAtOnce = 3;
std::string HashPassword(const std::string& password);
bool VerifyPassword(const std::string& hash, const std::string& password);

std::string Sign(std::string_view message, std::string_view key);
bool VerifySignature(std::string_view signature, std::string_view message, std::string_view key);

}  // namespace local_services::secrets
