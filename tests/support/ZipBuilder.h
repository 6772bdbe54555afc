/*
 * Entries are collected in memory and turned into a zip only when bytes() or writeTo() is called,
 * so the adding calls can be chained and one builder can produce its archive repeatedly. They are
 * written in the order they were added, with no check here for duplicate or odd paths. libarchive
 * hands its output piece by piece to append(), which grows the string that bytes() returns.
 */
#pragma once
// Real zip archives for tests, written with libarchive: files, directories and
// symbolic links under any path the test names (hostile ones included).

#include <archive.h>
#include <archive_entry.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace support {

class ZipBuilder {
public:
    ZipBuilder& file(std::string path, std::string content) {
        entries_.push_back({std::move(path), AE_IFREG, std::move(content)});
        return *this;
    }
    ZipBuilder& dir(std::string path) {
        entries_.push_back({std::move(path), AE_IFDIR, {}});
        return *this;
    }
    ZipBuilder& symlink(std::string path, std::string target) {
        entries_.push_back({std::move(path), AE_IFLNK, std::move(target)});
        return *this;
    }

    // The archive's bytes; empty when libarchive refused an entry.
    std::string bytes() const {
        // Declared before the writer so that it is destroyed after it: on the early return below,
        // freeing the writer may still flush through append() into this string.
        std::string out;
        std::unique_ptr<archive, decltype(&archive_write_free)> w(archive_write_new(),
                                                                  &archive_write_free);
        archive_write_set_format_zip(w.get());
        archive_write_set_bytes_in_last_block(w.get(), 1);  // no padding
        archive_write_open(w.get(), &out, nullptr, &ZipBuilder::append, nullptr);
        for (const Entry& e : entries_) {
            std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(
                archive_entry_new(), &archive_entry_free);
            archive_entry_set_pathname(entry.get(), e.path.c_str());
            archive_entry_set_filetype(entry.get(), e.type);
            // Regular files carry the setuid bit (04000) on top of 0755, so a test can see whether
            // an extractor copies special mode bits from the archive.
            archive_entry_set_perm(entry.get(), e.type == AE_IFREG ? 04755 : 0777);
            if (e.type == AE_IFLNK) {
                archive_entry_set_symlink(entry.get(), e.data.c_str());
            }
            // Only regular files have a body; a link's target travels in the header fields, so its
            // size is 0 like a directory's.
            archive_entry_set_size(entry.get(),
                                   e.type == AE_IFREG ? static_cast<la_int64_t>(e.data.size()) : 0);
            // Anything but ARCHIVE_OK, a mere warning included, drops the whole archive rather
            // than leaving out one entry.
            if (archive_write_header(w.get(), entry.get()) != ARCHIVE_OK) {
                return {};
            }
            if (e.type == AE_IFREG && !e.data.empty()) {
                archive_write_data(w.get(), e.data.data(), e.data.size());
            }
        }
        // Closing writes the zip's central directory, so it has to happen before the string is
        // returned.
        archive_write_close(w.get());
        return out;
    }

    // Writes the archive to `path` and returns its bytes.
    std::string writeTo(const std::string& path) const {
        std::string data = bytes();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the bytes are returned. A refused entry leaves an empty file.
        std::ofstream(path, std::ios::binary) << data;
        return data;
    }

private:
    struct Entry {
        std::string path;
        unsigned type;
        std::string data;  // file content or link target
    };

    // Returning the full length tells libarchive that the whole buffer was taken.
    static la_ssize_t append(archive*, void* out, const void* buffer, size_t length) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(buffer), length);
        return static_cast<la_ssize_t>(length);
    }

    std::vector<Entry> entries_;
};

}  // namespace support
