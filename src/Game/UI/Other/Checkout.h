#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"

namespace Dunvark {

class Image;
class Text;
struct ShopCfg;

/// Prices and payment, as the shop and the bag show them to the player.
namespace Checkout {

std::string_view CurrencyName(const ShopCfg& item);
void ShowPrice(const ShopCfg& item, Ref<Text> price, Ref<Image> goldMark, Ref<Image> gemMark);
/// Pays for an item and unlocks it, a sight for `weaponName`. False, with a refusal that says why, unless it was saved.
bool Buy(const ShopCfg& item, const std::string& weaponName = {});
/// A toast with the alert sound.
void Refuse(std::string_view reason);

}  // namespace Checkout
}  // namespace Dunvark
