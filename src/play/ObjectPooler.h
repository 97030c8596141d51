#pragma once
// ObjectPooler: projectiles and hit effects made ahead of time and handed out by tag. A caller
// takes a switched-off instance, places it and switches it on; the object switches itself off
// when it is done, which puts it back in the pool. One pooler lives in the gameplay scene.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SceneObject;

/// One pooled kind, edited in the scene.
struct ObjectPoolItem : Record {
    AssetField<AssetKind::Template> objectToPool;  ///< its root tag is the key it is handed out by
    int amountToPool = 0;                          ///< instances made before the first frame
    bool shouldExpand = false;                     ///< may grow when every instance is in use

    void describe(FieldVisitor& f) override;
};

class ObjectPooler : public Behaviour {
    GUNLINE_COMPONENT(ObjectPooler)
  public:
    static inline ObjectPooler* SharedInstance = nullptr;

    std::vector<ObjectPoolItem> itemsToPool;
    /// Every instance made, in creation order (the scan order of GetPooledObject).
    std::vector<Ref<SceneObject>> pooledObjects;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// A switched-off instance tagged `tag`, or null when every one is in use and the kind may
    /// not grow, or no kind has that tag. The caller positions and activates it.
    SceneObject* GetPooledObject(std::string_view tag);

  private:
    /// A new switched-off instance of the item's template, appended to pooledObjects.
    SceneObject* createInstance(const ObjectPoolItem& item);
    /// The root tag of each item's template, by index (empty for a missing template), read
    /// once so that a request compares names without copying them.
    const std::vector<std::string>& itemTags();

    std::vector<std::string> itemTags_;
};

}  // namespace gunline
