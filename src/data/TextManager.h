/*
 * Holds one description per weapon and hands it out by weapon index. The strings are shared and
 * can be assigned to, and WeaponDescription returns references to them, so a change shows through
 * references already handed out. A further weapon needs both a string and a case in the switch, or
 * its index yields the empty text.
 */
#pragma once
// TextManager: the shop's weapon descriptions, in weapon order. The bracketed hero names are
// part of the text as the shop shows it.

#include <string>

namespace gunline {

class TextManager {
  public:
    TextManager() = delete;

    // The pieces of a literal are joined with nothing between them, so a space at a break must
    // stand inside the quotes, as after "fast pace" here.
    static inline std::string R_Weapon =
        "Rapid fire rifle that do moderate damage. All round weapon, best use for fast pace "
        "combat.Increase 50% "
        "fire rate and 20% more damage when use by[Character1]";
    static inline std::string F_Weapon =
        "Flamethrower that do everlasting damage to the opponent. Great at close range combat.Do "
        "20% more damage "
        "when use with[Character2]";
    static inline std::string B_Weapon =
        "Sonic Boom Exploding Rifle that sent a shockwave of high pitch note in a small area. Fire "
        "through "
        "object, best use for sniping mission.Do 20% more damage with 20% improve fire rate when "
        "use "
        "by[Character3]";
    static inline std::string S_Weapon =
        "Big bad Shot gun that shoot in multiple direction. Who don't love splitshot weapons? "
        "Shoot 50% faster "
        "when use by[Character4]";
    static inline std::string G_Weapon =
        "Launch a big Grenade that explode on contact and sent out bullet in multiple direction. "
        "Deal heavy "
        "damage. Good on big target.Looks extremely good on[Character5]";
    static inline std::string L_Weapon =
        "Badass Laser cannon with eye catching shot. Can be consider and upgrade over R-weapon "
        "since it better "
        "in every aspect.Do 50% more damage when use by[Character6]";

    /// The description of weapon index 0…5; empty for the Energy weapon and outside the table.
    static const std::string& WeaponDescription(int idGun) {
        // Static, so that the returned reference outlives the call.
        static const std::string none;
        switch (idGun) {
            // The numbers follow the weapon order of the hero records, where 1 is the flame
            // thrower and 3 the shotgun.
            case 0:
                return R_Weapon;
            case 1:
                return F_Weapon;
            case 2:
                return B_Weapon;
            case 3:
                return S_Weapon;
            case 4:
                return G_Weapon;
            case 5:
                return L_Weapon;
            default:
                return none;
        }
    }
};

}  // namespace gunline
