#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/render/PendingImage.h"

/// A second GL context in the share group of the GL thread's, which the platform gives where it can. The upload thread
/// alone makes it current.
class GlUploadContext {
public:
    virtual ~GlUploadContext() = default;
    /// On the upload thread, before its first upload; false when the context can't be current there.
    virtual bool makeCurrent() = 0;
    /// On the upload thread, before it ends.
    virtual void release() = 0;
};

/// A decoded picture on its way to GL on the upload thread. The GL thread either takes the finished texture or, when
/// the upload has not begun, takes the job back and uploads the pixels itself. Any thread.
class TextureUpload {
public:
    struct Uploaded {
        unsigned glTexture = 0;
        bool opaque = false;
    };

    TextureUpload(int width, int height, std::shared_ptr<PendingImage> pixels);

    /// GL thread: the finished texture, after waiting while the upload thread is at it. Nothing when the upload had not
    /// begun, and then it never will. Once only.
    std::optional<Uploaded> claim();
    /// GL thread: nobody wants the texture any more. Gives the finished texture for the caller to delete; one that is
    /// being made, the upload thread deletes.
    unsigned drop();

private:
    friend class TextureUploader;
    enum class Stage { Queued, Uploading, Done, Claimed, Dropped };

    /// Upload thread: false when the GL thread has taken the job or dropped it.
    bool begin();
    void upload();
    /// Upload thread: hands the finished texture over, or deletes it when it is no longer wanted.
    void finish(const Uploaded& uploaded);

    const int width;
    const int height;
    std::mutex mutex;
    std::condition_variable finished;
    Stage stage = Stage::Queued;
    std::shared_ptr<PendingImage> pixels;
    Uploaded result;
};

/// The thread that makes each decoded picture's texture and uploads it, so that the GL thread only binds it. It runs
/// only where the platform gives a shared context; without it pictures go up on the GL thread. Made, installed and
/// destroyed on the GL thread; `isBusy` on any thread.
class TextureUploader {
public:
    /// Starts the thread, which makes the context current on itself.
    explicit TextureUploader(std::unique_ptr<GlUploadContext> context);
    /// Ends the thread after the upload it is at and the deletions asked for. Uploads not begun stay for the GL
    /// thread.
    ~TextureUploader();
    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;

    /// The installed uploader, or null when pictures go up on the GL thread.
    static TextureUploader* get();
    /// The caller keeps it alive; null takes it away, and so does destroying it.
    static void install(TextureUploader* uploader);

    /// False when the context could not be made current on the thread, which has ended then.
    bool isRunning() const { return running; }

    /// Queues pixels that a worker decodes, or has decoded, for a texture of this size.
    std::shared_ptr<TextureUpload> upload(int width, int height, std::shared_ptr<PendingImage> pixels);

    /// Deletes a texture that the GL thread no longer draws: giving its storage back costs more than a frame can
    /// spare. A texture still bound on the GL thread lives on there until it is unbound.
    void deleteTexture(unsigned glTexture);

    /// An upload or a deletion is queued or under way.
    bool isBusy() const;

private:
    void run(GlUploadContext& context, std::promise<bool>& started);
    /// Waits for work; false once the thread is to end.
    bool awaitWork();
    void deleteDoomed();
    void uploadNext();

    mutable std::mutex mutex;
    std::condition_variable queued;
    std::deque<std::shared_ptr<TextureUpload>> jobs;
    std::vector<unsigned> doomed;
    bool isWorking = false;
    bool stopping = false;
    bool running = false;
    std::unique_ptr<GlUploadContext> context;
    std::thread thread;
};
