// Drawing: camera conversions, sorting, batching, sprites, shapes and text, checked on the
// pixels of offscreen frames.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderable.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Textures.h"

using namespace gunline;

namespace {

class Render : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setConsoleLevel(LogLevel::Error);
        engine.addSystem(renderer);
        SceneObject& cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        camera = &cam.addComponent<Camera>();
        camera->backgroundColor = Color::black();
    }
    void TearDown() override { Textures::get().clear(); }

    SpriteRenderer& rect(Vec3 at, Vec2 size, Color c, int order = 0) {
        SceneObject& o = engine.createObject("Rect");
        o.transform().setPosition(at);
        auto& r = o.addComponent<SpriteRenderer>();
        r.size = size;
        r.color = c;
        r.orderInLayer = order;
        return r;
    }
    /// The pixel at world point p in a 1280×720 frame.
    std::array<uint8_t, 4> at(const Picture& pic, Vec2 p) {
        Vec3 s = camera->worldToScreenPoint({p.x, p.y, 0}, pic.width, pic.height);
        return pic.rgba(static_cast<int>(s.x), pic.height - 1 - static_cast<int>(s.y));
    }

    Engine engine;
    Renderer renderer;
    Camera* camera = nullptr;
};

/// Three small discs of one colour: triangles, no rectangles.
class Discs : public Renderable {
    GUNLINE_COMPONENT(Discs)
  public:
    void submit(DrawList& out) override {
        for (float x : {-2.0f, 0.0f, 2.0f})
            shapes::ellipse(out, {0, 10, 0}, {x, 4}, {0.4f, 0.4f}, Color::red(),
                            transform().localToWorld(), 12);
    }
};

using Rgba = std::array<uint8_t, 4>;
constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
constexpr Color kBlueColor{0, 0, 1, 1};

TEST_F(Render, CameraConversionsFollowSizeZoomAndPosition) {
    struct Case {
        float size, zoom;
        Vec2 position;
        Vec3 screen, world;
    } cases[] = {
        {5, 1, {0, 0}, {0, 0, 10}, {-8.8889f, -5, 10}},
        {5, 1, {0, 0}, {1280, 720, 0}, {8.8889f, 5, 0}},
        {5, 1, {3, 1}, {640, 360, 0}, {3, 1, 0}},
        {5, 2, {0, 0}, {1280, 360, 0}, {4.4444f, 0, 0}},
        {3, 1, {-2, 0}, {0, 720, 0}, {-2 - 5.3333f, 3, 0}},
    };
    for (const Case& c : cases) {
        camera->orthographicSize = c.size;
        camera->zoom = c.zoom;
        camera->transform().setPosition({c.position.x, c.position.y, 0});
        Vec3 w = camera->screenToWorldPoint(c.screen, 1280, 720);
        EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.size << " " << c.zoom;
        EXPECT_NEAR(w.y, c.world.y, 1e-3);
        EXPECT_NEAR(w.z, c.world.z, 1e-3);
        Vec3 back = camera->worldToScreenPoint(w, 1280, 720);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    }
    camera->orthographicSize = 5;
    camera->zoom = 1;
    EXPECT_NEAR(camera->viewRect(1280, 720).w, 17.78f, 0.01f);
}

TEST_F(Render, MainCameraIsTheTaggedRunningOne) {
    EXPECT_EQ(Camera::main(), camera);
    camera->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->setEnabled(true);
    camera->object().setTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Render, SortsByLayerThenOrderThenDepth) {
    // Same layer: the higher order wins whatever the submission order.
    rect({-4, 0, 0}, {2, 2}, Color::red(), 2);
    rect({-4, 0, 0}, {2, 2}, {0, 0, 1, 1}, 1);
    // Same order: the nearer (smaller z) is drawn last.
    rect({0, 0, 0}, {2, 2}, {0, 0, 1, 1}).orderInLayer = 0;
    rect({0, 0, 5}, {2, 2}, Color::red());
    // A later sorting layer is on top of any order in an earlier one.
    rect({4, 0, 0}, {2, 2}, Color::red(), 100);
    rect({4, 0, 0}, {2, 2}, {0, 0, 1, 1}, -100).setSortingLayer("Foreground");
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(at(pic, {-4, 0}), kRed);
    EXPECT_EQ(at(pic, {0, 0}), kBlue);
    EXPECT_EQ(at(pic, {4, 0}), kBlue);
    EXPECT_EQ(at(pic, {-7, 3}), kBlack);
}

TEST_F(Render, RotatedAndScaledObjectsDrawWhereTheirTransformSays) {
    SpriteRenderer& r = rect({2, 1, 0}, {1, 1}, Color::red());
    r.transform().setLocalScale({4, 0.5f, 1});
    r.transform().setLocalEulerAngles({0, 0, 90});  // now 0.5 wide, 4 tall
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(at(pic, {2, 2.8f}), kRed);
    EXPECT_EQ(at(pic, {2, -0.8f}), kRed);
    EXPECT_EQ(at(pic, {3.5f, 1}), kBlack);
}

TEST_F(Render, RectanglesGoAsCopiesAndFillsAndShapesBatchInOrder) {
    std::vector<uint32_t> px(16 * 16, 0xff00ff00u);  // opaque green
    const Sprite& a = Textures::get().addSprite("a", 16, 16, px.data(), 16);
    const Sprite& b = Textures::get().addSprite("b", 16, 16, px.data(), 16);
    ASSERT_EQ(a.texture, b.texture);
    for (int i = 0; i < 100; ++i) {
        SpriteRenderer& r =
            rect({-8.0f + (i % 16), -4.0f + i / 16, 0}, {1, 1}, Color::white(), i % 7);
        r.setSprite(i % 2 ? a : b);
    }
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(renderer.lastStats().rects, 100);
    EXPECT_EQ(renderer.lastStats().triangles, 0);
    EXPECT_EQ(at(pic, {-7.5f, -3.5f}), (Rgba{0, 255, 0, 255}));

    // Shapes that are no rectangles are triangles, batched while nothing comes between them.
    engine.createObject("Discs").addComponent<Discs>();
    pic = renderer.renderOffscreen();
    EXPECT_EQ(renderer.lastStats().drawCalls, 101);
    EXPECT_EQ(renderer.lastStats().triangles, 30);
    EXPECT_EQ(at(pic, {2, 4}), kRed);
}

TEST_F(Render, ItemsOutsideThePictureAreNotSent) {
    rect({0, 0, 0}, {1, 1}, Color::red());
    rect({30, 0, 0}, {1, 1}, Color::red());
    rect({0, -12, 0}, {1, 1}, Color::red());
    // One that only reaches in at an edge is drawn.
    rect({-9.2f, 0, 0}, {1, 1}, kBlueColor);
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(renderer.lastStats().culled, 2);
    EXPECT_EQ(renderer.lastStats().rects, 2);
    EXPECT_EQ(pic.rgba(2, 360), kBlue);
}

TEST_F(Render, ARectangleCoversThePixelsItsTrianglesWould) {
    // 72 pixels a unit: a rectangle from x = 0.25 px to 2.75 px covers the pixel centres 0.5,
    // 1.5 and 2.5; one narrower than a pixel that holds no centre draws nothing.
    const float px = 1.0f / 72;
    const float left = camera->viewRect(1280, 720).x;
    rect({left + 1.5f * px, 0, 0}, {2.5f * px, 1}, Color::red());
    rect({left + 10.85f * px, 0, 0}, {0.5f * px, 1}, Color::red());
    Picture pic = renderer.renderOffscreen();
    for (int x = 0; x < 3; ++x) EXPECT_EQ(pic.rgba(x, 360), kRed) << x;
    EXPECT_EQ(pic.rgba(3, 360), kBlack);
    for (int x = 9; x < 13; ++x) EXPECT_EQ(pic.rgba(x, 360), kBlack) << x;
}

TEST_F(Render, StackedFillsOfTheSamePixelsBlendAsOne) {
    rect({0, 0, 0}, {4, 4}, {1, 1, 1, 1});
    // Two dimmers over the whole picture, one after the other: one fill of both.
    rect({0, 0, 0}, {40, 20}, {0, 0, 0, 0.375f}, 1);
    rect({0, 0, 0}, {40, 20}, {0.0625f, 0.094f, 0.149f, 0.94f}, 2);
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(renderer.lastStats().drawCalls, 2);
    // White under both: 0.375 black, then 0.94 of (16, 24, 38) over what is left.
    Rgba got = at(pic, {0, 0});
    const float under = 255 * (1 - 0.375f) * (1 - 0.94f);
    const Rgba want{static_cast<uint8_t>(16 * 0.94f + under + 0.5f),
                    static_cast<uint8_t>(24 * 0.94f + under + 0.5f),
                    static_cast<uint8_t>(38 * 0.94f + under + 0.5f), 255};
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 2) << c;
}

TEST_F(Render, OpaqueTexelsAreKnownPerRegion) {
    // Left column transparent, the rest opaque.
    std::vector<uint32_t> px(8 * 8, 0xff00ff00u);
    for (int y = 0; y < 8; ++y) px[y * 8] = 0x8000ff00u;
    TextureId id = Textures::get().createTexture(8, 8, px.data());
    struct Case {
        Rect uv;
        bool opaque;
    } cases[] = {
        {{0.125f, 0, 0.875f, 1}, true},  // all but the left column
        {{0, 0, 1, 1}, false},
        {{0.5f, 0.5f, 0.001f, 0.001f}, false},  // rounds to no texel
    };
    for (const Case& c : cases)
        EXPECT_EQ(Textures::get().opaque(id, c.uv), c.opaque) << c.uv.x << " " << c.uv.w;
    EXPECT_FALSE(Textures::get().opaque(0, {0, 0, 1, 1}));
}

TEST_F(Render, OpaqueAndTranslucentItemsMixInOrder) {
    // Opaque items are drawn without blending; what they cover and what lies over them still
    // come out as blended drawing would have them.
    rect({0, 0, 0}, {4, 4}, Color::red(), 0);
    rect({0, 0, 0}, {2, 2}, {0, 0, 1, 0.5f}, 1);
    rect({1, 0, 0}, {1, 1}, Color::red(), 2);
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(at(pic, {-1.5f, 1.5f}), kRed);
    Rgba half = at(pic, {-0.5f, 0});  // half blue over red
    EXPECT_NEAR(half[0], 127, 1);
    EXPECT_EQ(half[1], 0);
    EXPECT_NEAR(half[2], 127, 1);
    EXPECT_EQ(at(pic, {1, 0}), kRed);
    EXPECT_EQ(renderer.lastStats().drawCalls, 3);
}

TEST_F(Render, AtlasPagesGrowWithWhatTheyHoldAndTheirSpritesDrawTrue) {
    // 100 × 100 pictures: four fill the first page; the next pages are larger, each twice the
    // last, and every sprite still samples its own pixels.
    std::vector<const Sprite*> sprites;
    for (int i = 0; i < 12; ++i) {
        uint32_t rgba = 0xff000000u | static_cast<uint32_t>(20 * i) |
                        (static_cast<uint32_t>(255 - 20 * i) << 8);
        std::vector<uint32_t> px(100 * 100, rgba);
        std::string name = "page sprite ";
        name += std::to_string(i);
        sprites.push_back(&Textures::get().addSprite(name, 100, 100, px.data(), 100));
    }
    const TextureData* first = Textures::get().data(sprites.front()->texture);
    const TextureData* last = Textures::get().data(sprites.back()->texture);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->width, Textures::kFirstPage);
    EXPECT_EQ(sprites[3]->texture, sprites[0]->texture);
    EXPECT_NE(sprites[4]->texture, sprites[0]->texture);
    EXPECT_EQ(Textures::get().data(sprites[4]->texture)->width, 2 * Textures::kFirstPage);
    EXPECT_GT(last->width, first->width);
    for (int i : {0, 4, 11}) {
        SpriteRenderer& r = rect({0, 0, 0}, {1, 1}, Color::white(), 100 + i);
        r.setSprite(*sprites[static_cast<size_t>(i)]);
        Picture pic = renderer.renderOffscreen();
        EXPECT_EQ(at(pic, {0.2f, 0.3f}),
                  (Rgba{static_cast<uint8_t>(20 * i), static_cast<uint8_t>(255 - 20 * i), 0, 255}))
            << i;
    }
}

TEST_F(Render, WhatALaterOpaqueRectangleHidesIsNotDrawn) {
    // A dimmer over the whole picture, a disc wholly under a door, then the opaque door.
    rect({0, 0, 0}, {40, 20}, {0, 0, 0.5f, 0.5f}, 1);
    engine.createObject("Discs").addComponent<Discs>();  // order 10, at x = -2, 0, 2; y = 4
    rect({0, 3, 0}, {6, 4}, Color::red(), 20);
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(renderer.lastStats().culled, 3) << "the three discs lie wholly under the door";
    EXPECT_EQ(at(pic, {0, 4}), kRed);
    // The dimmer, cut around the door, still covers the rest.
    Rgba dim = at(pic, {-6, -3});
    EXPECT_EQ(dim[0], 0);
    EXPECT_NEAR(dim[2], 64, 1);
    // The door reaches the top edge: the dimmer is cut into left, right and below, and the door.
    EXPECT_EQ(renderer.lastStats().drawCalls, 4);
}

TEST_F(Render, FlipMirrorsThePicture) {
    // Left half red, right half blue.
    std::vector<uint32_t> px(8 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) px[y * 8 + x] = x < 4 ? 0xff0000ffu : 0xffff0000u;
    const Sprite& s = Textures::get().addSprite("halves", 8, 8, px.data(), 2);  // 4×4 units
    SpriteRenderer& r = rect({0, 0, 0}, {1, 1}, Color::white());
    r.setSprite(s);
    Picture plain = renderer.renderOffscreen();
    EXPECT_EQ(at(plain, {-1, 0}), kRed);
    EXPECT_EQ(at(plain, {1, 0}), kBlue);
    r.flipX = true;
    Picture flipped = renderer.renderOffscreen();
    EXPECT_EQ(at(flipped, {-1, 0}), kBlue);
    EXPECT_EQ(at(flipped, {1, 0}), kRed);
}

TEST_F(Render, AScaledMirroredStripPastBothEdgesIsCutToOneCopy) {
    // 600 texels in stripes of 50, red and blue in turn, 10 a unit: 60 units, 7.2 pixels a
    // texel, mirrored, reaching far past both edges (as a background strip does).
    std::vector<uint32_t> px(600 * 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 600; ++x) px[y * 600 + x] = (x / 50) % 2 ? 0xffff0000u : 0xff0000ffu;
    const Sprite& s = Textures::get().addSprite("strip", 600, 6, px.data(), 10);
    SpriteRenderer& r = rect({0, 0, 0}, {1, 1}, Color::white());
    r.setSprite(s);
    r.flipX = true;
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(renderer.lastStats().rects, 1);
    EXPECT_EQ(renderer.lastStats().triangles, 0);
    // World x shows texel 600 - 10 (x + 30), mirrored: stripe 7 at the left edge, 4 at the
    // right, and the stripes 5 and 6 meet at the middle.
    EXPECT_EQ(at(pic, {-8.75f, 0}), kBlue);
    EXPECT_EQ(at(pic, {-0.25f, 0}), kRed);
    EXPECT_EQ(at(pic, {0.25f, 0}), kBlue);
    EXPECT_EQ(at(pic, {8.75f, 0}), kRed);
}

TEST_F(Render, MissingSpriteIsReportedOnceAndDrawsNothingBroken) {
    EXPECT_EQ(Textures::get().sprite("no/such/sprite"), nullptr);
    EXPECT_EQ(Textures::get().sprite("no/such/sprite"), nullptr);
    EXPECT_THROW(Textures::get().require("no/such/sprite"), std::runtime_error);
    EXPECT_EQ(Textures::get().sprite("Ground#3"), nullptr);  // no such tileset
    SpriteRenderer& r = rect({0, 0, 0}, {1, 1}, Color::red());
    r.setSprite("no/such/sprite");
    EXPECT_EQ(r.sprite(), nullptr);
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(at(pic, {0, 0}), kRed);  // falls back to its plain rectangle
}

TEST_F(Render, PicturesAreDecodedWhenFirstDrawnAndADamagedOneIsNamed) {
    // A tileset of two 4x4 cells, red and blue, and a copy of it cut short after its header.
    const std::string dir = ::testing::TempDir();
    const std::string good = dir + "render_lazy_tiles.png", cut = dir + "render_lazy_cut.png";
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(image, nullptr);
    SDL_Rect left{0, 0, 4, 4}, right{4, 0, 4, 4};
    SDL_FillRect(image, &left, SDL_MapRGBA(image->format, 255, 0, 0, 255));
    SDL_FillRect(image, &right, SDL_MapRGBA(image->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(image, good.c_str()), 0);
    SDL_FreeSurface(image);
    {
        std::ifstream in(good, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
    }
    Textures& textures = Textures::get();
    textures.registerTileset("Lazy", good, 4, 4);
    textures.registerTileset("Cut", cut, 4, 4);  // its header reads well
    ASSERT_NE(textures.sprite("Lazy#1"), nullptr);
    EXPECT_EQ(textures.sprite("Lazy#1")->width, 4);
    ASSERT_NE(textures.sprite("Cut#0"), nullptr);

    SpriteRenderer& blue = rect({-2, 0, 0}, {1, 1}, Color::white());
    blue.setSprite("Lazy#1");
    SpriteRenderer& broken = rect({2, 0, 0}, {1, 1}, Color::white());
    broken.setSprite("Cut#0");
    const std::string log = dir + "render_lazy.log";
    std::filesystem::remove(log);
    Log::openFile(log);
    Picture pic = renderer.renderOffscreen();
    Log::close();
    EXPECT_EQ(at(pic, {-2, 0}), kBlue);
    EXPECT_EQ(at(pic, {2, 0}), kBlack) << "the damaged picture is left clear";
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("error: " + cut + ": cannot read the image"), std::string::npos) << text;
    EXPECT_THROW(textures.registerTileset("Gone", dir + "render_no_such.png", 4, 4),
                 std::runtime_error);

    // Uploaded, the pixels of file pictures may go; asked for again, they come back the same.
    const TextureId page = textures.sprite("Lazy#1")->texture;
    const auto kept = textures.data(page)->pixels;
    textures.release(page);
    EXPECT_TRUE(textures.info(page)->pixels.empty());
    EXPECT_TRUE(textures.data(page)->pixels == kept);
    // A picture made in memory exists nowhere else: its page keeps its pixels.
    const uint32_t made[4] = {0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu};
    const TextureId own = textures.addSprite("Made", 2, 2, made).texture;
    textures.release(own);
    EXPECT_FALSE(textures.info(own)->pixels.empty());
}

TEST_F(Render, ALayerBehindASolidGroundShowsDownToWhereTheGroundStarts) {
    // Two landscape layers the size of the picture, drawn at twice their size: red behind, and
    // in front clear sky, a band of translucent green, then solid blue ground.
    constexpr int kW = 640, kH = 360;
    std::vector<uint32_t> back(kW * kH, 0xff0000ffu), front(kW * kH, 0);
    for (int y = 180; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            front[static_cast<size_t>(y) * kW + x] = y < 200 ? 0x8000ff00u : 0xffff0000u;
    Textures::get().addSprite("Back", kW, kH, back.data(), 36);
    Textures::get().addSprite("Front", kW, kH, front.data(), 36);
    rect({0, 0, 0}, {1, 1}, Color::white(), 0).setSprite("Back");
    rect({0, 0, 0}, {1, 1}, Color::white(), 1).setSprite("Front");
    Picture pic = renderer.renderOffscreen();
    EXPECT_EQ(pic.rgba(640, 100), kRed);
    for (int y : {360, 399}) {  // the green band over red, to its last row
        Rgba p = pic.rgba(640, y);
        EXPECT_GT(p[0], 100) << y;
        EXPECT_GT(p[1], 100) << y;
    }
    EXPECT_EQ(pic.rgba(640, 400), kBlue);
    EXPECT_EQ(pic.rgba(0, 719), kBlue);
}

TEST_F(Render, ABackgroundShowsInTheGapBetweenTwoDoorsDrawnOverIt) {
    std::vector<uint32_t> back(640 * 360, 0xff0000ffu);
    Textures::get().addSprite("Back", 640, 360, back.data(), 36);
    rect({0, 0, 0}, {1, 1}, Color::white(), 0).setSprite("Back");
    rect({-6, 0, 0}, {8, 12}, kBlueColor, 1);  // pixels 0…496
    rect({6, 0, 0}, {8, 12}, kBlueColor, 1);   // pixels 784…1280
    Picture pic = renderer.renderOffscreen();
    for (int x : {0, 495, 784, 1279}) EXPECT_EQ(pic.rgba(x, 360), kBlue) << x;
    for (int x : {496, 640, 783}) EXPECT_EQ(pic.rgba(x, 360), kRed) << x;
    EXPECT_EQ(pic.rgba(640, 0), kRed);
    EXPECT_EQ(pic.rgba(640, 719), kRed);
}

TEST_F(Render, TextDrawsWithTheFontAtlas) {
    SceneObject& o = engine.createObject("Label");
    auto& t = o.addComponent<TextMesh>();
    t.text = "HHHH";
    t.fontSize = 64;
    t.characterSize = 0.05f;
    Picture pic = renderer.renderOffscreen();
    int lit = 0;
    for (uint32_t p : pic.pixels) lit += (p & 0xff) > 128;
    EXPECT_GT(lit, 500);
    // Each glyph is one copy from the font's page.
    EXPECT_EQ(renderer.lastStats().rects, 4);
    // Laid out about its anchor: centred text spans both sides of the object.
    TextLayout l = Font::get().layout("HHHH", 64, TextAnchor::MiddleCenter, {});
    ASSERT_EQ(l.glyphs.size(), 4u);
    EXPECT_LT(l.glyphs.front().rect.x, 0);
    EXPECT_GT(l.glyphs.back().rect.xMax(), 0);
    EXPECT_NEAR(l.glyphs.front().rect.x, -l.glyphs.back().rect.xMax(), 8);
    // The layout is kept between frames, and made again when the text or its look changes.
    auto litPixels = [&] {
        int n = 0;
        for (uint32_t p : renderer.renderOffscreen().pixels) n += (p & 0xff) > 128;
        return n;
    };
    EXPECT_EQ(litPixels(), lit);
    t.text = "HH";
    int half = litPixels();
    EXPECT_NEAR(half, lit / 2, lit / 8);
    t.fontSize = 128;
    EXPECT_GT(litPixels(), 3 * half);
}

TEST_F(Render, WrappedTextBreaksBetweenWords) {
    Font& f = Font::get();
    float one = f.measure("word", 20).x;
    TextLayout l =
        f.layout("word word word", 20, TextAnchor::UpperLeft, {0, 0, one * 1.5f, 100}, one * 1.5f);
    float top = l.glyphs.front().rect.yMax();
    float bottom = l.glyphs.back().rect.yMax();
    EXPECT_GT(top - bottom, 30);  // three lines of 20
    EXPECT_LE(l.size.x, one * 1.5f);
}

TEST(Shapes, TriangulationCoversConcaveOutlinesExactly) {
    auto area = [](const std::vector<Vec2>& p, const std::vector<uint32_t>& t) {
        float a = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            Vec2 u = p[t[i + 1]] - p[t[i]], v = p[t[i + 2]] - p[t[i]];
            a += std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
        }
        return a;
    };
    std::vector<Vec2> arrow{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};  // concave, ccw: area 10
    std::vector<Vec2> clockwise(arrow.rbegin(), arrow.rend());
    std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_NEAR(area(arrow, shapes::triangulate(arrow)), 10, 1e-4);
    EXPECT_NEAR(area(clockwise, shapes::triangulate(clockwise)), 10, 1e-4);
    EXPECT_EQ(shapes::triangulate(square).size(), 6u);
    EXPECT_TRUE(shapes::triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
}

TEST_F(Render, ScreenCaptureIsASpriteOfTheFrame) {
    rect({0, 0, 0}, {20, 20}, Color::red());
    const Sprite& shot = renderer.captureScreen();
    ASSERT_TRUE(shot.valid());
    EXPECT_EQ(shot.width, 1280);
    const TextureData* data = Textures::get().data(shot.texture);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->pixels[640 + 360 * 1280], 0xff0000ffu);
    EXPECT_TRUE(Textures::get().has("ScreenCapture"));
}

}  // namespace
