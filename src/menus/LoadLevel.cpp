/*
 * Carries a scene change over two scenes: a static call stores the target index and opens the
 * loading scene, and there Start picks the index up and runs LoadAsync. That routine polls the
 * load once a frame; the load mode decides when the polling ends and how the hand-over is made.
 */
#include "menus/LoadLevel.h"

#include "menus/LoadingDoors.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(LoadLevel);

void LoadLevel::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, loadingText);
    GUNLINE_FIELD(f, waitOnLoadEnd);
    GUNLINE_FIELD(f, fadeDuration);
    GUNLINE_FIELD(f, loadSceneMode);
    GUNLINE_FIELD(f, loadThreadPriority);
    GUNLINE_FIELD(f, DoorRight);
    GUNLINE_FIELD(f, DoorLeft);
    GUNLINE_FIELD(f, Ball);
}

void LoadLevel::LoadScene(int levelNum) {
    // Loads run on the engine's one loader thread, which has no priorities to raise.
    sceneToLoad = levelNum;
    if (Engine* e = Engine::current()) e->scenes().loadScene(loadingSceneIndex);
}

void LoadLevel::Start() {
    if (sceneToLoad < 0) return;
    // Noted before the load starts, because an additive load later unloads exactly this scene.
    currentScene = object().scene();
    startRoutine(LoadAsync());
}

void LoadLevel::OpenDoors() {
    if (DoorRight && DoorLeft) LoadingDoors::Open(*DoorRight, *DoorLeft, Ball);
}

Routine LoadLevel::LoadAsync() {
    if (Text* t = loadingText.get()) t->text = "LOADING...";
    co_await nextFrame();
    OpenDoors();
    bool additive = loadSceneMode == 1;
    operation = engine().scenes().loadSceneAsync(sceneToLoad,
                                                 additive ? LoadMode::Additive : LoadMode::Single);
    if (!operation) co_return;  // no such scene: logged by the scene manager
    // Held, a single load cannot replace this scene until the last step sets the flag again.
    if (!additive) operation->allowSceneActivation = false;
    for (;;) {
        progress_ = operation->progress();
        if (additive ? operation->isDone() : progress_ >= 0.9f) break;
        co_await nextFrame();
    }
    co_await wait(waitOnLoadEnd);
    // A single load waits at 0.9 for its release, so only an additive one closes the doors.
    if (progress_ >= kDoneProgress) startRoutine(OnDoor(0));
    // By default this 1 s matches the doors' kTime, so an additive hand-over comes about as they
    // finish closing.
    co_await wait(fadeDuration);
    if (additive) {
        if (currentScene) engine().scenes().unloadScene(currentScene->name());
    } else {
        operation->allowSceneActivation = true;
    }
}

Routine LoadLevel::OnDoor(float waitTime) {
    co_await wait(waitTime);
    LoadingDoors::Close(DoorRight.get(), DoorLeft.get());
    if (Text* t = loadingText.get()) t->text = "LOADING DONE";
}

}  // namespace gunline
