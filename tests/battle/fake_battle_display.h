#pragma once
// A battle display host that opens windows which only write down what the fight asks of them,
// with the virtual time at which it asked, and answer the press-on question as scripted. Waits
// run on a virtual clock; the event pump and the sound player count their calls.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_display.h"
#include "battle/battle_run.h"
#include "platform/clock.h"

namespace ruvo::battle_test {

struct DisplayLog {
    std::vector<std::string> events;
    std::vector<uint32_t> times;
    void Add(std::string event, uint32_t time) {
        events.push_back(std::move(event));
        times.push_back(time);
    }
};

class FakeDisplay final : public BattleDisplay {
public:
    FakeDisplay(DisplayLog& log, platform::Clock& clock, std::deque<bool>& answers)
        : log_(log), clock_(clock), answers_(answers) {}
    ~FakeDisplay() override { Add("destroyed"); }

    bool ShowMSG() override {
        const bool answer = !answers_.empty() && answers_.front();
        if (!answers_.empty()) answers_.pop_front();
        Add(answer ? "ask: はい" : "ask: いいえ");
        return answer;
    }
    void DrawString(const std::string& strMSG, double dblTime) override {
        Add("say " + strMSG + " " + std::to_string(static_cast<int>(dblTime)));
    }
    void Damage(bool blPlayer, int16_t pDamage) override {
        Add(std::string(blPlayer ? "party" : "monster") + " hit " + std::to_string(pDamage));
    }
    void DispRefresh() override { Add("refresh"); }
    void DrawAnimation(bool blPlayer) override { Add(blPlayer ? "party attacks" : "monster attacks"); }
    void ImageInit() override { Add("rest"); }
    void SetTopMost(bool on) noexcept override { Add(on ? "topmost" : "not topmost"); }
    void Terminate() noexcept override { Add("terminate"); }

private:
    void Add(std::string event) { log_.Add(std::move(event), clock_.Milliseconds()); }

    DisplayLog& log_;
    platform::Clock& clock_;
    std::deque<bool>& answers_;
};

class FakeDisplayHost final : public BattleDisplayHost {
public:
    explicit FakeDisplayHost(platform::Clock& clock) : clock_(clock) {}

    std::unique_ptr<BattleDisplay> OpenDisplay(int16_t LineID, int16_t MonsterID, const std::string& background,
                                               int16_t pPhysical, int16_t MPhysical) override {
        ++opened;
        last_background = background;
        log.Add("open formation " + std::to_string(LineID) + " monster " + std::to_string(MonsterID) + " at " +
                    std::to_string(pPhysical) + "/" + std::to_string(MPhysical),
                clock_.Milliseconds());
        if (refuse_to_open) return nullptr;
        return std::make_unique<FakeDisplay>(log, clock_, answers);
    }

    DisplayLog log;
    std::deque<bool> answers;  // the player's answers to the press-on question, in order
    int opened = 0;
    bool refuse_to_open = false;
    std::string last_background;

private:
    platform::Clock& clock_;
};

class CountingPump final : public platform::EventPump {
public:
    void Pump() override { ++pumps; }
    int pumps = 0;
};

class FakeEffects final : public EffectPlayer {
public:
    void SoundPlay(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// Everything a shown fight is shown with, on a virtual clock.
struct FakeStage {
    platform::VirtualClock clock{1000};
    FakeDisplayHost host{clock};
    CountingPump pump;
    FakeEffects effects;
    BattleStage stage{host, clock, pump, effects};
    uint32_t Elapsed() { return clock.Milliseconds() - 1000; }
};

}  // namespace ruvo::battle_test
