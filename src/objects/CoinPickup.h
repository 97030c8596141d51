#pragma once
// What every coin the hero picks up does, gold or copper: the balance grows and is stored at
// once, the hero flashes, the cue plays and the coin flies to the HUD's counter.

namespace gunline {

class SceneObject;

/// Adds `value` to `CoinOfPlayer` (see SetBalance) and traces the coin. Returns the new balance.
int AddToBalance(int value);

/// Makes `coins` the balance: `CoinOfPlayer`, stored under `DataCoin` with the store flushed at
/// once (a coin picked up is never lost, a purchase never undone by a restart), and shown on
/// the level's coin counter in the same frame.
void SetBalance(int coins);

/// The hero's coin flash and the pick-up cue.
void CoinPickedFeedback();

/// Moves `coin` to the coin counter's point over 0.5 s (linear) and destroys it on arrival;
/// with no such point it goes at once.
void FlyToCounter(SceneObject& coin);

}  // namespace gunline
