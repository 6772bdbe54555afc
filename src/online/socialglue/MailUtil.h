#pragma once
// The texts of a life mail, and the mail types.

#include <string>

namespace MailType {
inline constexpr int SEND_LIFE = 1;
}

namespace MailUtil {

struct Mail {
    std::string title;
    std::string message;
};

// "New life received!" and the sender's name (shortened to 12 bytes) followed
// by " send you a life! \nDo you want to resend one?".
Mail makeSendLifeMail(const std::string& name);

}  // namespace MailUtil
