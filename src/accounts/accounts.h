#pragma once

// Tells the engine of the login, offline, profile and parents' scenes.
void RegisterAccounts();
