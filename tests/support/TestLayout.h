#pragma once

#include <string>

class EngineDictionary;

/// A layout's description, autoreleased, from its top-level nodes and format settings in JSON with single quotes:
///
///     layoutOf("{'class':'Sprite','name':'logo','posRel':'0.5'}")
EngineDictionary* layoutOf(const std::string& children, const std::string& format = {});
