/*
 * Creates the side dictionary on first request, so a coder that never needs one allocates none.
 */
#include "core/codec/CoderBase.h"

#include "platform/base/EngineDictionary.h"

EngineDictionary* CoderBase::getInfoDict() {
    if (!infoDict) infoDict = makeManaged<EngineDictionary>();
    return infoDict;
}

void CoderBase::setInfoDict(EngineDictionary* dictionary) {
    infoDict = dictionary;
}
