#pragma once
// The rule that merges fetched mail with the mail kept from earlier runs.
// Mails are JSON objects with "from", "title" and "message" texts, a whole
// "type" and, usually, an "id" (a text or a whole number, compared as given).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace MailList {

// The mail of one reply text, or nothing (logged) when the text does not
// decode to a mail.
std::optional<nlohmann::json> decodeMail(const std::string& text);
// Whether `mail` has the form above.
bool isMail(const nlohmann::json& mail);

// The fetched mails (an array of mail texts, in reply order) followed by the
// stored ones (an array of mails, in their order), keeping the first mail of
// each "id"; mails without an id are all kept. Entries that are not mails are
// dropped (logged).
nlohmann::json merge(const nlohmann::json& fetchedTexts,
                     const std::optional<nlohmann::json>& stored);

}  // namespace MailList
