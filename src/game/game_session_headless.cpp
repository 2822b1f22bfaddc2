/*
 * Builds a complete game with no window from one seed and runs it week by week, recording what a
 * player would have seen. Members are built in declaration order, so session_ exists before turn_
 * takes references to its managers.
 */
#include "game/game_session_headless.h"

#include "foundation/app_title.h"

namespace ruvo {

// Every question is recorded; once the scripted answers run out, each further question is answered
// true.
bool ScriptedTurnMessages::Question(const std::string& body) {
    questions_.push_back(body);
    if (answers_.empty()) return true;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

HeadlessGame::HeadlessGame(uint32_t seed)
    : game_random_(seed),
      // The stores' pools draw from a stream of their own, so they never shift the game's draws.
      pool_random_(seed ^ 0x9E3779B9u),
      weekly_random_(pool_random_),
      session_(game_random_, pool_random_, settings_, clock_, weekly_random_),
      turn_(session_.Kingdom(), session_.People(), session_.Items(), session_.Battle(), weekly_random_,
            session_.Settings(), *this, clock_, *this, screen_, messages_) {
    // The defaults go in first so that the "Wait" of "0" written next replaces the default "10",
    // leaving no pause after report lines.
    GameSettings(settings_).WriteDefaults();
    settings_.Data("Wait", "0");
    weekly_random_.ClassInit(100, kApplicationTitle);
    session_.Wire(turn_, *this);
    // Only the first callback is set, and it keeps the session's save body as the auto-save. The
    // other two stay empty, so Raise skips them.
    turn_.SetEvents({[this] { auto_save_ = session_.GetSaveBody(); }, {}, {}});
}

void HeadlessGame::NewGame(std::string_view origin, std::string_view name) {
    session_.NewGame(origin, name, {0, 0, 0, 0, 0, 0});
}

TurnEnding HeadlessGame::RunWeek() {
    turn_.Turn();
    return turn_.LastEnding();
}

void HeadlessGame::DiscoveryArea(std::string_view area_name) {
    map_notices_.push_back("area " + std::string(area_name));
}

void HeadlessGame::OpenTile(int16_t area, int16_t row, int16_t col) {
    map_notices_.push_back("tile " + std::to_string(area) + ":" + std::to_string(row) + ":" + std::to_string(col));
}

void HeadlessGame::DiscoveryMaterial(int16_t material_id) {
    map_notices_.push_back("material " + std::to_string(material_id));
}

WeekRunResult RunWeeks(HeadlessGame& game, int32_t weeks, std::string& log) {
    WeekRunResult result;
    while (result.weeks < weeks) {
        // The heading is written before RunWeek, so it names the date the week starts on.
        log += "== " + game.Session().Kingdom().DataGet("date") + "\n";
        result.ending = game.RunWeek();
        ++result.weeks;
        // The logs join lines by CR-LF; the run's text has plain line ends.
        std::string text = game.Turn().GetLOG();
        // Only the "\r" is erased, and the search resumes at the same index, which now holds the
        // "\n". For example, "a\r\nb" becomes "a\nb".
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
            text.erase(at, 1);
        }
        if (!text.empty()) log += text + "\n";
        // The week that ended the game has already been counted and logged.
        if (result.ending != TurnEnding::kCompleted) break;
    }
    return result;
}

std::string WeekRunSummary(const HeadlessGame& game, const WeekRunResult& result) {
    const char* ended = result.ending == TurnEnding::kBankrupt ? "bankrupt"
                        : result.ending == TurnEnding::kDead   ? "dead"
                                                               : "no";
    return "weeks=" + std::to_string(result.weeks) + " ended=" + ended +
           " money=" + std::to_string(game.Session().People().DataGetAsLong("money")) +
           " population=" + std::to_string(game.Session().Kingdom().DataGetAsLong("population")) +
           " date=" + game.Session().Kingdom().DataGet("date");
}

}  // namespace ruvo
