#pragma once
// In-app purchases of consumable items through the store billing of the
// Android side: whether billing works, the player's unconsumed purchases, a
// purchase, and the crediting of each purchase exactly once by its order id,
// after which it is consumed so that it can be bought again. What a purchase
// grants is up to the callbacks a shop registers; this module grants nothing.
//
// Crediting (see PurchaseRecord.h for what a record holds):
// - only a record whose signature verifies against the store's public key
//   (the setting "IapPublicKey") counts; others are logged and left alone;
// - an order id already credited is never credited again, across runs too;
// - the order id is saved in the same write as whatever the success callback
//   granted, so a crash cannot keep the grant without the mark or the mark
//   without the grant;
// - records are logged by product id and order id only.
//
// Elsewhere than on Android a purchase is simulated with a fake order,
// steered by the desktop test setting "PurchaseItemSuccess" (1 success,
// 2 silent success, anything else failure); the simulation credits, notes and
// consumes nothing. No screen registers the callbacks yet.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Iap {

// The settings: the product ids the game sells, and the store's public key
// (Base64 of its DER public key; empty where nothing can be credited).
inline constexpr const char* kItemSkusSetting = "GetIapItemSkus";
inline constexpr const char* kPublicKeySetting = "IapPublicKey";

// (product id, purchase record); the record is null for a simulated silent success.
using PurchaseCallback = std::function<void(const std::string& sku, const nlohmann::json& record)>;
using FailCallback = std::function<void(const std::string& sku, const std::string& reason)>;
using CancelCallback = std::function<void(const std::string& sku)>;

// Each replaces the one registered before.
void registerSuccessCallback(PurchaseCallback cb);
void registerSilenceSuccessCallback(PurchaseCallback cb);
void registerFailCallback(FailCallback cb);
// Kept only: no outcome calls it.
void registerCancelCallback(CancelCallback cb);
void unregisterAllCallback();

// On Android the Java side's answer (false when the call fails); elsewhere true.
bool isBillingSupport();
// On Android asks for the unconsumed purchases of `skus`; they arrive
// through androidQueryInventorySuccess. Elsewhere nothing.
void queryInventory(const std::vector<std::string>& skus);
// Starts buying `itemSku`; the outcome reaches the callbacks.
void purchaseItem(const std::string& itemSku);
// The product id of the purchase under way; "" when none.
const std::string& currentPurchaseSku();
// The simulation's order: {"signature": "", "origiginaljson": "<JSON text>"}.
nlohmann::json makeFakeOrder(const std::string& itemSku);

// The product ids of the setting; empty when it is missing or not a list of texts.
std::vector<std::string> GetIapItemSkus();

// --- what the Java side calls back (registered by start-up by these names) ---
// A purchase went through: credited (unless already), then consumed.
void androidPurchaseSuccess(const std::string& purchaseInfo);
// A purchase failed: the inventory is asked again (a purchase that went through
// after all is credited from it), then the failure callback runs.
void androidPurchaseFail(const std::string& reason);
// The product no longer waits for consumption.
void androidConsumeSuccess(const std::string& sku);
// The unconsumed purchases as a JSON array text: those not yet credited are
// credited silently, those already credited are consumed.
void androidQueryInventorySuccess(const std::string& purchases);

// Tests: no purchase under way and no callbacks.
void resetForTesting();

}  // namespace Iap
