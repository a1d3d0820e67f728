/*
 * Loads the FFmpeg libraries at run time and fills a table of pointers to their functions. For
 * each library a Finder opens the file and looks up names, remembering whether one was missing.
 * The table is handed out only if all five libraries are complete, so callers check one pointer
 * for null instead of each function. The work is done once, at the first get.
 */
#include "platform/audio/MediaLibraries.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace {

/// The versions that the game was built against; another major version may differ in its structures.
std::string libraryName(const char* name, int majorVersion) {
    // The name avutil with major version 58 gives libavutil.so.58.
    return "lib" + std::string(name) + ".so." + std::to_string(majorVersion);
}

/// Finds each function in the library that defines it, and reports whether all were found.
class Finder {
public:
    // RTLD_NOW resolves the library's own references at once, so an unusable one fails here and
    // not in the middle of decoding. RTLD_LOCAL keeps its symbols from serving libraries that are
    // loaded later.
    explicit Finder(const std::string& library) : handle(dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL)) {}

    template <typename Function>
    void find(Function*& function, const char* name) {
        // The type comes from the table's field, and dlsym cannot check it: a field declared with
        // the wrong signature would still be filled. Without a library the field becomes null.
        function = handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
        // One failed lookup is enough to keep this false, whatever is found afterwards.
        isComplete = isComplete && function;
    }

    bool hasFoundAll() const { return handle && isComplete; }

private:
    // Never closed: decoders made with the library may live until the process ends.
    void* handle;
    bool isComplete = true;
};

std::optional<MediaLibraries> load() {
    MediaLibraries media;
    Finder utilities(libraryName("avutil", LIBAVUTIL_VERSION_MAJOR));
    // Field and string must name the same function, since the compiler does not compare them. A
    // new entry in the table needs its line under the library that defines it.
    utilities.find(media.av_channel_layout_default, "av_channel_layout_default");
    utilities.find(media.av_frame_alloc, "av_frame_alloc");
    utilities.find(media.av_frame_free, "av_frame_free");
    utilities.find(media.av_log_set_level, "av_log_set_level");
    Finder codecs(libraryName("avcodec", LIBAVCODEC_VERSION_MAJOR));
    codecs.find(media.av_packet_alloc, "av_packet_alloc");
    codecs.find(media.av_packet_free, "av_packet_free");
    codecs.find(media.av_packet_unref, "av_packet_unref");
    codecs.find(media.avcodec_alloc_context3, "avcodec_alloc_context3");
    codecs.find(media.avcodec_flush_buffers, "avcodec_flush_buffers");
    codecs.find(media.avcodec_free_context, "avcodec_free_context");
    codecs.find(media.avcodec_open2, "avcodec_open2");
    codecs.find(media.avcodec_parameters_to_context, "avcodec_parameters_to_context");
    codecs.find(media.avcodec_receive_frame, "avcodec_receive_frame");
    codecs.find(media.avcodec_send_packet, "avcodec_send_packet");
    Finder containers(libraryName("avformat", LIBAVFORMAT_VERSION_MAJOR));
    containers.find(media.av_find_best_stream, "av_find_best_stream");
    containers.find(media.av_find_input_format, "av_find_input_format");
    containers.find(media.av_read_frame, "av_read_frame");
    containers.find(media.av_seek_frame, "av_seek_frame");
    containers.find(media.avformat_close_input, "avformat_close_input");
    containers.find(media.avformat_open_input, "avformat_open_input");
    Finder resampling(libraryName("swresample", LIBSWRESAMPLE_VERSION_MAJOR));
    resampling.find(media.swr_alloc_set_opts2, "swr_alloc_set_opts2");
    resampling.find(media.swr_convert, "swr_convert");
    resampling.find(media.swr_free, "swr_free");
    resampling.find(media.swr_get_out_samples, "swr_get_out_samples");
    resampling.find(media.swr_init, "swr_init");
    resampling.find(media.swr_set_matrix, "swr_set_matrix");
    Finder scaling(libraryName("swscale", LIBSWSCALE_VERSION_MAJOR));
    scaling.find(media.sws_freeContext, "sws_freeContext");
    scaling.find(media.sws_getCachedContext, "sws_getCachedContext");
    scaling.find(media.sws_getCoefficients, "sws_getCoefficients");
    scaling.find(media.sws_scale, "sws_scale");
    scaling.find(media.sws_setColorspaceDetails, "sws_setColorspaceDetails");

    // Checked after all the lookups: one absent function in any library rejects the whole table,
    // so no caller meets a half-filled one.
    for (const Finder* library : {&utilities, &codecs, &containers, &resampling, &scaling}) {
        if (!library->hasFoundAll()) return std::nullopt;
    }
    // The pointers stay valid after the finders are gone, because the libraries remain open.
    return media;
}

}  // namespace

const MediaLibraries* MediaLibraries::get() {
    // Initialised once, even if several threads arrive together. A failure is kept as well:
    // libraries installed later are not noticed until the process restarts.
    static const std::optional<MediaLibraries> loaded = load();
    // Points into the static table, so callers must not free it.
    return loaded ? &*loaded : nullptr;
}
