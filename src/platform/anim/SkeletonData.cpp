/*
 * Turns skeleton JSON text into SkeletonData and keeps the results in a map by name. load looks in
 * that map first; on a miss it goes through loadFile, parse and read, then stores what comes back.
 * read works in a fixed order (bones, slots, skins, events, animations) because later steps turn
 * names into indices of lists filled earlier. A fault throws from wherever it is found, so a
 * half-built skeleton is dropped and does not reach the map. The find functions serve both the
 * reading and later lookups by name.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCheck.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace gunline {
namespace {

using json = nlohmann::json;

/// Reads one file, turning every fault into "file: /json/path: what was expected".
class Reader {
  public:
    // Keeps a reference to the file name rather than a copy, so the string must outlive the
    // Reader.
    explicit Reader(const std::string& file) : file_(file) {}

    // Does not return, which is why checks can call it without a return after them. An empty path
    // stands for the document root and is shown as "/".
    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        throw SkeletonError(file_ + ": " + (path.empty() ? "/" : path) + ": " + what);
    }

    // Hands back the same reference it was given, so a check can wrap a value in the middle of an
    // expression or a range-for.
    const json& object(const json& j, const std::string& path) const {
        if (!j.is_object()) fail(path, "expected an object");
        return j;
    }
    const json& array(const json& j, const std::string& path) const {
        if (!j.is_array()) fail(path, "expected an array");
        return j;
    }
    // An absent key gives the fallback, but a key that is present with null is an error, unlike in
    // string().
    float number(const json& j, const char* key, const std::string& path, float fallback) const {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_number()) fail(path + "/" + key, "expected a number");
        // Checked as a double, before the value is narrowed to float.
        if (!withinContentBound(it->get<double>()))
            fail(path + "/" + key, std::string("expected ") + kBoundedNumber);
        return it->get<float>();
    }
    /// A key the format does not have is most likely a typo, which would leave its default
    /// in place unseen: each one is a warning.
    void known(const json& j, const std::string& path,
               std::initializer_list<const char*> keys) const {
        // Iterator keys exist only for objects; asking for one on an array would throw a json
        // exception instead of reporting the path.
        if (!j.is_object()) return;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::none_of(keys.begin(), keys.end(),
                             [&](const char* k) { return it.key() == k; })) {
                // Built only once an unknown key has turned up, so a file with no such key does
                // not pay for it.
                std::string list;
                for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
                Log::warn(file_, ": ", path.empty() ? "" : path, "/", it.key(),
                          ": unknown key (expected one of: ", list, ")");
            }
    }
    float requiredNumber(const json& j, const char* key, const std::string& path) const {
        // Tested here because number() would quietly use its fallback for an absent key; the 0
        // passed below is therefore not used.
        if (!j.contains(key)) fail(path + "/" + key, "missing (a number)");
        return number(j, key, path, 0);
    }
    std::string string(const json& j, const char* key, const std::string& path,
                       std::string fallback = {}) const {
        auto it = j.find(key);
        // Null counts as absent. Attachment keys rely on this: their "name": null comes back as an
        // empty string, which hides the slot.
        if (it == j.end() || it->is_null()) return fallback;
        if (!it->is_string()) fail(path + "/" + key, "expected a string");
        return it->get<std::string>();
    }
    std::string requiredString(const json& j, const char* key, const std::string& path) const {
        // An absent key, null and "" all end up empty here and fail alike.
        std::string s = string(j, key, path);
        if (s.empty()) fail(path + "/" + key, "missing (a name)");
        return s;
    }
    Color color(const json& j, const std::string& path) const {
        // A string of the wrong form leaves this branch without returning and reaches the fail at
        // the end, as does an array of the wrong size or content.
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            // The digits are checked before the conversion because stoi stops at the first bad
            // character: "1g" would read as 1 instead of being refused.
            if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
                // Reads two hex digits starting at i. "#ff8000" gives 255/255 = 1, 128/255 = about
                // 0.5 and 0/255 = 0, with alpha 1 because there are only 7 characters.
                auto channel = [&](size_t i) {
                    return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f;
                };
                return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
            }
        } else if (j.is_array() && (j.size() == 3 || j.size() == 4) &&
                   std::all_of(j.begin(), j.end(), [](const json& c) {
                       return c.is_number() && withinContentBound(c.get<double>());
                   })) {
            // Array channels are taken as written, without clamping to 0…1.
            return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                    j.size() == 4 ? j[3].get<float>() : 1.0f};
        }
        fail(path, "expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])");
    }
    Color color(const json& j, const char* key, const std::string& path, Color fallback) const {
        // Only an absent key gives the fallback; null goes on to the other overload and fails
        // there.
        auto it = j.find(key);
        return it == j.end() ? fallback : color(*it, path + "/" + key);
    }
    Curve curve(const json& j, const std::string& path) const {
        std::string c = string(j, "curve", path, "linear");
        // The two built-in words are tried before the ease names, so they win over an ease of the
        // same name. An absent or null "curve" is linear.
        if (c == "linear") return {};
        if (c == "stepped") return {Curve::Stepped};
        if (auto e = easeFromName(c)) return {Curve::Eased, *e};
        fail(path + "/curve", "unknown curve \"" + c + "\" (linear, stepped or an ease name)");
    }

  private:
    const std::string& file_;
};

// Appends one name to a JSON path. Working character by character keeps the "~" of an escape from
// being escaped again: "a/b~c" becomes "a~1b~0c".
std::string key(const std::string& path, const std::string& name) {
    // JSON pointer escaping, so the path can be followed in the file.
    std::string out = path + "/";
    for (char c : name)
        out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return out;
}

// Reads one shape of a skin. The fields common to all shapes are read and checked whatever the
// type is; "points" and "sprite" are looked at only for the type that uses them.
Attachment readShape(const Reader& r, const json& j, const std::string& name,
                     const std::string& path) {
    r.object(j, path);
    Attachment a;
    a.name = name;
    std::string type = r.string(j, "type", path, "rect");
    if (type == "rect")
        a.type = ShapeType::Rect;
    else if (type == "ellipse")
        a.type = ShapeType::Ellipse;
    else if (type == "polygon")
        a.type = ShapeType::Polygon;
    else if (type == "image")
        a.type = ShapeType::Image;
    else
        r.fail(path + "/type", "unknown shape \"" + type + "\" (rect, ellipse, polygon or image)");
    a.x = r.number(j, "x", path, 0);
    a.y = r.number(j, "y", path, 0);
    a.rotation = r.number(j, "rotation", path, 0);
    a.width = r.number(j, "width", path, 1);
    a.height = r.number(j, "height", path, 1);
    r.known(j, path,
            {"type", "x", "y", "rotation", "width", "height", "segments", "fill", "fillTop",
             "outline", "outlineWidth", "points", "sprite"});
    const float segments = r.number(j, "segments", path, 24);
    // The range is tested on the float, before the cast, so the conversion fits an int. A fraction
    // is then dropped: 3.9 becomes 3, while 256.5 is refused.
    if (!(segments >= 3 && segments <= kMaxShapeSegments))
        r.fail(path + "/segments", "expected 3 to " + std::to_string(kMaxShapeSegments));
    a.segments = static_cast<int>(segments);
    a.fill = r.color(j, "fill", path, Color::white());
    // Both colours stay unset when their key is absent, which is how a shape without a gradient or
    // an outline differs from one that names a colour.
    if (j.contains("fillTop")) a.fillTop = r.color(j["fillTop"], path + "/fillTop");
    if (j.contains("outline")) a.outline = r.color(j["outline"], path + "/outline");
    a.outlineWidth = r.number(j, "outlineWidth", path, 0.05f);
    if (a.type == ShapeType::Polygon) {
        if (!j.contains("points"))
            r.fail(path + "/points", "missing (a polygon needs [[x, y], ...])");
        const json& pts = r.array(j["points"], path + "/points");
        for (size_t i = 0; i < pts.size(); ++i) {
            const json& p = pts[i];
            // The size is tested before the elements, since indexing a const array past its end is
            // undefined.
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() ||
                !withinContentBound(p[0].get<double>()) || !withinContentBound(p[1].get<double>()))
                r.fail(path + "/points/" + std::to_string(i), "expected a point [x, y]");
            a.points.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        if (a.points.size() < 3) r.fail(path + "/points", "expected at least 3 points");
        if (a.points.size() > kMaxShapeSegments)
            r.fail(path + "/points",
                   "expected at most " + std::to_string(kMaxShapeSegments) + " points");
    }
    // Only the presence of a name is checked; the sprite itself is not looked up here.
    if (a.type == ShapeType::Image) a.sprite = r.requiredString(j, "sprite", path);
    return a;
}

// Puts keys in time order, so a file may list them in any order. The sort is stable: two keys at
// the same time keep their order in the file.
template <class K>
void sortKeys(std::vector<K>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const K& a, const K& b) { return a.time < b.time; });
}

// Reads one animation and resolves its names against d, whose bones, slots, skins and events must
// already be complete. An unknown name is an error, so the indices stored here are valid for d's
// lists.
Animation readAnimation(const Reader& r, const SkeletonData& d, const json& j,
                        const std::string& name, const std::string& path) {
    r.object(j, path);
    r.known(j, path, {"bones", "slots", "events", "duration"});
    Animation a;
    a.name = name;
    // The latest time of any key read so far, raised by keyTime. It becomes the duration when the
    // file gives none.
    float last = 0;
    // Every kind of key gets its time through here, events included, so an event after the last
    // bone key also lengthens the default duration.
    auto keyTime = [&](const json& k, const std::string& p) {
        r.object(k, p);
        float t = r.requiredNumber(k, "time", p);
        if (t < 0) r.fail(p + "/time", "expected a time of 0 or more");
        last = std::max(last, t);
        return t;
    };
    // The test is needed before the subscript: operator[] on a const json object requires the key
    // to exist.
    if (j.contains("bones")) {
        const std::string bp = path + "/bones";
        for (auto& [boneName, timelines] : r.object(j["bones"], bp).items()) {
            const std::string tp = key(bp, boneName);
            int bone = d.findBone(boneName);
            if (bone < 0) r.fail(tp, "unknown bone \"" + boneName + "\"");
            for (auto& [kind, keys] : r.object(timelines, tp).items()) {
                // One timeline for each bone and kind: a bone with both "rotate" and "scale" gives
                // two entries with the same bone index.
                BoneTimeline tl;
                tl.bone = bone;
                if (kind == "rotate")
                    tl.kind = BoneTimeline::Rotate;
                else if (kind == "translate")
                    tl.kind = BoneTimeline::Translate;
                else if (kind == "scale")
                    tl.kind = BoneTimeline::Scale;
                else
                    r.fail(key(tp, kind), "unknown timeline (rotate, translate or scale)");
                const std::string kp = key(tp, kind);
                r.array(keys, kp);
                for (size_t i = 0; i < keys.size(); ++i) {
                    const std::string p = kp + "/" + std::to_string(i);
                    // A braced list is evaluated from left to right, so keyTime has confirmed that
                    // the key is an object before curve reads it.
                    BoneTimeline::Key k{keyTime(keys[i], p), 0, 0, r.curve(keys[i], p)};
                    r.known(keys[i], p, {"time", "curve", "angle", "x", "y"});
                    if (tl.kind == BoneTimeline::Rotate) {
                        k.a = r.requiredNumber(keys[i], "angle", p);
                    } else {
                        // The value that changes nothing: scales multiply the setup pose and
                        // translations add to it. A scale key with only "x": 2 thus becomes 2 and
                        // 1, leaving the height alone.
                        float base = tl.kind == BoneTimeline::Scale ? 1 : 0;
                        k.a = r.number(keys[i], "x", p, base);
                        k.b = r.number(keys[i], "y", p, base);
                    }
                    tl.keys.push_back(k);
                }
                sortKeys(tl.keys);
                // An empty key list is dropped, so a stored bone timeline has at least one key.
                if (!tl.keys.empty()) a.bones.push_back(std::move(tl));
            }
        }
    }
    if (j.contains("slots")) {
        const std::string sp = path + "/slots";
        for (auto& [slotName, timelines] : r.object(j["slots"], sp).items()) {
            const std::string tp = key(sp, slotName);
            // Unlike bones, one entry holds both kinds for a slot, and either list may be empty.
            // Code that reads it must not assume a first key.
            SlotTimeline tl;
            tl.slot = d.findSlot(slotName);
            if (tl.slot < 0) r.fail(tp, "unknown slot \"" + slotName + "\"");
            for (auto& [kind, keys] : r.object(timelines, tp).items()) {
                const std::string kp = key(tp, kind);
                r.array(keys, kp);
                if (kind != "attachment" && kind != "color")
                    r.fail(kp, "unknown timeline (attachment or color)");
                for (size_t i = 0; i < keys.size(); ++i) {
                    const std::string p = kp + "/" + std::to_string(i);
                    float t = keyTime(keys[i], p);
                    if (kind == "attachment")
                        r.known(keys[i], p, {"time", "name"});
                    else
                        r.known(keys[i], p, {"time", "color", "curve"});
                    if (kind == "attachment") {
                        // Leaving the name out is refused because it would otherwise read the same
                        // as null and hide the slot.
                        if (!keys[i].contains("name"))
                            r.fail(p + "/name", "missing (an attachment name or null)");
                        std::string n = r.string(keys[i], "name", p);
                        if (!n.empty()) {
                            // One skin with the attachment is enough, so a key may name something
                            // that the skin on show does not have. Which skin it was does not
                            // matter.
                            const Skin* found = nullptr;
                            for (const Skin& s : d.skins)
                                if (s.find(tl.slot, n)) found = &s;
                            if (!found)
                                r.fail(p + "/name", "no skin has attachment \"" + n +
                                                        "\" in slot \"" + slotName + "\"");
                        }
                        tl.attachments.push_back({t, std::move(n)});
                    } else {
                        if (!keys[i].contains("color")) r.fail(p + "/color", "missing (a colour)");
                        tl.colors.push_back(
                            {t, r.color(keys[i]["color"], p + "/color"), r.curve(keys[i], p)});
                    }
                }
            }
            sortKeys(tl.attachments);
            sortKeys(tl.colors);
            a.slots.push_back(std::move(tl));
        }
    }
    if (j.contains("events")) {
        const std::string ep = path + "/events";
        const json& list = r.array(j["events"], ep);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string p = ep + "/" + std::to_string(i);
            EventKey k;
            // The time is read first, as this also checks that the entry is an object.
            k.time = keyTime(list[i], p);
            r.known(list[i], p, {"time", "name", "int", "float", "string"});
            std::string n = r.requiredString(list[i], "name", p);
            k.event = d.findEvent(n);
            if (k.event < 0)
                r.fail(p + "/name", "unknown event \"" + n + "\" (declare it under /events)");
            const EventData& e = d.events[static_cast<size_t>(k.event)];
            // Values the key leaves out come from the event's declaration. With "int": 3 declared,
            // a key without "int" carries 3 and one with "int": 5 carries 5. A fraction is
            // dropped.
            k.intValue =
                static_cast<int>(r.number(list[i], "int", p, static_cast<float>(e.intValue)));
            k.floatValue = r.number(list[i], "float", p, e.floatValue);
            k.stringValue = r.string(list[i], "string", p, e.stringValue);
            a.events.push_back(std::move(k));
        }
        sortKeys(a.events);
    }
    // With keys at 0, 0.2 and 0.5 and no "duration", this gives 0.5; with no keys at all it gives
    // 0. A stated duration replaces the last key's time even when it is shorter.
    a.duration = r.number(j, "duration", path, last);
    if (a.duration < 0) r.fail(path + "/duration", "expected 0 or more");
    return a;
}

// A function-local static, created at first use. std::less<> lets cached() search with a
// string_view without building a string. No lock is taken here, so calls that touch the map must
// not overlap.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> c;
    return c;
}

}  // namespace

// Null for a slot out of range, including the -1 findSlot gives for an unknown name, so its result
// can be passed straight in. The pointer leads into this skin's map and lasts no longer than the
// entry.
const Attachment* Skin::find(int slot, std::string_view name) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return nullptr;
    auto& m = slots[static_cast<size_t>(slot)];
    // This map has no lookup by string_view, hence the temporary string.
    auto it = m.find(std::string(name));
    return it == m.end() ? nullptr : &it->second;
}

// The list must be the one from the skeleton this animation belongs to: the stored indices are
// used on it without a range check.
bool Animation::hasEvent(std::string_view eventName, const std::vector<EventData>& all) const {
    for (const EventKey& k : events)
        if (all[static_cast<size_t>(k.event)].name == eventName) return true;
    return false;
}

// A linear search giving the first match, or -1. During reading the list holds only the bones read
// so far, and read uses that to enforce the order of parents.
int SkeletonData::findBone(std::string_view n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}
int SkeletonData::findSlot(std::string_view n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}
int SkeletonData::findEvent(std::string_view n) const {
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].name == n) return static_cast<int>(i);
    return -1;
}
// Returns a pointer into the vector, so adding skins can invalidate it; a finished skeleton is
// handed out as const.
const Skin* SkeletonData::findSkin(std::string_view n) const {
    for (const Skin& s : skins)
        if (s.name == n) return &s;
    return nullptr;
}
const Animation* SkeletonData::findAnimation(std::string_view n) const {
    for (const Animation& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

// Turns content errors and json exceptions into SkeletonError, so callers have one type to catch.
// A SkeletonError thrown by read passes through unchanged. The result has no name yet; loadFile
// sets it.
std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view text,
                                                        const std::string& file) {
    json root;
    try {
        root = parseJson(text, file);
    } catch (const ContentError& e) {
        throw SkeletonError(e.what());
    }
    try {
        return read(root, file);
    } catch (const json::exception& e) {
        throw SkeletonError(file + ": " + jsonWhat(e));
    }
}

// Builds the skeleton from a parsed document. Faults found by the Reader throw SkeletonError, but
// a json exception is converted only when the call comes through parse.
std::shared_ptr<const SkeletonData> SkeletonData::read(const nlohmann::json& root,
                                                       const std::string& file) {
    Reader r(file);
    r.object(root, "");
    r.known(root, "", {"defaultMix", "bones", "slots", "skins", "events", "animations"});
    auto d = std::make_shared<SkeletonData>();
    d->file = file;
    d->defaultMix = r.number(root, "defaultMix", "", 0.1f);

    if (!root.contains("bones"))
        r.fail("/bones", "missing (a skeleton needs at least a root bone)");
    const json& bones = r.array(root["bones"], "/bones");
    if (bones.empty()) r.fail("/bones", "expected at least a root bone");
    for (size_t i = 0; i < bones.size(); ++i) {
        const std::string p = "/bones/" + std::to_string(i);
        r.object(bones[i], p);
        r.known(bones[i], p, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        BoneData b;
        b.name = r.requiredString(bones[i], "name", p);
        if (d->findBone(b.name) >= 0)
            r.fail(p + "/name", "bone \"" + b.name + "\" is defined twice");
        std::string parent = r.string(bones[i], "parent", p);
        if (!parent.empty()) {
            // Only earlier bones can be found, so a parent's index is smaller than its child's,
            // and a bone cannot be its own parent. One pass in list order therefore meets parents
            // first.
            b.parent = d->findBone(parent);
            if (b.parent < 0)
                r.fail(p + "/parent",
                       "unknown bone \"" + parent + "\" (parents come before children)");
        } else if (i > 0) {
            r.fail(p + "/parent", "missing (only the first bone is the root)");
        }
        b.x = r.number(bones[i], "x", p, 0);
        b.y = r.number(bones[i], "y", p, 0);
        b.rotation = r.number(bones[i], "rotation", p, 0);
        b.scaleX = r.number(bones[i], "scaleX", p, 1);
        b.scaleY = r.number(bones[i], "scaleY", p, 1);
        d->bones.push_back(std::move(b));
    }

    if (root.contains("slots")) {
        const json& slots = r.array(root["slots"], "/slots");
        for (size_t i = 0; i < slots.size(); ++i) {
            const std::string p = "/slots/" + std::to_string(i);
            r.object(slots[i], p);
            r.known(slots[i], p, {"name", "bone", "attachment", "color"});
            SlotData s;
            s.name = r.requiredString(slots[i], "name", p);
            if (d->findSlot(s.name) >= 0)
                r.fail(p + "/name", "slot \"" + s.name + "\" is defined twice");
            std::string bone = r.requiredString(slots[i], "bone", p);
            s.bone = d->findBone(bone);
            if (s.bone < 0) r.fail(p + "/bone", "unknown bone \"" + bone + "\"");
            // Not checked yet, because the skins are read after the slots; the loop below the
            // skins does it.
            s.attachment = r.string(slots[i], "attachment", p);
            s.color = r.color(slots[i], "color", p, Color::white());
            d->slots.push_back(std::move(s));
        }
    }

    // Added before the file's skins so that the front is "default" whatever the file holds;
    // defaultSkin() depends on that.
    d->skins.push_back({"default", {}});
    if (root.contains("skins")) {
        for (auto& [skinName, slots] : r.object(root["skins"], "/skins").items()) {
            const std::string sp = key("/skins", skinName);
            // A "default" section fills the entry already there. The pointer is good for this
            // round only, since a later emplace_back may move the skins.
            Skin* skin = skinName == "default" ? &d->skins.front()
                                               : &d->skins.emplace_back(Skin{skinName, {}});
            // One map per slot, so that a slot index can be used directly; slots the skin does not
            // mention keep an empty map.
            skin->slots.resize(d->slots.size());
            for (auto& [slotName, attachments] : r.object(slots, sp).items()) {
                const std::string ap = key(sp, slotName);
                int slot = d->findSlot(slotName);
                if (slot < 0) r.fail(ap, "unknown slot \"" + slotName + "\"");
                for (auto& [attName, shape] : r.object(attachments, ap).items())
                    skin->slots[static_cast<size_t>(slot)].emplace(
                        attName, readShape(r, shape, attName, key(ap, attName)));
            }
        }
    }
    // Repeated for files without a "default" section, where the loop above has not sized it.
    d->skins.front().slots.resize(d->slots.size());
    for (size_t i = 0; i < d->slots.size(); ++i) {
        const SlotData& s = d->slots[i];
        if (s.attachment.empty()) continue;
        bool found = false;
        // As for animation keys, any one skin is enough: a gun drawn only in "gun02" passes even
        // if "default" lacks it.
        for (const Skin& skin : d->skins)
            found = found || skin.find(static_cast<int>(i), s.attachment);
        if (!found)
            r.fail("/slots/" + std::to_string(i) + "/attachment",
                   "no skin has attachment \"" + s.attachment + "\" in slot \"" + s.name + "\"");
    }

    if (root.contains("events")) {
        // items() walks a json object in name order, not file order, so event indices follow the
        // names. Code should find events by name rather than count on a position.
        for (auto& [eventName, e] : r.object(root["events"], "/events").items()) {
            const std::string p = key("/events", eventName);
            r.object(e, p);
            r.known(e, p, {"int", "float", "string"});
            d->events.push_back({eventName, static_cast<int>(r.number(e, "int", p, 0)),
                                 r.number(e, "float", p, 0), r.string(e, "string", p)});
        }
    }

    // Last, because the keys refer to bones, slots, skins and events.
    if (root.contains("animations"))
        for (auto& [animName, a] : r.object(root["animations"], "/animations").items())
            d->animations.push_back(
                readAnimation(r, *d, a, animName, key("/animations", animName)));
    return d;
}

// Reads and parses a file without touching the cache. The name is used in the error text and then
// stored in the result.
std::shared_ptr<const SkeletonData> SkeletonData::loadFile(const std::string& path,
                                                           std::string name) {
    const std::string shown = displayPath(path);
    std::string text;
    try {
        text = readContentFile(path, shown);
    } catch (const ContentError& e) {
        throw SkeletonError(std::string(e.what()) + " (skeleton \"" + name + "\")");
    }
    auto parsed = parse(text, shown);
    // Dropping const is allowed because read creates the object as non-const, and nothing else
    // holds it yet.
    auto d = std::const_pointer_cast<SkeletonData>(parsed);
    d->name = std::move(name);
    return d;
}

// A failed load throws before anything is stored, so the next call tries the file again. A cached
// name returns before the name check and without going to disk.
std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    // Refuses ".." anywhere in the name and a leading slash. A slash further in is accepted and
    // leads to a subfolder.
    if (name.find("..") != std::string::npos || name.starts_with('/'))
        throw SkeletonError("\"" + name +
                            "\" is not a skeleton name (it leaves the skeletons folder)");
    auto d = loadFile(assetPath("skeletons/" + name + ".json"), name);
    c.emplace(name, d);
    return d;
}

bool SkeletonData::cached(std::string_view name) {
    return cache().find(name) != cache().end();
}

// A null pointer is ignored. emplace leaves an existing entry in place, so later loads keep
// sharing the skeleton that is already handed out.
void SkeletonData::install(const std::string& name, std::shared_ptr<const SkeletonData> data) {
    if (data) cache().emplace(name, std::move(data));
}

// Drops only the cache's own references: whoever still holds a skeleton keeps it, and the next
// load of that name reads the file again.
void SkeletonData::clearCache() {
    cache().clear();
}

}  // namespace gunline
