#pragma once

#include <memory>
#include <optional>

#include "ai/writing/paint/brush_mode_interpol_setting.h"
#include "ai/writing/paint/coloring_board.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace TheTolvenzaCompany::AIWriting {
namespace Utils {

struct PaintTouch final {
  // Not a finger that is lifting, nor one on a widget.
  static bool IsAvailable(const engine::Touch& touch);
};

}  // namespace Utils

namespace Foundation {

using BoardRef = engine::Ref<PaintingBoard::ColoringBoard>;

// A way of turning touches into paint.
class ColoringModeFoundation : public engine::Component {
 public:
  virtual void InitBrush() = 0;
  virtual void InitBrushWithPaintScale(float) {}
  virtual engine::Routine OnMode(BoardRef coloringBoard) = 0;

  void ResetBrush() { InitBrush(); }
  void ResetBrushWithPaintScale(float scale) { InitBrushWithPaintScale(scale); }
  static std::optional<engine::RaycastHit> GetBoardHitInfo(const BoardRef& coloringBoard, engine::Vec2 screenPosition);

 protected:
  void Awake() override { InitBrush(); }

  Paint::Brush modeBrush;
};

class IBrushFoundation {
 public:
  virtual engine::TexturePtr BrushShape() const = 0;
  virtual float Scale() const = 0;
  virtual void SetBrushShape(engine::TexturePtr shape) = 0;
  virtual void SetScale(float scale) = 0;

 protected:
  ~IBrushFoundation() = default;
};

// Draws a line behind one finger.
class BrushModeFoundation : public ColoringModeFoundation, public IBrushFoundation {
 public:
  void InitBrush() override { modeBrush = {brushShape, scale, engine::kWhite}; }
  engine::Routine OnMode(BoardRef coloringBoard) override;

  engine::TexturePtr BrushShape() const override { return brushShape; }
  float Scale() const override { return scale; }
  void SetBrushShape(engine::TexturePtr shape) override { modeBrush.BrushTexture = brushShape = std::move(shape); }
  void SetScale(float value) override { modeBrush.Scale = scale = value; }

  std::shared_ptr<const Data::BrushModeInterpolSetting> interpolSetting;

 protected:
  static bool HasOneAvailableTouch();
  // Paints from `preUV`, if the line has a previous point, to the finger. False, and the line is broken,
  // when the finger is off the board.
  bool StrokeStep(const BoardRef& coloringBoard, std::optional<engine::Vec2>& preUV);

  engine::TexturePtr brushShape;
  float scale = 0.05f;
};

}  // namespace Foundation

// Runs one mode at a time on the board beside it.
class ColoringModeRunner final : public engine::Component {
 public:
  void RunMode(Foundation::ColoringModeFoundation& mode) { RestartRoutine(currentMode, mode.OnMode(coloringBoard)); }
  void Stop() { StopRoutine(currentMode); }

  Foundation::BoardRef coloringBoard;

 private:
  void Awake() override;

  engine::RoutineHandle currentMode;
};

}  // namespace TheTolvenzaCompany::AIWriting
