/*
 * Stores pictures as PNG files, replacing one only once its successor is complete. keep paints
 * into memory, writes and syncs a temporary file, renames it over the final name and then syncs
 * the folder. The constructor clears temporary files left from before, while has checks a stored
 * file's size and ending and names goes by file name alone. Names are validated before they become
 * part of a path, and the changed callback runs after the folder has been altered.
 */
#include "desktop/picture_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/content.h"
#include "platform/log.h"

namespace deguchi::desktop {
namespace fs = std::filesystem;

namespace {

// What a temporary picture is called until it is complete.
constexpr const char* kPartialSuffix = ".partial";

// The IEND chunk: no data, its type, its CRC.
constexpr std::array<unsigned char, 12> kPngEnd = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

// Writes the whole of `bytes` to `path` and makes it durable; false with *error naming
// what failed (a full disk shows here, at the write, the flush or the close).
bool write_whole_file(const fs::path& path, const std::vector<unsigned char>& bytes, std::string* error) {
    // O_TRUNC lets a leftover temporary file of the same name be reused. From here on, each
    // failure return after a successful open has closed fd once.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from the count reached so
        // far.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno; it is reported as a full disk and ends the loop, which
        // would otherwise make no progress.
        if (n <= 0) {
            *error = "cannot write " + path.string() + ": " + std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must be on the disk before the caller renames the file, or a power cut could leave
    // the final name on incomplete contents.
    if (::fsync(fd) != 0) {
        *error = "cannot write " + path.string() + " to the disk: " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        *error = "cannot close " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool is_whole_png(const fs::path& file, int width, int height) {
    const std::optional<Vec2> size = png_size(file);
    if (!size || size->x != static_cast<float>(width) || size->y != static_cast<float>(height)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::array<unsigned char, kPngEnd.size()> tail{};
    // The header chunk (25 bytes with its CRC) and at least one more before the end.
    in.seekg(0, std::ios::end);
    // At least 8 + 25 + 12 + 12 = 57 bytes: signature, header chunk, the smallest possible further
    // chunk and the end marker. A failed tellg gives -1 and is turned away here too.
    if (static_cast<std::streamoff>(in.tellg()) < static_cast<std::streamoff>(8 + 25 + 12 + tail.size())) return false;
    in.seekg(-static_cast<std::streamoff>(tail.size()), std::ios::end);
    if (!in.read(reinterpret_cast<char*>(tail.data()), tail.size())) return false;
    return tail == kPngEnd;
}

fs::path picture_folder_in(const fs::path& data_dir) { return data_dir / "album"; }

PictureFolder::PictureFolder(fs::path folder, PaintPicture paint) : folder_(std::move(folder)), paint_(std::move(paint)) {
    std::error_code ec;
    // A folder that doesn't exist yet sets ec, so the loop is skipped without a log line.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        // extension() gives only the last suffix, so "a.png.partial" matches and a finished
        // "a.png" is left alone.
        if (path.extension() != kPartialSuffix) continue;
        std::error_code removed;
        if (fs::remove(path, removed)) log::info("picture keeper: removed the unfinished picture " + path.string());
        else if (removed) log::warning("picture keeper: cannot remove " + path.string() + ": " + removed.message());
    }
}

bool PictureFolder::keep(const std::string& name, const std::vector<DrawItem>& draw_list) {
    if (!valid_picture_name(name)) {
        log::error("picture keeper: refused the picture name \"" + name + "\"");
        return false;
    }
    const fs::path file = file_of(name);
    std::vector<unsigned char> png;
    std::string error;
    // Painting comes before anything on disk is touched, so a failed drawing leaves the old
    // picture as it was.
    if (!paint_(draw_list, png, &error)) {
        log::error("picture keeper: cannot draw " + file.string() + ": " + error);
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        log::error("picture keeper: cannot make the folder " + folder_.string() + " for " + file.string() + ": " +
                   ec.message());
        return false;
    }
    fs::path partial = file;
    // += appends to the file name where /= would add a path component: "a.png" becomes
    // "a.png.partial". It stays in the same folder, hence on the same file system, which the
    // rename needs.
    partial += kPartialSuffix;
    bool kept = write_whole_file(partial, png, &error);
    if (kept) {
        fs::rename(partial, file, ec);
        if (ec) error = "cannot rename " + partial.string() + " to " + file.string() + ": " + ec.message();
        kept = !ec;
    }
    if (!kept) {
        log::error("picture keeper: cannot keep " + file.string() + ": " + error);
        // The message was built and logged above, so ec can be reused here and its result ignored.
        fs::remove(partial, ec);
        return false;
    }
    // The rename itself reaches the disk with the folder (the album lists the picture at once).
    if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // Called after the rename, so a listener that reloads the file finds the new picture. An empty
    // callback is skipped.
    if (changed) changed(name);
    return true;
}

bool PictureFolder::has(const std::string& name) const {
    return valid_picture_name(name) &&
           is_whole_png(file_of(name), static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
}

void PictureFolder::remove(const std::string& name) {
    if (!valid_picture_name(name)) {
        log::error("picture keeper: refused to remove the picture name \"" + name + "\"");
        return;
    }
    std::error_code ec;
    // A file that isn't there gives false without setting ec, so removing it neither logs nor
    // calls changed.
    const bool removed = fs::remove(file_of(name), ec);
    if (ec) log::error("picture keeper: cannot remove " + file_of(name).string() + ": " + ec.message());
    if (removed && changed) changed(name);
}

std::vector<std::string> PictureFolder::names() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() == ".png" && valid_picture_name(path.stem().string())) out.push_back(path.stem().string());
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace deguchi::desktop
