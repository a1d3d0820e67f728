/*
 * Reads a place's two texts from its record, with no translation step.
 */
#include "model/records/PlaceProfile.h"

#include "platform/base/ValueAccessors.h"

PlaceProfile::PlaceProfile(const EngineValueMap& record)
    : Profile(record), name(stringForKey(record, "name")), fileName(stringForKey(record, "fileName")) {}
