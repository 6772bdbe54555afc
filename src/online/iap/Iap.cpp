/*
 * Takes purchase reports from the store, hands each new order to the registered callbacks and has
 * the store consume it. androidPurchaseSuccess and androidQueryInventorySuccess both lead to
 * credit, which verifies the record, looks up its order id, runs a callback and marks the order. A
 * reported purchase is consumed straight after that, while an inventory entry is consumed only if
 * its order was marked earlier. The callbacks and the product being bought sit in one shared
 * Module; simulated purchases call the callbacks directly and bypass credit.
 */
#include "online/iap/Iap.h"

#include <cmath>
#include <optional>

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/DataDecoder.h"
#include "engine/services/GameSetup.h"
#include "engine/store/DataHelper.h"
#include "online/iap/PurchaseRecord.h"
#include "online/social/Social.h"

namespace Iap {
namespace {

using nlohmann::json;

// A purchase record is a few hundred bytes; an inventory a handful of them.
constexpr std::size_t kMaxRecordBytes = 64 * 1024;
constexpr std::size_t kMaxInventoryBytes = 1024 * 1024;

struct Module {
    // Remembered because a failure report from the Java side carries only a reason, not the
    // product it is about.
    std::string currentPurchaseSku;
    PurchaseCallback successCallback;
    PurchaseCallback silenceSuccessCallback;
    FailCallback failCallback;
    CancelCallback cancelCallback;
};

Module& module() {
    static Module m;
    return m;
}

void log(const std::string& text) {
    xlog("Iap: " + text);
}

std::string publicKey() {
    return GameSetup::GetString(kPublicKeySetting).value_or("");
}

std::optional<json> decode(const std::string& text, std::size_t cap, const char* what) {
    // Tested before decoding, so an oversized text is never parsed; a text of exactly `cap` bytes
    // is still accepted.
    if (text.size() > cap) {
        log(std::string("ignoring ") + what + " of " + std::to_string(text.size()) + " bytes");
        return std::nullopt;
    }
    return DataDecoder::decodeJson(text, what);
}

// Marks the order when it leaves scope, after the grant, also when the
// callback faulted: the mark's write saves the grant with it.
class OrderMark {
public:
    explicit OrderMark(std::string orderId) : orderId_(std::move(orderId)) {}
    // Not copyable, since each copy would write the mark again when it is destroyed.
    OrderMark(const OrderMark&) = delete;
    OrderMark& operator=(const OrderMark&) = delete;
    ~OrderMark() { DataHelper::setPurchasedOrder(orderId_, true); }

private:
    std::string orderId_;
};

// Refused tells the caller to leave the purchase with the store. The other two both mean that the
// order is marked; they are kept apart because the inventory path consumes only orders marked
// earlier.
enum class Credit { Credited, AlreadyCredited, Refused };

// Credits a record unless it was credited before or does not verify.
Credit credit(json record, bool silently) {
    std::string why;
    // The product and order ids used below are read from the purchase returned here, not from the
    // outer fields of the record.
    const auto purchase = PurchaseRecord::signedPurchase(record, publicKey(), why);
    if (!purchase) {
        log("not crediting " + PurchaseRecord::describe(record) + ": " + why);
        return Credit::Refused;
    }
    const std::string sku = (*purchase)["productId"].get<std::string>();
    // The dereference needs every purchase that signedPurchase accepts to have an order id.
    const std::string orderId = *PurchaseRecord::orderIdOf(*purchase);
    if (DataHelper::getPurchasedOrder(orderId)) {
        return Credit::AlreadyCredited;
    }
    // Changes only this function's copy of the record; the caller's stays as it came.
    record["orderId"] = orderId;
    // Noted before the callback runs; androidConsumeSuccess later replaces the note with null.
    DataHelper::setNeedConsumeItem(sku, record);
    log(std::string(silently ? "silently " : "") + "crediting product " + sku + ", order " +
        orderId);
    // Declared before the callback is called, so its destructor runs after it. It needs a name: an
    // unnamed temporary would be destroyed at the end of this line and mark the order before the
    // grant.
    const OrderMark mark(orderId);
    // A copy is called, so the callback may register or clear callbacks while it runs.
    const PurchaseCallback callback =
        silently ? module().silenceSuccessCallback : module().successCallback;
    if (callback) {
        callback(sku, record);
    }
    return Credit::Credited;
}

void consume(const std::string& recordText, const json& record) {
    log("consuming " + PurchaseRecord::describe(record));
    // A signature that is missing or not a text is sent as an empty text, because the Java method
    // takes two strings.
    const json signature = record.value("signature", json(""));
    Common::callJavaFunction(Common::kEngineActivityClass, "consumeItem",
                             {recordText, signature.is_string() ? signature : json("")},
                             "(Ljava/lang/String;Ljava/lang/String;)V");
}

// By value: the product id may be the one being cleared.
void fail(std::string sku, const std::string& reason) {
    // Cleared before the callback runs, so a purchase that the callback starts keeps its own
    // product id.
    module().currentPurchaseSku.clear();
    if (const FailCallback callback = module().failCallback) {
        callback(sku, reason);
    }
}

void simulatePurchase(const std::string& sku) {
    const json order = makeFakeOrder(sku);
    const json outcome = Social::testSetting("PurchaseItemSuccess", 1);
    // JSON values are compared: the number 1 matches, while the text "1" does not and ends in the
    // failure branch.
    if (outcome == 1) {
        if (const PurchaseCallback callback = module().successCallback) {
            callback(sku, order);
        }
    } else if (outcome == 2) {
        if (const PurchaseCallback callback = module().silenceSuccessCallback) {
            callback(sku, nullptr);
        }
    } else {
        fail(sku, "error");
    }
}

}  // namespace

void registerSuccessCallback(PurchaseCallback cb) {
    module().successCallback = std::move(cb);
}

void registerSilenceSuccessCallback(PurchaseCallback cb) {
    module().silenceSuccessCallback = std::move(cb);
}

void registerFailCallback(FailCallback cb) {
    module().failCallback = std::move(cb);
}

void registerCancelCallback(CancelCallback cb) {
    module().cancelCallback = std::move(cb);
}

void unregisterAllCallback() {
    Module& m = module();
    m.successCallback = {};
    m.silenceSuccessCallback = {};
    m.failCallback = {};
    m.cancelCallback = {};
}

bool isBillingSupport() {
    if (!isAndroid()) {
        return true;
    }
    return Common::callJavaFunction<bool>(Common::kEngineActivityClass, "isBillingSupport", {},
                                          "()Z")
        .value_or(false);
}

void queryInventory(const std::vector<std::string>& skus) {
    if (!isAndroid()) {
        return;
    }
    // The Java method takes a single string, so the ids travel as one JSON text such as ["a","b"].
    const std::string list = json(skus).dump();
    log("asking for the unconsumed purchases of " + list);
    Common::callJavaFunction(Common::kEngineActivityClass, "queryInventory", {list},
                             "(Ljava/lang/String;)V");
}

void purchaseItem(const std::string& itemSku) {
    // Set before anything can answer, since a failure may be reported within this very call and
    // clears the id again.
    module().currentPurchaseSku = itemSku;
    if (!isAndroid()) {
        simulatePurchase(itemSku);
        return;
    }
    // Without the call nothing would ever answer: the shop hears of a failure.
    if (!Common::callJavaFunction(Common::kEngineActivityClass, "purchaseItem", {itemSku},
                                  "(Ljava/lang/String;)V")) {
        log("the store could not be asked for " + itemSku);
        fail(itemSku, "error");
    }
}

const std::string& currentPurchaseSku() {
    return module().currentPurchaseSku;
}

json makeFakeOrder(const std::string& itemSku) {
    // A clock reading of 1700000000123 ms gives the order id "GPA.1700000000123" and the purchase
    // time 1700000000, in whole seconds.
    const double ms = Common::getCurrentTimeMS();
    const json original = {{"orderId", "GPA." + std::to_string(static_cast<long long>(ms))},
                           {"productId", itemSku},
                           {"purchaseTime", static_cast<long long>(std::floor(ms / 1000))},
                           {"purchaseState", 0},
                           {"packageName", "simulator"}};
    return {{"signature", ""}, {"origiginaljson", original.dump()}};
}

std::vector<std::string> GetIapItemSkus() {
    const auto setting = GameSetup::Get(kItemSkusSetting);
    std::vector<std::string> skus;
    if (!setting) {
        return skus;
    }
    if (!setting->is_array()) {
        log(std::string("the setting ") + kItemSkusSetting + " is not a list; nothing is sold");
        return skus;
    }
    // Unusable entries are skipped one by one, so ["a", "", 5] still gives "a".
    for (const json& sku : *setting) {
        if (sku.is_string() && !sku.get_ref<const std::string&>().empty()) {
            skus.push_back(sku.get<std::string>());
        } else {
            log(std::string("skipping a product id of ") + kItemSkusSetting + ": " + sku.dump());
        }
    }
    return skus;
}

void androidPurchaseSuccess(const std::string& purchaseInfo) {
    const auto record = decode(purchaseInfo, kMaxRecordBytes, "a purchase record");
    if (!record || !record->is_object()) {
        log("a purchase was reported that is not a purchase record");
        return;
    }
    // A record that does not verify stays with the store, unconsumed.
    if (credit(*record, false) != Credit::Refused) {
        consume(purchaseInfo, *record);
    }
}

void androidPurchaseFail(const std::string& reason) {
    log("purchase failed: " + reason);
    const std::vector<std::string> skus = GetIapItemSkus();
    // Without product ids there is nothing to ask about, but the failure is still reported below.
    if (!skus.empty()) {
        queryInventory(skus);
    }
    fail(module().currentPurchaseSku, reason);
}

void androidConsumeSuccess(const std::string& sku) {
    DataHelper::setNeedConsumeItem(sku, nullptr);
}

void androidQueryInventorySuccess(const std::string& purchases) {
    const auto list = decode(purchases, kMaxInventoryBytes, "the purchase inventory");
    if (!list || !list->is_array()) {
        log("the inventory is not a list of purchases");
        return;
    }
    log("inventory of " + std::to_string(list->size()) + " purchase(s)");
    for (const json& record : *list) {
        if (!record.is_object()) {
            log("skipping an inventory entry that is not a purchase record");
            continue;
        }
        // An entry credited just now is not consumed in this pass. Its order is now marked, so if
        // a later inventory lists it again it comes back as AlreadyCredited and is consumed then.
        // Refused entries are left as they are.
        if (credit(record, true) == Credit::AlreadyCredited) {
            consume(record.dump(), record);
        }
    }
}

void resetForTesting() {
    // Clears only what is held in memory here; order marks and consumption notes belong to
    // DataHelper and stay.
    module() = Module{};
}

}  // namespace Iap
