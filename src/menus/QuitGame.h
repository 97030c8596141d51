#pragma once
// QuitGame: the quit confirmation's button. Everything the player earned is stored as it
// happens; the store is flushed once more and the game ends as if its window were closed.

#include "platform/core/Component.h"

namespace gunline {

class QuitGame : public Behaviour {
    GUNLINE_COMPONENT(QuitGame)
  public:
    void describe(FieldVisitor& f) override;
    void OnMessage(const Message& m) override;

    void Quit();
};

}  // namespace gunline
