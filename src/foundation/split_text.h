#pragma once
// Cutting a text at a separator, as the game cuts its archive into tables, table lines into
// fields and save texts into parts, records and fields.

#include <string_view>
#include <vector>

namespace ruvo {

// Every piece between the separators, empty pieces included ("" gives one empty piece). The
// pieces view the text, which must outlive them.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

}  // namespace ruvo
