#pragma once

#include "engine/objects/object.h"

class ProfileScene;

// One of the profile scene's panels.
class IProfilePanel : public engine::Component {
 public:
  // The set-up of its first frame.
  virtual void Init() = 0;
  void ActivePanel(bool active) const { Owner().SetActive(active); }

  engine::Ref<::ProfileScene> ProfileScene;

 private:
  void Start() override { Init(); }
};

// Where a parent creates or edits the child's profile. It shows one panel at a time.
class ProfileScene final : public engine::Component {
 public:
  void ActiveSettingPanel() const { Show(setProfilePanel); }
  void ActiveResultPanel();
  void ActiveFirstOpenPanel() const { Show(firstOpenPanel); }
  // On the first visit there is nothing to edit yet, so this shows the welcome.
  void ActiveEditPanel() const { Show(_isFirst ? firstOpenPanel : editPanel); }
  void OpenFirst();
  static void PlayBtnAnim(const engine::Object& button);

  // Whether the current profile is the one that the skip button made.
  static bool HasDefaultProfile();

  engine::Ref<IProfilePanel> setProfilePanel, resultPanel, firstOpenPanel, editPanel;

 private:
  void Start() override;
  void Show(const engine::Ref<IProfilePanel>& shown) const;

  bool _isFirst = false;
};
