#pragma once

#include "engine/widgets/input_field.h"
#include "platform/account/account_session.h"
#include "platform/system_ui/system_page.h"

namespace platform {

// The sign-in and the sign-up page (the objects "SignInPage" and "SignUpPage"). Each leads to the other.
class CredentialsPage final : public engine::Component {
 public:
  enum class Mode { SignIn, SignUp };
  // Gets a reply with an error only when the page is cancelled.
  using Done = std::function<void(const AccountReply&)>;
  // What was typed on the other page, which the fields begin with.
  struct Typed {
    std::string email;
    std::string password;
  };

  static void Open(Mode mode, Done done, Typed typed = {});

  CredentialsPage(engine::Ref<SystemPage> page, Mode mode, Done done, Typed typed)
      : _page(std::move(page)), _signUp(mode == Mode::SignUp), _done(std::move(done)), _typed(std::move(typed)) {}

 private:
  void Awake() override;
  void AddFields();
  engine::Task<> Submit();
  void ShowProblem(const std::string& error);

  const engine::Ref<SystemPage> _page;
  const bool _signUp;
  const Done _done;
  const Typed _typed;
  engine::Ref<engine::InputField> _email;
  engine::Ref<engine::InputField> _password;
  engine::Ref<engine::InputField> _repeat;
  engine::Ref<engine::Text> _problem;
  bool _busy = false;
};

}  // namespace platform
