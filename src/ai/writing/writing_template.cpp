/*
 * Builds the node tree of the writing activity and wires its managers to it. BuildWriting puts the
 * managers on the root; the other builders then create the easel with its intro, tracing and
 * writing steps, the writer, the buttons and the effects, and store nodes and components in the
 * managers' fields. At run time control passes through these links: animation cues reach the
 * writer's listener, the cursor's touches reach the line renderer, and the game flow holds the
 * three steps and the paint. Builders find managers by type through root.Get, so a manager must be
 * added before it is asked for.
 */
#include "ai/writing/writing_template.h"

#include "ai/reactions.h"
#include "ai/writing/ai_writing_game_manager.h"
#include "ai/writing/ai_writing_intro_manager.h"
#include "ai/writing/ai_writing_manager.h"
#include "ai/writing/ai_writing_ui_manager.h"
#include "ai/writing/board/ui_manager.h"
#include "ai/writing/hint/ai_writing_hint_manager.h"
#include "ai/writing/hint/ai_writing_hint_object_pool.h"
#include "ai/writing/tracing/ai_writing_line_renderer.h"
#include "ai/writing/tracing/ai_writing_tracing_game_manager.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::AIWriting {
namespace {

using engine::Clip;
using engine::Node;

// Shared by the board's quad, the pointer blocker, the hint layer and the rays, so that they
// change size together.
constexpr float kBoardSide = 1000;
constexpr engine::Vec2 kBoardPlace{0, 70};
// The shadow, praise and puffs are placed from this too, so they move with the writer.
constexpr engine::Vec2 kWriterPlace{-745, -270};
constexpr engine::Vec2 kCheckPlace{740, -190};

void AddManagers(Node root) {
  root.With<AIWritingGameManager>()
      .With<AIWritingGameFlow>()
      .With<AIWritingTracingGameManager>()
      .With<AIWritingLineRenderer>();
  root.With<AIWritingManager>()
      .With<AIWritingGFNManager>()
      .With<AIWritingParticleManager>()
      .With<AIWritingHintManager>();
  root.With<AIWritingUIManager>().With<UIManager>();
  // These two start disabled, yet later builders still fetch and wire them.
  root.Add<AIWritingSoundManager>()->SetEnabled(false);
  root.Add<AIWritingIntroManager>()->SetEnabled(false);

  const auto dots = root.Add<AIWritingHintObjectPool>();
  dots->_hintPooledObjectPrefab = {
      "Dot", [](Node dot) { dot.Sprite("writing/brush").Fit(172, 172).With<AIWritingHintPooledObject>(); }};
  dots->_tracingColor = kit::kRed;
  dots->_hintColor = engine::Color::Rgb(0xffd95e);
}

void AddWriter(Node root, Node stage) {
  using Listener = AIWritingAnimationEventListener;
  // As an Animator starts in its first state, idle leads the list. DoUp runs on into greet, which
  // names no next state and so stays until IsAIWriting sends it to invite or the tracing step
  // plays down. invite runs into down, and down into idle.
  std::vector<engine::AnimatorState> states{
      {"idle", kit::act::Idle()},
      {"DoUp", reactions::Up(), "greet"},
      {"greet", kit::act::Talk()},
      {"invite", Clip(2.6f).With(kit::act::Talk()).Call(0, &Listener::StartWritingTalkingNow), "down"},
      {"down", reactions::Down(0.5f).Call(0.45f, &Listener::GFNDownAnimationDone), "idle"}};
  // Makes DoCorrect01 to DoCorrect03 and the like. They all end in down, so a reaction also passes
  // the GFNDownAnimationDone cue at 0.45 s.
  for (int i = 0; i < 3; ++i) {
    states.push_back({engine::Str("DoCorrect0", i + 1), reactions::Correct()[i], "down"});
    states.push_back({engine::Str("DoInCorrect0", i + 1), reactions::Wrong()[i], "down"});
    states.push_back({engine::Str("DoNothing0", i + 1), reactions::Nothing()[i], "down"});
  }
  stage.Child("shadow").At(kWriterPlace - engine::Vec2{0, 205}).Sprite("kit/shadow");
  const Node writer =
      kit::Character(stage.Child("ch_gfn").At(kWriterPlace).Scale(0.95f), kit::Cast::Gubblefin, std::move(states));
  // Holds in greet alone. If the flag is set during DoUp, it waits there and is taken once greet
  // has begun.
  writer.Get<engine::Animator>()->AddTransition({"greet", "invite", "IsAIWriting"});
  root.Get<AIWritingGFNManager>()->_aiWritingCHGFNAnimator = writer.Get<engine::Animator>();

  // Cues are called with the animator's own object, so the listener must sit on the same node as
  // the Animator.
  const auto listener = writer.Add<Listener>();
  listener->_soundManager = root.Get<AIWritingSoundManager>();
  // The intro listens first: the other listener may change the step, and the tracing would start twice.
  listener->GFNDownDone.Wire(root.Get<AIWritingIntroManager>(),
                             &AIWritingIntroManager::AIWritingAnimationEventListener_GFNDownDone);
  listener->GFNDownDone.Wire(root.Get<AIWritingManager>(),
                             &AIWritingManager::AIWritingAnimationEventListener_GFNDownDone);
}

void AddIntroStep(Node root, Node easel) {
  const Node step = easel.Child("IntroStep");
  root.Get<AIWritingGameFlow>()->_introStep = step;
  const engine::Color colors[] = {kit::kRed, kit::kGreen, kit::kBlue};
  for (int i = 0; i < 3; ++i) {
    // The letters stand at x -290, 0 and 290 and pop up one after another: the third starts to
    // grow at 0.6 s and is full size at 1 s.
    const Node letter = step.Child("letter")
                            .At(290.f * (i - 1), 150)
                            .Animate(Clip(2).Scale({{0.3f * i, 0}, {0.3f * i + 0.4f, 1, engine::Ease::OutBack}}));
    letter.Child("shape")
        .Sprite(engine::Str("writing/letter_", "ABC"[i]))
        .Fit(320, 320)
        .Tint(colors[i])
        .Animate(kit::Bob(14, 2 + 0.3f * i));
  }
  step.Child("title").At(0, -130).Text("Let's write!", {.size = 140});
  step.Child("pencil")
      .At(0, -380)
      .Sprite("writing/pencil")
      .Animate(Clip(2.4f).Loop().MoveX({-260, 220, -260}).With(kit::Bob(12, 0.3f)));
}

void AddCursor(Node root, Node area) {
  const auto tracing = root.Get<AIWritingTracingGameManager>();
  const auto trail = root.Get<AIWritingLineRenderer>();
  // The name must be this constant, as a press is matched against it by name in
  // OnClickObj2DByObjectName.
  const Node node = area.Child(TracingCursor::_targetTracingCursorName).Touchable(150, 150).With<engine::Rigidbody>();
  node.Add<engine::CircleCollider>(92.f)->isTrigger = true;
  node.Child("knob").Sprite("writing/cursor").Animate(kit::Pulse(1, 1.1f));

  const auto cursor = tracing->_cursor = node.Add<TracingCursor>();
  cursor->_tracingGameManager = tracing;
  cursor->_soundManager = root.Get<AIWritingSoundManager>();
  // The line renderer follows the finger through these four events; the cursor holds no reference
  // to it.
  cursor->_touchBeganEvent.Wire(trail, &AIWritingLineRenderer::TracingCursor_TouchBeganEvent);
  cursor->_touchMovedEvent.Wire(trail, &AIWritingLineRenderer::TracingCursor_TouchMoveEvent);
  cursor->_touchStayedEvent.Wire(trail, &AIWritingLineRenderer::TracingCursor_TouchStayEvent);
  cursor->_touchEndEvent.Wire(trail, &AIWritingLineRenderer::TracingCursor_TouchEndEvent);
  // Both _isCanMove and _isCanNext begin as false, and this event is what sets them together for a
  // stroke.
  tracing->PrepareNextStrokeDone.Wire(cursor, &TracingCursor::AIWritingTracingGameManager_PrepareNextStrokeDone);
}

void AddTracingStep(Node root, Node easel) {
  const auto game = root.Get<AIWritingGameManager>();
  const auto tracing = root.Get<AIWritingTracingGameManager>();
  // The greeting lasts as long as its voices do, in whatever language, and ends when this step opens.
  const auto endGreeting = [root](engine::Object&) {
    // Looked up when the step opens, not now, because BuildWriting adds the writer after this
    // step.
    const auto writer = root["ch_gfn"].Get<engine::Animator>();
    // Another state, such as a reaction, is left to finish.
    if (writer->StateName() == "greet") writer->Play("down");
  };
  // A cue at 0 fires each time the step's animator is enabled, since entering a state sets its cue
  // mark just before the start.
  const Node step = easel.Child("TracingStep").Animate(Clip(0.1f).Call(0, endGreeting));
  root.Get<AIWritingGameFlow>()->_tracingGameStep = step;

  const Node area = step.Child("TracingGame");
  const Node letter =
      area.Child("letter").With<engine::SpriteRenderer>().Tint(engine::Color::Rgb(0xbfe4fb)).Animate(kit::PopIn(0.6f));
  tracing->_tracingGameObj = area;
  tracing->_backgroundAlphabetSR = game->_gameTracingTargetSR = letter.Get<engine::SpriteRenderer>();
  tracing->_backgroundAlphabetAnimator = letter.Get<engine::Animator>();
  // Both the game manager and the line renderer work with this one trail.
  game->_gameTracingMask = area.Child("trail").Add<engine::SpriteMask>();
  root.Get<AIWritingLineRenderer>()->_targetMask = area["trail"];
  game->_collisionsTransform = area.Child("Collisions");
  game->_guidePointsTransform = area.Child("GuidePoints");
  AddCursor(root, area);

  const Node ending = step.Child("TracingEnding");
  tracing->_tracingGameEnding = ending;
  kit::Rays(ending.Child("rays"), kBoardSide).Tint(kit::kYellow);
  game->_endingSR = ending.Child("letter")
                        .Animate(Clip(1.4f).With(kit::Squash(0.5f)).Rotate({0, -5, 5, -3, 0}))
                        .Add<engine::SpriteRenderer>();
  game->_endingSR->color = kit::kRed;
  kit::Sparkles(ending.Child("sparkles"), {800, 800});
}

void AddBoard(Node root, Node step) {
  const Node node = step.Child("Board");
  const auto quad = node.Add<engine::MeshRenderer>();
  quad->mesh = engine::Mesh::Quad({kBoardSide, kBoardSide});
  quad->materials = {std::make_shared<engine::Material>(std::string("board"))};
  node.With<engine::MeshCollider>(quad->mesh).With<PaintingBoard::CoverRenderer>();

  const auto board = node.Add<AIWritingDrawingBoard>();
  board->boardTexture = engine::Sprite::Named("writing/paper").GetTexture();
  board->texturePaint = node.Add<Paint::TexturePaint>();
  // The paint set takes its texture name from the board, so that both mean the same texture.
  board->texturePaint->paintSet = {{.mainTextureName = board->coverTextureName}};

  const auto pen = node.Add<AIDrawingDrawMode>();
  pen->SetBrushShape(engine::Sprite::Named("writing/brush").GetTexture());
  pen->lineColor = kit::kInk;
  pen->interpolSetting = engine::Assets::Get<std::shared_ptr<Data::BrushModeInterpolSetting>>("writing/interpolation");
  pen->_writingManager = root.Get<AIWritingManager>();
  pen->_writingUIManager = root.Get<AIWritingUIManager>();

  const auto paint = root.Add<AIWritingPaint>();
  paint->mainTexture = engine::Texture::Create(512, 512, engine::kWhite);
  paint->board = board;
  paint->drawMode = pen;
  paint->modeSwitcher = node.Add<ColoringModeRunner>();
  root.Get<AIWritingGameFlow>()->_writingPaint = root.Get<UIManager>()->_paintMgr = paint;
  root.Get<UIManager>()->_coloringModeFoundation = pen;
}

void AddWritingStep(Node root, Node easel) {
  const Node step = easel.Child("WritingStep");
  root.Get<AIWritingGameFlow>()->_aiwritingGameStep = step;
  AddBoard(root, step);

  // As large as the board and in the pointer's way: while it is active, touches do not reach the
  // paper under it.
  const Node block = step.Child("Block").Size(kBoardSide, kBoardSide).BlocksPointer();
  root.Get<AIWritingManager>()->_blockObj = block;
  root.Get<AIWritingGameManager>()->_aiWritingInstructionSR = block.Child("letter")
                                                                  .With<engine::SpriteRenderer>()
                                                                  .Tint(kit::kBlue)
                                                                  .Animate(kit::PopIn(0.2f))
                                                                  .Get<engine::SpriteRenderer>();

  const auto hint = root.Get<AIWritingHintManager>();
  const Node layer = step.Child("Hint").Size(kBoardSide, kBoardSide).BlocksPointer().Inactive();
  hint->_hintObj = root.Get<UIManager>()->_hintObj = layer;
  hint->_hintGuideLineGroupParent = root.Get<AIWritingGameManager>()->_hintGuidePointsTransform =
      layer.Child("HintGuidePoints");
  // A dot 172 wide placed under this node comes out about 77 wide.
  hint->_drawTarget = layer.Child("dots").Scale(0.45f);
  hint->_hintCursor = layer.Child("pointer").Sprite("writing/pencil").Order(16);
}

void AddBoardButtons(Node root, Node stage) {
  const Node row = stage.Child("Buttons");
  kit::Panel(row.Child("tray").At(740, 65), 320, 860);
  // Gives a button with its coloured and its grey sprite; red turns into ui/round_red.
  const auto add = [&](const char* name, const std::string& color, const char* icon, engine::Vec2 place, float scale) {
    const Node button = kit::RoundButton(row.Child(name).At(place).Scale(scale), color, icon);
    return AIWritingUIManager::BoardButton{button.Get<engine::Button>(), engine::Sprite::Named("ui/round_" + color),
                                           engine::Sprite::Named("ui/round_grey")};
  };
  const auto looks = root.Get<AIWritingUIManager>();
  looks->_uiButtonGroups = row;
  looks->_trash = add("trashBtn", "red", "eraser", {740, 350}, 1.05f);
  looks->_hint = add("hintBtn", "purple", "pencil", {740, 100}, 1.05f);
  // The hint button is made with the pencil icon and gets the bulb here, so this must follow the
  // add call for it.
  row["hintBtn"]["icon"].Get<engine::SpriteRenderer>()->SetSprite(engine::Sprite::Named("writing/bulb"));
  looks->_check = add("checkBtn", "green", "check", kCheckPlace, 1.35f);
  looks->_pressedColor = engine::kWhite.WithAlpha(0.6f);

  const auto actions = root.Get<UIManager>();
  // The same three buttons go to both UI managers: one holds them with their sprites, the other as
  // plain Button components.
  actions->_resetBtn = looks->_trash.button;
  actions->_hintBtn = looks->_hint.button;
  actions->_inferenceBtn = looks->_check.button;

  // For tuning the pen; a child never sees it.
  const Node tuning = stage.Child("Tuning").At(0, -620).Inactive();
  // The node is inactive, but its slider and texts exist, so the UI manager's fields are set.
  actions->_paintSizeSlider = kit::ProgressBar(tuning.Child("penSize"), 600).Add<engine::Slider>();
  actions->_paintSizeSlider->onValueChanged.Wire(actions, &UIManager::ResetPaintBoardSetting);
  actions->_currentPaintSize = tuning.Child("value").At(440, 0).Add<engine::Text>();
  actions->resultText = tuning.Child("result").At(-500, 0).Add<engine::Text>();

  // Placed from the check button, at 770, -230, so it moves with it.
  const Node finger = kit::HintFinger(stage.Child("finger").At(kCheckPlace + engine::Vec2{30, -40}));
  // touch lasts for its still clip, and then the animator plays tap by name.
  finger.Get<engine::Animator>()->AddState({"touch", kit::Still(), "tap"});
  root.Get<AIWritingManager>()->_hintFingerObj = finger;
  root.Get<AIWritingManager>()->_hintFingerAnimator = finger.Get<engine::Animator>();
}

void AddWritingEffects(Node root, Node stage) {
  const auto onDemand = [](Node effect) {
    const auto particles = effect->GetInChildren<engine::ParticleSystem>();
    // Without this the particles would play as soon as their node is enabled; now they wait until
    // something starts them.
    particles->playOnEnable = false;
    return particles;
  };
  const auto effects = root.Get<AIWritingParticleManager>();
  effects->_tracingParticle = onDemand(kit::StarBurst(stage.Child("stars").At(kBoardPlace), 620));
  effects->_correctParticle01 = onDemand(reactions::Praise(stage.Child("praise").At(kWriterPlace), 0));
  effects->_correctParticle02 = onDemand(reactions::Praise(stage.Child("praise").At(kWriterPlace), 1));
  effects->_correctParticle03 = onDemand(reactions::Praise(stage.Child("praise").At(kWriterPlace), 2));
  effects->_correctFireworkParticle = onDemand(kit::ConfettiBurst(stage.Child("confetti").At(0, -300)));
  effects->_wrongParticle1 =
      onDemand(reactions::Puzzlement(stage.Child("puffs").At(kWriterPlace + engine::Vec2{0, 230})));
}

}  // namespace

// AddManagers has to run first, as the other builders fetch its components. The steps come before
// the writer, which is why the greeting looks the writer up late.
void BuildWriting(Node root) {
  AddManagers(root.Canvas());
  kit::Backdrop(root.Child("room"), "kit/room");
  const Node stage = root.Child("stage");
  const Node easel = stage.Child("easel").At(kBoardPlace).Sprite("writing/easel");
  easel.Child("paper").Sprite("writing/paper");
  AddIntroStep(root, easel);
  AddTracingStep(root, easel);
  AddWritingStep(root, easel);
  AddWriter(root, stage);
  AddBoardButtons(root, stage);
  AddWritingEffects(root, stage);
}

}  // namespace TheTolvenzaCompany::AIWriting
