#pragma once

#include <string>
#include <vector>

#include "Svg.h"

// Who a character is, as far as the picture goes: the painted face, the costume and what they hold.
namespace art {

enum class FaceKind {
  Dan,     // women's roles: white and rose make-up
  Sheng,   // young men: a lighter rose make-up
  Elder,   // old men: make-up with a hanging beard
  Jing,    // painted faces: the whole face in one meaningful colour with a pattern over it
  Chou,    // clowns: a white patch over nose and eyes
  Monkey,  // the monkey king: gold with a red heart-shaped centre
};

enum class Headdress { Crown, Helmet, OfficialHat, Phoenix, Buns, Scholar, MonkCap, Pheasant };
enum class Prop { None, Spear, Sword, Fan, Umbrella, Staff, Oar, Halberd, Whisk, Pagoda, Lantern };

struct Persona {
  std::string id;  // model id: SkinModelID, OperaSkinModelID or monster ModelID
  FaceKind face = FaceKind::Sheng;
  Rgb faceColour{240, 220, 205};  // the base of the make-up or the painted colour
  Rgb accent{200, 60, 60};        // eye and brow patterns, cheeks
  Rgb robe{180, 60, 50};
  Rgb trim = palette::kGold;
  Headdress headdress = Headdress::Scholar;
  Prop prop = Prop::None;
  bool general = false;  // back flags (kao)
  bool beardWhite = false;
  int variant = 0;  // forehead mark and pattern variation
};

// Every character the game draws, from the tables' model ids; throws when an id has no persona.
std::vector<Persona> CardPersonas(const std::vector<std::string>& ids);
const Persona& FindPersona(const std::string& id);

}  // namespace art
