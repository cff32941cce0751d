#pragma once

// The three endings of the learning path, which pay a coin, and the two of the library and the free games.
void RegisterEndings();
