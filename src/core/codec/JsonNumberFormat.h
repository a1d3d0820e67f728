#pragma once

#include <string>

struct cJSON;

/// How saves and server requests print a number. Digests depend on these exact bytes, which are not the ones cJSON
/// would print. Any thread.

/// A whole number has no fraction, an ordinary one six decimals, a tiny or huge one an exponent. NaN and the
/// infinities, which JSON cannot say, are null.
std::string formatJsonNumber(double value);

/// A node that prints as `formatJsonNumber` does. The caller owns it.
cJSON* createJsonNumber(double value);
