#pragma once

#include <string>
#include <string_view>

/// The zip archive in which a save record travels: one entry, "game.sav". It is made and read in memory, so that a
/// save still reaches the server when the disk is full. Each gives an empty text on failure. Any thread.

std::string zipSaveRecord(std::string_view record);
std::string unzipSaveRecord(std::string_view archiveBytes);
