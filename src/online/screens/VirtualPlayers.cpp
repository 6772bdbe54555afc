/*
 * Reads the ranking's virtual players from a JSON file, entry by entry, and makes a texture for
 * each that has picture text. Problems are logged and never stop the load: a bad file gives an
 * empty list, a bad entry costs just itself.
 */
#include "online/screens/VirtualPlayers.h"

#include "engine/core/Common.h"
#include "engine/core/DataDecoder.h"
#include "engine/core/XLog.h"
#include "online/appserver/AppServerProtocol.h"
#include "online/screens/RowParts.h"
#include "online/social/SocialPicture.h"

namespace VirtualPlayers {

std::vector<Player> load(const std::string& file) {
    std::vector<Player> players;
    const auto text = Common::readFile(file);
    if (!text) {
        XLog::info("VirtualPlayers: no " + file + "; the ranking has no virtual players");
        return players;
    }
    const auto decoded = DataDecoder::decodeJson(*text, file);
    if (!decoded || !decoded->is_array()) {
        XLog::info("VirtualPlayers: " + file + " is not a list; no virtual players");
        return players;
    }
    for (const nlohmann::json& entry : *decoded) {
        // The object test comes first because value() throws on other JSON types; a missing "sid"
        // becomes a JSON null for isValidId to judge.
        if (!entry.is_object() ||
            !AppServerProtocol::isValidId(entry.value("sid", nlohmann::json()))) {
            XLog::info("VirtualPlayers: an entry of " + file + " without a valid sid is skipped");
            continue;
        }
        Player p;
        p.sid = entry["sid"].get<std::string>();
        p.name = RowParts::textOf(entry, "name");
        const std::string icon = RowParts::textOf(entry, "icon");
        // A player without picture text is still listed, with a null texture.
        if (icon.empty()) {
            XLog::info("VirtualPlayers: " + p.sid + " has no picture");
        } else {
            p.texture = SocialPicture::createTexture(icon, p.sid);
        }
        players.push_back(std::move(p));
    }
    return players;
}

}  // namespace VirtualPlayers
