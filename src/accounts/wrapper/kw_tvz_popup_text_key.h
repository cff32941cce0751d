/*
 * Gives the account texts' translation keys names that the compiler checks, so a misspelt constant
 * does not build.
 */
#pragma once

// Translation keys of the account texts.
namespace KWTVZPopupTextKey {
inline constexpr auto settingPopupKey = "setting_popup";
inline constexpr auto loginKey = "sign_in";
inline constexpr auto signupKey = "create_account";
inline constexpr auto logoutKey = "sign_out";
// Heads the account part when signed in; descLoginKey takes its place when signed out.
inline constexpr auto myaccountKey = "my_account";
inline constexpr auto accountDetailsKey = "account_details";
inline constexpr auto descLoginKey = "desc_sign_in";
inline constexpr auto descContentLangKey = "desc_content_language";
inline constexpr auto policyKey = "policy";
inline constexpr auto termsKey = "terms_service";
// Used by the "license" button. The value is what the translations are looked up by, so the
// constant can be renamed freely but the string cannot.
inline constexpr auto oslKey = "open_source_license";
inline constexpr auto temrsPolicyKey = "terms_and_policy";
inline constexpr auto termsPolicyAppKey = "terms_and_policy_app";
inline constexpr auto agreeTermsAppKey = "agree_terms_app";
inline constexpr auto agreeTermsKey = "agree_terms";
inline constexpr auto agreePolicy = "agree_policy";
inline constexpr auto readMoreKey = "read_more";
inline constexpr auto checkKey = "check";
}  // namespace KWTVZPopupTextKey
