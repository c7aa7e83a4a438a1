#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace bramble {

// A file whose name is raw bytes, such as a name from another encoding,
// which Qt can neither make nor remove. Removed again when it goes.
class RawNamedFile {
public:
    RawNamedFile(const QString& dir, const QByteArray& name, const QByteArray& bytes)
        : path_(QFile::encodeName(dir) + '/' + name)
    {
        const int fd = ::open(path_.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        written_ = fd >= 0 && ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
        if (fd >= 0)
            ::close(fd);
    }
    ~RawNamedFile() { ::unlink(path_.constData()); }
    RawNamedFile(const RawNamedFile&) = delete;
    RawNamedFile& operator=(const RawNamedFile&) = delete;

    bool written() const { return written_; }

private:
    QByteArray path_;
    bool written_ = false;
};

}  // namespace bramble
