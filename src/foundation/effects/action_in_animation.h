/*
 * Lets animations trigger effects, sounds and the hiding of objects, by index or name, from lists
 * that code hands over beforehand. A component joins the pool that it finds on waking and stays
 * listed until RemoveItem takes it out.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/template.h"

// Small jobs for an animation to call: `Clip(1).Call(0.4f, &ActionInAnimation::ActiveFX, 0)`.
class ActionInAnimation final : public engine::Component {
 public:
  void SetFXList(std::vector<engine::Template> effects) { m_lstFX = std::move(effects); }
  void SetSoundList(std::vector<engine::AudioClip> clips) { m_lstAudioClip = std::move(clips); }
  // These clips are reached by name alone, through PlayLocAudioClipName.
  void SetLocSoundList(std::vector<engine::AudioClip> clips) { m_lstLocAudioClip = std::move(clips); }

  // Shows the effect once, at the object "fxObj_<index>" or else at the origin.
  void ActiveFX(int index);
  void PlayAudioClip(int index);
  void PlayAudioClipName(const std::string& name);
  void PlayLocAudioClipName(const std::string& name);
  void DisableObj() { Owner().SetActive(false); }
  void DisableOtherObj(const std::string& name);

 private:
  void Awake() override;
  // Takes its arguments by value, as the routine runs on after ActiveFX returns and the list may
  // be replaced meanwhile.
  engine::Routine CorActiveFX(engine::Template effect, engine::Vec3 position);

  std::vector<engine::Template> m_lstFX;
  std::vector<engine::AudioClip> m_lstAudioClip;
  std::vector<engine::AudioClip> m_lstLocAudioClip;
};

// Collects the `ActionInAnimation`s that wake in its scene.
class ActionInAnimationPool final : public engine::Component {
 public:
  void AddItem(engine::Ref<ActionInAnimation> item) { m_lstActionPool.push_back(std::move(item)); }
  // An item that is not listed changes nothing; of duplicates only the first goes.
  void RemoveItem(engine::Ref<ActionInAnimation> item);
  void RemoveItem(int index);
  const std::vector<engine::Ref<ActionInAnimation>>& GetList() const { return m_lstActionPool; }

 private:
  std::vector<engine::Ref<ActionInAnimation>> m_lstActionPool;
};
