/*
 * Keeps accounts, sessions and access tokens in the database, where a token is stored only as its
 * digest. Signing up and signing in both end in OpenSession, which adds a session and hands its
 * refresh token to RefreshHeld, the step that Refresh uses too, to give out an access token. The
 * mutex is held from the session's making to that answer.
 */
#include "local_services/storage/account_store.h"

#include "local_services/secrets.h"

namespace local_services {

std::optional<Session> AccountStore::SignUp(const std::string& email, const std::string& password) {
  // An address that is taken, in whatever ASCII case since the column ignores it, inserts nothing
  // and returns no row. That tells it apart without a separate lookup that another sign-up could
  // overtake.
  const auto rows = _database.Query("INSERT OR IGNORE INTO accounts (email, password_hash) VALUES (?, ?) RETURNING id",
                                    {email, secrets::HashPassword(password)});
  if (rows.empty()) return std::nullopt;
  return OpenSession(rows[0]["id"]);
}

std::optional<Session> AccountStore::SignIn(const std::string& email, const std::string& password) {
  const auto rows = _database.Query("SELECT id, password_hash FROM accounts WHERE email = ?", {email});
  // The slow password check runs before OpenSession takes the mutex, so it does not hold up
  // refreshes.
  if (rows.empty() || !secrets::VerifyPassword(rows[0]["password_hash"], password)) return std::nullopt;
  return OpenSession(rows[0]["id"]);
}

std::optional<Session> AccountStore::Refresh(const std::string& refreshToken) {
  const std::lock_guard lock(_mutex);
  return RefreshHeld(refreshToken);
}

// The caller must hold the mutex, which is not recursive; that is why OpenSession calls this and
// not Refresh.
std::optional<Session> AccountStore::RefreshHeld(const std::string& refreshToken) {
  const std::string session = secrets::Digest(refreshToken);
  const std::string accessToken = secrets::NewToken();
  // Expired sessions go before the update below, which would otherwise give them a new lifetime.
  _database.Query("DELETE FROM sessions WHERE expires <= ?", {TimeIn()});
  _database.Query("DELETE FROM access_tokens WHERE expires <= ?", {TimeIn()});
  _database.Query("UPDATE sessions SET expires = ? WHERE refresh_digest = ?", {TimeIn(SessionLifetime), session});
  // Selecting from sessions inserts nothing for an unknown or ended session, so OwnerOf then finds
  // no account and the refresh is refused.
  _database.Query("INSERT INTO access_tokens SELECT ?, refresh_digest, ? FROM sessions WHERE refresh_digest = ?",
                  {secrets::Digest(accessToken), TimeIn(AccessLifetime), session});
  _database.Query(
      "DELETE FROM access_tokens WHERE session = ?1 AND rowid NOT IN "
      "(SELECT rowid FROM access_tokens WHERE session = ?1 ORDER BY expires DESC, rowid DESC LIMIT ?2)",
      {session, TokensASession});
  const auto account = OwnerOf(accessToken);
  if (!account) return std::nullopt;
  return Session{*account, accessToken, refreshToken};
}

void AccountStore::SignOut(const std::string& refreshToken) {
  _database.Query("DELETE FROM sessions WHERE refresh_digest = ?", {secrets::Digest(refreshToken)});
}

std::optional<Account> AccountStore::OwnerOf(const std::string& accessToken) {
  // Expired rows stay until the next refresh clears them, so both expiries are checked here.
  const auto rows = _database.Query(
      "SELECT id, email FROM access_tokens JOIN sessions ON session = refresh_digest JOIN accounts ON id = account_id "
      "WHERE digest = ? AND access_tokens.expires > ? AND sessions.expires > ?",
      {secrets::Digest(accessToken), TimeIn(), TimeIn()});
  if (rows.empty()) return std::nullopt;
  return Account{rows[0]["id"], rows[0]["email"]};
}

std::optional<Session> AccountStore::OpenSession(std::int64_t accountId) {
  const std::string refreshToken = secrets::NewToken();
  const std::lock_guard lock(_mutex);
  _database.Query("INSERT INTO sessions VALUES (?, ?, ?)",
                  {secrets::Digest(refreshToken), accountId, TimeIn(SessionLifetime)});
  _database.Query(
      "DELETE FROM sessions WHERE account_id = ?1 AND rowid NOT IN "
      "(SELECT rowid FROM sessions WHERE account_id = ?1 ORDER BY expires DESC, rowid DESC LIMIT ?2)",
      {accountId, SessionsAnAccount});
  return RefreshHeld(refreshToken);
}

std::int64_t AccountStore::TimeIn(std::chrono::seconds delay) const {
  return std::chrono::system_clock::to_time_t(_now() + delay);
}

}  // namespace local_services
