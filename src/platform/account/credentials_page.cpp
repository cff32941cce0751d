/*
 * Shows the sign-in or sign-up form and hands the resulting account reply to whoever opened it.
 * Open makes a system page and puts this component on it, Awake builds the form, and Submit sends
 * what was typed through AccountSession. Only a reply that AccountSession::Keep accepts closes the
 * page and reaches the callback from Submit; a failure goes to the problem line and the form stays
 * open for another try.
 */
#include "platform/account/credentials_page.h"

#include "engine/assets/translations.h"
#include "engine/core/strings.h"
#include "engine/widgets/text.h"

namespace platform {

using namespace engine;

void CredentialsPage::Open(Mode mode, Done done, Typed typed) {
  const auto page = mode == Mode::SignUp ? SystemPage::Open("SignUpPage", Translations::Get("system_sign_up"))
                                         : SystemPage::Open("SignInPage", Translations::Get("system_sign_in"));
  page->Owner().Add<CredentialsPage>(page, mode, std::move(done), std::move(typed));
}

void CredentialsPage::Awake() {
  const char* own = _signUp ? "system_sign_up" : "system_sign_in";
  const char* other = _signUp ? "system_sign_in" : "system_sign_up";
  AddFields();
  _problem = _page->AddProblemLine();
  _page->AddButtons({{"cancel", Translations::Get("system_cancel"), [this] { _done({.error = "cancelled"}); }},
                     {"switch", Translations::Get(other),
                      [this] {
                        // The callback goes along, so the page that ends the exchange answers the
                        // first caller. The repeated password is not carried over and has to be
                        // typed again.
                        Open(_signUp ? Mode::SignIn : Mode::SignUp, _done, {_email->GetText(), _password->GetText()});
                      }},
                     {"submit", Translations::Get(own), [this] { Submit(); }, false}});
  // The first field still to be filled in.
  for (const auto& field : {_email, _password, _repeat}) {
    if (field && field->GetText().empty()) return field->Focus();
  }
  _email->Focus();
}

void CredentialsPage::AddFields() {
  _email = _page->AddField("email", Translations::Get("system_email"), false);
  _password = _page->AddField("password", Translations::Get(_signUp ? "system_new_password" : "system_password"), true);
  _email->SetText(_typed.email);
  _password->SetText(_typed.password);
  // No e-mail is ever sent, so a mistyped password could not be put right.
  if (_signUp) _repeat = _page->AddField("repeat", Translations::Get("system_repeat_password"), true);
  _email->next = _password;
  // Null on the sign-in page, where the password is the last field.
  _password->next = _repeat;
  _email->onSubmit.AddListener(_password, &InputField::Focus);
  if (_signUp) _password->onSubmit.AddListener(_repeat, &InputField::Focus);
  (_signUp ? _repeat : _password)->onSubmit.AddListener(this, &CredentialsPage::Submit);
  // What went wrong is no longer so once a field has been changed.
  for (const auto& field : {_email, _password, _repeat}) {
    // Awake makes the problem line only after AddFields has returned, so the listener looks it up
    // when it runs.
    if (field) field->onValueChanged.AddListener(this, [this] { _problem->SetText(""); });
  }
}

Task<> CredentialsPage::Submit() {
  // The submit button and the last field both lead here; a second press during a request is
  // ignored.
  if (_busy) co_return;
  if (_signUp && _repeat->GetText() != _password->GetText()) co_return ShowProblem("passwords_differ");
  _busy = true;
  _problem->SetText("");
  const Task<Json> call =
      AccountSession::Authenticate(_signUp ? "signup" : "signin", Trim(_email->GetText()), _password->GetText());
  const Json answer = co_await call;
  _busy = false;
  // An answer that arrives after the page was closed is dropped before Keep, so a cancelled
  // sign-in is not stored.
  if (!_page->IsOpen()) co_return;
  const AccountReply reply = AccountSession::Keep(answer);
  if (!reply.Ok()) co_return ShowProblem(reply.error);
  _page->Close();
  _done(reply);
}

void CredentialsPage::ShowProblem(const std::string& error) {
  const std::string term = "system_error_" + error;
  // A reason without a translation of its own is shown as "unreachable".
  _problem->SetTerm(Translations::Has(term) ? term : "system_error_unreachable");
}

}  // namespace platform
