#pragma once
// Fields a behaviour cannot do without, declared next to its fields so that --check-assets
// reports a template or scene that leaves one empty (a button with no icons, a flash with no
// animator), instead of the game quietly skipping what needs it:
//
//     class GameController : public Behaviour, public FieldUser {
//         ...
//         std::vector<std::string_view> requiredFields() const override { return {"listSprGun"}; }
//     };
//
// A reference is empty when it points at nothing, a list when it has no entries, an asset
// name or a text when it is blank.

#include <string>
#include <string_view>
#include <vector>

namespace gunline {

class SceneObject;

class FieldUser {
  public:
    virtual ~FieldUser() = default;
    /// Names of declared fields (as given to describe) that the data must fill.
    virtual std::vector<std::string_view> requiredFields() const = 0;
};

/// One line per empty required field of a behaviour in the tree, switched-off objects
/// included: "<where>: <object path>: <Type>.<field> is empty (the game needs it)".
std::vector<std::string> checkRequiredFields(SceneObject& root, std::string_view where);

}  // namespace gunline
