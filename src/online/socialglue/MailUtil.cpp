/*
 * Puts the shortened sender's name into fixed wording; an empty name leaves a message starting
 * with a space.
 */
#include "online/socialglue/MailUtil.h"

#include "online/socialglue/SocialHelper.h"

namespace MailUtil {

Mail makeSendLifeMail(const std::string& name) {
    return {"New life received!", SocialHelper::resetNameString(name).value_or("") +
                                      " send you a life! \nDo you want to resend one?"};
}

}  // namespace MailUtil
