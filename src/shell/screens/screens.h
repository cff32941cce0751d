#pragma once

#include "engine/objects/node.h"

void BuildIntroScene(engine::Node root);
void BuildSplashScene(engine::Node root);
void BuildTitleScene(engine::Node root);
void BuildPolicyPopup(engine::Node root);
void BuildPermissionNotice(engine::Node root);
// The scenes for developers, which only `--scene` opens.
void RegisterTestScenes();
