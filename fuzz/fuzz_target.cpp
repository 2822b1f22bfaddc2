/*
 * Prints the name of a property that failed to standard error, then aborts the process.
 */
#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>

namespace ruvo::fuzz {

void Require(bool holds, std::string_view property) {
    if (holds) return;
    std::fprintf(stderr, "broken property: %.*s\n", static_cast<int>(property.size()), property.data());
    std::abort();
}

}  // namespace ruvo::fuzz
