#pragma once

#include <memory>
#include <string>
#include <vector>

// A real HTTP server that gives the answers a test has laid out, and 404 for any other path.
class StubServer final {
 public:
  struct Answer {
    enum class Manner { Whole, CutShort, Silent };

    std::string body;
    int status = 200;
    Manner manner = Manner::Whole;
  };

  StubServer();
  ~StubServer();

  std::string Root() const;
  void Set(const std::string& path, Answer answer);
  // The bodies of the requests for this path so far, which are then forgotten.
  std::vector<std::string> TakeBodies(const std::string& path);

 private:
  struct State;
  std::unique_ptr<State> _state;
};
