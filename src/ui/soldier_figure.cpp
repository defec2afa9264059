/*
 * Assembles a still figure from separate pictures, with the helmet picture as the root that the
 * armour, hair and weapon are attached to. A bow carries its string as a child of its own, so
 * every part follows the root's position and the scale set on it last. Item rows count from 0, the
 * numbered pictures from 1.
 */
#include "ui/soldier_figure.h"

#include "content/helmets.h"
#include "content/numbered_text.h"
#include "content/weapons.h"
#include "economy/item_tables.h"
#include "ui/item_parts.h"

namespace {

// The parts share one canvas with the body; the weapon's centre goes to the hand.
constexpr engine::Vec2 kBottomCentre{0.5f, 0};
constexpr engine::Vec2 kArmourAt{38, 0};
constexpr engine::Vec2 kHairAt{37, 0};
constexpr engine::Vec2 kBowAt{43, 15};
constexpr engine::Vec2 kBladeAt{20, 21};  // swords and staves
constexpr engine::Vec2 kBowstringAt{21, 20};
constexpr int kHairZ = 5;
constexpr int kWeaponZ = 6;

}  // namespace

SoldierFigure CreateSoldierFigure(engine::Node* parent, engine::Vec2 point, int weapon_row,
                                  int armour_row, int helmet_row, int z, float scale) {
    SoldierFigure f;
    f.body =
        AddPicture(parent, NumberedText("helm%d_1.png", helmet_row + 1), point, kBottomCentre, z);
    // The other parts need the body as their parent, so without it the figure comes back with
    // every pointer null.
    if (f.body == nullptr) return f;
    f.armour = AddPicture(f.body, NumberedText("armor%d_1.png", armour_row + 1), kArmourAt,
                          kBottomCentre, z);
    if (Item_isHair(helmet_row))
        f.hair = AddPicture(f.body, NumberedText("hair%d_1.png", helmet_row + 1), kHairAt,
                            kBottomCentre, kHairZ);
    const bool bow = WeaponClassOf(weapon_row) == kWeaponBow;
    f.weapon = AddPicture(f.body, ItemPictureFile(kItemWeapon, weapon_row), bow ? kBowAt : kBladeAt,
                          kCentre, kWeaponZ);
    // The string's point is in the bow picture's space, so it needs that picture to exist.
    if (bow && f.weapon != nullptr)
        f.bowstring = AddPicture(f.weapon, "bowstring_1.png", kBowstringAt, kCentre, kWeaponZ);
    f.body->setScale(scale);
    return f;
}
