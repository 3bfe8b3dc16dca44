/*
 * Holds the fixed table that maps a model id to the look of a character: face, colours, costume,
 * headdress and prop. Make fills one entry, All builds the table on first use and keeps it, and
 * FindPersona looks an id up in it. CardPersonas runs a list of ids through FindPersona, so an
 * unknown id stops the whole list with an exception. The table does not change after it is built.
 */
#include "Persona.h"

#include <map>
#include <stdexcept>

namespace art {
namespace {

using F = FaceKind;
using H = Headdress;
using P = Prop;

// Face colours follow the masks' language: red loyal, black upright, white scheming, gold and silver
// for gods and spirits, green and blue for fierce heroes and demons.
const Rgb kRosy{246, 226, 214}, kPale{248, 238, 230}, kRed{196, 52, 40}, kBlack{44, 40, 40}, kWhiteFace{238, 234, 226},
    kGoldFace{222, 178, 70}, kSilver{200, 204, 210}, kGreen{70, 140, 96}, kBlue{62, 102, 170}, kPurple{120, 64, 110};

// Lets a table row be written on one line. The arguments are positional and the three colours
// share a type, so the compiler will not notice a swap of face colour, accent and robe. The trim
// is not a parameter and keeps its default gold. A row that needs a white beard must also give the
// variant, since that comes first.
Persona Make(std::string id, F face, Rgb faceColour, Rgb accent, Rgb robe, H head, P prop, bool general,
             int variant = 0, bool beardWhite = false) {
  Persona p;
  p.id = std::move(id);
  p.face = face;
  p.faceColour = faceColour;
  p.accent = accent;
  p.robe = robe;
  p.headdress = head;
  p.prop = prop;
  p.general = general;
  p.variant = variant;
  p.beardWhite = beardWhite;
  return p;
}

// The lambda runs once, on the first call, and the static map then lives until the program ends.
// That is why references into it can be handed out, and why calling this again and again is cheap.
const std::map<std::string, Persona>& All() {
  static const std::map<std::string, Persona> all = [] {
    // Variants are counted separately for each face kind: Sheng rows run from 1 to 13 and Jing
    // rows from 1 to 16. The exception is the Dan leads, where baisuzhen and diaochan both use 1
    // to 4 and the later Dan rows go on from 5. A new row would take the next number of its kind.
    // The trailing true on three Elder rows is the white beard, while the bool before the variant
    // is the back flags.
    std::vector<Persona> list{
        // The leads and their opera costumes.
        Make("nezha", F::Sheng, kRosy, kRed, {232, 112, 96}, H::Buns, P::Spear, false, 1),
        Make("nezha_naohai", F::Sheng, kRosy, {210, 60, 50}, {110, 168, 214}, H::Buns, P::Spear, false, 2),
        Make("nezha_antian", F::Sheng, kRosy, {190, 40, 80}, {236, 190, 90}, H::Buns, P::Spear, false, 3),
        Make("nezha_qianyuan", F::Sheng, kRosy, {220, 90, 30}, {214, 96, 70}, H::Buns, P::Halberd, false, 4),
        Make("baozheng", F::Jing, kBlack, kWhiteFace, {92, 96, 110}, H::OfficialHat, P::None, false, 1),
        Make("baozheng_zhamei", F::Jing, kBlack, kWhiteFace, {150, 44, 40}, H::OfficialHat, P::None, false, 2),
        Make("baozheng_wushu", F::Jing, kBlack, {230, 200, 120}, {64, 92, 140}, H::OfficialHat, P::Sword, false, 3),
        Make("baozheng_limao", F::Jing, kBlack, {236, 236, 236}, {196, 160, 70}, H::OfficialHat, P::None, false, 4),
        Make("baisuzhen", F::Dan, kPale, {226, 110, 140}, {238, 236, 232}, H::Crown, P::Sword, false, 1),
        Make("baisuzhen_baishe", F::Dan, kPale, {210, 90, 120}, {226, 236, 240}, H::Crown, P::Whisk, false, 2),
        Make("baisuzhen_daoxian", F::Dan, kPale, {200, 70, 90}, {214, 226, 206}, H::Helmet, P::Sword, false, 3),
        Make("baisuzhen_duanqiao", F::Dan, kPale, {180, 100, 150}, {232, 226, 240}, H::Crown, P::Umbrella, false, 4),
        Make("diaochan", F::Dan, kPale, {230, 80, 120}, {236, 150, 170}, H::Phoenix, P::Fan, false, 1),
        Make("diaochan_lianhuan", F::Dan, kPale, {220, 60, 100}, {214, 120, 160}, H::Phoenix, P::Fan, false, 2),
        Make("diaochan_fengyi", F::Dan, kPale, {200, 90, 160}, {238, 186, 120}, H::Phoenix, P::Fan, false, 3),
        Make("diaochan_baimen", F::Dan, kPale, {170, 80, 130}, {200, 170, 220}, H::Phoenix, P::Lantern, false, 4),
        // Nezha's story.
        Make("lijing", F::Elder, kRosy, kRed, {206, 170, 80}, H::Helmet, P::Pagoda, false, 1),
        Make("taiyi", F::Elder, kGoldFace.Lighter(0.4), {200, 140, 40}, {120, 160, 200}, H::Scholar, P::Whisk, false, 2,
             true),
        Make("wusheng", F::Monkey, kGoldFace, kRed, {230, 190, 90}, H::Helmet, P::Staff, true, 1),
        Make("yangjian", F::Sheng, kSilver.Lighter(0.3), {90, 90, 170}, {160, 170, 200}, H::Helmet, P::Halberd, false,
             5),
        Make("shiji", F::Dan, kSilver.Lighter(0.2), {70, 140, 150}, {150, 190, 190}, H::Crown, P::Sword, true, 5),
        Make("yinfuren", F::Dan, kPale, {200, 110, 150}, {196, 170, 214}, H::Crown, P::None, false, 6),
        Make("jinzha", F::Sheng, kRosy, {200, 80, 40}, {230, 170, 80}, H::Pheasant, P::Spear, true, 6),
        Make("muzha", F::Sheng, kRosy, {120, 140, 60}, {150, 196, 130}, H::Helmet, P::Sword, false, 7),
        // Judge Bao's court.
        Make("qingyi", F::Dan, kPale, {170, 120, 140}, {150, 170, 190}, H::Crown, P::None, false, 7),
        Make("wangchao", F::Jing, kRed, kBlack, {176, 96, 80}, H::MonkCap, P::Staff, true, 5),
        Make("mahan", F::Jing, kBlue, kWhiteFace, {110, 130, 180}, H::MonkCap, P::Staff, true, 6),
        Make("zhanzhao", F::Sheng, kRosy, {180, 60, 60}, {200, 80, 80}, H::Pheasant, P::Sword, false, 8),
        Make("baiyutang", F::Sheng, kPale, {120, 120, 170}, {236, 236, 230}, H::Scholar, P::Fan, false, 9),
        Make("renzong", F::Elder, kRosy, {200, 110, 80}, {238, 200, 80}, H::Crown, P::None, false, 3),
        Make("lihou", F::Dan, kPale, {200, 120, 60}, {230, 196, 120}, H::Phoenix, P::None, true, 8),
        Make("gongsunce", F::Elder, kRosy, {120, 100, 80}, {170, 190, 170}, H::Scholar, P::Fan, false, 4),
        // The white snake's story.
        Make("xiaoqing", F::Dan, kPale, {60, 150, 110}, {140, 206, 160}, H::Helmet, P::Sword, false, 9),
        Make("xuxian", F::Sheng, kPale, {120, 140, 200}, {150, 180, 220}, H::Scholar, P::Umbrella, false, 10),
        Make("xushilin", F::Sheng, kRosy, {200, 60, 60}, {220, 110, 90}, H::Scholar, P::None, true, 11),
        Make("lutong", F::Jing, kGoldFace.Lighter(0.2), {150, 90, 40}, {206, 160, 110}, H::Buns, P::Staff, false, 7),
        Make("hetong", F::Jing, kSilver, {200, 40, 40}, {226, 230, 236}, H::Buns, P::Sword, true, 8),
        Make("nanjixianweng", F::Elder, {250, 206, 190}, {210, 120, 90}, {236, 176, 120}, H::Scholar, P::Staff, false,
             5, true),
        Make("shaogong", F::Chou, kRosy, kWhiteFace, {130, 160, 190}, H::Scholar, P::Oar, true, 1),
        Make("qielan", F::Jing, kGoldFace, kRed, {220, 160, 80}, H::Helmet, P::Halberd, false, 9),
        // The chain plot.
        Make("xusheng", F::Elder, kRosy, {150, 110, 90}, {150, 110, 150}, H::OfficialHat, P::None, false, 6, true),
        Make("lvbu", F::Sheng, kRosy, {200, 50, 60}, {236, 236, 226}, H::Pheasant, P::Halberd, true, 12),
        Make("liru", F::Jing, kWhiteFace, {60, 60, 60}, {130, 150, 120}, H::Scholar, P::Fan, false, 10),
        Make("chengong", F::Elder, kRosy, {90, 90, 90}, {120, 150, 170}, H::Scholar, P::Fan, false, 7),
        Make("caocao", F::Jing, kWhiteFace, kBlack, {170, 80, 90}, H::OfficialHat, P::Sword, true, 11),
        Make("liubei", F::Elder, kRosy, {160, 110, 90}, {230, 210, 150}, H::Crown, P::Sword, false, 8),
        Make("zhangliao", F::Jing, kPurple, kWhiteFace, {150, 100, 150}, H::Helmet, P::Spear, true, 12),
        Make("gaoshun", F::Jing, kGreen, kBlack, {120, 170, 120}, H::Helmet, P::Spear, false, 13),
        // Monsters.
        Make("fahai", F::Jing, kSilver.Darker(0.1), {200, 150, 40}, {180, 120, 70}, H::MonkCap, P::Whisk, false, 14),
        Make("dongzhuo", F::Jing, kWhiteFace, {170, 50, 80}, {120, 60, 70}, H::Crown, P::Sword, true, 15),
        Make("aoguang", F::Jing, kBlue.Mix(kGreen, 0.4), palette::kGold, {70, 130, 160}, H::Crown, P::Halberd, true,
             16),
        Make("chenshimei", F::Sheng, kPale, {150, 150, 160}, {190, 60, 60}, H::OfficialHat, P::None, false, 13),
    };
    std::map<std::string, Persona> m;
    // The id serves as the key and also stays inside the copied persona. emplace does not
    // overwrite, so if two rows had the same id the first would win and the second would be
    // dropped without an error.
    for (Persona& p : list) m.emplace(p.id, p);
    return m;
  }();
  return all;
}

}  // namespace

// The match is exact, including case. The reference points into the static table, so it stays
// valid for the rest of the run and callers need no copy.
const Persona& FindPersona(const std::string& id) {
  auto it = All().find(id);
  // Both calls to All return the same map, so comparing its iterators is valid. The message quotes
  // the id so that the missing row can be found.
  if (it == All().end()) throw std::runtime_error("characters: no persona for the model \"" + id + "\"");
  return it->second;
}

// The result keeps the order of the ids and repeats a persona when its id is repeated. An empty
// list gives an empty result. The entries are copies, so changing them leaves the table as it was.
std::vector<Persona> CardPersonas(const std::vector<std::string>& ids) {
  std::vector<Persona> out;
  for (const std::string& id : ids) out.push_back(FindPersona(id));
  return out;
}

}  // namespace art
