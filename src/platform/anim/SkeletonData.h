#pragma once
// SkeletonData: a skeleton as drawn and animated, loaded once per name from
// assets/skeletons/NAME.json and shared by every SkeletonAnimation that shows it.
//
// File format (all lengths in world units at scale 1, angles in degrees, times in seconds;
// colours "#rrggbb", "#rrggbbaa" or [r, g, b, a] with channels 0…1):
//
//   {
//     "defaultMix": 0.1,                        // seconds of cross-fade between animations
//     "bones": [                                // parents before children; the first is the root
//       {"name": "root"},
//       {"name": "arm", "parent": "root", "x": 0.2, "y": 1, "rotation": 0,
//        "scaleX": 1, "scaleY": 1}
//     ],
//     "slots": [                                // in drawing order, back to front
//       {"name": "gun", "bone": "arm", "attachment": "gun", "color": "#ffffff"}
//     ],
//     "skins": {                                // "default" and any others ("gun01" … "gun07")
//       "default": {"gun": {"gun": SHAPE}},     // skin → slot → attachment name → shape
//       "gun02":   {"gun": {"gun": SHAPE}}
//     },
//     "events": {"shoot": {"int": 0, "float": 0, "string": ""}},
//     "animations": {
//       "shoot": {
//         "duration": 0.5,                      // optional: else the last key's time
//         "bones": {"arm": {
//           "rotate":    [{"time": 0, "angle": 0, "curve": "OutQuad"}, {"time": 0.2, "angle": 15}],
//           "translate": [{"time": 0, "x": 0, "y": 0}],
//           "scale":     [{"time": 0, "x": 1, "y": 1, "curve": "stepped"}]
//         }},
//         "slots": {"gun": {
//           "attachment": [{"time": 0, "name": "gun"}, {"time": 0.3, "name": null}],
//           "color":      [{"time": 0, "color": "#ffffff"}, {"time": 0.1, "color": "#ff0000"}]
//         }},
//         "events": [{"time": 0.1, "name": "shoot"}]
//       }
//     }
//   }
//
// Rotations and translations of a bone timeline add to the bone's setup values, scales
// multiply them. A key's "curve" shapes the way to the next key: "linear" (default), "stepped"
// (hold until the next key) or an ease name ("InOutQuad"...).
//
// SHAPE, in the bone's space, with an optional offset "x", "y", "rotation":
//   {"type": "rect", "width": 1, "height": 0.5}            centred on the offset
//   {"type": "ellipse", "width": 1, "height": 1, "segments": 24}
//   {"type": "polygon", "points": [[0, 0], [1, 0], [0.5, 1]]}   convex or not, no self-crossing
//   {"type": "image", "sprite": "Hero/face", "width": 1, "height": 1}   drawn as its rectangle
// each with "fill" (default white), optional "fillTop" (a vertical gradient from fill at the
// bottom to fillTop at the top), optional "outline" colour and "outlineWidth" (default 0.05).
//
// A damaged file is one SkeletonError naming the file and the JSON path of the fault.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/Ease.h"
#include "platform/core/Math.h"

namespace gunline {

/// An ellipse's or polygon's corner count: smooth at any size on screen, and bounded so that
/// drawing one never allocates without end.
inline constexpr int kMaxShapeSegments = 256;

class SkeletonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct BoneData {
    std::string name;
    int parent = -1;  ///< index into SkeletonData::bones, −1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< shown in the setup pose; empty for none
    Color color;
};

enum class ShapeType { Rect, Ellipse, Polygon, Image };

struct Attachment {
    std::string name;
    ShapeType type = ShapeType::Rect;
    float x = 0, y = 0, rotation = 0;
    float width = 1, height = 1;
    int segments = 24;
    std::vector<Vec2> points;  ///< polygons
    std::string sprite;        ///< images
    Color fill;
    std::optional<Color> fillTop;
    std::optional<Color> outline;
    float outlineWidth = 0.05f;
};

/// The attachments of one skin: per slot index, by attachment name.
struct Skin {
    std::string name;
    std::vector<std::unordered_map<std::string, Attachment>> slots;
    const Attachment* find(int slot, std::string_view name) const;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// How a key leads to the next one.
struct Curve {
    enum Kind { Linear, Stepped, Eased } kind = Linear;
    Ease ease = Ease::Linear;
    float apply(float f) const {
        return kind == Stepped ? 0 : (kind == Eased ? evaluate(ease, f) : f);
    }
};

struct BoneTimeline {
    enum Kind { Rotate, Translate, Scale } kind = Rotate;
    int bone = 0;
    struct Key {
        float time;
        float a, b;  ///< angle, or x and y
        Curve curve;
    };
    std::vector<Key> keys;
};

struct SlotTimeline {
    int slot = 0;
    struct AttachmentKey {
        float time;
        std::string name;  ///< empty hides the slot
    };
    struct ColorKey {
        float time;
        Color color;
        Curve curve;
    };
    std::vector<AttachmentKey> attachments;
    std::vector<ColorKey> colors;
};

struct EventKey {
    float time = 0;
    int event = 0;  ///< index into SkeletonData::events
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  ///< by time
    bool hasEvent(std::string_view name, const std::vector<EventData>& events) const;
};

class SkeletonData {
  public:
    std::string name;
    std::string file;  ///< where it was loaded from, for messages
    float defaultMix = 0.1f;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  ///< the first is "default" (possibly empty)
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    int findEvent(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Skin& defaultSkin() const { return skins.front(); }
    const Animation* findAnimation(std::string_view name) const;

    /// Parses a skeleton from JSON text; `file` names it in errors.
    static std::shared_ptr<const SkeletonData> parse(std::string_view text,
                                                     const std::string& file);
    static std::shared_ptr<const SkeletonData> loadFile(const std::string& path, std::string name);
    /// The same from a parsed document.
    static std::shared_ptr<const SkeletonData> read(const nlohmann::json& root,
                                                    const std::string& file);
    /// assets/skeletons/NAME.json, parsed once and cached. Throws SkeletonError.
    static std::shared_ptr<const SkeletonData> load(const std::string& name);
    /// Whether NAME is in the cache.
    static bool cached(std::string_view name);
    /// Puts a skeleton read elsewhere (the background loader) into the cache, unless one is there.
    static void install(const std::string& name, std::shared_ptr<const SkeletonData> data);
    /// Forgets the cache (tests that rewrite files, asset reloads).
    static void clearCache();
};

}  // namespace gunline
