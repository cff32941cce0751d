/*
 * Draws juice either as separate dots under a given parent or as lines that createLine starts and
 * connectLine extends. Both take their colour from the material at `matIndex`, which must be a
 * valid index before drawing.
 */
#include "games_second/fruit_tracing/tracing_draw_manager.h"

#include "engine/drawing/camera.h"
#include "engine/drawing/sprite_renderer.h"

using namespace engine;

void TracingDrawManager::DrawLine(const Ref<Object>& parent, Vec2 finger) const {
  // A resting or scribbling finger would otherwise pile up dots without end.
  constexpr float kLeastGap = 0.14f;
  const Vec2 point = Camera::Main()->ScreenToWorldPoint(finger).Xy();
  const auto isThere = [point](const Ref<Object>& dot) { return Distance(dot->Position().Xy(), point) < kLeastGap; };
  if (std::ranges::any_of(parent->Children(), isThere)) return;
  // Reached only when no dot lies within 0.14 units: a finger 0.1 away from one adds nothing, at
  // 0.2 it adds a dot.
  Instantiate(fillImage, point, parent)->Get<SpriteRenderer>()->color = InkColor();
}

void TracingDrawManager::createLine(Vec3 point) {
  const Ref<Object> line = listLineRend.emplace_back(Object::Create("Line", &Owner()));
  line->SetPosition(point);
  line->sortingLayer = lineSortingLayer;
  line->sortingOrder = lineSortingOrder;
  curLine = line->Add<LineRenderer>();
  curLine->width = linewidth * kCanvasUnitsPerWorldUnit;
  curLine->color = InkColor();
  // Points are local to the line, so two zeros put its start at `point`.
  curLine->points.assign(2, Vec2{});
}

void TracingDrawManager::connectLine(Vec3 point) {
  // Does nothing after ClearCurrentLine, and skips steps too small to see.
  if (!curLine || Distance(PrevPos, point) < 0.001f) return;
  PrevPos = point;
  curLine->points.push_back(curLine->Owner().ToLocal(point.Xy()));
}

void TracingDrawManager::ClearAllLine() {
  // The list is emptied before the loop, so it keeps no references to destroyed lines.
  for (const Ref<Object>& line : std::exchange(listLineRend, {})) Destroy(line);
}
