#include "platform/render/PendingImage.h"

#include <span>

#include "platform/base/EngineHooks.h"

PendingImage::PendingImage(std::string encoded, bool premultiplied)
    : encoded(std::move(encoded)), premultiplied(premultiplied) {}

std::shared_ptr<PendingImage> PendingImage::start(std::string encoded, bool premultiplied) {
    auto pending = std::make_shared<PendingImage>(std::move(encoded), premultiplied);
    EngineHooks::get().runInBackground([pending] { pending->decodeUnlessBegun(); });
    return pending;
}

std::optional<EngineImage> PendingImage::take() {
    decodeUnlessBegun();
    std::unique_lock lock(mutex);
    ready.wait(lock, [this] { return stage == Stage::Ready; });
    return std::move(image);
}

bool PendingImage::begin() {
    const std::scoped_lock lock(mutex);
    if (stage != Stage::Waiting) return false;
    stage = Stage::Decoding;
    return true;
}

void PendingImage::decodeUnlessBegun() {
    if (!begin()) return;

    std::optional<EngineImage> decoded =
        EngineImage::decode({reinterpret_cast<const uint8_t*>(encoded.data()), encoded.size()});
    if (decoded && premultiplied) {
        decoded->premultiplyAlpha();
    } else if (decoded) {
        decoded->bleedColorOutward();
    }
    {
        const std::scoped_lock lock(mutex);
        image = std::move(decoded);
        encoded = std::string();
        stage = Stage::Ready;
    }
    ready.notify_all();
}
