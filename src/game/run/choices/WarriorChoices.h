#pragma once

#include <string>
#include <vector>

#include "game/state/Enums.h"

// Warriors: who may be offered, joining the run, the new-warrior reward, the skill upgrade reward,
// the lineup editor's seats and its ticket spends.
namespace run_choices {

// Eligible ids in table order. Leads: dpser rows that are active in this version (and the two
// showcase leads). Supporting (bought from the editor): helper and tanker rows not owned. New-warrior
// reward: the same, active in this version, and allowed for the lead's opera.
std::vector<std::string> LeadCandidates();
std::vector<std::string> SupportCandidates();
std::vector<std::string> NewWarriorCandidates();

// Puts independent copies of the offered rows into WarrTmpCardBaseDic (replacing it) and returns
// their ids in offer order: every eligible id when all is set or when there are 3 or fewer, else 3
// distinct ones drawn at random.
std::vector<std::string> OfferWarriors(const std::vector<std::string>& eligible, bool all);
// Two pages can be open with their own offers (the editor's support choice and the win's new
// warrior); the later deal replaces the earlier one's. A page calls this before a card is marked or
// taken: when any of its ids is no longer on offer, exactly those ids are dealt again. True when it
// dealt.
bool KeepOffered(const std::vector<std::string>& ids);

// Moves an offered copy into the run (owned, cool-down already run out) and seats a supporting card
// in the first free helper seat. False when the id is not on offer.
bool JoinRun(const std::string& cardId);
// The run-start lead: joins, sets the run's opera, the lead seat and the heart's base maximum.
bool ChooseLead(const std::string& cardId);
// A supporting warrior bought from the editor: joins; enters no record.
bool TakeSupportWarrior(const std::string& cardId);
// The win's new warrior: joins, recorded under getwarr; when it completes the lead's opera (and none
// is active yet) the opera activates and is recorded under activeopera. Returns the opera activated,
// none otherwise (also when the warrior could not join).
GameWarrOpearEnum TakeNewWarrior(const std::string& cardId);
// Disables the re-roll of the new-warrior page: with 3 or fewer eligible warriors it shows the same.
bool NewWarriorReRollUseful();

// The win's skill upgrade: seat 0 the lead, 1-3 the helper seats; recorded under upwarr. False for a
// free seat, a seat outside 0-3 or a card without skills.
bool UpgradeSkill(int seatIndex);

// The editor's seats by posID: 1, 2 tank seats; 3, 4, 5 helper seats. Seating needs an owned
// supporting card that sits nowhere and a free seat.
bool SeatWarrior(const std::string& cardId, int posID);
bool UnseatWarrior(int posID);

// Editor spends of one ticket each (none enter the history): a tanker's defence +100 or the lead's
// attack +1 (helpers have no stat to raise: refused, nothing taken); a card's skill level + 1; the
// heart's base maximum + 70.
bool RaiseCardStat(const std::string& cardId);
bool RaiseCardSkill(const std::string& cardId);
bool RaiseHeartMax();
// Pays 2 tickets for a supporting warrior; refused before charging with fewer than 2 tickets, 8 or
// more cards owned, or no supporting warrior left to offer. The page then opens the support choice.
bool PayForNewCard();

// The older card box. Deleting: the lead is kept, and so is a card whose warrior stands on the stage
// (its frame reads the owned card); any other owned card leaves every team seat, both card indices
// and its cool-down, so no later fight meets a seated card nobody owns and the warrior can join
// again. Its upgrade: one ticket for base attack + 1 whatever the role. Its skill reset: one ticket;
// the pick then copies the numbers of the card's skill at that position of BaseSeasonEffectList into
// ResetSkillList (false, nothing changed, when the card has no entry there). None enter the history.
bool DeleteCard(const std::string& cardId);
bool RaiseCardBaseAttack(const std::string& cardId);
bool PaySkillReset();
bool TakeResetSkillNumbers(const std::string& cardId, int sortId);

// The info page's monster re-roll: redraws the next monster's abilities; refused with none left or
// no next monster.
bool RerollNextMonster();

constexpr int kStatRaisePrice = 1;
constexpr int kNewCardPrice = 2;
constexpr int kMaxOwnedCards = 8;
constexpr int kHeartRaise = 70;
constexpr int kTankDefenceRaise = 100;
constexpr int kLeadAttackRaise = 1;
constexpr int kBaseAttackRaise = 1;
constexpr int kSkillResetPrice = 1;

}  // namespace run_choices
