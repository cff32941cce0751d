/*
 * Offers the one call that makes the flashcard data and templates available.
 */
#pragma once

namespace TheTolvenzaCompany::Flashcard {

void RegisterFlashcards();

}  // namespace TheTolvenzaCompany::Flashcard
