/*
 * Keeps a list of instances whose active state alone tells whether they are free. Start fills the
 * list from the configured items, GetPooledObject scans it by tag and grows it through
 * createInstance when an item allows, and nothing is handed back explicitly: switching an object
 * off frees it.
 */
#include "play/ObjectPooler.h"

#include <exception>

#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ObjectPooler);

void ObjectPoolItem::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, objectToPool);
    GUNLINE_FIELD(f, amountToPool);
    GUNLINE_FIELD(f, shouldExpand);
}

void ObjectPooler::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, itemsToPool);
    GUNLINE_FIELD(f, pooledObjects);
}

void ObjectPooler::Awake() {
    SharedInstance = this;
}

void ObjectPooler::OnDestroy() {
    // Cleared only while it still points here, so a pooler that has since taken over stays
    // registered.
    if (SharedInstance == this) SharedInstance = nullptr;
}

void ObjectPooler::Start() {
    pooledObjects.clear();
    itemTags_.clear();
    // A failed instance ends the loop for its own item only, which logs the error once instead of
    // amountToPool times; later items are still made.
    for (const ObjectPoolItem& item : itemsToPool)
        for (int i = 0; i < item.amountToPool; ++i)
            if (!createInstance(item)) break;
}

SceneObject* ObjectPooler::GetPooledObject(std::string_view tag) {
    for (const Ref<SceneObject>& ref : pooledObjects) {
        SceneObject* o = ref.get();
        // The object is returned still inactive and is not marked as taken, so a caller that asks
        // again before activating it gets the same one.
        if (o && !o->destroyPending() && !o->activeInHierarchy() && o->tag() == tag) return o;
    }
    const std::vector<std::string>& tags = itemTags();
    for (size_t i = 0; i < itemsToPool.size(); ++i)
        if (itemsToPool[i].shouldExpand && !tags[i].empty() && tags[i] == tag)
            return createInstance(itemsToPool[i]);
    return nullptr;
}

const std::vector<std::string>& ObjectPooler::itemTags() {
    // Tags are read again only when the item count differs or Start has cleared them; replacing an
    // item in place keeps the old tag.
    if (itemTags_.size() != itemsToPool.size()) {
        itemTags_.clear();
        for (const ObjectPoolItem& item : itemsToPool) {
            const Template* t = Templates::get(item.objectToPool);
            itemTags_.push_back(t ? t->rootTag() : std::string());
        }
    }
    return itemTags_;
}

SceneObject* ObjectPooler::createInstance(const ObjectPoolItem& item) {
    const Template* t = Templates::get(item.objectToPool);
    if (!t) {
        Log::error("ObjectPooler: no template \"", item.objectToPool.name, "\" to pool");
        return nullptr;
    }
    // Made at the scene's root, so that a pooled object never moves with the pooler.
    SceneObject* o = nullptr;
    // An exception from instantiating is logged and becomes null, so one bad template does not
    // stop Start or a request during play.
    try {
        o = &t->instantiate();
    } catch (const std::exception& e) {
        Log::error(e.what());
        return nullptr;
    }
    o->setActive(false);
    pooledObjects.emplace_back(o);
    return o;
}

}  // namespace gunline
