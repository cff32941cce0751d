/*
 * Runs the services in a temporary folder of their own and talks to them over HTTP, with a new
 * client for nearly every request. Most tests sign up an account, carry its session's access token
 * in a header, and then look at statuses and JSON answers. Restart brings up a new instance on the
 * same folder, so what outlives it must have come from the files. The clock is the real one plus
 * an offset that a test can raise, so expiry needs no waiting. Tests that edit the database
 * through SQLite stop the services first and start them again afterwards.
 */
#include "local_services/local_services.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <barrier>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "local_services/storage/account_store.h"

namespace local_services {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;
using namespace std::string_literals;

// The content folder is written before the first start. Its index lists song.mp4 for lesson 3,
// activity 2, but not other.mp4, so no grant names the latter.
class LocalServicesTest : public testing::Test {
 protected:
  struct Answer {
    int status;
    std::string text;
    // Throws on a body that is not JSON, an empty one included, which ends the test as failed.
    json Json() const { return json::parse(text); }
  };

  LocalServicesTest() {
    Write("content/server/videos/index.json", R"([{"lesson": 3, "activity": 2, "file": "song.mp4"}])");
    Write("content/server/videos/song.mp4", "0123456789");
    Write("content/server/videos/other.mp4", "other");
    Write("content/server/avatars/mom.png", "mom's picture");
    Write("content/remote/catalog.json", "{}");
    Restart();
  }
  ~LocalServicesTest() override {
    // The services must let go of their files before the folder is removed, or they could still
    // write into it.
    services.reset();
    fs::remove_all(folder);
  }

  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file) << text;
  }
  static void Execute(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    // Opens a connection of its own, so the services should be stopped. A missing file would be
    // created here rather than reported.
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
  }
  static std::string Contents(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
  }
  // Where the table's first page lies in the file, and the length of a page.
  static std::pair<std::size_t, std::size_t> FirstPageOf(const fs::path& file, const std::string& table) {
    // SQLite counts pages from 1, so with pages of 4096 bytes a root page of 5 starts at 4 * 4096
    // = 16384. An unknown table gives {0, 0}, which cannot be mistaken for a real place, since
    // page 1 belongs to the schema.
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_prepare_v2(database,
                       "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = ?",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    std::pair<std::size_t, std::size_t> place;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto size = static_cast<std::size_t>(sqlite3_column_int64(statement, 1));
      place = {static_cast<std::size_t>(sqlite3_column_int64(statement, 0) - 1) * size, size};
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return place;
  }
  void Restart() {
    // emplace destroys the former instance before it builds the new one, so the database and the
    // port are free again by then. With port 0 the services come back at their earlier port if
    // they can, and at another if it is taken.
    services.emplace(Options{folder / "data", folder / "content", 0,
                             [this] { return std::chrono::system_clock::now() + later.load(); }});
  }

  // A request that got no answer at all becomes status 0 with an empty text, so the expectation
  // fails instead of a null result being read.
  static Answer Read(const httplib::Result& result) { return result ? Answer{result->status, result->body} : Answer{}; }
  static httplib::Headers Bearer(const json& session) {
    // A session without an access token gives a bearer header with nothing in it, which leads to a
    // 401 and not to an exception.
    return {{"Authorization", "Bearer " + session.value("access_token", "")}};
  }
  Answer Get(const std::string& path, const httplib::Headers& headers = {}) {
    return Read(httplib::Client(services->Root()).Get(path, headers));
  }
  Answer Post(const std::string& path, const std::string& body, const httplib::Headers& headers = {},
              const std::string& type = "application/json") {
    return Read(httplib::Client(services->Root()).Post(path, headers, body, type));
  }
  Answer Account(const std::string& action, const json& body) { return Post("/api/v1/account/" + action, body.dump()); }

  json Mina() const {
    // The picture's address holds the root of this moment, port included, and is stored with the
    // profile.
    return {{"name", "Mina"},
            {"age", 4},
            {"image", {{"code", "mom"}, {"src", services->Root() + "/api/images/img_profile_mom/"}}}};
  }
  // The first account's profile gets the id 1.
  json SignUpWithProfile(const std::string& email) {
    // The address must be new to the database, because a second sign-up with it is answered with
    // 409.
    const json session = Account("signup", {{"email", email}, {"password", "sea horses"}}).Json();
    EXPECT_EQ(Post("/api/v1/profile", Mina().dump(), Bearer(session)).Json()["success"], "ok");
    return session;
  }

  // The process id keeps test programs that run side by side out of one another's folders.
  const fs::path folder = fs::temp_directory_path() / ("gubblefin-services-" + std::to_string(getpid()));
  const std::string progress = R"({"activity": 12, "lesson": 3, "profile_id": 1, "coin": 15})";
  // Atomic because the services read it while answering, on threads other than the test's.
  std::atomic<std::chrono::seconds> later{};
  std::optional<LocalServices> services;
};

TEST_F(LocalServicesTest, AccountProfileAndProgressSurviveARestart) {
  const json first = SignUpWithProfile("mom@example.org");
  json renamed = Mina();
  // The s suffix keeps the text beyond the null character. The name comes back whole only if it is
  // bound as a value with its length, neither cut at the null nor pasted into the SQL. The id
  // makes this a change of profile 1 and not a second profile.
  renamed.update({{"id", 1}, {"name", "미나\0'); DROP TABLE profiles"s}});
  EXPECT_EQ(Post("/api/v1/profile", renamed.dump(), Bearer(first)).status, 200);
  EXPECT_EQ(Post("/api/v1/runningpass", progress, Bearer(first)).Json()["coin"], 15);
  // A report from an earlier point of the path must not take progress back: lesson 3, activity 12
  // and 15 coins still stand after the restart.
  Post("/api/v1/runningpass", R"({"activity": 1, "lesson": 1, "profile_id": 1, "coin": 1})", Bearer(first));
  const std::string root = services->Root();
  Restart();

  EXPECT_EQ(services->Root(), root);
  EXPECT_EQ(Account("signin", {{"email", "mom@example.org"}, {"password", "sea horse"}}).status, 401);
  EXPECT_EQ(Account("signup", {{"email", "MOM@example.org"}, {"password", "taken over"}}).status, 409);
  // Both ways back in, refreshing the old session and signing in anew, must lead to the same
  // profile and progress.
  for (const json& session : {Account("token", first).Json(),
                              Account("signin", {{"email", "mom@example.org"}, {"password", "sea horses"}}).Json()}) {
    const json profiles = Get("/api/v1/profile", Bearer(session)).Json();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0]["name"], renamed["name"]);
    EXPECT_EQ(Get("/api/v1/runningpass?profile_id=1", Bearer(session)).Json(),
              json({{"activity", 12}, {"lesson", 3}, {"coin", 15}, {"profile_id", 1}, {"id", 1}}));
    EXPECT_EQ(Get("/api/v1/coin?profile_id=1", Bearer(session)).Json()["coin"], 15);
  }

  // Closing the database first lets SQLite move what is still in its write-ahead log into the main
  // file, which is the one searched here.
  services.reset();
  const std::string stored =
      (std::ostringstream() << std::ifstream(folder / "data/services/services.db").rdbuf()).str();
  EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
  // The password may be there as an Argon2id hash and the tokens in some other form, but none of
  // the three as plain text.
  for (const std::string secret : {json("sea horses"), first["access_token"], first["refresh_token"]}) {
    EXPECT_EQ(stored.find(secret), std::string::npos);
  }
}

TEST_F(LocalServicesTest, OnlyALiveTokenOfTheOwnerReachesAProfile) {
  const json expired = SignUpWithProfile("mom@example.org");
  // After 61 minutes the first access token has run out while its session can still be refreshed.
  // The stranger signs up after the jump, so that token is live and gets 404 for its owner, not
  // for its age.
  later = 61min;
  const json stranger = SignUpWithProfile("stranger@example.org");
  const json owner = Account("token", expired).Json();
  json renamed = Mina();
  renamed.update({{"id", 1}, {"name", "Hacked"}});

  // Without a live token the answer is 401. With a live one of another account it is 404, the same
  // as for a profile that does not exist.
  for (const auto& [headers, status] :
       {std::pair(httplib::Headers(), 401), {Bearer(expired), 401}, {Bearer(stranger), 404}}) {
    EXPECT_EQ(Get("/api/v1/runningpass?profile_id=1", headers).status, status);
    EXPECT_EQ(Get("/api/v1/coin?profile_id=1", headers).status, status);
    EXPECT_EQ(Post("/api/v1/runningpass", progress, headers).status, status);
    EXPECT_EQ(Post("/api/v1/profile", renamed.dump(), headers).status, status);
  }
  EXPECT_EQ(Get("/api/v1/profile", Bearer(stranger)).Json()[0]["id"], 2);
  // The old name and the zero coins show that the refused posts above wrote nothing.
  EXPECT_EQ(Get("/api/v1/profile", Bearer(owner)).Json()[0]["name"], "Mina");
  EXPECT_EQ(Get("/api/v1/coin?profile_id=1", Bearer(owner)).Json()["coin"], 0);

  Account("signout", owner);
  // Signing out ends the access token at once, although its hour is not over, and the refresh
  // token with it.
  EXPECT_EQ(Get("/api/v1/profile", Bearer(owner)).status, 401);
  EXPECT_EQ(Account("token", owner).status, 401);
  // Ninety-one days on, a session that was not refreshed in the meantime has ended too.
  later = 24h * 91;
  EXPECT_EQ(Account("token", stranger).status, 401);
}

// A session may end by its own time with the row of one of its access tokens still there.
TEST_F(LocalServicesTest, AnAccessTokenAnswersOnlyWhileItsSessionLives) {
  const json session = SignUpWithProfile("mom@example.org");
  services.reset();
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // Puts the end of the session one second into the past and leaves the rows of its access tokens
  // alone, so the token by itself would still be within its hour.
  Execute(folder / "data/services/services.db", "UPDATE sessions SET expires = " + std::to_string(now - 1));
  Restart();

  EXPECT_EQ(Get("/api/v1/profile", Bearer(session)).status, 401);
  EXPECT_EQ(Get("/api/v1/runningpass?profile_id=1", Bearer(session)).status, 401);
}

// A table whose columns are not what the services made, as a spoilt file can leave it, fails its request.
TEST_F(LocalServicesTest, AProfileTableWithoutItsColumnsFailsTheRequestAndNothingElse) {
  const json session = SignUpWithProfile("mom@example.org");
  services.reset();
  // The file stays a sound SQLite database, so nothing is set aside and replaced; the query that
  // names the missing column is what fails, with 500, while progress is still answered.
  Execute(folder / "data/services/services.db", "ALTER TABLE profiles RENAME COLUMN image_code TO image_kode");
  Restart();

  EXPECT_EQ(Get("/api/v1/profile", Bearer(session)).status, 500);
  EXPECT_EQ(Get("/api/v1/runningpass?profile_id=1", Bearer(session)).status, 200);
}

// Refreshing and signing in again and again keeps a few tokens and sessions: the oldest token of a session, and
// the session of an account that was refreshed longest ago, end first.
TEST_F(LocalServicesTest, AnAccountKeepsItsLatestSessionsAndASessionItsLatestTokens) {
  const json first = SignUpWithProfile("mom@example.org");
  std::vector<json> tokens = {first};
  // With the token from the sign-up this issues two more than a session keeps, so exactly the
  // first two are dropped. Were the limit 4, there would be 6 tokens, of which 0 and 1 answer 401.
  for (int refresh = 0; refresh < AccountStore::TokensASession + 1; ++refresh) {
    tokens.push_back(Account("token", first).Json());
  }
  for (std::size_t token = 0; token < tokens.size(); ++token) {
    EXPECT_EQ(Get("/api/v1/profile", Bearer(tokens[token])).status, token < 2 ? 401 : 200) << token;
  }

  std::vector<json> sessions;
  // The sign-up made the first session, so one sign-in fewer than the limit fills the account
  // without ending anything.
  for (int signIn = 1; signIn < AccountStore::SessionsAnAccount; ++signIn) {
    sessions.push_back(Account("signin", {{"email", "mom@example.org"}, {"password", "sea horses"}}).Json());
  }
  // The clock moves on so that the refresh of the oldest session counts as later than all the
  // sign-ins. The next sign-in goes over the limit and must then end sessions[0], not the session
  // that was made first.
  later = 2s;
  EXPECT_EQ(Account("token", first).status, 200);
  Account("signin", {{"email", "mom@example.org"}, {"password", "sea horses"}});
  EXPECT_EQ(Account("token", sessions[0]).status, 401);
  EXPECT_EQ(Get("/api/v1/profile", Bearer(sessions[0])).status, 401);
  for (std::size_t kept = 1; kept < sessions.size(); ++kept) EXPECT_EQ(Account("token", sessions[kept]).status, 200);
  EXPECT_EQ(Account("token", first).status, 200);
}

// VmHWM is the process's peak resident memory in kB, so 65536 reads as 64 MiB. The result is 0
// where there is no such line.
double PeakMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Each hash holds 64 MiB while it runs: forty sign-ins at once take turns, and each is answered.
TEST_F(LocalServicesTest, SignInsAtOnceHashAFewAtATime) {
  SignUpWithProfile("mom@example.org");
  std::ofstream("/proc/self/clear_refs") << "5\n";  // The peak starts again from here.
  [[maybe_unused]] const double before = PeakMiB();
  constexpr int crowd = 40;
  std::atomic<int> answered = 0;
  // Holds every client back until all forty are there, so that the sign-ins really arrive
  // together.
  std::barrier start(crowd);
  {
    // The threads join at the end of this block, so the count is complete when it is checked, and
    // what they hold by reference outlives them.
    std::vector<std::jthread> clients;
    for (int made = 0; made < crowd; ++made) {
      clients.emplace_back([&] {
        httplib::Client client(services->Root());
        // The sign-ins wait for one another's hashes, so the last ones need far longer than a
        // single hash takes.
        client.set_read_timeout(60s);
        start.arrive_and_wait();
        const json credentials = {{"email", "mom@example.org"}, {"password", "sea horses"}};
        answered += Read(client.Post("/api/v1/account/signin", credentials.dump(), "application/json")).status == 200;
      });
    }
  }
  EXPECT_EQ(answered, crowd);
#ifndef __SANITIZE_ADDRESS__  // The sanitizer keeps freed memory of its own accord.
  // Forty hashes side by side would need 40 * 64 = 2560 MiB; the bound of 256 MiB leaves room for
  // fewer than four at once.
  EXPECT_LT(PeakMiB() - before, 4 * 64) << "MiB above the peak before the crowd";
#endif
}

TEST_F(LocalServicesTest, AMalformedRequestIsRefusedAndChangesNothing) {
  const auto headers = Bearer(SignUpWithProfile("mom@example.org"));
  // These go out with a live token, so a refusal is due to the body. The padded profile is valid
  // JSON and is refused for its length. 4294967296 is 2 to the 32nd and would turn into 0 if cut
  // to 32 bits. The deeply nested log would exhaust the stack of a parser that recursed without a
  // limit.
  const std::tuple<std::string, std::string, int> posts[] = {
      {"/api/v1/profile", "", 400},
      {"/api/v1/profile", R"({"name": "Bo", "age": 4)", 400},
      {"/api/v1/profile", R"({"name": "Bo", "age": 4, "image": 7})", 400},
      {"/api/v1/profile", R"({"name": "Bo", "age": 40, "image": {"code": "", "src": ""}})", 400},
      {"/api/v1/profile", std::string(2'000'000, ' ') + Mina().dump(), 413},
      {"/api/v1/runningpass", R"({"activity": 5, "lesson": "2", "profile_id": 1, "coin": 5})", 400},
      {"/api/v1/runningpass", R"({"activity": 5, "lesson": 2, "profile_id": 1, "coin": 4294967296})", 400},
      {"/api/v1/account/signup", R"({"email": "nobody", "password": "sea horses"})", 400},
      {"/api/v1/account/signup", R"({"email": "a@b.c", "password": "short"})", 400},
      {"/q.php", "data={}", 400},
      {"/q.php", R"(data={"log":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}", 400},
      {"/app/subscribe/", "[]", 400},
  };
  for (const auto& [path, body, status] : posts) {
    EXPECT_EQ(Post(path, body, headers).status, status) << path << " " << body.substr(0, 80);
  }
  // Dots that lead out of the bundles, plain or percent-encoded, a lesson that is no number and
  // missing parameters may get any status from 400 to 499.
  for (const std::string path : {"/bundles/../server/videos/song.mp4", "/bundles/%2e%2e%2fserver/videos/song.mp4",
                                 "/bundles/..", "/bundles/.", "/api/videos?lesson=x", "/api/v1/coin"}) {
    EXPECT_EQ(Get(path, headers).status / 100, 4) << path;
  }
  EXPECT_EQ(Get("/api/v1/profile", headers).Json().size(), 1u);
  EXPECT_EQ(Get("/api/v1/runningpass?profile_id=1", headers).Json()["activity"], 0);
}

TEST_F(LocalServicesTest, AVideoNeedsItsOwnCookieAndHonoursRanges) {
  EXPECT_EQ(Get("/api/videos?lesson=3&activity=1").status, 404);
  const json grant = Get("/api/videos?lesson=3&activity=2").Json();
  ASSERT_EQ(grant["url"], services->Root() + "/videos/song.mp4");
  // Joins whatever policy it is given to the key pair id and signature of the real grant, so a
  // policy can be swapped without touching the rest.
  const auto cookie = [&](const std::string& policy) {
    return httplib::Headers::value_type("Cookie", "CloudFront-Policy=" + policy +
                                                      ";CloudFront-Key-Pair-Id=" + grant.value("key_pair_id", "") +
                                                      ";CloudFront-Signature=" + grant.value("signature", ""));
  };
  const auto good = cookie(grant["policy"]);

  EXPECT_EQ(Get("/videos/song.mp4", {good}).text, "0123456789");
  // The video's ten bytes are its own offsets. Both ends of a range are included, so 2-4 gives
  // 234; -2 means the last two bytes, and 8-99 is cut at the end of the file to give 89.
  for (const auto& [range, text] : {std::pair("2-4", "234"), {"7-", "789"}, {"-2", "89"}, {"8-99", "89"}}) {
    const Answer part = Get("/videos/song.mp4", {good, {"Range", std::string("bytes=") + range}});
    EXPECT_EQ(part.status, 206) << range;
    EXPECT_EQ(part.text, text);
  }
  // The last byte has offset 9, so a range from 10 holds nothing and gets 416.
  EXPECT_EQ(Get("/videos/song.mp4", {good, {"Range", "bytes=10-"}}).status, 416);
  EXPECT_EQ(Get("/videos/song.mp4").status, 403);
  // The cookie was granted for song.mp4 and does not open another file; nor does a changed policy
  // pass under the signature of the old one.
  EXPECT_EQ(Get("/videos/other.mp4", {good}).status, 403);
  EXPECT_EQ(Get("/videos/song.mp4", {cookie("99999999999")}).status, 403);
  later = 13h;
  EXPECT_EQ(Get("/videos/song.mp4", {good}).status, 403);
}

// Clients that hold their sockets open: some stop within their request's head or body, some never read their
// answer. However many there are, a plain request is answered, and one that stops is cut at its deadline.
TEST_F(LocalServicesTest, StalledClientsLeaveRoomForAPlainRequest) {
  // Eight MiB do not fit into the socket buffers, so sending the file stalls when its client does
  // not read.
  Write("content/remote/big.zip", std::string(8 << 20, 'b'));
  // In turn: nothing sent, a head without its closing blank line, a body with 5 of the promised
  // 100000 bytes, and a whole request whose answer is left unread.
  const std::string stops[] = {
      "",
      "GET /app/list HTTP/1.1\r\nHost: x\r\n",
      "POST /q.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\ndata=",
      "GET /bundles/big.zip HTTP/1.1\r\nHost: x\r\n\r\n",
  };
  std::vector<int> stalled;
  const auto stall = [&](int count) {
    for (int made = 0; made < count; ++made) {
      const int client = socket(AF_INET, SOCK_STREAM, 0);
      const int smallest = 4096;  // So that an answer fills the buffers and waits for the client.
      // Set before connecting, since the receive window is agreed on from then on.
      setsockopt(client, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
      sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(services->Port()))};
      inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
      ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
      // The number of sockets already open picks the stop, so the second call carries on the cycle
      // where the first left it. The assertions here leave just this lambda, which has to return
      // void for them.
      const std::string& stop = stops[stalled.size() % std::size(stops)];
      ASSERT_EQ(send(client, stop.data(), stop.size(), 0), static_cast<ssize_t>(stop.size()));
      stalled.push_back(client);
    }
  };
  const auto plainRequest = [&] {
    httplib::Client client(services->Root());
    // Short limits turn a request that finds no room into status 0 instead of a long wait.
    client.set_connection_timeout(2s);
    client.set_read_timeout(2s);
    client.set_write_timeout(2s);
    return Read(client.Get("/app/list")).status;
  };

  stall(40);
  EXPECT_EQ(plainRequest(), 200);
  stall(160);
  EXPECT_EQ(plainRequest(), 200);

  // The last that stopped within its head: not cut to make room, but at its deadline.
  pollfd cut{.fd = stalled[stalled.size() - 3], .events = POLLIN, .revents = 0};
  // Of the 200 sockets this one has index 197, and 197 % 4 = 1 is the unfinished head. poll gives
  // 1 as soon as the socket has an answer or is closed by the other side, and 0 if neither happens
  // within 8 seconds.
  EXPECT_EQ(poll(&cut, 1, 8000), 1);
  std::ranges::for_each(stalled, close);
}

TEST_F(LocalServicesTest, StoredAddressesFollowWhenTheirPortIsTaken) {
  const json session = SignUpWithProfile("mom@example.org");
  const int port = services->Port();
  services.reset();
  // Holds the port for the rest of the test, so that the restart below has to settle elsewhere.
  const LocalServices otherCopy({folder / "other", folder / "nothing", port});
  // A port that is asked for by number is a demand, and start-up throws when it is taken; with
  // port 0 the services may move.
  EXPECT_THROW(LocalServices({folder / "third", folder / "nothing", port}), std::runtime_error);
  Restart();

  ASSERT_NE(services->Port(), port);
  // The profile was stored with the old port in its picture's address. The answer must carry the
  // present root, and the path after it must still lead to the picture.
  const std::string avatar = Get("/api/v1/profile", Bearer(session)).Json()[0]["image"]["src"];
  ASSERT_TRUE(avatar.starts_with(services->Root()));
  EXPECT_EQ(Get(avatar.substr(services->Root().size())).text, "mom's picture");
}

TEST_F(LocalServicesTest, ServesWhatTheAppAsksForAtStartEvenWithADamagedDatabase) {
  // Overwrites the database under the running services. What the app asks for at its start must
  // not depend on it.
  Write("data/services/services.db", std::string(4096, 'x'));
  EXPECT_EQ(Get("/app/version/gubblefin_phone").Json()["event"], json::array());
  // The events file is written while the services run and shows in the next answer, without a
  // restart.
  Write("data/services/events.json", R"([{"event_id": "spring"}])");
  const json version = Get("/version/gubblefin_tablet").Json();
  EXPECT_EQ(version["event"][0]["event_id"], "spring");
  EXPECT_EQ(version["listdata"]["url"], services->Root() + "/app/list");
  for (const std::string path : {"/app/list", "/bundles/catalog.json", "/9397/", "/9401/", "/9403/", "/licenses"}) {
    EXPECT_EQ(Get(path).status, 200) << path;
  }
  // The ampersand, equals sign and percent sign are sent unescaped, so the report arrives whole
  // only if everything after data= is taken as it stands and not split as form fields.
  const json longReport = {{"log", std::vector(1000, json({{"event", "a&b=100%"}}))}};
  EXPECT_EQ(Post("/q.php", "data=" + longReport.dump(2), {}, "application/x-www-form-urlencoded").status, 200);
  EXPECT_EQ(Post("/gubblefin/subscribe/", R"({"deviceuid": "1"})").status, 200);
}

TEST_F(LocalServicesTest, AQueryThatMeetsDamageSetsTheFileAsideAndGoesOnFromTheLastGoodCopy) {
  const json kept = SignUpWithProfile("mom@example.org");
  services.reset();
  // Only the profiles' page is spoilt, so the file opens, and the account and its tokens read, as if all were well.
  const auto spoil = [this] {
    const auto [offset, size] = FirstPageOf(folder / "data/services/services.db", "profiles");
    std::string damaged = Contents(folder / "data/services/services.db");
    // An offset of 0 would mean that the table was not found and that the file's header was about
    // to be overwritten.
    EXPECT_GT(offset, 0u);
    EXPECT_LE(offset + size, damaged.size());
    std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(offset), size, 'x');
    Write("data/services/services.db", damaged);
    return damaged;
  };
  const std::string damaged = spoil();
  Restart();
  // The request that runs into the spoilt page is itself answered from the copy; the client sees
  // no error and keeps its session.
  EXPECT_EQ(Get("/api/v1/profile", Bearer(kept)).Json()[0]["name"], "Mina");

  services.reset();
  std::vector<fs::path> aside;
  for (const fs::path& file : fs::directory_iterator(folder / "data/services")) {
    const std::string name = file.filename();
    // A write-ahead log may be set aside along with its database, so it is left out of the count.
    if (name.starts_with("services.db.damaged-") && !name.ends_with("-wal")) aside.push_back(file);
  }
  ASSERT_EQ(aside.size(), 1u);
  // The damaged file is kept byte for byte.
  EXPECT_EQ(Contents(aside[0]), damaged);

  // With the copy spoilt as well, a fresh file starts, and the family signs in anew.
  spoil();
  // The services are still stopped here. The copy has to be overwritten after the database was
  // spoilt, so that neither of the two can be read.
  fs::copy_file(folder / "data/services/services.db", folder / "data/services/services.db.last-good",
                fs::copy_options::overwrite_existing);
  Restart();
  EXPECT_EQ(Get("/api/v1/profile", Bearer(kept)).status, 401);
  EXPECT_EQ(Account("token", kept).status, 401);
  // The same address can sign up again because the fresh file knows no accounts, and the restart
  // after it shows that the new file lasts.
  const json session = SignUpWithProfile("mom@example.org");
  Restart();
  EXPECT_EQ(Get("/api/v1/profile", Bearer(Account("token", session).Json())).Json()[0]["name"], "Mina");
}

// An empty file opens in SQLite as a new database, and a copy of that would replace the family's last good
// state. Whatever keeps the file from being read whole, the services go on from the copy and say so.
TEST_F(LocalServicesTest, AnEmptyUnreadableMissingOrShortFileGoesOnFromTheLastGoodCopy) {
  const json kept = SignUpWithProfile("mom@example.org");
  services.reset();
  const fs::path file = folder / "data/services/services.db";
  // Each entry spoils the file in its own way and names the words that the log must hold for it.
  // The last one cuts the file in half, which leaves a valid header with pages missing behind it.
  const std::pair<std::function<void()>, std::string> faults[] = {
      {[&] { Write("data/services/services.db", ""); }, "services.db is empty"},
      {[&] { fs::remove(file), fs::create_directory(file); }, "services.db cannot be read (Is a directory)"},
      {[&] { fs::remove(file); }, "services.db is missing"},
      {[&] { fs::resize_file(file, fs::file_size(file) / 2); }, "The database is damaged"},
  };
  // Each round starts with the services stopped and the file restored by the round before, so the
  // ways of spoiling it do not add up.
  for (const auto& [spoil, line] : faults) {
    spoil();
    testing::internal::CaptureStdout();  // Where the services log.
    Restart();
    const Answer session = Account("token", kept);
    // If the refresh failed there may be no JSON to parse; the empty object lets the round go on
    // to the expectations, which then name the entry.
    const Answer profiles = Get("/api/v1/profile", Bearer(session.status == 200 ? session.Json() : json::object()));
    const std::string logged = testing::internal::GetCapturedStdout();
    // The expectations wait until the capture is over, because GoogleTest prints its failures to
    // the same output.
    EXPECT_EQ(session.status, 200) << line;
    EXPECT_NE(profiles.text.find("Mina"), std::string::npos) << line;
    EXPECT_NE(logged.find(line), std::string::npos) << logged;
    EXPECT_NE(logged.find("goes on from its last good copy"), std::string::npos) << logged;
    services.reset();
  }
}

// The copy keeps the accounts, their sessions and the children's progress, and leaves out what anyone may send
// without an account, so that it stays small beside a flooded database.
TEST_F(LocalServicesTest, TheLastGoodCopyKeepsTheFamiliesAndLeavesOutReports) {
  const json kept = SignUpWithProfile("mom@example.org");
  EXPECT_EQ(Post("/api/v1/runningpass", progress, Bearer(kept)).status, 200);
  // A report of more than 1 MiB, sent without an account.
  const std::string report = "data=" + json({{"log", {std::string(1 << 20, 'r')}}}).dump();
  EXPECT_EQ(Post("/q.php", report, {}, "application/x-www-form-urlencoded").status, 200);
  EXPECT_EQ(Post("/gubblefin/subscribe/", R"({"deviceuid": "1"})").status, 200);
  services.reset();
  // The limit of 128 KiB is an eighth of the report's size, so a copy that held the report could
  // not pass.
  EXPECT_LT(fs::file_size(folder / "data/services/services.db.last-good"), 128u << 10);

  Write("data/services/services.db", "");
  Restart();
  const json session = Account("token", kept).Json();
  EXPECT_EQ(Get("/api/v1/runningpass?profile_id=1", Bearer(session)).Json()["coin"], 15);
  // The reports are left out of the copy, yet a database that started from it must still be able
  // to take new ones.
  EXPECT_EQ(Post("/q.php", report, {}, "application/x-www-form-urlencoded").status, 200);
}

}  // namespace
}  // namespace local_services
