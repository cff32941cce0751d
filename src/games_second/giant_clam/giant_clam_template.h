#pragma once

namespace TheTolvenzaCompany::Game::GiantTap {

void RegisterGiantClam();

}  // namespace TheTolvenzaCompany::Game::GiantTap
