#pragma once
// A whole game run without a window: the managers of a GameSession, the weekly turn (which
// answers the managers' fight requests), and stand-ins for the screens that record what a player
// would have seen. Every draw comes from
// one seed and the pacing runs on a virtual clock, so the same seed and the same commands give
// the same weeks. The week runner, the golden runs and the benchmarks use it.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "contracts/map_notices.h"
#include "foundation/hidden_data.h"
#include "foundation/ini_file.h"
#include "foundation/random_source.h"
#include "foundation/sound_manager.h"
#include "game/game_session.h"
#include "game/turn.h"
#include "game/turn_seams.h"
#include "platform/clock.h"

namespace ruvo {

// The turn screen as text: what went onto the log panel since it was last cleared.
class RecordingTurnScreen final : public TurnScreen {
public:
    void AddText(const std::string& text) override { panel_.push_back(text); }
    void Clear() override { panel_.clear(); }
    void BringToFront() override {}
    const std::vector<std::string>& Panel() const { return panel_; }

private:
    std::vector<std::string> panel_;
};

// The message dialogs as text: notices are kept, questions are answered from a script and
// "はい" once it runs out.
class ScriptedTurnMessages final : public TurnMessages {
public:
    void Notice(const std::string& body) override { notices_.push_back(body); }
    bool Question(const std::string& body) override;
    void ScriptAnswer(bool answer) { answers_.push_back(answer); }
    const std::vector<std::string>& Notices() const { return notices_; }
    const std::vector<std::string>& Questions() const { return questions_; }

private:
    std::vector<std::string> notices_;
    std::vector<std::string> questions_;
    std::deque<bool> answers_;
};

class HeadlessGame final : private MapNotices, private EffectPlayer, private platform::EventPump {
public:
    // The settings start as a first start writes them, with no pause after reports.
    explicit HeadlessGame(uint32_t seed);

    // Loads the game data (see GameSession::LoadTables).
    void LoadTables(const GameTables& tables) { session_.LoadTables(tables); }
    // A new game for the origin with no bonus choices.
    void NewGame(std::string_view origin, std::string_view name);
    // Runs one week; how it ended.
    TurnEnding RunWeek();
    // Restarts the game's draws from a new seed. A save does not hold the generator, so a game
    // and its loaded copy continue alike only from the same seed.
    void Reseed(uint32_t seed) { game_random_ = SeededRandom(seed); }

    GameSession& Session() { return session_; }
    const GameSession& Session() const { return session_; }
    clsTurn& Turn() { return turn_; }
    CIniFile& Settings() { return settings_; }
    ScriptedTurnMessages& Messages() { return messages_; }
    const RecordingTurnScreen& Screen() const { return screen_; }
    // The body the last auto-save wrote ("" before the first).
    const std::string& AutoSaveBody() const { return auto_save_; }
    // The sounds played and the map notices given, in order.
    const std::vector<std::string>& Sounds() const { return sounds_; }
    const std::vector<std::string>& MapNotices() const { return map_notices_; }

private:
    // The shell's side: the map notices, recorded.
    void DiscoveryArea(std::string_view area_name) override;
    void OpenTile(int16_t area, int16_t row, int16_t col) override;
    void DiscoveryMaterial(int16_t material_id) override;
    void SoundPlay(const std::string& name) override { sounds_.push_back(name); }
    void Pump() override {}

    SeededRandom game_random_;
    SeededRandom pool_random_;
    platform::VirtualClock clock_;
    CIniFile settings_;
    clsHiddenData weekly_random_;
    GameSession session_;
    RecordingTurnScreen screen_;
    ScriptedTurnMessages messages_;
    clsTurn turn_;
    std::string auto_save_;
    std::vector<std::string> sounds_;
    std::vector<std::string> map_notices_;
};

// What a run of weeks came to.
struct WeekRunResult {
    int32_t weeks = 0;  // weeks run, the one that ended the game included
    TurnEnding ending = TurnEnding::kCompleted;
};

// Runs up to `weeks` weeks, stopping at the end of the game; appends to `log` each week's date
// heading ("== " and the date the week starts on), then its full log, one line per report line.
WeekRunResult RunWeeks(HeadlessGame& game, int32_t weeks, std::string& log);

// The closing line of a run: "weeks=W ended=no|bankrupt|dead money=M population=P date=王国暦...".
std::string WeekRunSummary(const HeadlessGame& game, const WeekRunResult& result);

}  // namespace ruvo
