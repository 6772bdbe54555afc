// In-app purchases: order ids, the store's signature, crediting exactly once
// across reports, inventory queries and runs (with the grant saved in the
// same write as the mark), what is logged, the desktop simulation, and the
// Java side's calls back as start-up wires them.

#include "online/iap/Iap.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Composition.h"
#include "engine/store/DataHelper.h"
#include "engine/store/FileAccesser.h"
#include "online/OnlineTestSupport.h"
#include "online/iap/PurchaseRecord.h"
#include "online/social/Social.h"
#include "platform/FileUtils.h"
#include "platform/bridge/BridgeCallbacks.h"
#include "support/StoreSigner.h"

namespace {

using namespace onlinetest;
using nlohmann::json;

constexpr const char* kEngineActivity = "com/engine/lib/EngineActivity";
constexpr const char* kSku = "coins_1";

// One signer is shared by the whole run, so the public key written to the settings belongs to the
// signatures made by record(). A test that needs a foreign key creates a StoreSigner of its own.
const support::StoreSigner& store() {
    static const support::StoreSigner signer;
    return signer;
}

// Tests override single members with designated initialisers, which must follow the order of
// declaration: product, orderId, token.
struct Purchase {
    std::string product = kSku;
    // An empty optional leaves the order id out of both the signed text and the record around it.
    std::optional<std::string> orderId = "GPA.1234-5678";
    std::string token = "secret-token-aaaa";
};

// A record as the Android side reports it: the store's signed purchase data
// and its signature, with the product, order and token beside them.
json record(const Purchase& p, const support::StoreSigner& signer = store()) {
    json original = {{"packageName", "app.hexpop"},
                     {"productId", p.product},
                     {"purchaseTime", 1700000000000LL},
                     {"purchaseState", 0},
                     {"purchaseToken", p.token}};
    json r = {{"productId", p.product}, {"purchaseToken", p.token}};
    if (p.orderId) {
        original["orderId"] = *p.orderId;
        r["orderId"] = *p.orderId;
    }
    // The text is dumped once, and that same string is both signed and stored. The signature
    // covers exact bytes, so even an added space makes the record invalid.
    const std::string text = original.dump();
    r["origiginaljson"] = text;
    r["signature"] = signer.sign(text);
    return r;
}

// `r` with `patch` merged in (a null member removes the key).
json patched(json r, const json& patch) {
    // merge_patch follows JSON merge patch rules, so a null removes the key. That differs from
    // assigning null with [], which keeps the key with a null value.
    r.merge_patch(patch);
    return r;
}

class IapTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = platform::FileUtils::getInstance();
        savedWritable_ = files.getWritablePath();
        savedDataRoot_ = files.getDataRoot();
        // "socialtest.json" is read from the shipped data root only.
        files.setDataRoot(writable.path());
        files.setWritablePath(writable.path() + "/");
        files.addSearchPath(writable.path(), true);
        // The saved data is reset after the paths have been moved, so that it is loaded from the
        // temporary directory and not from where the previous test pointed.
        UserDefault::resetForTesting();
        writeSettings(store().publicKey(), json::array({kSku, "coins_2"}));
        Iap::resetForTesting();
        Social::resetForTesting();
        Iap::registerSuccessCallback([this](const std::string& sku, const json& r) {
            credited.push_back({sku, r});
            DataHelper::changeCoin(100);  // what a shop would grant, without a flush of its own
        });
        Iap::registerSilenceSuccessCallback([this](const std::string& sku, const json& r) {
            silent.push_back({sku, r});
        });
        Iap::registerFailCallback([this](const std::string& sku, const std::string& reason) {
            failed.push_back({sku, reason});
        });
    }
    void TearDown() override {
        // The callbacks capture this fixture, so the module is reset before the fixture is
        // destroyed.
        Iap::resetForTesting();
        Social::resetForTesting();
        restoreDesktop();
        platform::clearBridgeCallbacks();
        auto& files = platform::FileUtils::getInstance();
        files.removeSearchPath(writable.path());
        files.setWritablePath(savedWritable_);
        files.setDataRoot(savedDataRoot_);
        // As in SetUp, the paths are put back first, so later reads of saved data and settings do
        // not go to the temporary directory.
        UserDefault::resetForTesting();
        GameSetup::resetForTesting();
    }

    // A null argument leaves the setting out altogether. Both parameters are JSON and not strings
    // or lists, so tests can also write values of the wrong type, such as the key 12.
    void writeSettings(const json& key, const json& skus) {
        json setup = {{"LevelCount", 20}};
        if (!key.is_null()) {
            setup[Iap::kPublicKeySetting] = key;
        }
        if (!skus.is_null()) {
            setup[Iap::kItemSkusSetting] = skus;
        }
        GameSetup::resetForTesting(writable.write("setup.json", setup.dump()));
    }
    // What a fresh run reads from the file now.
    json onDisk(const std::string& key) const {
        // A new FileAccesser reads the file itself, so a value that was changed in memory but not
        // yet written does not show up here.
        return FileAccesser(writable.file("GameConfig.json")).getKeyValue(key);
    }
    // A new run of the game: the saved data read back from the file.
    void restart() {
        // Callbacks must be registered again after this, as the tests that restart do. The
        // recorded bridge calls are kept, so consumed() counts across runs.
        UserDefault::resetForTesting();
        Iap::resetForTesting();
    }
    // The records passed to the Java side's "consumeItem", decoded.
    std::vector<json> consumed() const {
        // Also checks the form of each call: the first argument is the record's text and the
        // second repeats that record's signature. The list covers all recorded calls so far, so it
        // grows during a test.
        std::vector<json> out;
        for (const auto& c : bridge->to("consumeItem")) {
            EXPECT_EQ(c.classPath, kEngineActivity);
            EXPECT_EQ(c.signature, "(Ljava/lang/String;Ljava/lang/String;)V");
            const json r = json::parse(c.args.at(0).get<std::string>());
            EXPECT_EQ(c.args.at(1), r.at("signature"));
            out.push_back(r);
        }
        return out;
    }
    // Builds the inventory report as the Java side sends it: one text holding a JSON list of
    // records.
    static std::string inventory(const std::vector<json>& records) { return json(records).dump(); }

    // `detail` holds the purchase record for a success, the reason text for a failure, and null
    // for a silent success that comes with a product id alone.
    struct Outcome {
        std::string sku;
        json detail;
    };
    TempDir writable;
    // Installed while the fixture is constructed, so the Android side is in place before SetUp
    // runs. Holding the pointer keeps the recorded calls readable after restoreDesktop().
    std::shared_ptr<RecordingBridge> bridge = installAndroid();
    std::vector<Outcome> credited, silent, failed;

private:
    std::string savedWritable_;
    std::string savedDataRoot_;
};

// A usable order id is a non-empty text; otherwise the token's digest takes its place. That is why
// the three middle cases, all with the token "abc", share one expected id. With neither there is
// no id.
TEST(PurchaseRecordTest, TheOrderIdIsTheStoresOrTheTokensDigest) {
    const struct {
        const char* name;
        json record;
        std::optional<std::string> orderId;
    } cases[] = {
        {"an order id", {{"orderId", "GPA.1"}, {"purchaseToken", "abc"}}, "GPA.1"},
        {"no order id", {{"purchaseToken", "abc"}}, "900150983cd24fb0d6963f7d28e17f72"},
        {"an empty order id",
         {{"orderId", ""}, {"purchaseToken", "abc"}},
         "900150983cd24fb0d6963f7d28e17f72"},
        {"an order id that is no text",
         {{"orderId", 17}, {"purchaseToken", "abc"}},
         "900150983cd24fb0d6963f7d28e17f72"},
        {"neither", {{"productId", "x"}}, std::nullopt},
        {"not an object", json::array({"GPA.1"}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PurchaseRecord::orderIdOf(c.record), c.orderId);
    }
}

// A valid signature is not enough: the product, order and token beside the signed text must agree
// with what is inside it. The cases break one of these links at a time.
TEST(PurchaseRecordTest, OnlyWhatTheStoreSignedCounts) {
    const support::StoreSigner stranger;
    const json good = record({});
    // Changes one member and keeps the old signature, so a value claimed outside the signed text
    // no longer matches it.
    auto changed = [&](const char* key, const json& value) {
        json r = good;
        r[key] = value;
        return r;
    };
    // Signs the odd content with the right key, so the signature holds and the refusal has to come
    // from the content itself.
    auto resigned = [&](const std::string& original) {
        json r = good;
        r["origiginaljson"] = original;
        r["signature"] = store().sign(original);
        return r;
    };
    const struct {
        const char* name;
        json record;
        std::string key;
        bool accepted;
    } cases[] = {
        {"the store's record", good, store().publicKey(), true},
        {"no key set", good, "", false},
        {"another store's key", good, stranger.publicKey(), false},
        {"signed by another", record({}, stranger), store().publicKey(), false},
        {"a dearer product claimed", changed("productId", "coins_5"), store().publicKey(), false},
        {"another order claimed", changed("orderId", "GPA.9"), store().publicKey(), false},
        {"another token claimed", changed("purchaseToken", "t2"), store().publicKey(), false},
        {"an order id the store never signed",
         patched(record({.orderId = std::nullopt}), {{"orderId", "GPA.7"}}), store().publicKey(),
         false},
        {"the signed data changed",
         changed("origiginaljson", good["origiginaljson"].get<std::string>() + " "),
         store().publicKey(), false},
        {"no signature", changed("signature", nullptr), store().publicKey(), false},
        {"no signed data", changed("origiginaljson", nullptr), store().publicKey(), false},
        {"signed data that is no object", resigned("[1]"), store().publicKey(), false},
        {"signed data without a product", resigned(R"({"orderId":"GPA.1"})"), store().publicKey(),
         false},
        {"signed data without order or token",
         patched(resigned(R"({"productId":"coins_1"})"),
                 {{"orderId", nullptr}, {"purchaseToken", nullptr}}),
         store().publicKey(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const auto purchase = PurchaseRecord::signedPurchase(c.record, c.key, why);
        EXPECT_EQ(purchase.has_value(), c.accepted) << why;
        // `why` is filled exactly when the purchase is refused, so a caller can log it without a
        // second check.
        EXPECT_EQ(why.empty(), c.accepted);
    }
}

// Follows one purchase to its end: the request, the report, the credit, the consume call and the
// store's confirmation. Repeats of the report must end in another consume call and not another
// credit.
TEST_F(IapTest, AReportedPurchaseIsCreditedOnceThenConsumed) {
    Iap::purchaseItem(kSku);
    ASSERT_EQ(bridge->to("purchaseItem").size(), 1u);
    EXPECT_EQ(bridge->to("purchaseItem")[0].args, platform::BridgeArgs{kSku});
    EXPECT_EQ(Iap::currentPurchaseSku(), kSku);

    // The report comes as text. It is credited through the success callback first, and then handed
    // back to the Java side to be consumed.
    const json r = record({});
    Iap::androidPurchaseSuccess(r.dump());
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0].sku, kSku);
    EXPECT_EQ(credited[0].detail["orderId"], "GPA.1234-5678");
    ASSERT_EQ(consumed().size(), 1u);
    EXPECT_EQ(consumed()[0], r);  // the text as received
    // A note that this product still has to be consumed is saved under its id, so that it outlives
    // the run. It goes away when androidConsumeSuccess() confirms the product.
    EXPECT_EQ(onDisk("needconsume_coins_1")["orderId"], "GPA.1234-5678");

    // The same report again, in this run or the next: consumed, never credited again.
    Iap::androidPurchaseSuccess(r.dump());
    restart();
    Iap::registerSuccessCallback([this](const std::string& sku, const json& d) {
        credited.push_back({sku, d});
    });
    Iap::androidPurchaseSuccess(r.dump());
    Iap::androidQueryInventorySuccess(inventory({r}));
    EXPECT_EQ(credited.size(), 1u);
    EXPECT_TRUE(silent.empty());
    // Four consume calls: the first report, its repeat, the report after the restart and the
    // inventory query after that.
    EXPECT_EQ(consumed().size(), 4u);
    // The callback registered after the restart grants nothing, so these 100 coins are the first
    // grant read back from the file.
    EXPECT_EQ(DataHelper::getCoin(), 100);

    Iap::androidConsumeSuccess(kSku);
    EXPECT_TRUE(onDisk("needconsume_coins_1").is_null());
}

// If the mark were saved without the coins, a crash between the two writes would lose the purchase
// for good; the other way round it would be credited twice.
TEST_F(IapTest, TheGrantIsSavedInTheSameWriteAsTheMark) {
    Iap::androidPurchaseSuccess(record({}).dump());
    // Nothing flushed after the success callback granted the coins, yet both are on disk.
    EXPECT_EQ(onDisk("coin"), 100);
    EXPECT_EQ(onDisk("purchasedorder_GPA.1234-5678"), true);
}

// A failure report is not final, because the store may have completed the payment anyway. The
// module therefore asks for the inventory at once and credits what it finds through the silent
// callback.
TEST_F(IapTest, AFailureReportThenTwoInventoryQueriesCreditOnceAndConsume) {
    Iap::purchaseItem(kSku);
    Iap::androidPurchaseFail("user cancelled");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].sku, kSku);
    EXPECT_EQ(failed[0].detail, "user cancelled");
    EXPECT_EQ(Iap::currentPurchaseSku(), "");
    ASSERT_EQ(bridge->to("queryInventory").size(), 1u);
    // The query names the sold products from the settings as one text holding a JSON list.
    EXPECT_EQ(bridge->to("queryInventory")[0].args,
              platform::BridgeArgs{R"(["coins_1","coins_2"])"});
    EXPECT_EQ(bridge->to("queryInventory")[0].signature, "(Ljava/lang/String;)V");

    // The store completed it after all: the inventory lists it.
    const json r = record({});
    // The first query credits the purchase and leaves it unconsumed; the second recognises the
    // saved order and asks for it to be consumed.
    Iap::androidQueryInventorySuccess(inventory({r}));
    ASSERT_EQ(silent.size(), 1u);
    EXPECT_EQ(silent[0].sku, kSku);
    EXPECT_TRUE(credited.empty());
    EXPECT_TRUE(consumed().empty());  // consumed at the next query

    restart();  // across a restart too
    Iap::registerSilenceSuccessCallback([this](const std::string& sku, const json& d) {
        silent.push_back({sku, d});
    });
    Iap::androidQueryInventorySuccess(inventory({r}));
    // Still one credit after the restart, so the order's mark was read back from the file and not
    // just remembered.
    EXPECT_EQ(silent.size(), 1u);
    ASSERT_EQ(consumed().size(), 1u);
    EXPECT_EQ(consumed()[0], r);
}

// Some records carry no order id. The digest of the token is then used both as the key of the
// saved mark and as the "orderId" handed to the callback, which keeps a repeat recognisable.
TEST_F(IapTest, WithoutOrderIdThePurchaseIsKnownByItsTokensDigest) {
    const json r = record({.orderId = std::nullopt, .token = "abc"});
    Iap::androidPurchaseSuccess(r.dump());
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0].detail["orderId"], "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(onDisk("purchasedorder_900150983cd24fb0d6963f7d28e17f72"), true);

    Iap::androidQueryInventorySuccess(inventory({r}));
    EXPECT_EQ(credited.size(), 1u);
    EXPECT_TRUE(silent.empty());
    // One consume call comes from the report and one from the query. The query consumes straight
    // away here because the report had already credited the order.
    EXPECT_EQ(consumed().size(), 2u);
}

// A refused record must not be consumed either: consuming it would use up a purchase that was
// never credited.
TEST_F(IapTest, ARecordThatDoesNotVerifyIsNeitherCreditedNorConsumed) {
    const support::StoreSigner stranger;
    json dearer = record({});
    // The signed text still says coins_1, so the claim of coins_5 beside it does not match.
    dearer["productId"] = "coins_5";
    const struct {
        const char* name;
        json key;
        json record;
    } cases[] = {
        {"forged", store().publicKey(), record({}, stranger)},
        {"a product changed", store().publicKey(), dearer},
        {"no key set", nullptr, record({})},
        {"an empty key", "", record({})},
        {"a key that is no text", 12, record({})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(c.key, json::array({kSku}));
        Iap::androidPurchaseSuccess(c.record.dump());
        Iap::androidQueryInventorySuccess(inventory({c.record}));
        // The second query matters: an accepted purchase is credited at the first one and consumed
        // at the next, so a single query could not show that nothing is consumed.
        Iap::androidQueryInventorySuccess(inventory({c.record}));
        EXPECT_TRUE(credited.empty());
        EXPECT_TRUE(silent.empty());
        EXPECT_TRUE(consumed().empty());
        // The order must stay unmarked as well. A mark left by a refused record would keep a
        // genuine one with the same order id from being credited later.
        EXPECT_FALSE(DataHelper::getPurchasedOrder("GPA.1234-5678"));
    }
}

// Takes four paths under capture: a reported purchase (77), a silent credit (78), its later
// consumption, and a refusal for a foreign signature (79). Tokens, signatures and signed text must
// stay out of the log, while the order ids must be there to trace a purchase.
TEST_F(IapTest, PurchasesAreLoggedByProductAndOrderOnly) {
    const json r = record({.orderId = "GPA.77"});
    const std::string signature = r["signature"];
    ::testing::internal::CaptureStdout();
    Iap::androidPurchaseSuccess(r.dump());
    Iap::androidQueryInventorySuccess(inventory({r, record({.orderId = "GPA.78"})}));
    Iap::androidQueryInventorySuccess(inventory({record({.orderId = "GPA.78"})}));
    Iap::androidPurchaseSuccess(record({.orderId = "GPA.79"}, support::StoreSigner(1024)).dump());
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("secret-token"), std::string::npos) << out;
    // A piece from the start of the signature is searched for, so a shortened signature in the log
    // would be caught too.
    EXPECT_EQ(out.find(signature.substr(0, 24)), std::string::npos) << out;
    EXPECT_EQ(out.find("origiginaljson"), std::string::npos) << out;
    for (const char* order : {"GPA.77", "GPA.78", "GPA.79"}) {
        EXPECT_NE(out.find(order), std::string::npos) << order;
    }
    EXPECT_NE(out.find("product coins_1"), std::string::npos);
}

// The texts go to both entry points, since what one might read, such as the list "[]", is wrong
// for the other.
TEST_F(IapTest, GarbleFromTheJavaSideIsLoggedAndChangesNothing) {
    for (const char* text : {"", "not json", "[]", "42", "{\"productId\":", "null"}) {
        SCOPED_TRACE(text);
        Iap::androidPurchaseSuccess(text);
        Iap::androidQueryInventorySuccess(text);
    }
    // A proper list with useless entries: each is passed over, including the object that names a
    // product but has no signed data.
    Iap::androidQueryInventorySuccess(R"([1, "x", null, {}, {"productId": "coins_1"}])");
    // More than two million opening brackets that are never closed. The call has to come back from
    // this and credit nothing.
    Iap::androidQueryInventorySuccess(std::string(2 * 1024 * 1024, '['));
    EXPECT_TRUE(credited.empty());
    EXPECT_TRUE(silent.empty());
    EXPECT_TRUE(consumed().empty());
}

// A setting that is missing or not a list yields no products, while a list with bad entries keeps
// its good ones: "a" and "b" remain out of five.
TEST_F(IapTest, TheSoldProductsComeFromTheSettings) {
    const struct {
        const char* name;
        json setting;
        std::vector<std::string> skus;
    } cases[] = {
        {"a list", json::array({"a", "b"}), {"a", "b"}},
        {"missing", nullptr, {}},
        {"empty", json::array(), {}},
        {"not a list", "a", {}},
        {"with entries that are no product ids",
         json::array({"a", 3, "", nullptr, "b"}),
         {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(store().publicKey(), c.setting);
        EXPECT_EQ(Iap::GetIapItemSkus(), c.skus);
    }
    // Nothing sold: a failure asks for no inventory.
    bridge->calls.clear();
    writeSettings(store().publicKey(), json::array());
    // The failure callback still runs; just the inventory query is left out, as there is no
    // product to ask about.
    Iap::androidPurchaseFail("error");
    EXPECT_TRUE(bridge->to("queryInventory").empty());
    EXPECT_EQ(failed.size(), 1u);
}

TEST_F(IapTest, BillingSupportAndAStoreThatCannotBeAsked) {
    bridge->answers["isBillingSupport"] = true;
    EXPECT_TRUE(Iap::isBillingSupport());
    bridge->answers["isBillingSupport"] = false;
    EXPECT_FALSE(Iap::isBillingSupport());
    // The answer has to go as well as the flag being set, because failUnanswered acts on calls
    // that have no answer.
    bridge->answers.clear();
    bridge->failUnanswered = true;
    EXPECT_FALSE(Iap::isBillingSupport());

    // A purchase the Java side cannot start fails at once instead of waiting forever.
    Iap::purchaseItem(kSku);
    // The failure is there as soon as purchaseItem() returns, and the current product is cleared,
    // so the shop is not left waiting for a report that will not come.
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].sku, kSku);
    EXPECT_EQ(Iap::currentPurchaseSku(), "");

    restoreDesktop();
    EXPECT_TRUE(Iap::isBillingSupport());
}

// Without the Java side, the number in socialtest.json picks the outcome: 1 or no file for
// success, 2 for silent success, 3 for failure. The text "1" counts as a failure, so the type
// matters too.
TEST_F(IapTest, TheDesktopSimulationHasThreeOutcomesAndCreditsNothing) {
    restoreDesktop();
    const struct {
        const char* name;
        const char* testFile;  // socialtest.json, or none
        int successes, silences, failures;
    } cases[] = {
        {"no test file", nullptr, 1, 0, 0},
        {"1", R"({"PurchaseItemSuccess": 1})", 1, 0, 0},
        {"2", R"({"PurchaseItemSuccess": 2})", 0, 1, 0},
        {"3", R"({"PurchaseItemSuccess": 3})", 0, 0, 1},
        {"a text", R"({"PurchaseItemSuccess": "1"})", 0, 0, 1},
    };
    std::vector<std::string> fakeOrders;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        credited.clear();
        silent.clear();
        failed.clear();
        // Removed before each case, so that the first one runs with no file and a later one does
        // not read its predecessor's.
        std::filesystem::remove(writable.file("socialtest.json"));
        if (c.testFile) {
            writable.write("socialtest.json", c.testFile);
        }
        // Resetting Social makes the next purchase read the test file again instead of using what
        // was loaded for the case before.
        Social::resetForTesting();
        Iap::purchaseItem(kSku);
        ASSERT_EQ(credited.size(), static_cast<size_t>(c.successes));
        ASSERT_EQ(silent.size(), static_cast<size_t>(c.silences));
        ASSERT_EQ(failed.size(), static_cast<size_t>(c.failures));
        if (c.successes) {
            EXPECT_EQ(credited[0].sku, kSku);
            const json& order = credited[0].detail;
            EXPECT_EQ(order["signature"], "");
            const json original = json::parse(order["origiginaljson"].get<std::string>());
            EXPECT_EQ(original["productId"], kSku);
            EXPECT_EQ(original["packageName"], "simulator");
            EXPECT_EQ(original["purchaseState"], 0);
            EXPECT_EQ(original["orderId"].get<std::string>().rfind("GPA.", 0), 0u);
            // The simulated order ids are kept, so that the end of the test can look each one up
            // among the purchased orders.
            fakeOrders.push_back(original["orderId"]);
            EXPECT_TRUE(original["purchaseTime"].is_number_integer());
            EXPECT_EQ(Iap::currentPurchaseSku(), kSku);
        }
        if (c.silences) {
            EXPECT_EQ(silent[0].sku, kSku);
            EXPECT_TRUE(silent[0].detail.is_null());  // the product id alone
        }
        if (c.failures) {
            EXPECT_EQ(failed[0].detail, "error");
            EXPECT_EQ(Iap::currentPurchaseSku(), "");
        }
    }
    // Nothing was noted, marked or consumed.
    EXPECT_TRUE(bridge->calls.empty());
    EXPECT_TRUE(onDisk("needconsume_coins_1").is_null());
    for (const std::string& order : fakeOrders) {
        EXPECT_FALSE(DataHelper::getPurchasedOrder(order)) << order;
    }
}

// Goes through the callback names that the Java side uses, so a name that is misspelt or left out
// of the wiring fails here, although direct calls to Iap would still work.
TEST_F(IapTest, TheJavaSidesCallsBackReachThePurchaseModuleAsWired) {
    Composition::wire();
    Iap::purchaseItem(kSku);
    EXPECT_TRUE(platform::callBridgeCallback("androidPurchaseFail", {"network down"}));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].detail, "network down");

    const json r = record({});
    // The purchase reported as failed turns up in the inventory and is credited silently. The
    // success report that follows finds the order marked and just consumes it, which gives the
    // single consume call below.
    EXPECT_TRUE(platform::callBridgeCallback("androidQueryInventorySuccess", {inventory({r})}));
    EXPECT_EQ(silent.size(), 1u);
    EXPECT_TRUE(platform::callBridgeCallback("androidPurchaseSuccess", {r.dump()}));
    EXPECT_TRUE(credited.empty());  // already credited
    EXPECT_EQ(consumed().size(), 1u);
    EXPECT_TRUE(platform::callBridgeCallback("androidConsumeSuccess", {kSku}));
    EXPECT_TRUE(onDisk("needconsume_coins_1").is_null());

    // A call without its text is dropped.
    EXPECT_TRUE(platform::callBridgeCallback("androidPurchaseFail", {}));
    // The result is true even though the call is dropped, so it tells that the name is registered,
    // not that the arguments were accepted. The unchanged failure count shows the drop.
    EXPECT_TRUE(platform::callBridgeCallback("androidPurchaseFail", {7}));
    EXPECT_EQ(failed.size(), 1u);
    // For these names just the registration is checked; they are not called.
    for (const char* name :
         {"getGoogleAdIdCallback", "androidPlayVideoAdSuccess", "androidPlayVideoAdFailed"}) {
        EXPECT_TRUE(platform::hasBridgeCallback(name)) << name;
    }
}

}  // namespace
