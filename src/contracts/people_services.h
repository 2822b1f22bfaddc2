#pragma once
// What the kingdom manager, the item manager, the battle manager and the weekly turn ask of the
// people manager: the player's counters and data, the technical improvements, proposals' product
// factors, person queries and the week's steps for people. The people manager derives from this
// class; tests of its neighbours (and of the turn) use small fakes of exactly the operations
// they call.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

class PeopleServices {
public:
    virtual ~PeopleServices() = default;

    // --- The player's counters and data by key ------------------------------------------------
    // Changes a counter ("money", "pay", "soldier", "culture", ...): mode 1 adds, 3 subtracts,
    // any other mode leaves it; additions to money, culture and total contribution stamp
    // history milestones.
    virtual void DataSet(std::string_view key, int32_t value, int32_t mode) = 0;
    // A counter or player datum as a number ("money", "pay", "storage", "rank", ...); 0 for
    // other keys.
    virtual int32_t DataGetAsLong(std::string_view key) const = 0;
    // A counter or player datum as display text ("name", "occupation", ...); "" for other keys.
    virtual std::string DataGet(std::string_view key) const = 0;

    // --- Technical improvements and the party's occupations -----------------------------------
    // The player's level, 0 to 7, of improvement kind 1 to 9.
    virtual int16_t GetTechnicalImprovement(int32_t target) const = 0;
    // Raises improvement kind 1 to 9 by one level; a level at 7 stays 7.
    virtual void AddTechnicalImprovement(int32_t target) = 0;
    // Number of hired people whose occupation carries that effect bit; 0 for bit 0.
    virtual int16_t GetOccEffect(int32_t target) const = 0;
    // Net number of this week's charged proposals that raise (+1) or lower (-1) product factor
    // kind 1 to 13.
    virtual int16_t GetProductFactor(int32_t target) const = 0;

    // --- People -------------------------------------------------------------------------------
    // A person's level, 1 to 25, in a status (0 physical, 1 command, 2 power, 3 logic, 4 charm,
    // 5 luck); 0 when no person has the ID.
    virtual int16_t GetHumanStatus(int16_t human_id, int32_t target) const = 0;
    // A person's name; "" when no person has the ID.
    virtual std::string GetHumanName(int16_t human_id) const = 0;
    // The person whose party is exploring that tile, if any.
    virtual std::optional<int16_t> GetHumanIDASTile(int16_t area, int16_t row,
                                                    int16_t col) const = 0;
    // Whether at least one hired person has no action this week.
    virtual bool CheckActiveHuman() const = 0;

    // --- The week's steps for people ----------------------------------------------------------
    // Notes every hired person's levels before the week's actions.
    virtual void RecordingStart() = 0;
    // Resolves one action kind for every hired person; the report lines. Exploration (kind 3)
    // also appends the items its parties found to item_message.
    virtual std::string Action(int32_t target, std::string& item_message) = 0;
    // The week's deaths in battle and of old age, one line each appended to message; True when
    // the player died, with the cause in dead: 1 in battle, 2 of old age.
    virtual bool TurnDead(std::string& message, int16_t& dead) = 0;
    // Charges the selected proposals; the report line or "".
    virtual std::string TurnProposalCheck() = 0;
    // Promotes the player when the next adventurer rank is reached; True with the line in message.
    virtual bool TurnAdventurerRank(std::string& message) = 0;
    // The month's pay of every hired person but the player.
    virtual int32_t GetTotalTalentCost() const = 0;
    // The week's level-up lines since RecordingStart; "" when nobody rose.
    virtual std::string RecordingEnd() = 0;
};

}  // namespace ruvo
