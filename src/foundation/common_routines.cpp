#include "foundation/common_routines.h"

#include "foundation/numbers.h"

namespace ruvo {

int16_t RandRange(RandomSource& random, int16_t low, int16_t high) {
    const float r = random.NextFraction();
    // A float times a 17-bit difference plus a 16-bit bound is exact in double, so the only
    // rounding is the final one. The result always lies between the bounds.
    const int32_t difference = int32_t{high} - int32_t{low};
    const double value = low + static_cast<double>(difference) * static_cast<double>(r);
    return static_cast<int16_t>(RoundHalfEven(value));
}

std::string& AppendLine(std::string& text, std::string_view line) {
    if (!text.empty()) text += "\r\n";
    text += line;
    return text;
}

void WaitMilliseconds(double milliseconds, platform::Clock& clock, platform::EventPump& pump) {
    constexpr uint32_t kStep = 10;
    const uint32_t start = clock.Milliseconds();
    // Unsigned subtraction gives the elapsed time modulo 2^32, across the clock's wrap.
    while (static_cast<double>(clock.Milliseconds() - start) < milliseconds) {
        clock.Sleep(kStep);
        pump.Pump();
    }
}

}  // namespace ruvo
