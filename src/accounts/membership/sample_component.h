#pragma once

#include "engine/objects/component.h"

// An empty component to start from when trying out the account library.
class SampleComponent final : public engine::Component {};
