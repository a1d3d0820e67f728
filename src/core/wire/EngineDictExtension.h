#pragma once

#include "core/wire/Variant.h"

class EngineArray;
class EngineDictionary;
class EngineRef;

/// Turns a server message into the engine's containers, which is how the game reads it. The results are autoreleased.
namespace veskwire::engineDictExtension {

/// Numbers become `JsonNumber`, a binary becomes an `EngineString`, and a null an empty dictionary.
EngineRef* deserialize(const variant& value);
EngineArray* convertArray(const variant& value);
EngineDictionary* convertObject(const variant& value);

}  // namespace veskwire::engineDictExtension
