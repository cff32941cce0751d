#pragma once

namespace TheTolvenzaCompany::Activity::AISpeaking {

// The activity and the effects that its data names.
void RegisterSpeakingTemplates();

}  // namespace TheTolvenzaCompany::Activity::AISpeaking
