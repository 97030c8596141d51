/*
 * Plays the panels as a chain: Play starts one animation and is told which method comes next, and
 * the animation's completion calls that method. A missing panel or animation calls it at once, so
 * a gap does not stall the chain. The end of the chain and the skip button both store the gameplay
 * scene in DataGameGlobal::IDScene and then load the loading scene.
 */
#include "menus/CutSceneManager.h"

#include "data/DataGameGlobal.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/ui/Text.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CutSceneManager);

void CutSceneManager::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, cutScene1);
    GUNLINE_FIELD(f, cutScene2);
    GUNLINE_FIELD(f, cutScene3);
    GUNLINE_FIELD(f, TabToSkip);
    GUNLINE_FIELD(f, BtnSkip);
}

void CutSceneManager::Start() {
    Play(cutScene1, "scene1", &CutSceneManager::PlayScene2);
    // Seen once, the cut scene is not played again in this run; a new run plays it again.
    DataGameGlobal::DoneWatchTutorial = true;
    PulseTab();
}

void CutSceneManager::OnMessage(const Message& m) {
    if (m.is("OnBtnSkip")) OnBtnSkip();
}

void CutSceneManager::Play(const Ref<SkeletonAnimController>& panel, const char* anim,
                           void (CutSceneManager::*next)()) {
    SkeletonAnimController* p = panel.get();
    if (!p) return (this->*next)();
    p->object().setActive(true);
    trace("cut_scene_panel").add("anim", anim);
    // The callback holds a Ref rather than a bare this, so a completion that comes after the
    // manager is gone finds null and does nothing.
    Ref<CutSceneManager> self(this);
    TrackEntry* entry =
        p->PlayAnimBoss(anim, false, false, 0, AnimCallback([self, next](TrackEntry&) {
                            if (CutSceneManager* m = self.get()) (m->*next)();
                        }));
    if (!entry) (this->*next)();  // a panel without that animation is passed over
}

void CutSceneManager::PlayScene2() {
    Play(cutScene2, "scene2", &CutSceneManager::PlayScene3);
}
void CutSceneManager::PlayScene3() {
    Play(cutScene3, "animation", &CutSceneManager::StartGame);
}

void CutSceneManager::StartGame() {
    // Set before the load, so the target is in place when the loading scene comes up.
    DataGameGlobal::IDScene = kGamePlayScene;
    engine().scenes().loadScene(kLoadingScene);
}

void CutSceneManager::OnBtnSkip() {
    SoundController::PlayButtonTap();
    trace("cut_scene_skipped");
    DataGameGlobal::IDScene = kGamePlayScene;
    engine().scenes().loadScene(kLoadingScene);
}

void CutSceneManager::PulseTab() {
    // The pulse swings between the scale the prompt has now and 1: a prompt at 0.8 grows for 1 s,
    // then shrinks back, without end. One already at 1 would show no movement.
    if (Text* t = TabToSkip.get())
        tween::scale(t->object().transform(), 1.0f, kPulseTime)
            .setEase(Ease::Linear)
            .setLoops(-1, LoopType::Yoyo);
}

Routine CutSceneManager::ActiveTab(float waitTime) {
    co_await wait(waitTime);
    if (SceneObject* b = BtnSkip.get()) b->setActive(true);
    if (Text* t = TabToSkip.get()) t->object().setActive(true);
    PulseTab();
}

Routine CutSceneManager::LoadGameplay(float waitTime) {
    co_await wait(waitTime);
    async = engine().scenes().loadSceneAsync(kGamePlayScene);
    // Holds the loaded scene back until this flag is set again; the handle is static, so it
    // outlives this component.
    if (async) async->allowSceneActivation = false;
}

}  // namespace gunline
