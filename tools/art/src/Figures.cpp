// Warriors: skeletons with sprite attachments and a looping "idle", and still portraits drawn from
// the same parts in the set-up pose.
#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "Costume.h"
#include "Face.h"
#include "Families.h"
#include "Parts.h"
#include "SkeletonJson.h"
#include "game/state/BaseDataState.h"

namespace art {

// Turns each persona into one list of drawn parts, placed in world units with the feet at the
// origin and y pointing up. That list feeds two outputs: a folder of part pictures with a skeleton
// file that animates them, or a single flat portrait. AddCharacters first sorts the model ids from
// the tables against the list of still portraits, then draws each group. The bone table and the
// part positions describe the same set-up pose, so a change to one usually needs a matching change
// to the other.
void AddChorusAndFlag(ArtSet& set);  // Chorus.cpp

namespace {

// The slot name doubles as the picture's file name, and the drawing has its origin at the top left
// of its own canvas.
struct Part {
  std::string slot, bone;
  double worldX, worldY;  // centre of the attachment in the set-up pose
  PartSize size;
  std::string svg;  // drawn on a canvas of size * kPixelsPerUnit
};

// Positions are absolute, not relative to the parent; WarriorSkeleton does the subtraction. An
// empty parent marks the root.
struct BoneSpec {
  const char* name;
  const char* parent;
  double worldX, worldY;
};

// Bones in world units of the set-up pose (feet at the root).
const BoneSpec kBones[] = {{"root", "", 0, 0},        {"body", "root", 0, 7.5},     {"flags", "body", 0, 13.5},
                           {"head", "body", 0, 13.1}, {"armL", "body", -4.2, 13.1}, {"armR", "body", 4.2, 13.1},
                           {"prop", "armR", 4.8, 8.8}};

// An unknown name is a logic_error because bone names come from the tables in this code, not from
// data files.
const BoneSpec& FindBone(const std::string& name) {
  for (const BoneSpec& b : kBones)
    if (name == b.name) return b;
  throw std::logic_error("no bone " + name);
}

// The scale flips the drawing into -width..0 and the translation brings it back, so x becomes
// width - x: at width 40, a point at 10 lands on 30. The width is in pixels, not units.
std::string Mirrored(const std::string& svg, double width) {
  return "<g transform=\"translate(" + N(width) + " 0) scale(-1 1)\">" + svg + "</g>";
}

// Draw order: back flags, robe, head, headdress, sleeves, prop.
std::vector<Part> Parts(const Persona& p) {
  // Each part gets the id plus its own letter as prefix, because a portrait puts the parts into
  // one SVG document, where element ids must not clash. The two sleeves need different letters for
  // the same reason.
  const std::string id = p.id;
  std::vector<Part> parts;
  if (p.general) parts.push_back({"flags", "flags", 0, 19.0, kFlagsSize, FlagsSvg(p, id + "f")});
  parts.push_back({"robe", "body", 0, 7.5, kRobeSize, RobeSvg(p, id + "r")});
  // The head spans 12.8 to 19.8 in height, while its bone sits at 13.1, so it tilts from the neck
  // and not about its middle.
  parts.push_back({"head", "head", 0, 16.3, {kHeadW / kPixelsPerUnit, kHeadH / kPixelsPerUnit}, FaceSvg(p, id + "h")});
  parts.push_back({"headdress", "head", 0, 19.7, kHeaddressSize, HeaddressSvg(p, id + "d")});
  parts.push_back({"sleeveL", "armL", -4.6, 8.9, kSleeveSize, SleeveSvg(p, id + "l")});
  parts.push_back(
      {"sleeveR", "armR", 4.6, 8.9, kSleeveSize, Mirrored(SleeveSvg(p, id + "s"), kSleeveSize.w * kPixelsPerUnit)});
  if (p.prop != Prop::None) {
    const PartSize s = PropSize(p.prop);
    // The centre lies a fifth of the height above the bone, which puts the grip 30% up from the
    // lower end: a prop 10 units tall spans 5.8 to 15.8 round the hand at 8.8.
    parts.push_back({"prop", "prop", 4.8, 8.8 + s.h * 0.2, s, PropSvg(p, id + "p")});
  }
  return parts;
}

// Rounds instead of truncating, so a product that comes out just under a whole number does not
// lose a pixel.
int Px(double units) { return static_cast<int>(std::lround(units * kPixelsPerUnit)); }

Json WarriorSkeleton(const std::string& folder, const std::vector<Part>& parts) {
  SkeletonBuilder b;
  // These bones are written for every figure, since "idle" moves four of them and root carries the
  // body. The optional bones, flags and prop, hang from bones in this set; an optional bone under
  // another optional one would need its parent added too.
  std::set<std::string> used{"root", "body", "head", "armL", "armR"};
  for (const Part& part : parts) used.insert(part.bone);
  for (const BoneSpec& bone : kBones) {
    if (!used.count(bone.name)) continue;
    // Plain subtraction gives the local offset because the set-up pose has no rotated bones: the
    // prop's is 4.8 - 4.2 = 0.6 across and 8.8 - 13.1 = -4.3 up.
    const double px = bone.parent[0] ? FindBone(bone.parent).worldX : 0,
                 py = bone.parent[0] ? FindBone(bone.parent).worldY : 0;
    b.Bone(bone.name, bone.parent, bone.worldX - px, bone.worldY - py);
  }
  for (const Part& part : parts) {
    const BoneSpec& bone = FindBone(part.bone);
    b.SpriteSlot(part.slot, part.bone, folder + "/" + part.slot, part.worldX - bone.worldX, part.worldY - bone.worldY,
                 part.size.w, part.size.h);
  }
  // A breathing stance: the body sways, the head answers, the sleeves and flags drift.
  b.Duration("idle", 2.0);
  // Keys are a time followed by the value. Each track ends on the value it began with, so the loop
  // closes without a jump.
  b.Rotate("idle", "body", {{0, 0}, {0.5, 1.2}, {1.0, 0}, {1.5, -1.2}, {2.0, 0}});
  b.Translate("idle", "body", {{0, 0, 0}, {1.0, 0, 0.12}, {2.0, 0, 0}});
  // The head turns against the body: at 0.5 the body is at 1.2 and the head at -2.5, a net tilt of
  // -1.3.
  b.Rotate("idle", "head", {{0, 0}, {0.5, -2.5}, {1.0, 0}, {1.5, 2.5}, {2.0, 0}});
  b.Rotate("idle", "armL", {{0, 0}, {1.0, -7}, {2.0, 0}});
  b.Rotate("idle", "armR", {{0, 0}, {1.0, 6}, {2.0, 0}});
  // Without a general there is no flags bone, so the track must not name one.
  if (used.count("flags")) b.Rotate("idle", "flags", {{0, 0}, {0.7, 2.5}, {1.4, -2.5}, {2.0, 0}});
  return b.Build();
}

// The portrait: every part in its set-up place on a 16 x 26 unit canvas, feet 1 unit above the bottom.
constexpr double kPortraitW = 16, kPortraitH = 26, kPortraitFloor = 1;

std::string PortraitSvg(const std::vector<Part>& parts) {
  SvgDoc doc(Px(kPortraitW), Px(kPortraitH));
  for (const Part& part : parts) {
    // Part positions are centres with y up, while SVG wants the top left corner with y down. The
    // head, 6 x 7 units centred at (0, 16.3), gets left (0 - 3 + 8) * 20 = 100 and top (25 - 19.8)
    // * 20 = 104.
    const double left = (part.worldX - part.size.w / 2 + kPortraitW / 2) * kPixelsPerUnit;
    const double top = (kPortraitH - kPortraitFloor - (part.worldY + part.size.h / 2)) * kPixelsPerUnit;
    doc.Add(Group("translate(" + N(left) + " " + N(top) + ")", part.svg));
  }
  return doc.Text();
}

}  // namespace

void AddCharacters(ArtSet& set, const Tables& tables) {
  const std::vector<std::string>& still = BaseDataState::GameTempWarrImageList;
  auto isStill = [&](const std::string& id) { return std::find(still.begin(), still.end(), id) != still.end(); };
  // Portraits start as the whole still list, so each id there is drawn even if no table row uses
  // it.
  std::vector<std::string> skeletons, portraits(still.begin(), still.end());
  auto addSkeleton = [&](const std::string& id) {
    if (std::find(skeletons.begin(), skeletons.end(), id) == skeletons.end()) skeletons.push_back(id);
  };
  for (const auto& row : tables.warriors) {
    const std::string id = Text(row, "SkinModelID", "warr2.json");
    if (!isStill(id)) addSkeleton(id);
  }
  for (const auto& row : tables.operas) {
    const std::string id = Text(row, "OperaSkinModelID", "operalist.json");
    // Warriors on the still list are passed over for skeletons, but a costume is always given one,
    // so an id cannot be both.
    if (isStill(id)) throw std::runtime_error("operalist.json: the costume \"" + id + "\" is also a still portrait");
    addSkeleton(id);
  }
  // Monsters with a model that is not a still portrait get a skeleton under MonsterSke.
  std::vector<std::string> monsterSkeletons;
  for (const auto& row : tables.monsters) {
    const std::string id = Text(row, "ModelID", "RoundMonster3.json");
    if (!isStill(id) && std::find(monsterSkeletons.begin(), monsterSkeletons.end(), id) == monsterSkeletons.end())
      monsterSkeletons.push_back(id);
  }
  for (const std::string& id : skeletons) {
    const Persona& p = FindPersona(id);
    const std::string folder = "Skeleton/warrSke/" + id;
    const std::vector<Part> parts = Parts(p);
    for (const Part& part : parts) {
      SvgDoc doc(Px(part.size.w), Px(part.size.h));
      doc.Add(part.svg);
      // This path must equal the one WarriorSkeleton gives to SpriteSlot, or the slot would point
      // to a picture that is not in the set.
      set.Add(Picture{folder + "/" + part.slot, doc.Text(), doc.Width(), doc.Height(), std::nullopt, "warrior " + id});
    }
    set.Add(SkeletonFile{folder + "/SkeletonData", WarriorSkeleton(folder, parts)});
  }
  for (const std::string& id : monsterSkeletons) {
    const Persona& p = FindPersona(id);
    const std::string folder = "Skeleton/MonsterSke/" + id;
    const std::vector<Part> parts = Parts(p);
    for (const Part& part : parts) {
      SvgDoc doc(Px(part.size.w), Px(part.size.h));
      doc.Add(part.svg);
      set.Add(Picture{folder + "/" + part.slot, doc.Text(), doc.Width(), doc.Height(), std::nullopt, "monster " + id});
    }
    set.Add(SkeletonFile{folder + "/SkeletonData", WarriorSkeleton(folder, parts)});
  }
  for (const std::string& id : portraits)
    set.Add(Picture{"UI/warr/" + id, PortraitSvg(Parts(FindPersona(id))), Px(kPortraitW), Px(kPortraitH), std::nullopt,
                    "portrait " + id});
  AddChorusAndFlag(set);
}

}  // namespace art
