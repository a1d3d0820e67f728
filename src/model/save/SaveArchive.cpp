/*
 * Packs a record into a zip archive in memory and unpacks it again with libzip. Writing opens an
 * archive over an empty buffer source, adds the entry, closes the archive so that libzip writes
 * into that source, and then reads the source back. The smart pointers release every handle on an
 * early return, with extra references taken where libzip keeps one too.
 */
#include "model/save/SaveArchive.h"

#include <zip.h>

#include <array>
#include <memory>

namespace {

constexpr const char* kEntryName = "game.sav";
constexpr std::size_t kPieceSize = 16384;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// The bytes must outlive it.
Source sourceOf(std::string_view bytes) {
    // The 0 tells libzip not to free the bytes, which stay the caller's.
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive takes a reference of its own to the source.
Archive openArchive(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    // On success the archive takes over one reference, and `Source` will drop one as well, so a
    // second is needed. After a failure libzip has taken none.
    if (archive) zip_source_keep(source.get());
    return archive;
}

bool addEntry(const Archive& archive, std::string_view record) {
    const Source entry = sourceOf(record);
    if (!entry || zip_file_add(archive.get(), kEntryName, entry.get(), ZIP_FL_OVERWRITE) < 0) return false;
    // The same balance as for the archive. The record is not read until the archive is closed, so
    // its bytes must last until then.
    zip_source_keep(entry.get());
    return true;
}

bool finishWriting(Archive archive) {
    // A successful `zip_close` frees the archive, so the pointer must give it up first or it would
    // be freed twice. A failed one leaves it allocated, hence the discard.
    zip_t* open = archive.release();
    if (zip_close(open) == 0) return true;
    zip_discard(open);
    return false;
}

/// Empty when any read fails, as the last one does for a wrong checksum.
template <class Stream>
std::string readToEnd(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t)) {
    std::string bytes;
    std::array<char, kPieceSize> piece;
    // Zero marks the end and a negative count an error. 40000 bytes could come as 16384, 16384 and
    // 7232.
    while (const zip_int64_t count = read(stream, piece.data(), piece.size())) {
        if (count < 0) return {};
        bytes.append(piece.data(), count);
    }
    return bytes;
}

}  // namespace

std::string zipSaveRecord(std::string_view record) {
    const Source output = sourceOf({});
    Archive archive = openArchive(output, ZIP_TRUNCATE);
    if (!archive || !addEntry(archive, record) || !finishWriting(std::move(archive))) return {};

    // `output` still holds its own reference after the archive is gone, so the finished bytes can
    // be read from it.
    if (zip_source_open(output.get()) != 0) return {};
    std::string bytes = readToEnd(output.get(), zip_source_read);
    zip_source_close(output.get());
    return bytes;
}

std::string unzipSaveRecord(std::string_view archiveBytes) {
    const Archive archive = openArchive(sourceOf(archiveBytes), ZIP_RDONLY);
    // Declared after the archive, so it is closed before the archive is discarded.
    const Entry entry(archive ? zip_fopen(archive.get(), kEntryName, 0) : nullptr, zip_fclose);
    return entry ? readToEnd(entry.get(), zip_fread) : std::string();
}
