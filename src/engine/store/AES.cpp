#include "engine/store/AES.h"

#include "engine/services/Helper.h"
#include "platform/crypto/StoreCipher.h"

namespace AES {

namespace {

// Derived once; the cipher wipes its key material when the process ends.
const platform::crypto::StoreCipher& cipher() {
    static const platform::crypto::StoreCipher c(Helper::AES_KEY());
    return c;
}

}  // namespace

std::optional<std::string> encrypt(std::string_view data) {
    return cipher().encrypt(data);
}

std::optional<std::string> decrypt(std::string_view data) {
    return cipher().decrypt(data);
}

}  // namespace AES
