/*
 * Builds the developers' scenes from one table. RegisterTestScenes registers a builder for each
 * entry; when a scene opens, BuildTestScene makes the common frame, lets the entry's fill function
 * furnish the panel, and adds a row of buttons that lead to all the scenes of the table. A new
 * scene needs a fill function and a table entry.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "shell/screens/screens.h"
#include "shell/test_scenes/play_list.h"
#include "shell/test_scenes/sample_profile.h"
#include "shell/test_scenes/testers.h"

using namespace engine;

namespace {

// Returns the click event, so that the caller can wire its handler in the same expression.
Event<>& AddTestButton(Node node, const std::string& color, const std::string& label) {
  kit::PillButton(node, color, "", 430)["label"].Get<Text>()->SetText(label);
  return node.Get<Button>()->onClick;
}

void FillPlayList(Node panel) { panel.With<PlayList>().Child("note").Text("The video record is in the log."); }

void FillSampleProfile(Node panel) {
  panel.Child("note").At(0, 280).Text("The signed-in account's avatars appear on the second visit.", {.size = 52});
  const Node list = panel.Child("profiles").With<LinearLayout>(LinearLayout::Axis::Horizontal, 30.f);
  // The lambda is the recipe for one tile of 300 by 300; SampleProfile receives it, and no tile is
  // made here.
  list.Add<SampleProfile>()->obj = {"profile", [](Node entry) { entry.Size(300, 300).Image("ui/rounded"); }};
}

void FillCrashTest(Node panel) {
  panel.With<KWFirebaseCrashlyticsTester>().Child("note").Text("A crash report is written every second.");
}

void FillRemoteConfig(Node panel) {
  const Node grid = panel.Child("values").At(0, 130).Size(1600, 400);
  // Cells 400 wide make 4 columns in 1600, so the 12 names fill 3 rows, or 360 of the height of
  // 400.
  grid.Add<GridLayout>()->cellSize = {400, 120};
  for (const char* name : {"cus_next", "ch_cus_next", "recipe_btn", "recipe_hm_btn", "main1", "main2", "main3", "main4",
                           "juice", "cupcake", "icecream", "mini"}) {
    grid.Child(name).Text(name, {.size = 48});
  }
  const auto tester = panel.Add<RemoteConfigTester>();
  AddTestButton(panel.Child("fetch").At(-250, -240), "green", "Fetch").Wire(tester, &RemoteConfigTester::FetchBtn);
  AddTestButton(panel.Child("set").At(250, -240), "green", "Set").Wire(tester, &RemoteConfigTester::SetBtn);
}

struct TestScene {
  const char* name;
  // The button's text and also the name of its node, so labels should differ from each other.
  const char* label;
  void (*fill)(Node panel);
};
constexpr TestScene kTestScenes[] = {{"PlayListScene", "Videos", FillPlayList},
                                     {"SampleProfileScene", "Profiles", FillSampleProfile},
                                     {"CrashTestScene", "Crashes", FillCrashTest},
                                     {"RemoteConfigScene", "Remote", FillRemoteConfig}};

void BuildTestScene(const TestScene& scene, Node root) {
  kit::MainCamera(root);
  const Node canvas = root.Child("canvas").Canvas();
  kit::Sea(canvas.Child("sea"));
  scene.fill(kit::Panel(canvas.Child("panel").At(0, 150), 1780, 860));

  const auto helper = root.Add<SampleHelper>();
  const Node row = canvas.Child("scenes").At(0, -470).With<LinearLayout>(LinearLayout::Axis::Horizontal, 20.f);
  for (const TestScene& other : kTestScenes) {
    // Comparing addresses finds the current scene; it works because `scene` refers to the table
    // entry itself and not to a copy.
    AddTestButton(row.Child(other.label), &other == &scene ? "orange" : "blue", other.label)
        .Wire(helper, [helper, &other] { helper->ClickHandler(other.name); });
  }
}

}  // namespace

void RegisterTestScenes() {
  for (const TestScene& scene : kTestScenes) {
    // The captured reference outlives this function, since the table has static storage.
    Scenes::Register(scene.name, [&scene](Node root) { BuildTestScene(scene, root); });
  }
}
