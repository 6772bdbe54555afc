/*
 * Turns a purchase record into the store's signed data, or into a reason for refusing it.
 * signedPurchase checks the signature over the raw text first, parses it only then, and compares
 * the outer record with the result. Its reads and those of orderIdOf go through text, so a missing
 * field, a wrong type and an empty string all count as absent.
 */
#include "online/iap/PurchaseRecord.h"

#include "engine/core/DataDecoder.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Signature.h"

namespace PurchaseRecord {
namespace {

using nlohmann::json;

// The store's purchase data is a few hundred bytes.
constexpr std::size_t kMaxSignedBytes = 16 * 1024;

std::optional<std::string> text(const json& record, const char* key) {
    if (!record.is_object()) {
        return std::nullopt;
    }
    auto it = record.find(key);
    if (it == record.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace

std::optional<std::string> orderIdOf(const json& record) {
    // An empty "orderId" counts as none, so the token is tried next. The same token gives the same
    // digest, so such a purchase keeps one id across calls.
    if (auto id = text(record, "orderId")) {
        return id;
    }
    if (auto token = text(record, "purchaseToken")) {
        return platform::crypto::md5Hex(*token);
    }
    return std::nullopt;
}

std::optional<json> signedPurchase(const json& record, const std::string& publicKey,
                                   std::string& why) {
    const auto data = text(record, "origiginaljson");
    const auto signature = text(record, "signature");
    if (!data || !signature) {
        why = "it carries no signed purchase data";
        return std::nullopt;
    }
    if (publicKey.empty()) {
        why = "no store key is set";
        return std::nullopt;
    }
    // Exactly 16384 bytes still pass. The test comes before the signature check and the parsing,
    // so neither runs on a longer text.
    if (data->size() > kMaxSignedBytes) {
        why = "its signed purchase data is too large";
        return std::nullopt;
    }
    // The check needs the text as it was received: JSON written out again could differ in spacing
    // or key order and would no longer match the signature.
    if (!platform::crypto::verifyRsaSha1(publicKey, *data, *signature)) {
        why = "its signature does not verify";
        return std::nullopt;
    }
    auto purchase = DataDecoder::decodeJson(*data, "a purchase's signed data");
    if (!purchase || !purchase->is_object()) {
        why = "its signed purchase data is not a JSON object";
        return std::nullopt;
    }
    for (const char* key : {"productId", "orderId", "purchaseToken"}) {
        const auto claimed = text(record, key);
        // An outer field that is absent or empty claims nothing and passes. A claimed value also
        // differs from an absent signed one, so it is refused.
        if (claimed && claimed != text(*purchase, key)) {
            why = std::string("its ") + key + " is not the signed one";
            return std::nullopt;
        }
    }
    // The loop above lets a record without a "productId" through, so the signed data must name the
    // product itself.
    if (!text(*purchase, "productId")) {
        why = "its signed purchase data names no product";
        return std::nullopt;
    }
    if (!orderIdOf(*purchase)) {
        why = "its signed purchase data has neither an order id nor a token";
        return std::nullopt;
    }
    return purchase;
}

std::string describe(const json& record) {
    const auto product = text(record, "productId");
    const auto order = orderIdOf(record);
    return "product " + product.value_or("(none)") + ", order " + order.value_or("(none)");
}

}  // namespace PurchaseRecord
