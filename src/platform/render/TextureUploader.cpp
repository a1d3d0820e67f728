/*
 * Moves texture uploads and deletions onto one thread with its own GL context. Jobs and doomed
 * texture names enter two queues under the uploader's mutex, and the thread's loop empties the
 * deletions first, then takes one upload per round. Each job carries its own stage under its own
 * mutex, and that stage decides who owns the texture: the upload thread while it is being made,
 * then whoever claims or drops it. GL calls run with neither mutex held, so other threads wait for
 * a lock only briefly.
 */
#include "platform/render/TextureUploader.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <utility>

namespace {

constinit std::atomic<TextureUploader*> installed{nullptr};

}  // namespace

TextureUpload::TextureUpload(int width, int height, std::shared_ptr<PendingImage> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {}

// Moving a queued job to `Claimed` makes the upload thread's later `begin` fail, so the pixels are
// left to the caller. A finished job moves there too, after which `drop` returns 0 and the texture
// is the caller's to delete.
std::optional<TextureUpload::Uploaded> TextureUpload::claim() {
    std::unique_lock lock(mutex);
    if (stage == Stage::Queued) {
        stage = Stage::Claimed;
        return std::nullopt;
    }
    finished.wait(lock, [this] { return stage != Stage::Uploading; });
    if (stage != Stage::Done) return std::nullopt;
    stage = Stage::Claimed;
    return result;
}

// Dropping during an upload returns 0, as the name is not known here yet; `finish` then finds the
// stage changed and deletes the texture itself.
unsigned TextureUpload::drop() {
    const std::scoped_lock lock(mutex);
    if (stage == Stage::Claimed || stage == Stage::Dropped) return 0;
    const unsigned made = stage == Stage::Done ? result.glTexture : 0;
    stage = Stage::Dropped;
    return made;
}

bool TextureUpload::begin() {
    const std::scoped_lock lock(mutex);
    if (stage != Stage::Queued) return false;
    stage = Stage::Uploading;
    return true;
}

void TextureUpload::upload() {
    // Whichever thread takes the picture first decodes it, so a decoding job that has not run costs no more than it.
    std::optional<PendingImage::Picture> picture = std::exchange(pixels, nullptr)->take();
    const bool fits = picture && picture->pixels.getWidth() == width && picture->pixels.getHeight() == height;
    const bool opaque = fits && picture->opaque;
    // A damaged picture shows as transparent.
    EngineImage shown = fits ? std::move(picture->pixels) : EngineImage(width, height);
    picture.reset();

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, shown.getBytes().data());
    // A texture still bound here would outlive its deletion on the GL thread.
    glBindTexture(GL_TEXTURE_2D, 0);
    // The GL thread binds it as soon as it hears of it, and must find it whole.
    glFinish();
    finish({texture, opaque});
}

// The stage is read and changed under one lock, so a drop comes either before it, and the texture
// is deleted here, or after it, and `drop` returns the name.
void TextureUpload::finish(const Uploaded& uploaded) {
    bool wanted = false;
    {
        const std::scoped_lock lock(mutex);
        wanted = stage == Stage::Uploading;
        if (wanted) {
            result = uploaded;
            stage = Stage::Done;
        }
    }
    finished.notify_all();
    if (wanted) return;
    glDeleteTextures(1, &uploaded.glTexture);
    glFlush();
}

TextureUploader::TextureUploader(std::unique_ptr<GlUploadContext> givenContext) : context(std::move(givenContext)) {
    std::promise<bool> started;
    std::future<bool> current = started.get_future();
    // `started` lives on this stack, which the thread may refer to because the constructor waits
    // for its answer on the next line.
    thread = std::thread([this, &started] { run(*context, started); });
    running = current.get();
}

TextureUploader::~TextureUploader() {
    if (installed == this) installed = nullptr;
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    queued.notify_all();
    thread.join();
}

TextureUploader* TextureUploader::get() {
    return installed;
}

void TextureUploader::install(TextureUploader* uploader) {
    installed = uploader;
}

std::shared_ptr<TextureUpload> TextureUploader::upload(int width, int height, std::shared_ptr<PendingImage> pixels) {
    auto job = std::make_shared<TextureUpload>(width, height, std::move(pixels));
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(job);
    }
    queued.notify_one();
    return job;
}

void TextureUploader::deleteTexture(unsigned glTexture) {
    {
        const std::scoped_lock lock(mutex);
        doomed.push_back(glTexture);
    }
    queued.notify_one();
}

bool TextureUploader::isBusy() const {
    const std::scoped_lock lock(mutex);
    return isWorking || !jobs.empty() || !doomed.empty();
}

void TextureUploader::run(GlUploadContext& uploadContext, std::promise<bool>& started) {
    const bool current = uploadContext.makeCurrent();
    started.set_value(current);
    if (!current) return;

    while (awaitWork()) {
        deleteDoomed();
        uploadNext();
    }
    uploadContext.release();
}

// Once stopping, queued uploads no longer count as work, but doomed textures still do, so the loop
// goes round until they are deleted.
bool TextureUploader::awaitWork() {
    std::unique_lock lock(mutex);
    queued.wait(lock, [this] { return stopping || !jobs.empty() || !doomed.empty(); });
    return !stopping || !doomed.empty();
}

void TextureUploader::deleteDoomed() {
    std::vector<unsigned> names;
    {
        const std::scoped_lock lock(mutex);
        names = std::exchange(doomed, {});
        // Set under the same lock that empties the queue, so that `isBusy` sees no idle moment
        // between the two.
        isWorking = !names.empty();
    }
    if (names.empty()) return;
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    glFlush();
    const std::scoped_lock lock(mutex);
    isWorking = false;
}

void TextureUploader::uploadNext() {
    std::shared_ptr<TextureUpload> job;
    {
        const std::scoped_lock lock(mutex);
        if (stopping || jobs.empty()) return;
        job = std::move(jobs.front());
        jobs.pop_front();
        isWorking = true;
    }
    if (job->begin()) job->upload();
    // If this is the last reference, the job is freed here, outside the lock and while `isBusy`
    // still says so.
    job.reset();
    const std::scoped_lock lock(mutex);
    isWorking = false;
}
