#pragma once
// Small routines without state that every subsystem calls: the one way to draw a random whole
// number between two bounds, the line joiner of every multi-line text, and the timed wait that
// keeps the window responsive.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/random_source.h"
#include "platform/clock.h"

namespace ruvo {

// low + (high - low) * r for one draw r in [0, 1), rounded half to even. Every whole number from
// low to high can come out; the two bounds at half the weight of the others. high < low works the
// same way, from high to low.
int16_t RandRange(RandomSource& random, int16_t low, int16_t high);

// Appends `line` to `text` with CR-LF between them (the line alone when `text` is empty) and
// returns the updated text.
std::string& AppendLine(std::string& text, std::string_view line);

// Returns once at least `milliseconds` have passed on the clock, sleeping 10 ms at a time and
// letting pending window events run after each sleep. The elapsed time is checked before the
// first sleep, so a wait of 0 or less returns at once without handling any event. Elapsed time is
// taken modulo 2^32, so a wait across the clock's wrap lasts as long as any other.
void WaitMilliseconds(double milliseconds, platform::Clock& clock, platform::EventPump& pump);

}  // namespace ruvo
