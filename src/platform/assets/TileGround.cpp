/*
 * Answers tile lookups for a ground layer and describes its size and solid rectangles to field
 * visitors. The rectangles pass through small adapters that hold references, so what a visitor
 * writes lands directly in the component's own vector.
 */
#include "platform/assets/TileGround.h"

#include "platform/core/Component.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(TileGround);

namespace {

/// A rectangle as a record of four numbers, so the list of rects can be declared as a field.
struct RectRecord : Record {
    explicit RectRecord(Rect& r) : rect(r) {}
    Rect& rect;
    void describe(FieldVisitor& f) override {
        f.field("x", rect.x);
        f.field("y", rect.y);
        f.field("w", rect.w);
        f.field("h", rect.h);
    }
};

class RectList final : public ListAccess {
  public:
    explicit RectList(std::vector<Rect>& v) : v_(v) {}
    size_t size() const override { return v_.size(); }
    void resize(size_t n) override { v_.resize(n); }
    void visitElement(size_t i, FieldVisitor& f) override {
        RectRecord r(v_[i]);
        f.visitRecord(nullptr, r);
    }

  private:
    std::vector<Rect>& v_;
};

}  // namespace

uint32_t TileGround::tileAt(int column, int rowFromBottom) const {
    if (column < 0 || column >= columns || rowFromBottom < 0 || rowFromBottom >= rows) return 0;
    // Rows are stored from the top, so the row is flipped: with 4 columns and 3 rows, column 1 of
    // the bottom row is index (3 - 1 - 0) * 4 + 1 = 9. tiles must hold columns * rows entries.
    return tiles[static_cast<size_t>(rows - 1 - rowFromBottom) * columns + column];
}

const TiledTileset* TileGround::tilesetFor(uint32_t gid) const {
    if (!tilesets || !gid) return nullptr;
    const TiledTileset* found = nullptr;
    // The last match wins, which relies on ascending firstGid order.
    for (const TiledTileset& t : *tilesets)
        if (gid >= static_cast<uint32_t>(t.firstGid)) found = &t;
    return found;
}

void TileGround::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, columns);
    GUNLINE_FIELD(f, rows);
    RectList list(rects);
    f.visitList("rects", list);
}

}  // namespace gunline
