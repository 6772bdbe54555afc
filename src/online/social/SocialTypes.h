#pragma once
// The handler types of the social facade. Reasons are whatever the social
// network's side reported (the desktop simulation gives a number); the game
// logs them and shows its own texts. App-server failures are the single
// value -1.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "online/appserver/AppServerClient.h"
#include "platform/Texture.h"

namespace Social {

using Done = std::function<void()>;
using Failed = std::function<void(const nlohmann::json& reason)>;
// The decoded player record ({"sid", "name"}).
using PlayerInfoHandler = std::function<void(const nlohmann::json& player)>;
// The decoded friends list ([{"sid", "name"}...]).
using FriendsHandler = std::function<void(const nlohmann::json& friends)>;
// A person's picture, shared with the picture pool that owns it.
using IconHandler = std::function<void(const std::string& sid,
                                       const std::shared_ptr<platform::Texture2D>& texture)>;
// The request type the Android side reports for a sent Facebook request.
using RequestTypeHandler = std::function<void(const nlohmann::json& type)>;

using ReplyHandler = AppServerClient::DecodedHandler;
using TextHandler = AppServerClient::TextHandler;
using ServerFailed = AppServerClient::FailHandler;

}  // namespace Social
