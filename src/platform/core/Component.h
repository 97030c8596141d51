#pragma once
// Registration of component types, so that templates and scenes can create them by name.
//
//     class Coin : public Behaviour {
//         GUNLINE_COMPONENT(Coin)
//     public:
//         ...
//     };
//     GUNLINE_REGISTER_COMPONENT(Coin);   // in Coin.cpp

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace gunline {

class ComponentRegistry {
  public:
    using Factory = std::function<std::shared_ptr<Behaviour>()>;

    static ComponentRegistry& instance();
    void add(std::string name, Factory factory);
    /// A new component of the named type, or null if no such type is registered.
    std::shared_ptr<Behaviour> create(std::string_view name) const;
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

struct ComponentRegistrar {
    ComponentRegistrar(const char* name, ComponentRegistry::Factory f) {
        ComponentRegistry::instance().add(name, std::move(f));
    }
};

}  // namespace gunline

#define GUNLINE_COMPONENT(Type)                     \
  public:                                           \
    static constexpr const char* kTypeName = #Type; \
    const char* typeName() const override {         \
        return kTypeName;                           \
    }                                               \
                                                    \
  private:

#define GUNLINE_REGISTER_COMPONENT(Type)                                                 \
    static const ::gunline::ComponentRegistrar gunline_registrar_##Type(#Type, [] {      \
        return std::static_pointer_cast<::gunline::Behaviour>(std::make_shared<Type>()); \
    })
