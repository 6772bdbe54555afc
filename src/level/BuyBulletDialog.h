#pragma once
// The buy-shots offer of a level without shots, in its least form (see
// LevelOffer): the price of extra shots, reset at each level load, and a
// show that declines. The dialog with its buttons comes with it later.

#include <optional>

#include "level/LevelOffer.h"

class BuyBulletDialog : public LevelOffer {
public:
    // Back to the setting "CostCoin" (a level load).
    void resetPrice();
    std::optional<int> price() const { return price_; }

private:
    std::optional<int> price_;
};
