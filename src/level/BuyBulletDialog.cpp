/*
 * Copies the configured price; price_ is empty until the first reset.
 */
#include "level/BuyBulletDialog.h"

#include "engine/GameSetup.h"

void BuyBulletDialog::resetPrice() {
    price_ = GameSetup::getCostCoin();
}
