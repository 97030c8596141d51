#pragma once
// The game's tags and layers, as code names them: `o.compareTag(tag::Player)`,
// `o.setLayer(layer::NoDie)`. RegisterTagsAndLayers() enters them in the engine's tables at
// start-up, so that data naming any other (a template, a scene, a map) is an error of that file,
// and a debug build stops where code names one that is not here.

namespace gunline {

namespace tag {
inline constexpr const char* Player = "Player";  ///< the hero
inline constexpr const char* Enemy = "Enemy";    ///< every enemy and boss body
inline constexpr const char* Ground = "Ground";  ///< ground tiles and platforms
inline constexpr const char* Box = "Box";
inline constexpr const char* Rock = "Rock";
inline constexpr const char* Bullet = "Bullet";            ///< the hero's projectiles
inline constexpr const char* BulletEnemy = "BulletEnemy";  ///< enemy projectiles that collide
inline constexpr const char* DeadLine = "DeadLine";        ///< kill zones below the map
inline constexpr const char* NextLevel = "NextLevel";      ///< the level exit
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* BossFight = "BossFight";  ///< a boss arena anchor
inline constexpr const char* RedBox = "RedBox";        ///< boss-attack trigger zones
inline constexpr const char* BlueBox = "BlueBox";
inline constexpr const char* Coin = "Coin";
}  // namespace tag

/// Layer numbers; the names are the same words ("NoColision" as the game spells it).
namespace layer {
inline constexpr int Player = 8;  ///< the hero and its finger point while it can be hurt
inline constexpr int NoDie = 9;   ///< the same while invulnerable
inline constexpr int Enemy = 10;
inline constexpr int Miniboss = 11;  ///< bosses waiting for their arena
inline constexpr int Ground = 12;
inline constexpr int NoColision = 13;  ///< ground the hero passes through
inline constexpr int JumpBoost = 14;   ///< solid moving and breakable platforms
inline constexpr int Box = 15;
inline constexpr int Rock = 16;
inline constexpr int Coin = 17;
inline constexpr int Bullet = 18;
inline constexpr int BulletEnemy = 19;
inline constexpr int Trigger = 20;
inline constexpr int Effect = 21;
inline constexpr int Background = 22;
inline constexpr int FingerPoint = 23;
inline constexpr int HeroSensor = 24;  ///< enemy sensors that look only for the hero
}  // namespace layer

/// Enters the game's tags (the table above and the object pool's), layer names and sorting
/// layers in the engine's tables, and makes "Ground" the tag, layer and sorting layer of a
/// map's tile ground and "Effect" the sorting layer of particles.
void RegisterTagsAndLayers();

}  // namespace gunline
