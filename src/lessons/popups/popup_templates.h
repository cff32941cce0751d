/*
 * Offers the one call that registers the lesson popup templates.
 */
#pragma once

namespace TheTolvenzaCompany::English::UI {

void RegisterLessonPopups();

}  // namespace TheTolvenzaCompany::English::UI
