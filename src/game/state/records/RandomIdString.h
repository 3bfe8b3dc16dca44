#pragma once

#include <string>
#include <string_view>

// A random text of `length` characters drawn uniformly from: `custom`, then the digits, the lower-case
// letters, the upper-case letters and the ASCII punctuation, each set when asked for. Each call seeds its
// own generator from the system's cryptographic source, so ids differ between installs and calls share
// no random state. A length below 1 or an empty alphabet gives an empty text.
std::string RandomIdString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe, std::string_view custom);

// The player id of a new settings or save record: 8 digits and letters.
std::string NewPlayerId();
