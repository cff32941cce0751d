#pragma once

namespace TheTolvenzaCompany::Ebook {

// The book activity, and the two scenes of the book menu.
void RegisterEbook();

}  // namespace TheTolvenzaCompany::Ebook
