#pragma once

#include <string>

class TemporaryFolder;

/// Encodes a sound or video with the ffmpeg program and gives its absolute path. `graph` is a filter graph that makes
/// the content, such as "aevalsrc=0.5*sin(2*PI*440*t):d=1".
std::string makeMediaFile(const TemporaryFolder& folder, const std::string& name, const std::string& graph);
