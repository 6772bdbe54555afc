/*
 * Copies the configured price; price_ is empty until the first reset.
 */
#include "level/CancelInfectDialog.h"

#include "engine/GameSetup.h"

void CancelInfectDialog::resetPrice() {
    price_ = GameSetup::getCancelInfectCostCoin();
}
