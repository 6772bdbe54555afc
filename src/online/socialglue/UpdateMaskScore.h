#pragma once
// The upload of the player's best level scores that the app server does not
// have yet. Each level has an upload flag per player in the saved data
// (SocialHelper::makeUpdateScoreSting); a level goes out while its flag is
// false and its best score is above 0.
//
// A successful upload marks only the levels that its request carried, and
// each only while its best score still equals the score sent, so a better
// score made while the request was in flight goes out with the next upload.
// A failure marks nothing: the same levels go out again next time.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace UpdateMaskScore {

// Handed to the facade, which ignores them.
inline constexpr int TIMEOUT_PUT = 30;
inline constexpr int SOCIALTYPE = 1;

// When logged in with a known id: "putlevelscore" with the unsent levels,
// even when there are none. Runs at every player-information arrival and
// after a level completed with a better or unsent score.
void putUpdateScore();
// Without the player's id, nothing; else the unsent levels 1 to "LevelCount"
// in ascending order, each {"level", "score"} (possibly none).
std::optional<nlohmann::json> getUpdatainfo();
// Every level's flag of `sid` set false (at log-out): all its scores go out
// again at its next log-in.
void resetUpdateState(const std::string& sid);

// The server took `sent` (the request's entries) for `sid`.
void PutLevelsInfoSuccessCallback(const std::string& sid, const nlohmann::json& sent);
void PutLevelsInfoFailedCallback(int reason);

}  // namespace UpdateMaskScore
