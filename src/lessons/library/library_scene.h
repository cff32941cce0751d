#pragma once

// Registers the library's scene and its category icons.
void RegisterLibraryScene();
