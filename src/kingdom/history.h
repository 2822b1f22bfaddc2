#pragma once
// One milestone of the kingdom's chronicle (table 22): a kind, the value that reaches it and its
// text; once reached it carries the week and its place in the order of reaching.

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

class clsHistory {
public:
    static constexpr int kTable = 22;

    void SetData(std::string_view strData, int line_number);

    int16_t PropID() const { return id_; }
    const std::string& PropHistory() const { return text_; }
    int32_t PropHistoryType() const { return type_; }
    int32_t PropValue() const { return value_; }
    int32_t PropTurn() const { return turn_; }
    int16_t PropCount() const { return count_; }  // 0 while not yet reached

    void Init() { SetHistory(0, 0); }
    void SetHistory(int32_t pTurn, int16_t pCount) {
        turn_ = pTurn;
        count_ = pCount;
    }

    // "ID;turn;count"
    std::string GetSaveData() const;
    void SetSaveData(int32_t pTurn, int16_t pCount) { SetHistory(pTurn, pCount); }

private:
    int16_t id_ = 0;
    std::string text_;
    int32_t type_ = 0;
    int32_t value_ = 0;
    int32_t turn_ = 0;
    int16_t count_ = 0;
};

}  // namespace ruvo
