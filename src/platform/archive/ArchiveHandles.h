#pragma once
// Owning handles for libarchive's reader and writer objects, so every exit
// path frees them (freeing a writer also closes it).

#include <archive.h>

#include <memory>

namespace platform {

struct ArchiveReadDeleter {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct ArchiveWriteDeleter {
    void operator()(archive* a) const { archive_write_free(a); }
};

using ArchiveReader = std::unique_ptr<archive, ArchiveReadDeleter>;
using ArchiveWriter = std::unique_ptr<archive, ArchiveWriteDeleter>;

}  // namespace platform
