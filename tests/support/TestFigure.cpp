/*
 * Writes a picture, an atlas and a skeleton into a temporary folder and reads them back through
 * the real loaders. The three refer to each other by file and region name, so a change to one
 * usually needs a change to the others. The painting helpers serve the figure's own page as well
 * as further pictures that a test asks for.
 */
#include "support/TestFigure.h"

#include "platform/render/EngineImage.h"
#include "platform/skeleton/data/SkeletonAtlas.h"
#include "platform/skeleton/json/SkeletonJson.h"

namespace {

// Both regions lie on the 64 by 32 page: "quarters.png" is its left half, and "grey.png" sits
// inside the grey right half with 8 pixels to spare on each side.
constexpr const char* kAtlasText = R"(
figure.png
size: 64, 32
quarters.png
  xy: 0, 0
  size: 32, 32
grey.png
  xy: 40, 8
  size: 16, 16
)";

/// On the left, red and green above blue and white; on the right, grey.
EngineColor4B pagePixel(int x, int y) {
    // Rows count from the top, so (20, 5) is green, (20, 20) is white and (40, 5) is grey.
    if (x >= 32) return EngineColor4B(EngineColor3B::GRAY);
    if (y < 16) return EngineColor4B(x < 16 ? EngineColor3B::RED : EngineColor3B::GREEN);
    return EngineColor4B(x < 16 ? EngineColor3B::BLUE : EngineColor3B::WHITE);
}

}  // namespace

// In the setup pose the arm starts at (100, 50) and points up, so the hand, 40 along it, is at
// (100, 90). The hand's scale doubles the badge's 10 to 20, which centres it on (100, 110). Each
// sleeve vertex is a bone count followed by bone, x, y and weight for each bone; the third one
// gets (110, 90) from arm and hand alike. "flutter" skips one x, y pair with its offset of 2, so
// it moves the second vertex. In "wave" the second clap names no number and keeps the event's 7.
const std::string TestFigure::json = R"({
"skeleton": {"x": -30, "y": -5, "width": 150, "height": 125},
"bones": [
  {"name": "root"},
  {"name": "arm", "parent": "root", "x": 100, "y": 50, "rotation": 90},
  {"name": "hand", "parent": "arm", "x": 40, "scaleX": 2}],
"slots": [
  {"name": "body", "bone": "root", "attachment": "body"},
  {"name": "shirt", "bone": "root", "attachment": "shirt"},
  {"name": "sleeve", "bone": "arm", "attachment": "sleeve"},
  {"name": "badge", "bone": "hand", "attachment": "badge", "color": "ffffff"}],
"skins": [
  {"name": "party", "attachments": {"sleeve": {
    "sleeve": {"type": "linkedmesh", "parent": "sleeve", "path": "quarters.png"},
    "stiff": {"type": "linkedmesh", "parent": "sleeve", "path": "quarters.png", "deform": false}}}},
  {"name": "default", "attachments": {
    "body": {"body": {"path": "grey.png", "y": 60, "width": 60, "height": 120}, "outline": {"type": "other"}},
    "shirt": {"shirt": {"y": 80, "width": 60, "height": 40}},
    "sleeve": {"sleeve": {"type": "mesh", "path": "grey.png", "hull": 4,
      "uvs": [0, 1, 1, 1, 1, 0, 0, 0], "triangles": [0, 1, 2, 2, 3, 0],
      "vertices": [1, 1, 0, 10, 1,   1, 1, 0, -10, 1,   2, 1, 40, -10, 0.5, 2, 0, -10, 0.5,   1, 2, 0, 10, 1]}},
    "badge": {"badge": {"path": "quarters.png", "x": 10, "width": 20, "height": 30},
              "plain": {"path": "grey.png"}}}}],
"events": {"clap": {"int": 7, "string": "soft"}},
"animations": {
  "wave": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": -90}]}},
           "events": [{"name": "clap", "int": 1}, {"time": 0.5, "name": "clap"}]},
  "left": {"bones": {"root": {"translate": [{"x": -100}, {"time": 2, "x": -100}]},
                     "hand": {"scale": [{"x": 3}]}}},
  "right": {"bones": {"root": {"translate": [{"x": 300}, {"time": 2, "x": 300}]}}},
  "bend": {"bones": {"hand": {"rotate": [{"angle": 90}]}}},
  "flutter": {"deform": {"default": {"sleeve": {"sleeve": [{}, {"time": 1, "offset": 2, "vertices": [8, -4]}]}}}},
  "curves": {"bones": {"root": {
    "translate": [{"time": 1, "x": 10, "curve": "stepped"}, {"time": 2, "x": 20, "curve": [0.5, 0, 1, 0.5]},
                  {"time": 3, "x": 120}],
    "shear": [{"y": -45}]}}},
  "swap": {"slots": {"badge": {"attachment": [{"time": 0.25, "name": "plain"}, {"time": 0.75, "name": null}],
                               "color": [{"color": "ffffffff"}, {"time": 1, "color": "ff000000"}]}},
           "drawOrder": [{"time": 0.25, "offsets": [{"slot": "body", "offset": 2}]}, {"time": 0.75}]}}
})";

TestFigure::TestFigure() {
    // Name and size must agree with the head of the atlas text.
    paint("figure.png", 64, 32, pagePixel);
    write("figure.atlas", kAtlasText);
    write("figure.json", json);
}

std::shared_ptr<const SkeletonData> TestFigure::read(float scale) const {
    // The atlas is a temporary that lives until the end of this statement, long enough for the
    // file to be read.
    return SkeletonJson(SkeletonAtlas::fromFile(atlasPath()).get(), scale).readFile(jsonPath());
}

std::string TestFigure::paint(const std::string& name, int width, int height, const Painter& painter) const {
    EngineImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, painter(x, y));
    }
    image.saveToFile(folder.path(name));
    return folder.path(name);
}

std::string TestFigure::paint(const std::string& name, EngineColor4B color) const {
    // The size is arbitrary to the painter, which ignores the position and gives 32 equal pixels.
    return paint(name, 8, 4, [color](int, int) { return color; });
}
