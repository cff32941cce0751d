#pragma once

// Tells the engine of the shell's scenes and templates.
void RegisterShell();
// Starts the application root and the app services. Call it once, after the first scene has loaded.
void StartShell();
