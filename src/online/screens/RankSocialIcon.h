#pragma once
// One picture of the ranking strip: a copy of the layout element
// "RankIcon_1" with a dialog picture of kind "Rank" and copies of the rank,
// score and name labels.

#include <memory>

#include "online/screens/RankList.h"
#include "online/screens/SocialIcon.h"
#include "platform/Node.h"

class RankSocialIcon {
public:
    using Ptr = std::shared_ptr<RankSocialIcon>;

    // Null (logged) when the layout lacks the picture's templates.
    static Ptr create(const platform::Node& iconTemplate);

    // Rank `rank` (from 1) of the entry: its score, its picture (hidden
    // without one), its name cut at the first blank and to 12 bytes, and the
    // frame of a virtual player or of a person.
    void setInfo(int rank, const RankList::Entry& info);

    platform::Node::Ptr node;
    SocialIcon::Ptr icon;
    platform::Node::Ptr rankLabel, scoreLabel, nameLabel;
};
