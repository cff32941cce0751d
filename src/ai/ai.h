#pragma once

// Tells the engine of the writing and speaking activities.
void RegisterAi();
