// A busy frame drawn offscreen with the software renderer at 1280×720: a level's worth of
// 900 tiles, 60 skeleton-like groups of vector shapes, 200 sprites, world and screen text and
// two particle batches. Reports milliseconds per frame and draw calls per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Textures.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

using namespace gunline;

namespace {

/// Stands for a skeleton: a torso, head, limbs and a gun as shapes, like its attachments.
class ShapeGroup : public Renderable {
    GUNLINE_COMPONENT(ShapeGroup)
public:
    void submit(DrawList& out) override {
        const Affine2& m = transform().localToWorld();
        SortKey key{sortingLayer, orderInLayer, 0};
        static const std::vector<Vec2> torso{{-0.3f, 0}, {0.3f, 0}, {0.25f, 0.8f}, {-0.25f, 0.8f}};
        static const std::vector<Vec2> gun{{0, 0.4f}, {0.8f, 0.45f}, {0.8f, 0.55f}, {0.1f, 0.6f}, {0.05f, 0.5f}};
        shapes::gradientPolygon(out, key, torso, {0.2f, 0.3f, 0.6f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0, 0}, {0, 0.8f}, m);
        shapes::ellipse(out, key, {0, 1.05f}, {0.25f, 0.25f}, {0.95f, 0.8f, 0.6f, 1}, m, 20);
        for (float x : {-0.15f, 0.15f}) shapes::rect(out, key, {x - 0.08f, -0.7f, 0.16f, 0.7f}, {0.2f, 0.2f, 0.3f, 1}, m);
        for (float x : {-0.35f, 0.3f}) shapes::rect(out, key, {x, 0.2f, 0.1f, 0.5f}, {0.95f, 0.8f, 0.6f, 1}, m);
        shapes::polygon(out, key, gun, {0.15f, 0.15f, 0.15f, 1}, m);
        shapes::outline(out, key, torso, 0.04f, {0, 0, 0, 1}, m);
    }
};

/// Stands for a particle system: many small tinted quads of one sprite.
class ParticleBatch : public Renderable {
    GUNLINE_COMPONENT(ParticleBatch)
public:
    const Sprite* sprite = nullptr;
    int count = 150;
    void submit(DrawList& out) override {
        Vec2 c = transform().position().xy();
        for (int i = 0; i < count; ++i) {
            float a = static_cast<float>(i) * 0.7f, r = 0.02f * static_cast<float>(i);
            Vec2 p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
            float h = 0.08f;
            Color col{1, 0.6f, 0.2f, 1 - static_cast<float>(i) / static_cast<float>(count)};
            const Rect& uv = sprite->uv;
            Vertex v[4] = {{{p.x - h, p.y - h}, col, {uv.x, uv.yMax()}},
                           {{p.x + h, p.y - h}, col, {uv.xMax(), uv.yMax()}},
                           {{p.x + h, p.y + h}, col, {uv.xMax(), uv.y}},
                           {{p.x - h, p.y + h}, col, {uv.x, uv.y}}};
            out.addQuad({sortingLayer, orderInLayer, 0}, sprite->texture, v);
        }
    }
};

const Sprite& solidSprite(const char* name, int size, uint32_t rgba) {
    std::vector<uint32_t> px(static_cast<size_t>(size) * size, rgba);
    return Textures::get().addSprite(name, size, size, px.data(), static_cast<float>(size));
}

void BM_BusyFrame(benchmark::State& state) {
    Engine engine;
    Renderer renderer;
    engine.addSystem(renderer);
    engine.scenes().registerScene("Bench", -1, [&](Scene& s) {
        SceneObject& cam = s.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>().orthographicSize = 8;  // a zoomed-out level view

        const Sprite& tile = solidSprite("tile", 64, 0xff3c6e46u);
        const Sprite& crate = solidSprite("crate", 48, 0xff2050a0u);
        const Sprite& spark = solidSprite("spark", 16, 0xffffffffu);
        for (int i = 0; i < 900; ++i) {
            SceneObject& o = s.createObject("Tile");
            o.transform().setPosition({-14.5f + static_cast<float>(i % 30), -7.5f + static_cast<float>(i / 30) * 0.5f, 0});
            auto& r = o.addComponent<SpriteRenderer>();
            r.setSprite(tile);
            r.setSortingLayer("Ground");
        }
        for (int i = 0; i < 200; ++i) {
            SceneObject& o = s.createObject("Crate");
            o.transform().setPosition({-13.0f + static_cast<float>(i % 40) * 0.7f, -2.0f + static_cast<float>(i / 40), 0});
            auto& r = o.addComponent<SpriteRenderer>();
            r.setSprite(crate);
            r.setSortingLayer("Object");
            r.flipX = i % 2;
        }
        for (int i = 0; i < 60; ++i) {
            SceneObject& o = s.createObject("Skeleton");
            o.transform().setPosition({-13.0f + static_cast<float>(i % 20) * 1.4f, 3.0f + static_cast<float>(i / 20) * 1.6f, 0});
            o.addComponent<ShapeGroup>().sortingLayer = 3;
        }
        for (int i = 0; i < 2; ++i) {
            SceneObject& o = s.createObject("Particles");
            o.transform().setPosition({-5.0f + 10.0f * static_cast<float>(i), 0, 0});
            auto& p = o.addComponent<ParticleBatch>();
            p.sprite = &spark;
            p.sortingLayer = 5;
        }
        for (int i = 0; i < 8; ++i) {
            SceneObject& o = s.createObject("Damage");
            o.transform().setPosition({-10.0f + static_cast<float>(i) * 2.5f, 6, 0});
            auto& t = o.addComponent<TextMesh>();
            t.text = std::to_string(120 + i * 7);
            t.characterSize = 0.02f;
            t.sortingLayer = 6;
        }
        SceneObject& canvas = ui::canvas(s);
        SceneObject& score = ui::fixed(canvas, "Score", {0, 1}, {200, -40}, {360, 50});
        score.addComponent<Text>().text = "Coins 1234   Lives 5";
    });
    engine.scenes().loadNow("Bench");
    engine.frame(1.0 / 60.0);

    renderer.renderOffscreen();  // warm: uploads the atlas pages
    for (auto _ : state) {
        Picture p = renderer.renderOffscreen();
        benchmark::DoNotOptimize(p.pixels.data());
    }
    state.counters["ms_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["draw_calls"] = renderer.lastStats().drawCalls;
    state.counters["triangles"] = renderer.lastStats().triangles;
    Textures::get().clear();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
