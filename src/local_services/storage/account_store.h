#pragma once

#include <mutex>
#include <optional>

#include "local_services/local_services.h"
#include "local_services/storage/database.h"

namespace local_services {

struct Account {
  std::int64_t id = 0;
  std::string email;
};

struct Session {
  Account account;
  std::string accessToken;
  std::string refreshToken;
};

// Parents' accounts and their tokens. An operation answers nothing when it is not allowed.
class AccountStore final {
 public:
  static constexpr std::chrono::seconds AccessLifetime = std::chrono::hours(1);
  // Counted from the last refresh, so a family that keeps playing stays signed in.
  static constexpr std::chrono::seconds SessionLifetime = std::chrono::days(90);
  // So that refreshing and signing in again and again takes no room: the least recently refreshed session of
  // an account, and the oldest token of a session, end first. A request still on its way with the token that
  // a refresh replaced is answered.
  static constexpr std::int64_t SessionsAnAccount = 10;
  static constexpr std::int64_t TokensASession = 4;

  AccountStore(Database& database, Clock now) : _database(database), _now(std::move(now)) {}

  std::optional<Session> SignUp(const std::string& email, const std::string& password);
  std::optional<Session> SignIn(const std::string& email, const std::string& password);
  std::optional<Session> Refresh(const std::string& refreshToken);
  // Ends the session and every access token it gave out.
  void SignOut(const std::string& refreshToken);
  // Answers only while both the token and its session live.
  std::optional<Account> OwnerOf(const std::string& accessToken);

 private:
  std::optional<Session> OpenSession(std::int64_t accountId);
  std::optional<Session> RefreshHeld(const std::string& refreshToken);
  std::int64_t TimeIn(std::chrono::seconds delay = {}) const;

  // A session's making, refreshing and bounding go together, so that a new session or token is never ended by
  // the bounding of another before it is answered.
  std::mutex _mutex;
  Database& _database;
  const Clock _now;
};

}  // namespace local_services
