// The social store "SocialData.json": its file form (the saved data's
// encrypted form, read back after a restart), what survives a log-out, and
// damaged or missing files.

#include "online/social/SocialUserDefault.h"

#include <gtest/gtest.h>

#include "engine/StoreTestFiles.h"
#include "engine/core/SocialTimeouts.h"
#include "online/SocialFixture.h"

namespace {

using namespace socialtest;
namespace Store = SocialUserDefault;

// Each test gets one store file inside the fixture's directory. Checks made after restart() see
// what reached that file, while checks made before it may be answered from memory, so a test about
// saved data needs the restart.
class SocialStoreTest : public SocialFixture {
protected:
    std::string file() const { return dir.file(Store::kFileName); }
    // A new run: the store is read again from its file.
    void restart() { Store::resetForTesting(dir.path()); }
};

TEST_F(SocialStoreTest, EverySetterWritesTheEncryptedFileAtOnce) {
    Store::setFacebookLogin(true);
    Store::setFacebookInfo(R"({"sid":"p1","name":"Pat"})");
    Store::setFacebookFriendsInfo(R"([{"sid":"f1","name":"Fay"}])");
    Store::saveUserIcon("f1", "QUJD");

    // The file is read before any restart or closing call, so the setters alone must have written
    // it. Both sides are parsed, so key order and spacing don't matter. The player and friends
    // records are stored as strings that hold JSON, hence the escaped quotes, and a picture's key
    // is a fixed prefix followed by the sid, here "f1".
    const auto plain = storetest::decryptFile(file());
    ASSERT_TRUE(plain);
    EXPECT_EQ(json::parse(*plain), json::parse(R"({
        "facebookislogin": true,
        "playerfacebookinfo": "{\"sid\":\"p1\",\"name\":\"Pat\"}",
        "facebookfriendsinfo": "[{\"sid\":\"f1\",\"name\":\"Fay\"}]",
        "playerfacebookiconf1": "QUJD"})"));
    EXPECT_FALSE(storetest::exists(file() + ".tmp"));

    restart();
    EXPECT_TRUE(Store::isFacebookLogin());
    EXPECT_EQ(Store::getFacebookId(), "p1");
    EXPECT_EQ(Store::getFacebookFriendInfoById("f1"), json({{"sid", "f1"}, {"name", "Fay"}}));
    EXPECT_EQ(Store::getUserIcon("f1"), "QUJD");
    // The saved data is a file of its own.
    EXPECT_FALSE(storetest::exists(dir.file("GameConfig.json")));
}

TEST_F(SocialStoreTest, ALogOutKeepsTheFriendsAndPictures) {
    Store::setFacebookLogin(true);
    Store::setFacebookInfo(R"({"sid":"p1","name":"Pat"})");
    Store::setFacebookFriendsInfo(R"([{"sid":"f1","name":"Fay"}])");
    Store::saveUserIcon("p1", "QUJD");
    Social::facebookLogout({}, {}, TIME_FOR_LOGOUT);
    restart();
    // These checks follow a restart, so they show that the flag and the player's record are gone
    // from the file as well as from memory.
    EXPECT_FALSE(Store::isFacebookLogin());
    EXPECT_FALSE(Store::getFacebookId());
    EXPECT_FALSE(Store::getFacebookInfo());
    EXPECT_TRUE(Store::getFacebookFriendsInfo());
    EXPECT_EQ(Store::getUserIcon("p1"), "QUJD");
}

TEST_F(SocialStoreTest, ANewRecordIsReadInsteadOfTheKeptCopy) {
    Store::setFacebookInfo(R"({"sid":"p1","name":"Pat"})");
    // This read between the two writes matters: it lets the store keep a parsed copy of the first
    // record, which the second setter must then replace.
    EXPECT_EQ(Store::getFacebookId(), "p1");
    Store::setFacebookInfo(R"({"sid":"p2","name":"Sam"})");
    EXPECT_EQ(Store::getFacebookId(), "p2");
    Store::setFacebookFriendsInfo(R"([{"sid":"f1","name":"Fay"}])");
    EXPECT_EQ(Store::getFacebookFriendsInfo()->size(), 1u);
    Store::setFacebookFriendsInfo(R"([])");
    // A saved empty list is still a value: the getter returns a list of size 0, whereas a store
    // without the record returns nothing.
    EXPECT_TRUE(Store::getFacebookFriendsInfo()->empty());
}

TEST_F(SocialStoreTest, AMissingEmptyOrDamagedFileIsAnEmptyStore) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // The damaged-record case must stay last, because the check after the loop reads the flag from
    // the file it leaves behind.
    const Case cases[] = {
        {"missing", [](const std::string&) {}},
        {"empty", [](const std::string& f) { storetest::writeBytes(f, ""); }},
        {"not encrypted JSON", [](const std::string& f) { storetest::writeBytes(f, "{\"x\":1}"); }},
        {"a record that is not one",
         [](const std::string& f) {
             // This file decrypts and parses as a whole; only the inner record is wrong, with no
             // sid and a number as its name.
             storetest::writeEncrypted(
                 f, R"({"facebookislogin": true, "playerfacebookinfo": "{\"name\": 5}"})");
         }},
    };
    for (const Case& c : cases) {
        // Each case starts without the file of the one before. In the first round there may be
        // nothing to remove, which std::filesystem::remove reports by returning false.
        std::filesystem::remove(file());
        c.make(file());
        restart();
        EXPECT_FALSE(Store::getFacebookId()) << c.what;
        EXPECT_FALSE(Store::getFacebookFriendsInfo()) << c.what;
        EXPECT_FALSE(Store::getUserIcon("p1")) << c.what;
    }
    // The flag of the last case is read; its broken record gives no id.
    EXPECT_TRUE(Store::isFacebookLogin());
}

TEST_F(SocialStoreTest, ThePlayersPictureMakesATexture) {
    EXPECT_EQ(Store::getFacebookIcon(), nullptr);  // no player
    Store::setFacebookInfo(R"({"sid":"p1","name":"Pat"})");
    EXPECT_EQ(Store::getFacebookIcon(), nullptr);  // no picture
    Store::saveUserIcon("p1", pngBase64(6, 4, support::kGreen));
    auto texture = Store::getFacebookIcon();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelsWide(), 6);
    EXPECT_NE(Store::getFacebookIcon(), texture);  // a new one each time
    // The bad text replaces a picture that has just worked, so a null result also shows that the
    // earlier image is not served again.
    Store::saveUserIcon("p1", "not base64!");
    EXPECT_EQ(Store::getFacebookIcon(), nullptr);
}

}  // namespace
