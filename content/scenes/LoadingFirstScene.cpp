// "LoadingFirst", the game's first scene: it brings up the run's lasting objects (the save controller, which
// loads the profile, and the sound player) and then loads the title screen.
#include <string>
#include <utility>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/AudioController.h"
#include "game/core/LoadingController.h"
#include "game/core/MenuController.h"
#include "game/core/SaveGameController.h"

namespace loading_first_scene {
namespace {

// Each effect field of the sound player and the sound-bank clip it plays.
using ClipField = AudioController::Clip AudioController::*;
const std::pair<ClipField, const char*> kClips[] = {
    {&AudioController::attack125, "attack125"}, {&AudioController::attack3, "attack3"},
    {&AudioController::attack4, "attack4"},     {&AudioController::Gun1, "Gun1"},
    {&AudioController::Gun2, "Gun2"},           {&AudioController::Gun3, "Gun3"},
    {&AudioController::Gun4, "Gun4"},           {&AudioController::Gun5, "Gun5"},
    {&AudioController::Gun6, "Gun6"},           {&AudioController::GunError, "GunError"},
    {&AudioController::skill1P1, "skill1P1"},   {&AudioController::skill2P1, "skill2P1"},
    {&AudioController::skill1P2, "skill1P2"},   {&AudioController::skill2P2, "skill2P2"},
    {&AudioController::skill1P3, "skill1P3"},   {&AudioController::skill2P3, "skill2P3"},
    {&AudioController::skill1P4, "skill1P4"},   {&AudioController::skill2P4, "skill2P4"},
    {&AudioController::coinDrop, "coinDrop"},   {&AudioController::buttonAll, "buttonAll"},
    {&AudioController::win, "win"},             {&AudioController::lose, "lose"},
    {&AudioController::upgrade, "upgrade"},     {&AudioController::hurt, "hurt"},
    {&AudioController::bomb, "bomb"},
};

void BuildAudio(eng::Scene& scene) {
  eng::GameObject& obj = scene.CreateObject("AudioController");
  auto& audio = obj.AddComponent<AudioController>();
  auto& bank = eng::Engine::Get().Service<eng::AudioService>();
  for (const auto& [field, name] : kClips) audio.*field = bank.Clip(name);
  eng::GameObject& musicObj = scene.CreateObject("BGmusic", &obj);
  auto& music = musicObj.AddComponent<eng::AudioSource>();
  music.SetClip(bank.Clip("music_menu"));
  music.SetLoop(true);
  audio.BGmusic = eng::Ref<eng::AudioSource>(&music);
}

void Build(eng::Scene& scene) {
  MenuController::EnsureTermTables();
  scene.CreateObject("SaveGameController").AddComponent<SaveGameController>();
  BuildAudio(scene);
  if (eng::GameObject* screen = eng::Assets::Instantiate("UILoading/LoadingScreen"))
    if (auto* loading = screen->GetComponent<LoadingController>()) loading->type = 1;
}

eng::SceneRegistrar reg("LoadingFirst", Build);
// The chain of scenes starts here, whatever else the build registers.
const bool kMarkedFirst = (eng::SceneManager::MarkFirst("LoadingFirst"), true);

}  // namespace
}  // namespace loading_first_scene
