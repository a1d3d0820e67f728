/*
 * Parses numbers and flags out of a text on each call, and derives a JsonNumber's int from its
 * double.
 */
#include "platform/base/EngineBoxes.h"

#include "platform/base/Numbers.h"

int EngineString::intValue() const {
    return parseInt(text);
}
float EngineString::floatValue() const {
    return static_cast<float>(doubleValue());
}
double EngineString::doubleValue() const {
    return parseDouble(text);
}
bool EngineString::boolValue() const {
    // The match is exact, so "False" and "00" are true.
    return !text.empty() && text != "0" && text != "false";
}

JsonNumber::JsonNumber(double value) : JsonNumber(truncateToInt(value), value) {}
