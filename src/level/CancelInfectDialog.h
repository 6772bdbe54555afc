#pragma once
// The cancel-infection offer of a level whose goal bubble got infected, in
// its least form (see LevelOffer): the price, reset at each level load, and a
// show that declines. The dialog with its buttons comes with it later.

#include <optional>

#include "level/LevelOffer.h"

class CancelInfectDialog : public LevelOffer {
public:
    // Back to the setting "CancelInfectCoin" (a level load).
    void resetPrice();
    std::optional<int> price() const { return price_; }

private:
    std::optional<int> price_;
};
