#pragma once

// The song's data and scene, and the clip player's scene.
void RegisterVideoScenes();
