/*
 * Checks the form of mails and joins fetched and stored ones into a single list. Fetched mails
 * arrive as texts and pass through decodeMail; stored ones are already objects and pass through
 * isMail. Both then go through the same add step with one set of seen ids, so the fetched copy,
 * added first, wins over a stored one.
 */
#include "online/socialglue/MailList.h"

#include <set>

#include "engine/core/Common.h"
#include "engine/core/DataDecoder.h"
#include "online/appserver/AppServerProtocol.h"

namespace MailList {

namespace {

using json = nlohmann::json;

bool isText(const json& mail, const char* key) {
    auto it = mail.find(key);
    return it != mail.end() && it->is_string();
}

}  // namespace

bool isMail(const json& mail) {
    if (!mail.is_object() || !isText(mail, "from") || !isText(mail, "title") ||
        !isText(mail, "message")) {
        return false;
    }
    auto type = mail.find("type");
    if (type == mail.end() || !AppServerProtocol::wholeNumber(*type)) {
        return false;
    }
    auto id = mail.find("id");
    // The id may be missing, but one of another kind, such as null, refuses the mail.
    return id == mail.end() || id->is_string() || AppServerProtocol::wholeNumber(*id);
}

std::optional<json> decodeMail(const std::string& text) {
    auto mail = DataDecoder::decodeJson(text, "a mail");
    if (!mail || !isMail(*mail)) {
        xlog("MailList: a mail of the wrong form is skipped");
        return std::nullopt;
    }
    return mail;
}

json merge(const json& fetchedTexts, const std::optional<json>& stored) {
    json merged = json::array();
    std::set<std::string> seen;
    auto add = [&](json mail) {
        auto id = mail.find("id");
        // dump keeps the quotes of a text, so the number 7 and the text "7" are different ids and
        // both mails stay.
        if (id != mail.end() && !seen.insert(id->dump()).second) {
            return;
        }
        merged.push_back(std::move(mail));
    };
    // Anything but an array counts as no fetched mail; the stored ones are still merged.
    if (fetchedTexts.is_array()) {
        for (const json& text : fetchedTexts) {
            if (!text.is_string()) {
                continue;
            }
            if (auto mail = decodeMail(text.get<std::string>())) {
                add(std::move(*mail));
            }
        }
    }
    if (stored && stored->is_array()) {
        std::size_t dropped = 0;
        for (const json& mail : *stored) {
            if (isMail(mail)) {
                add(mail);
            } else {
                ++dropped;
            }
        }
        if (dropped > 0) {
            xlog("MailList: dropped " + std::to_string(dropped) +
                 " stored mails of the wrong form");
        }
    }
    return merged;
}

}  // namespace MailList
