/*
 * Makes one picture of the strip from layout copies and fills it from a ranking entry. create must
 * have succeeded before setInfo, which uses the icon without a check.
 */
#include "online/screens/RankSocialIcon.h"

#include <string>

#include "engine/widgets/NodeUtil.h"
#include "level/dialogs/DialogParts.h"
#include "online/screens/RowParts.h"
#include "online/socialglue/SocialHelper.h"

RankSocialIcon::Ptr RankSocialIcon::create(const platform::Node& iconTemplate) {
    auto p = std::make_shared<RankSocialIcon>();
    p->node = NodeUtil::cloneCCNode(iconTemplate);
    p->icon = RowParts::iconInto(*p->node, "Rank");
    // The picture is the one required part; a label the layout lacks just stays null.
    if (!p->icon) {
        return nullptr;
    }
    p->rankLabel = RowParts::copyInto(*p->node, "RankLabel");
    p->scoreLabel = RowParts::copyInto(*p->node, "RankScoreLabel");
    p->nameLabel = RowParts::copyInto(*p->node, "RankNameLable");
    return p;
}

void RankSocialIcon::setInfo(int rank, const RankList::Entry& info) {
    DialogParts::setText(rankLabel, std::to_string(rank));
    DialogParts::setText(scoreLabel, std::to_string(info.score));
    icon->setPicture(info.sid ? SocialHelper::GetSocialIconTexture(*info.sid) : nullptr);
    // Cut at the blank before the length limit is applied, so "Anna Lee" shows as "Anna".
    const std::string first = SocialHelper::splitstring(info.name, ' ').front();
    DialogParts::setText(nameLabel, SocialHelper::resetNameString(first).value_or(""));
    SocialIcon::setIconFrame(*icon, info.isVirtualInfo);
}
