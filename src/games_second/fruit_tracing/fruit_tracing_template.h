#pragma once

#include "engine/objects/node.h"

using CuttingLine = std::vector<engine::Vec2>;

struct FruitPlan {
  // A piece of the sheet of fruits: "" is the whole fruit, "_cut" its inside.
  std::string Picture(const std::string& part = "") const;

  std::string name;
  engine::Color juice;
  std::vector<CuttingLine> lines;
  // Comes apart into three rounds instead of two halves.
  bool sliced = false;
};

void BuildTracingObject(engine::Node root, const FruitPlan& plan, int matIndex);
void RegisterFruitTracing();
