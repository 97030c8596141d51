#pragma once
// Field reflection. Every component declares its fields once, in `describe`:
//
//     void describe(FieldVisitor& f) override {
//         GUNLINE_FIELD(f, speed);          // units/s
//         GUNLINE_FIELD(f, target);        // a Ref<SceneObject>, resolved by path in templates
//         GUNLINE_ENUM_FIELD(f, state, {{"Idle", 0}, {"Run", 1}});
//     }
//
// The same declaration loads templates, checks assets and dumps the --state file.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

/// Declares `member` as a field named after it: GUNLINE_FIELD(f, Range) is f.field("Range", Range).
#define GUNLINE_FIELD(visitor, member) (visitor).field(#member, member)
/// Declares an enumeration member stored by name: GUNLINE_ENUM_FIELD(f, state, {{"Idle", 0}}).
#define GUNLINE_ENUM_FIELD(visitor, member, ...) (visitor).enumeration(#member, member, __VA_ARGS__)

namespace gunline {

/// A bit per layer (bit i = layer i). Stored in data as a list of layer names.
struct LayerMask {
    uint32_t bits = 0;
    /// The mask of these layer numbers.
    static constexpr LayerMask of(std::initializer_list<int> layers) {
        LayerMask m;
        for (int l : layers)
            if (l >= 0 && l < 32) m.bits |= 1u << l;
        return m;
    }
    constexpr bool contains(int layer) const {
        return layer >= 0 && layer < 32 && (bits >> layer) & 1u;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// What kind of asset a named-asset field refers to.
enum class AssetKind { Template, Sprite, Skeleton, Sound, Font, Level, Any };

/// A field that names an asset ("Coin 1", "fx_coin_pick"); resolved when used.
struct AssetName {
    AssetKind kind = AssetKind::Any;
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AssetName& o) const { return kind == o.kind && name == o.name; }
};
/// Named-asset field of a fixed kind: `AssetField<AssetKind::Template> objectToPool;`
template <AssetKind K>
struct AssetField : AssetName {
    AssetField() { kind = K; }
    AssetField(std::string n) {
        kind = K;
        name = std::move(n);
    }
};

struct EnumName {
    const char* name;
    int value;
};

class FieldVisitor;

/// Type-erased access to a list field, so visitors need no templates.
class ListAccess {
  public:
    virtual ~ListAccess() = default;
    virtual size_t size() const = 0;
    virtual void resize(size_t n) = 0;
    /// Visits element i as an unnamed field.
    virtual void visitElement(size_t i, FieldVisitor& v) = 0;
};

/// A plain record inside a list or a component ("ObjectPoolItem"): describes its own fields.
struct Record {
    virtual ~Record() = default;
    virtual void describe(FieldVisitor& f) = 0;
};

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    virtual void visit(const char* name, bool& v) = 0;
    virtual void visit(const char* name, int& v) = 0;
    virtual void visit(const char* name, float& v) = 0;
    virtual void visit(const char* name, std::string& v) = 0;
    virtual void visit(const char* name, Vec2& v) = 0;
    virtual void visit(const char* name, Vec3& v) = 0;
    virtual void visit(const char* name, Color& v) = 0;
    virtual void visit(const char* name, LayerMask& v) = 0;
    virtual void visit(const char* name, AssetName& v) = 0;
    virtual void visitRef(const char* name, RefBase& v) = 0;
    virtual void visitEnum(const char* name, int& v, std::span<const EnumName> names) = 0;
    virtual void visitList(const char* name, ListAccess& list) = 0;
    virtual void visitRecord(const char* name, Record& r) = 0;

    // One front for every supported field type; GUNLINE_FIELD calls it with the member's name.
    void field(const char* name, bool& v) { visit(name, v); }
    void field(const char* name, int& v) { visit(name, v); }
    void field(const char* name, float& v) { visit(name, v); }
    void field(const char* name, std::string& v) { visit(name, v); }
    void field(const char* name, Vec2& v) { visit(name, v); }
    void field(const char* name, Vec3& v) { visit(name, v); }
    void field(const char* name, Color& v) { visit(name, v); }
    void field(const char* name, LayerMask& v) { visit(name, v); }
    void field(const char* name, AssetName& v) { visit(name, v); }
    template <class T>
    void field(const char* name, Ref<T>& v) {
        visitRef(name, v);
    }
    template <class R>
    requires std::is_base_of_v<Record, R>
    void field(const char* name, R& v) { visitRecord(name, v); }
    template <class T>
    void field(const char* name, std::vector<T>& list);

    /// An enumeration stored by name.
    template <class E>
    void enumeration(const char* name, E& v, std::initializer_list<EnumName> names) {
        int i = static_cast<int>(v);
        visitEnum(name, i, std::span<const EnumName>(names.begin(), names.size()));
        v = static_cast<E>(i);
    }
};

/// A visitor that passes over every field: derive from it and override the kinds you read.
class FieldSkipper : public FieldVisitor {
  public:
    void visit(const char*, bool&) override {}
    void visit(const char*, int&) override {}
    void visit(const char*, float&) override {}
    void visit(const char*, std::string&) override {}
    void visit(const char*, Vec2&) override {}
    void visit(const char*, Vec3&) override {}
    void visit(const char*, Color&) override {}
    void visit(const char*, LayerMask&) override {}
    void visit(const char*, AssetName&) override {}
    void visitRef(const char*, RefBase&) override {}
    void visitEnum(const char*, int&, std::span<const EnumName>) override {}
    void visitList(const char*, ListAccess&) override {}
    void visitRecord(const char*, Record&) override {}
};

namespace detail {
template <class T>
class VectorAccess final : public ListAccess {
  public:
    explicit VectorAccess(std::vector<T>& v) : v_(v) {}
    size_t size() const override { return v_.size(); }
    void resize(size_t n) override { v_.resize(n); }
    void visitElement(size_t i, FieldVisitor& f) override {
        if constexpr (std::is_same_v<T, bool>) {
            bool b = v_[i];
            f.visit(nullptr, b);
            v_[i] = b;
        } else {
            f.field(nullptr, v_[i]);
        }
    }

  private:
    std::vector<T>& v_;
};
}  // namespace detail

template <class T>
void FieldVisitor::field(const char* name, std::vector<T>& list) {
    detail::VectorAccess<T> access(list);
    visitList(name, access);
}

}  // namespace gunline
