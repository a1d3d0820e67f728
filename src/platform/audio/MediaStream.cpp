#include "platform/audio/MediaStream.h"

#include "platform/audio/MediaLibraries.h"

namespace {

/// Whatever holds a stream, a frame or a context of the libraries has found them loaded.
const MediaLibraries& media() {
    return *MediaLibraries::get();
}

/// Pictures are decoded ahead on one of the engine's workers, which keeps the work out of the frame, so the codec
/// needs no threads of its own. Each of those would hold pictures in flight and a context of its own: for the intro's
/// clip (1010 x 1340) three took 12 MB more than one, at the moment when the interface's largest pictures show.
constexpr int kPictureThreads = 1;

}  // namespace

void MediaStream::Deleter::operator()(AVFormatContext* container) const {
    media().avformat_close_input(&container);
}
void MediaStream::Deleter::operator()(AVCodecContext* codec) const {
    media().avcodec_free_context(&codec);
}
void MediaStream::Deleter::operator()(AVPacket* packet) const {
    media().av_packet_free(&packet);
}
void MediaStream::Deleter::operator()(AVFrame* frame) const {
    media().av_frame_free(&frame);
}

std::unique_ptr<MediaStream> MediaStream::open(const std::string& fullPath, Kind kind) {
    if (!MediaLibraries::get()) return nullptr;
    media().av_log_set_level(AV_LOG_QUIET);
    auto stream = std::make_unique<MediaStream>();
    if (!stream->openContainer(fullPath) || !stream->openCodec(kind)) return nullptr;
    return stream;
}

bool MediaStream::openContainer(const std::string& fullPath) {
    // Protocol and format are fixed, so that neither a name nor a downloaded file can make the library open other
    // things.
    const std::string address = "file:" + fullPath;
    AVFormatContext* opened = nullptr;
    if (media().avformat_open_input(&opened, address.c_str(), media().av_find_input_format("mp4"), nullptr) < 0)
        return false;
    container.reset(opened);
    return true;
}

bool MediaStream::openCodec(Kind kind) {
    const AVMediaType type = kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    const AVCodec* decoder = nullptr;
    streamIndex = media().av_find_best_stream(container.get(), type, -1, -1, &decoder, 0);
    if (streamIndex < 0) return false;

    for (unsigned index = 0; index < container->nb_streams; ++index) {
        if (static_cast<int>(index) != streamIndex) container->streams[index]->discard = AVDISCARD_ALL;
    }

    const AVStream& stream = *container->streams[streamIndex];
    codec.reset(media().avcodec_alloc_context3(decoder));
    packet.reset(media().av_packet_alloc());
    if (!codec || !packet || media().avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0) return false;
    codec->pkt_timebase = stream.time_base;
    if (kind == Kind::Picture) codec->thread_count = kPictureThreads;
    return media().avcodec_open2(codec.get(), decoder, nullptr) >= 0 && duration() > 0;
}

MediaStream::Frame MediaStream::nextFrame() {
    Frame frame(media().av_frame_alloc());
    while (frame) {
        const int result = media().avcodec_receive_frame(codec.get(), frame.get());
        if (result >= 0) return frame;
        if (result != AVERROR(EAGAIN)) break;
        feedCodec();
    }
    return nullptr;
}

void MediaStream::feedCodec() {
    if (media().av_read_frame(container.get(), packet.get()) < 0) {
        media().avcodec_send_packet(codec.get(), nullptr);
        return;
    }
    // A packet that the codec refuses is passed over: the next one may be sound again.
    if (packet->stream_index == streamIndex) media().avcodec_send_packet(codec.get(), packet.get());
    media().av_packet_unref(packet.get());
}

void MediaStream::rewind() {
    // Back to the very first packet, before the stream's start: the encoder's lead-in in it is left out again, but
    // without it the codec would begin the sound with a dip.
    media().av_seek_frame(container.get(), streamIndex, -1, AVSEEK_FLAG_BACKWARD);
    media().avcodec_flush_buffers(codec.get());
}

double MediaStream::duration() const {
    const AVStream& stream = *container->streams[streamIndex];
    return stream.duration == AV_NOPTS_VALUE ? 0 : static_cast<double>(stream.duration) * av_q2d(stream.time_base);
}

double MediaStream::timeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(container->streams[streamIndex]->time_base);
}
