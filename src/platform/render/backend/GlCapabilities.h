#pragma once

/// What the device's GL keeps beyond what ES 2 promises, learnt once on the GL thread as drawing starts, so that
/// workers preparing pictures know which forms GL will take. Any thread may ask.
namespace GlCapabilities {

/// Reads the current context's extensions, unless they are known already. GL thread.
void learn();

/// Whether GL keeps textures in the 4 x 4 block formats of 8 and 16 bytes as they are, rather than expanding them.
/// False until it is learnt.
bool keepsBlockTextures();

/// For a GL that is to be treated as one with or without them, whatever it says. GL thread.
void setKeepsBlockTextures(bool kept);

}  // namespace GlCapabilities
