#pragma once

#include <QString>

namespace zelvo {

struct FileType {
    QString Name;
    QString Extensions;
    QString MacType;
    QString MacCreator;
};

// The file types the program declares; only "text/plain" is ever handed to a dialog.
class FileTypes {
public:
    static void Initialize();
    static void release();
    static const FileType* pTextPlain();
    static const FileType* pImageJpeg();
    static const FileType* pVideoXMsAsx();
    static QString textPlain() { return QStringLiteral("text/plain"); }
};

} // namespace zelvo
