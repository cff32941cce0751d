#pragma once

namespace TheTolvenzaCompany::Ebook {

// "BookMenuScene", and the "BookScene" that its buttons open.
void RegisterBookMenu();

}  // namespace TheTolvenzaCompany::Ebook
