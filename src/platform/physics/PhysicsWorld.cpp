#include "platform/physics/PhysicsWorld.h"

#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerTrees.h"
#include "platform/physics/RigidBody.h"

namespace gunline {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Rays are finite in the simulation; this is far beyond any level.
constexpr float kLongestRay = 1.0e5f;

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

/// A fixture carries its collider's layer in its filter, where the contact filter finds it
/// without reaching for the collider (Box2D's own use of the filter is replaced by ours).
b2Filter layerFilter(int layer) {
    b2Filter f;
    f.groupIndex = static_cast<int16>(layer);
    return f;
}

/// The frame a body has in the simulation: position and turn, no scale.
Affine2 poseOf(const Transform& t) {
    return Affine2::trs(t.position().xy(), t.rotationZ(), {1, 1});
}

bool nearlySame(const Affine2& a, const Affine2& b) {
    constexpr float e = 1e-5f;
    return std::fabs(a.a - b.a) < e && std::fabs(a.b - b.b) < e && std::fabs(a.c - b.c) < e &&
           std::fabs(a.d - b.d) < e && std::fabs(a.tx - b.tx) < e && std::fabs(a.ty - b.ty) < e;
}

/// The collider's shape mapped into its body's frame; false when the scale leaves nothing.
struct BuiltShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape* shape = nullptr;
};

bool buildShape(const ColliderShape& s, const Affine2& toBody, BuiltShape& out) {
    if (s.kind == ColliderShape::Circle) {
        float sx = std::hypot(toBody.a, toBody.b), sy = std::hypot(toBody.c, toBody.d);
        float r = s.radius * std::max(sx, sy);
        if (!(r > b2_linearSlop * 0.5f)) return false;
        out.circle.m_p = toB2(toBody.apply(s.offset));
        out.circle.m_radius = r;
        out.shape = &out.circle;
        return true;
    }
    Vec2 h = s.size * 0.5f;
    if (std::fabs(toBody.determinant() * s.size.x * s.size.y) < 1e-6f) return false;
    b2Vec2 pts[4];
    const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) pts[i] = toB2(toBody.apply(s.offset + corners[i]));
    // Too small to hold a hull (the simulation welds points closer than half a slop).
    for (int i = 0; i < 4; ++i)
        if (b2DistanceSquared(pts[i], pts[(i + 1) % 4]) < 0.25f * b2_linearSlop * b2_linearSlop)
            return false;
    out.polygon.Set(pts, 4);
    out.shape = &out.polygon;
    return true;
}

enum class Phase { Enter, Stay, Exit };

/// One side of a contact as the calls see it.
struct Side {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    SceneObject* bodyObject = nullptr;  ///< set when the body sits on another object
    RigidBody* body = nullptr;
};

/// One contact call, to both sides.
struct ContactCall {
    Phase phase = Phase::Enter;
    bool trigger = false;
    Side a, b;
    // Geometry as seen from A: the normal points from A to B.
    Vec2 normal;
    Vec2 velocityBA;  ///< B's velocity minus A's at the contact
    std::array<ContactPoint, 2> points{};
    int pointCount = 0;
};

/// An enter or exit call waiting for the end of the step. It keeps both colliders, their objects
/// and their bodies' objects readable until it is made, even if one of them went away in the
/// meantime (an exit from a destroyed object). Stay calls are made straight from the contacts.
struct ContactEvent : ContactCall {
    std::array<std::shared_ptr<void>, 6> keep;
};

struct ContactRecord {
    b2Contact* contact = nullptr;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    bool alive = true;
    bool fresh = true;  ///< began in the step being dispatched: enter, not stay
};

/// Contact → its record, by open addressing in one table, so that contacts beginning and
/// ending allocate nothing once the table has grown to the level's number of contacts.
class ContactIndex {
  public:
    void set(b2Contact* key, size_t value) {
        if ((used_ + 1) * 2 > slots_.size()) rehash(std::max<size_t>(64, slots_.size() * 2));
        Slot* tomb = nullptr;
        for (size_t i = home(key);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& s = slots_[i];
            if (s.key == key) {
                s.value = value;
                return;
            }
            if (s.key == tombstone() && !tomb) tomb = &s;
            if (!s.key) {
                Slot& into = tomb ? *tomb : s;
                if (!tomb) ++used_;
                into = {key, value};
                ++count_;
                return;
            }
        }
    }
    const size_t* find(b2Contact* key) const {
        if (slots_.empty()) return nullptr;
        for (size_t i = home(key);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (s.key == key) return &s.value;
            if (!s.key) return nullptr;
        }
    }
    void erase(b2Contact* key) {
        if (slots_.empty()) return;
        for (size_t i = home(key);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& s = slots_[i];
            if (s.key == key) {
                s.key = tombstone();
                --count_;
                return;
            }
            if (!s.key) return;
        }
    }

  private:
    struct Slot {
        b2Contact* key = nullptr;  ///< null: never used
        size_t value = 0;
    };
    static b2Contact* tombstone() { return reinterpret_cast<b2Contact*>(uintptr_t{1}); }
    size_t home(b2Contact* key) const {
        auto k = reinterpret_cast<uintptr_t>(key);
        return static_cast<size_t>((k >> 4) * 0x9E3779B97F4A7C15ull >> 7) & (slots_.size() - 1);
    }
    void rehash(size_t size) {
        // Keeps the size while tombstones, not live keys, fill the table.
        if (count_ * 4 < slots_.size()) size = slots_.size();
        std::vector<Slot> old(size);
        old.swap(slots_);
        used_ = count_ = 0;
        for (const Slot& s : old)
            if (s.key && s.key != tombstone()) set(s.key, s.value);
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;   ///< live keys and tombstones
    size_t count_ = 0;  ///< live keys
};

Side sideOf(Collider& c) {
    Side s;
    s.collider = &c;
    s.object = &c.object();
    if (RigidBody* rb = c.attachedRigidBody()) {
        s.body = rb;
        if (&rb->object() != s.object) s.bodyObject = &rb->object();
    }
    return s;
}

/// Fills the sides of a call that waits in the queue; false if a collider is being freed.
bool holdSides(ContactEvent& e, Collider& a, Collider& b) {
    e.a = sideOf(a);
    e.b = sideOf(b);
    e.keep[0] = a.weak_from_this().lock();
    e.keep[1] = b.weak_from_this().lock();
    if (!e.keep[0] || !e.keep[1]) return false;
    e.keep[2] = a.object().shared_from_this();
    e.keep[3] = b.object().shared_from_this();
    if (e.a.bodyObject) e.keep[4] = e.a.bodyObject->shared_from_this();
    if (e.b.bodyObject) e.keep[5] = e.b.bodyObject->shared_from_this();
    return true;
}

void readGeometry(b2Contact* c, ContactCall& e) {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) return;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    int n = std::min(c->GetManifold()->pointCount, 2);
    e.normal = fromB2(wm.normal);
    e.pointCount = n;
    b2Body* ba = c->GetFixtureA()->GetBody();
    b2Body* bb = c->GetFixtureB()->GetBody();
    b2Vec2 at = n > 0 ? wm.points[0] : ba->GetWorldCenter();
    e.velocityBA =
        fromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
    for (int i = 0; i < n; ++i) e.points[i] = {fromB2(wm.points[i]), e.normal, wm.separations[i]};
}

Collision collisionFor(const ContactCall& e, bool forA) {
    const Side& self = forA ? e.a : e.b;
    const Side& other = forA ? e.b : e.a;
    Collision c;
    c.ownCollider = self.collider;
    c.collider = other.collider;
    c.object = other.object;
    c.rigidBody = other.body;
    float flip = forA ? -1.0f : 1.0f;
    c.normal = e.normal * flip;
    c.relativeVelocity = e.velocityBA * -flip;
    c.pointCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
        c.points[i] = e.points[i];
        c.points[i].normal = e.points[i].normal * flip;
    }
    return c;
}

template <class F>
void callBehaviours(SceneObject* o, F&& call) {
    if (!o || !o->activeInHierarchy()) return;
    // Components leave only at the end of a frame, so a plain pointer stays good for the call;
    // the list itself may grow meanwhile.
    const auto& list = o->components();
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i].get();
        call(*b);
    }
}

/// Calls the enter, stay or exit handler (one of `handlers`, by phase) on every behaviour of
/// the collider's object and of its body's object.
template <class Arg>
void deliverPhase(SceneObject* const (&targets)[2], Phase phase, Arg& arg,
                  void (Behaviour::*const (&handlers)[3])(Arg&)) {
    auto handler = handlers[static_cast<int>(phase)];
    for (SceneObject* o : targets) callBehaviours(o, [&](Behaviour& b) { (b.*handler)(arg); });
}

void deliverSide(const ContactCall& e, bool forA) {
    const Side& self = forA ? e.a : e.b;
    const Side& other = forA ? e.b : e.a;
    if (!self.collider || !other.collider) return;
    SceneObject* const targets[2] = {self.object, self.bodyObject};
    if (e.trigger) {
        static constexpr void (Behaviour::*const kTrigger[3])(Collider&) = {
            &Behaviour::OnTriggerEnter, &Behaviour::OnTriggerStay, &Behaviour::OnTriggerExit};
        deliverPhase(targets, e.phase, *other.collider, kTrigger);
        return;
    }
    const Collision c = collisionFor(e, forA);
    static constexpr void (Behaviour::*const kCollision[3])(const Collision&) = {
        &Behaviour::OnCollisionEnter, &Behaviour::OnCollisionStay, &Behaviour::OnCollisionExit};
    deliverPhase(targets, e.phase, c, kCollision);
}

}  // namespace

// --- the simulation and its callbacks ---------------------------------------------------------

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    explicit Impl(PhysicsWorld& owner) : owner(owner), world(b2Vec2(0, kGravity)) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    /// Asked for every pair of boxes that meet in a crowd, so it reads the layers the fixtures
    /// carry (see layerFilter) rather than their colliders.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        return owner.matrix_.collides(fa->GetFilterData().groupIndex,
                                      fb->GetFilterData().groupIndex);
    }

    void BeginContact(b2Contact* contact) override {
        Collider* a = colliderOf(contact->GetFixtureA());
        Collider* b = colliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        ContactRecord r;
        r.contact = contact;
        r.a = a;
        r.b = b;
        r.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        index.set(contact, records.size());
        records.push_back(r);
        ContactEvent e;
        e.phase = Phase::Enter;
        e.trigger = r.trigger;
        if (!holdSides(e, *a, *b)) return;
        readGeometry(contact, e);
        events.push_back(std::move(e));
    }

    void EndContact(b2Contact* contact) override {
        const size_t* at = index.find(contact);
        if (!at) return;
        ContactRecord& r = records[*at];
        index.erase(contact);
        r.alive = false;
        ContactEvent e;
        e.phase = Phase::Exit;
        e.trigger = r.trigger;
        // A collider being freed cannot be handed to anyone.
        if (holdSides(e, *r.a, *r.b)) events.push_back(std::move(e));
    }

    /// Drops ended contacts and clears the fresh marks, keeping the order contacts began in.
    void compact() {
        size_t out = 0;
        bool moved = false;
        for (size_t i = 0; i < records.size(); ++i) {
            if (!records[i].alive) {
                moved = true;
                continue;
            }
            records[i].fresh = false;
            if (moved) {
                records[out] = records[i];
                index.set(records[out].contact, out);
            }
            ++out;
        }
        records.resize(out);
    }

    PhysicsWorld& owner;
    b2World world;
    LayerTrees trees;  ///< the fixtures again, by layer, for queries
    std::vector<ContactRecord> records;
    ContactIndex index;
    std::vector<ContactEvent> events;
    std::vector<ContactEvent> dispatching;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    if (Engine* e = Engine::current()) e->removeSystem(*this);
    impl_->world.SetContactListener(nullptr);
    impl_->world.SetContactFilter(nullptr);
    for (RigidBody* rb : bodies_) {
        if (rb->body_) {
            b2Vec2 v = rb->body_->GetLinearVelocity();
            rb->velocity_ = fromB2(v);
        }
        rb->body_ = nullptr;
        rb->world_ = nullptr;
        rb->colliders_.clear();
        rb->index_ = -1;
    }
    for (Collider* c : colliders_) {
        c->fixture_ = nullptr;
        c->treeSlot_ = {};
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->world_ = nullptr;
        c->pending_ = false;
        c->index_ = -1;
    }
}

PhysicsWorld* PhysicsWorld::current() {
    Engine* e = Engine::current();
    return e ? e->system<PhysicsWorld>() : nullptr;
}

b2World& PhysicsWorld::simulation() {
    return impl_->world;
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(impl_->world.GetGravity());
}
void PhysicsWorld::setGravity(Vec2 g) {
    impl_->world.SetGravity(toB2(g));
}

size_t PhysicsWorld::touchingCount() const {
    return static_cast<size_t>(std::count_if(impl_->records.begin(), impl_->records.end(),
                                             [](const ContactRecord& r) { return r.alive; }));
}

void PhysicsWorld::loadSettings(const std::string& path) {
    nlohmann::json doc;
    try {
        doc = parseJson(readContentFile(path, path), path);
    } catch (const ContentError& e) {
        throw std::runtime_error(e.what());
    }
    if (doc.is_object())
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "collisions" && it.key() != "gravity" &&
                it.key() != "queriesHitTriggers")
                Log::warn(
                    path, ": /", it.key(),
                    ": unknown key (expected one of: collisions, gravity, queriesHitTriggers)");
    // Everything is checked before anything changes, so a bad file leaves the world as it was.
    CollisionMatrix matrix;
    matrix.load(doc, path);
    bool hitTriggers = queriesHitTriggers;
    if (auto it = doc.find("queriesHitTriggers"); it != doc.end()) {
        if (!it->is_boolean())
            throw std::runtime_error(path + ": /queriesHitTriggers: expected true or false");
        hitTriggers = it->get<bool>();
    }
    Vec2 g = gravity();
    if (auto it = doc.find("gravity"); it != doc.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
            !withinContentBound((*it)[0].get<double>()) ||
            !withinContentBound((*it)[1].get<double>()))
            throw std::runtime_error(path + ": /gravity: expected [x, y] in units/s², " +
                                     kBoundedNumber + " each");
        g = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    matrix_ = matrix;
    queriesHitTriggers = hitTriggers;
    setGravity(g);
    refilterAll();
}

void PhysicsWorld::refilterAll() {
    for (Collider* c : colliders_)
        if (c->fixture_) c->fixture_->SetFilterData(layerFilter(c->layer_));
}

// --- bodies and colliders coming and going ------------------------------------------------------

void PhysicsWorld::addBody(RigidBody& rb) {
    assert(!rb.body_ && rb.index_ < 0);
    Transform& t = rb.transform();
    b2BodyDef def;
    switch (rb.bodyType_) {
        case BodyType::Dynamic:
            def.type = b2_dynamicBody;
            break;
        case BodyType::Kinematic:
            def.type = b2_kinematicBody;
            break;
        case BodyType::Static:
            def.type = b2_staticBody;
            break;
    }
    def.position = toB2(t.position().xy());
    def.angle = t.rotationZ() * kDegToRad;
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDegToRad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = (rb.constraints_ & RigidBody::FreezeRotation) != 0;
    def.bullet = rb.continuous_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = impl_->world.CreateBody(&def);
    rb.world_ = this;
    rb.syncedVersion_ = t.version();
    rb.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    rb.applyMass();
    // Colliders below now belong to this body (they may have been static until now).
    rb.object().forEachComponentInChildren<Collider>([&](Collider& c) {
        if (c.world_ == this) markPending(c);
    });
}

void PhysicsWorld::removeBody(RigidBody& rb) {
    if (!rb.body_) return;
    // Through a list kept for the purpose: the body keeps its own list's room for the
    // colliders that come back when it is enabled again.
    std::vector<Collider*>& attached = detaching_;
    attached.assign(rb.colliders_.begin(), rb.colliders_.end());
    rb.colliders_.clear();
    for (Collider* c : attached) {
        destroyFixture(*c);
        c->body_ = nullptr;
        markPending(*c);  // static, or a body further up, if it stays enabled
    }
    attached.clear();
    rb.velocity_ = fromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRadToDeg;
    impl_->world.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    int i = rb.index_;
    bodies_[i] = bodies_.back();
    bodies_[i]->index_ = i;
    bodies_.pop_back();
    rb.index_ = -1;
}

void PhysicsWorld::addCollider(Collider& c) {
    assert(c.index_ < 0);
    c.world_ = this;
    c.layer_ = c.object().layer();
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    followed_.push_back({&c.transform(), c.transform().version() - 1});
    markPending(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (c.index_ < 0) return;
    if (c.pending_) {
        pending_.erase(std::remove(pending_.begin(), pending_.end(), &c), pending_.end());
        c.pending_ = false;
    }
    detach(c);
    int i = c.index_;
    colliders_[i] = colliders_.back();
    colliders_[i]->index_ = i;
    colliders_.pop_back();
    followed_[i] = followed_.back();
    followed_.pop_back();
    c.index_ = -1;
    c.world_ = nullptr;
}

void PhysicsWorld::markPending(Collider& c) {
    if (c.pending_) return;
    c.pending_ = true;
    pending_.push_back(&c);
}

RigidBody* PhysicsWorld::bodyAbove(Collider& c) {
    for (SceneObject* o = &c.object(); o; o = o->parent())
        if (RigidBody* rb = o->getComponentWhere<RigidBody>([](RigidBody& b) { return b.body_; }))
            return rb;
    return nullptr;
}

void PhysicsWorld::flushPending() {
    while (!pending_.empty()) {
        // The two lists trade places, each keeping its room: what this pass marks waits for
        // the next. (A flush from inside a flush, should one come, takes a list of its own.)
        std::vector<Collider*> nested;
        std::vector<Collider*>& list = flushing_.empty() ? flushing_ : nested;
        list.swap(pending_);
        for (Collider* c : list) {
            if (!c->pending_) continue;
            c->pending_ = false;
            RigidBody* want = bodyAbove(*c);
            bool attached = c->body_ || c->ownBody_;
            if (!attached || want != c->body_ || c->rebuild_) {
                detach(*c);
                attach(*c);
            } else if (c->shapeDirty_) {
                followed_[c->index_].synced--;  // let the sync rebuild the shape
                syncCollider(*c);
            }
            c->rebuild_ = false;
            c->shapeDirty_ = false;
        }
        list.clear();
    }
}

void PhysicsWorld::attach(Collider& c) {
    c.body_ = bodyAbove(c);
    if (c.body_) c.body_->colliders_.push_back(&c);
    buildFixture(c);
    if (c.body_) c.body_->applyMass();
}

void PhysicsWorld::detach(Collider& c) {
    destroyFixture(c);
    if (c.ownBody_) {
        impl_->world.DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    if (RigidBody* rb = c.body_) {
        rb->colliders_.erase(std::remove(rb->colliders_.begin(), rb->colliders_.end(), &c),
                             rb->colliders_.end());
        rb->applyMass();
        c.body_ = nullptr;
    }
}

namespace {

/// Box2D updates a contact only while one of its bodies is awake and not static, and a sensor
/// wakes nobody. A fixture that was just made, reshaped or moved wakes its own body, or, on a
/// static body, the bodies under it, so that contacts with resting bodies begin on the next
/// step like any other. With no body asleep (`anyAsleep` false) a static one has nobody to wake:
/// a static collider that follows the camera every frame then costs no search.
void wakeFor(b2Fixture& f, bool anyAsleep) {
    b2Body* host = f.GetBody();
    if (host->GetType() != b2_staticBody) {
        host->SetAwake(true);
        return;
    }
    if (!anyAsleep) return;
    struct Callback : b2QueryCallback {
        bool ReportFixture(b2Fixture* other) override {
            b2Body* b = other->GetBody();
            if (b->GetType() != b2_staticBody && !b->IsAwake()) b->SetAwake(true);
            return true;
        }
    } cb;
    for (int i = 0; i < f.GetShape()->GetChildCount(); ++i)
        host->GetWorld()->QueryAABB(&cb, f.GetAABB(i));
}

/// The collider's fixture on `host`, with the collider's material, trigger flag and layer.
b2Fixture* createFixture(b2Body& host, Collider& c, int layer, const b2Shape& shape,
                         bool anyAsleep) {
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    fd.friction = c.friction();
    fd.restitution = c.bounciness();
    fd.isSensor = c.isTrigger();
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    fd.filter = layerFilter(layer);
    b2Fixture* f = host.CreateFixture(&fd);
    wakeFor(*f, anyAsleep);
    return f;
}

}  // namespace

void PhysicsWorld::buildFixture(Collider& c) {
    Transform& t = c.transform();
    b2Body* host;
    Affine2 frame;
    if (c.body_) {
        host = c.body_->body_;
        frame = poseOf(c.body_->transform());
    } else {
        if (!c.ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = toB2(t.position().xy());
            def.angle = t.rotationZ() * kDegToRad;
            c.ownBody_ = impl_->world.CreateBody(&def);
        }
        host = c.ownBody_;
        frame = poseOf(t);
    }
    c.builtFrame_ = frame.inverse() * t.localToWorld();
    followed_[c.index_].synced = t.version();
    c.layer_ = c.object().layer();
    BuiltShape shape;
    if (!buildShape(c.shape(), c.builtFrame_, shape)) return;
    c.fixture_ = createFixture(*host, c, c.layer_, *shape.shape, anyAsleep_);
    impl_->trees.insert(*c.fixture_, c.layer_, c.body_ != nullptr, c.treeSlot_);
}

void PhysicsWorld::destroyFixture(Collider& c) {
    if (!c.fixture_) return;
    b2Fixture* f = c.fixture_;
    c.fixture_ = nullptr;
    impl_->trees.erase(c.treeSlot_);
    f->GetBody()->DestroyFixture(f);  // ends its contacts: exit calls after the next step
}

// --- following the transforms --------------------------------------------------------------------

void PhysicsWorld::syncBody(RigidBody& rb) {
    const Transform& t = rb.transform();
    uint32_t v = t.version();
    if (v == rb.syncedVersion_) return;
    rb.syncedVersion_ = v;
    Vec2 p = t.position().xy();
    float deg = t.rotationZ();
    b2Body* b = rb.body_;
    bool turned = std::fabs(wrapAngle(b->GetAngle() * kRadToDeg - deg)) > 1e-4f;
    if (p == fromB2(b->GetPosition()) && !turned) return;
    b->SetTransform(toB2(p), turned ? deg * kDegToRad : b->GetAngle());
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    for (Collider* c : rb.colliders_)
        if (c->fixture_) impl_->trees.update(*c->fixture_, c->treeSlot_);
}

void PhysicsWorld::syncCollider(Collider& c) {
    const Transform& t = c.transform();
    uint32_t v = t.version();
    if (v == followed_[c.index_].synced) return;
    followed_[c.index_].synced = v;
    Affine2 frame;
    b2Body* host;
    if (c.body_) {
        frame = poseOf(c.body_->transform());
        host = c.body_->body_;
    } else if (c.ownBody_) {
        frame = poseOf(t);
        host = c.ownBody_;
        b2Vec2 p(frame.tx, frame.ty);
        float angle = t.rotationZ() * kDegToRad;
        if (!(p == host->GetPosition()) || std::fabs(angle - host->GetAngle()) > 1e-6f) {
            host->SetTransform(p, angle);
            if (c.fixture_) {
                impl_->trees.update(*c.fixture_, c.treeSlot_);
                wakeFor(*c.fixture_, anyAsleep_);
            }
        }
    } else {
        return;
    }
    Affine2 toBody = frame.inverse() * t.localToWorld();
    if (nearlySame(toBody, c.builtFrame_) && !c.shapeDirty_) return;
    c.builtFrame_ = toBody;
    BuiltShape shape;
    bool ok = buildShape(c.shape(), toBody, shape);
    if (c.fixture_ && ok) {
        // Reshaped in place, so contacts that go on touching do not end and begin again.
        b2Shape* s = c.fixture_->GetShape();
        if (s->GetType() == b2Shape::e_circle) {
            *static_cast<b2CircleShape*>(s) = shape.circle;
        } else {
            *static_cast<b2PolygonShape*>(s) = shape.polygon;
        }
        host->SetTransform(host->GetPosition(), host->GetAngle());  // refreshes the bounding boxes
        impl_->trees.update(*c.fixture_, c.treeSlot_);
        if (c.body_) c.body_->applyMass();
        wakeFor(*c.fixture_, anyAsleep_);
    } else if (c.fixture_) {
        destroyFixture(c);
        if (c.body_) c.body_->applyMass();
    } else if (ok) {
        c.fixture_ = createFixture(*host, c, c.layer_, *shape.shape, anyAsleep_);
        impl_->trees.insert(*c.fixture_, c.layer_, c.body_ != nullptr, c.treeSlot_);
        if (c.body_) c.body_->applyMass();
    }
}

void PhysicsWorld::syncTransforms() {
    flushPending();
    for (RigidBody* rb : bodies_) syncBody(*rb);
    for (size_t i = 0; i < followed_.size(); ++i)
        if (followed_[i].transform->version() != followed_[i].synced) syncCollider(*colliders_[i]);
}

void PhysicsWorld::writeBack() {
    anyAsleep_ = false;
    for (RigidBody* rb : bodies_) {
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody) continue;
        if (!b->IsAwake()) {
            anyAsleep_ = true;
            continue;
        }
        Transform& t = rb->transform();
        Vec2 p = fromB2(b->GetPosition());
        Vec3 at = t.position();
        if (at.x != p.x || at.y != p.y) t.setPosition({p.x, p.y, at.z});
        if (!b->IsFixedRotation()) {
            float deg = wrapAngle(b->GetAngle() * kRadToDeg);
            if (std::fabs(wrapAngle(deg - t.rotationZ())) > 1e-4f) t.setRotationZ(deg);
        }
        rb->syncedVersion_ = t.version();
        // Children moved with the body, not by code.
        for (Collider* c : rb->colliders_) followed_[c->index_].synced = c->transform().version();
    }
}

void PhysicsWorld::fixedStep(float dt) {
    syncTransforms();
    // Frozen axes: nothing moves the body along them during the step.
    for (RigidBody* rb : bodies_) {
        if (!(rb->constraints_ & RigidBody::FreezePosition) ||
            rb->body_->GetType() != b2_dynamicBody)
            continue;
        b2Body* b = rb->body_;
        rb->frozenAt_ = fromB2(b->GetPosition());
        b2Vec2 v = b->GetLinearVelocity();
        if (rb->constraints_ & RigidBody::FreezePositionX) v.x = 0;
        if (rb->constraints_ & RigidBody::FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
    }
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    for (RigidBody* rb : bodies_) {
        if (!(rb->constraints_ & RigidBody::FreezePosition) ||
            rb->body_->GetType() != b2_dynamicBody)
            continue;
        b2Body* b = rb->body_;
        b2Vec2 p = b->GetPosition();
        b2Vec2 v = b->GetLinearVelocity();
        if (rb->constraints_ & RigidBody::FreezePositionX) p.x = rb->frozenAt_.x, v.x = 0;
        if (rb->constraints_ & RigidBody::FreezePositionY) p.y = rb->frozenAt_.y, v.y = 0;
        if (!(p == b->GetPosition())) b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
    writeBack();
    impl_->trees.stepped(dt);
    // The contact calls run the game's handlers: timed apart, so that the engine's own share
    // of a step can be told from them.
    auto start = std::chrono::steady_clock::now();
    dispatchContacts();
    lastContactCalls_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// --- contact calls
// ----------------------------------------------------------------------------------

void PhysicsWorld::dispatchContacts() {
    Impl& m = *impl_;
    // Calls made now may end contacts (a collider switched off); those exits wait for the
    // next step, like every other change made between steps.
    m.dispatching.clear();
    m.dispatching.swap(m.events);
    for (const ContactEvent& e : m.dispatching) {
        deliverSide(e, true);
        deliverSide(e, false);
    }
    m.dispatching.clear();

    size_t n = m.records.size();
    for (size_t i = 0; i < n; ++i) {
        if (!m.records[i].alive || m.records[i].fresh) continue;
        // Touching now, so both colliders are alive; nothing is freed during the calls, and no
        // contact begins before the next step.
        const ContactRecord& r = m.records[i];
        ContactCall e;
        e.phase = Phase::Stay;
        e.trigger = r.trigger;
        e.a = sideOf(*r.a);
        e.b = sideOf(*r.b);
        if (!r.trigger) readGeometry(r.contact, e);
        deliverSide(e, true);
        if (m.records[i].alive) deliverSide(e, false);
    }
    m.compact();
}

void PhysicsWorld::layerChanged(SceneObject& object) {
    // Without a list: the hero changes layer each time it turns invulnerable and back.
    object.forEachComponent<Collider>([&](Collider& c) {
        if (c.world_ != this) return;
        c.layer_ = object.layer();
        if (!c.fixture_) return;
        c.fixture_->SetFilterData(layerFilter(c.layer_));
        impl_->trees.relayer(*c.fixture_, c.layer_, c.treeSlot_);
    });
}

void PhysicsWorld::dumpState(nlohmann::json& doc) const {
    doc["physics"] = {{"bodies", bodies_.size()},
                      {"colliders", colliders_.size()},
                      {"touching", touchingCount()}};
}

// --- queries
// ------------------------------------------------------------------------------------------

namespace {

struct QueryFilter {
    LayerMask mask;
    bool triggers;
    bool accepts(const b2Fixture& f) const {
        const Collider* c = colliderOf(&f);
        return c && mask.contains(c->object().layer()) && (triggers || !f.IsSensor());
    }
};

b2AABB boxAround(b2Vec2 a, b2Vec2 b, float margin) {
    b2AABB box;
    box.lowerBound = b2Min(a, b) - b2Vec2(margin, margin);
    box.upperBound = b2Max(a, b) + b2Vec2(margin, margin);
    return box;
}

}  // namespace

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // Actors cast several rays a frame: the hits go to a list kept between calls.
    collectHits(origin, direction, distance, mask, rayScratch_);
    return rayScratch_.empty() ? RaycastHit{} : rayScratch_.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 LayerMask mask) {
    std::vector<RaycastHit> hits;
    collectHits(origin, direction, distance, mask, hits);
    return hits;
}

void PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                              std::vector<RaycastHit>& hits) {
    collectHits(origin, direction, distance, mask, hits);
}

void PhysicsWorld::collectHits(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                               std::vector<RaycastHit>& hits) {
    hits.clear();
    Vec2 dir = direction.normalized();
    if (dir.lengthSquared() == 0 || !(distance >= 0)) return;
    flushPending();
    const float length = std::min(distance, kLongestRay);
    const QueryFilter filter{mask, queriesHitTriggers};
    b2RayCastInput input;
    input.p1 = toB2(origin);
    input.p2 = toB2(origin + dir * length);
    input.maxFraction = 1;

    // One pass over the fixtures near the ray: those holding its origin are hit at distance 0,
    // the others where the ray meets them.
    rayAlong_.clear();
    impl_->trees.query(mask, boxAround(input.p1, input.p2, 1e-4f), [&](b2Fixture& f) {
        if (!filter.accepts(f)) return true;
        if (f.TestPoint(input.p1)) {
            hits.push_back({colliderOf(&f), origin, -dir, 0, 0});
            return true;
        }
        b2RayCastOutput out;
        if (length > 0 && f.RayCast(&out, input, 0)) {
            b2Vec2 point = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
            rayAlong_.push_back(
                {colliderOf(&f), fromB2(point), fromB2(out.normal), out.fraction * length, 0});
        }
        return true;
    });
    hits.insert(hits.end(), rayAlong_.begin(), rayAlong_.end());
    // Nearest first, ties in the world's order of colliders, so that the answer never depends
    // on how the trees happen to be arranged. A ray meets a handful of colliders: an insertion
    // sort needs no temporary buffer from the heap.
    auto before = [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance ||
               (a.distance == b.distance && a.collider->index_ < b.collider->index_);
    };
    for (size_t k = 1; k < hits.size(); ++k)
        for (size_t m = k; m > 0 && before(hits[m], hits[m - 1]); --m)
            std::swap(hits[m], hits[m - 1]);
    for (RaycastHit& h : hits) h.fraction = length > 0 ? h.distance / length : 0;
}

void PhysicsWorld::overlapShape(const b2Shape& shape, LayerMask mask, std::vector<Collider*>* found,
                                Collider** first) {
    flushPending();
    const QueryFilter filter{mask, queriesHitTriggers};
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    // In the world's order of colliders (the first is the earliest there), so that the answer
    // never depends on how the trees happen to be arranged: a replay finds what the run found,
    // whatever else asked in between.
    impl_->trees.query(mask, box, [&](b2Fixture& f) {
        if (!filter.accepts(f) ||
            !b2TestOverlap(&shape, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform()))
            return true;
        Collider* c = colliderOf(&f);
        if (first) {
            if (!*first || c->index_ < (*first)->index_) *first = c;
        } else {
            found->push_back(c);
        }
        return true;
    });
    if (found)
        for (size_t k = 1; k < found->size(); ++k)
            for (size_t m = k; m > 0 && (*found)[m]->index_ < (*found)[m - 1]->index_; --m)
                std::swap((*found)[m], (*found)[m - 1]);
}

namespace {

b2CircleShape circleShape(Vec2 centre, float radius) {
    b2CircleShape circle;
    circle.m_p = toB2(centre);
    circle.m_radius = std::max(radius, 0.0f);
    return circle;
}

b2PolygonShape boxShape(Vec2 centre, Vec2 size, float angle) {
    b2PolygonShape box;
    // A box needs some extent to be a shape at all.
    float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop),
          hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
    box.SetAsBox(hx, hy, toB2(centre), angle * kDegToRad);
    box.m_radius = 0;
    return box;
}

}  // namespace

void PhysicsWorld::overlapCircle(Vec2 centre, float radius, LayerMask mask,
                                 std::vector<Collider*>& found) {
    found.clear();
    overlapShape(circleShape(centre, radius), mask, &found, nullptr);
}

void PhysicsWorld::overlapBox(Vec2 centre, Vec2 size, float angle, LayerMask mask,
                              std::vector<Collider*>& found) {
    found.clear();
    overlapShape(boxShape(centre, size, angle), mask, &found, nullptr);
}

Collider* PhysicsWorld::overlapCircleFirst(Vec2 centre, float radius, LayerMask mask) {
    Collider* first = nullptr;
    overlapShape(circleShape(centre, radius), mask, nullptr, &first);
    return first;
}

Collider* PhysicsWorld::overlapBoxFirst(Vec2 centre, Vec2 size, float angle, LayerMask mask) {
    Collider* first = nullptr;
    overlapShape(boxShape(centre, size, angle), mask, nullptr, &first);
    return first;
}

size_t PhysicsWorld::queryTreeSize() const {
    return static_cast<size_t>(impl_->trees.size());
}

}  // namespace gunline
