#pragma once

#include "plan/workshop.h"

namespace content {

// The picture, silhouette and voice of every word and letter, and "words/dictionary".
void PlanWords(Workshop& shop);

// "speech/vocabulary". Refuses a word that the speech recogniser cannot know.
void PlanVocabulary(Workshop& shop);

}  // namespace content
