#pragma once

// Registers the data classes, templates and scenes of the map, the library and the activity host.
void RegisterLessons();
