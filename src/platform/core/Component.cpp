/*
 * Maps type names to factories in one process-wide registry, from which create() calls the factory
 * found.
 */
#include "platform/core/Component.h"

namespace gunline {

ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, so registrars in other source files can run during static initialisation
    // in whatever order.
    static ComponentRegistry r;
    return r;
}

void ComponentRegistry::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

std::shared_ptr<Behaviour> ComponentRegistry::create(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

bool ComponentRegistry::has(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, f] : factories_) out.push_back(n);
    return out;
}

}  // namespace gunline
