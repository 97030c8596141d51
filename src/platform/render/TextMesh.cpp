/*
 * Draws a string in the world: submit() lays the text out in font pixels, then scales it by
 * characterSize and the object's transform into world units. The camera affects only the raster
 * size asked of the font, not the text's size in the world. A name written to sortingLayerName is
 * resolved at the next submit().
 */
#include "platform/render/TextMesh.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(TextMesh);

void TextMesh::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, text);
    GUNLINE_FIELD(f, characterSize);  // world units per font pixel
    GUNLINE_FIELD(f, fontSize);       // font pixels per line
    GUNLINE_FIELD(f, color);
    describeAnchor(f, "anchor", anchor);
    GUNLINE_FIELD(f, lineSpacing);
    f.field("sortingLayer", sortingLayerName);
    f.field("sortingOrder", orderInLayer);
}

void TextMesh::setSortingLayer(std::string_view name) {
    sortingLayerName = name;
    resolvedLayer_ = name;
    sortingLayer = SortingLayers::value(name);
}

void TextMesh::submit(DrawList& out) {
    if (resolvedLayer_ != sortingLayerName) setSortingLayer(sortingLayerName);
    if (text.empty() || color.a <= 0) return;
    try {
        Font& font = Font::get();
        // Drawn at the size it has on the screen: text units × characterSize world units, at
        // the main camera's pixels per unit.
        const Camera* cam = Camera::main();
        // A screen 1080 pixels high with zoom 1 and orthographicSize 5 shows 10 units, so 108
        // pixels per unit. Without a camera, or with a size of 0, the fixed value avoids a
        // division by zero.
        const float pixelsPerUnit =
            cam && cam->orthographicSize > 0
                ? static_cast<float>(Screen::height()) * cam->zoom / (2 * cam->orthographicSize)
                : 72.0f;
        const float size = static_cast<float>(fontSize);
        const TextLayout& l = layout_.get(font, text, size, anchor, {}, 0, lineSpacing,
                                          Font::rasterSize(size, characterSize * pixelsPerUnit));
        Affine2 m =
            transform().localToWorld() * Affine2::trs({}, 0, {characterSize, characterSize});
        Font::submit(out, {sortingLayer, orderInLayer, transform().position().z}, l, m, color,
                     false, font.texture());
    } catch (const std::exception& e) {
        // One flag for all text objects: only the first failure is logged, however often submit()
        // fails.
        static bool told = false;
        if (!told) Log::error(e.what());
        told = true;
    }
}

}  // namespace gunline
