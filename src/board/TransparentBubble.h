#pragma once
// Transparent and poison-transparent bubbles: they take the colour of a group
// removed next to them (the poison-transparent one the colour's poison twin),
// 0.4 s after the match, and are not removed with it.

#include <string>
#include <vector>

class Bubble;

namespace TransparentBubble {

bool isTransparentBubble(const std::string& color);
bool isPoisonTransparent(const std::string& color);
bool isTrans(const std::string& color);
// Takes the picture, or its plain twin for a poison picture; a transparent
// picture changes nothing.
void changeTransparentBubble(Bubble& bubble, const std::string& color);
// Takes the poison twin of the picture (the picture itself when it is a
// poison picture or has no twin); a transparent picture changes nothing.
void changePoisonTransparent(Bubble& bubble, const std::string& nColor);
void changeTransNorContainer(const std::vector<Bubble*>& container, const std::string& nColor);
void changeTransPoisonContainer(const std::vector<Bubble*>& container, const std::string& nColor);

}  // namespace TransparentBubble
