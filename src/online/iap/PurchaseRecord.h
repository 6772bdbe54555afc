#pragma once
// The rules over one purchase record as the Android side reports it, kept
// apart from the purchase flow so they can be checked on their own.
//
// A record is a JSON object: "productId", "orderId" (may be missing),
// "purchaseToken", "signature" (the store's Base64 signature) and
// "origiginaljson" (the store's purchase data, the very text it signed).
// Only what the signed text says counts: a record whose product, order or
// token disagrees with it, or claims one the signed text lacks, is refused.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace PurchaseRecord {

// The order id: "orderId" when it is a text that is not empty, else the MD5
// of "purchaseToken" as 32 lower-case hex digits; absent without either.
std::optional<std::string> orderIdOf(const nlohmann::json& record);

// The record's signed purchase data when its signature verifies against the
// store's public key (Base64 of its DER public key) and the record agrees
// with it; absent otherwise, with the reason in `why`.
std::optional<nlohmann::json> signedPurchase(const nlohmann::json& record,
                                             const std::string& publicKey, std::string& why);

// "product <id>, order <id>" for log lines: a record is never logged with its
// token or signature.
std::string describe(const nlohmann::json& record);

}  // namespace PurchaseRecord
