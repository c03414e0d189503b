/*
 * Holds the program's three declared file types in file-level pointers: Initialize fills them, the
 * p accessors return them and release empties them. Before Initialize or after release, each
 * accessor returns nullptr.
 */
#include "filetypes.h"

#include <memory>

namespace zelvo {

namespace {
    std::unique_ptr<FileType> g_text, g_jpeg, g_asx;
}

void FileTypes::Initialize()
{
    // Only the text type has a non-empty MacCreator; the JPEG and ASX types leave it empty.
    g_text = std::make_unique<FileType>(FileType {
        QStringLiteral("text/plain"), QStringLiteral(".txt"), QStringLiteral("TEXT"), QStringLiteral("????") });
    g_jpeg = std::make_unique<FileType>(
        FileType { QStringLiteral("image/jpeg"), QStringLiteral(".jpg"), QStringLiteral("JPEG"), QString() });
    g_asx = std::make_unique<FileType>(
        FileType { QStringLiteral("video/x-ms-asx"), QStringLiteral(".asx"), QStringLiteral("ASF_"), QString() });
}

void FileTypes::release()
{
    g_text.reset();
    g_jpeg.reset();
    g_asx.reset();
}

const FileType* FileTypes::pTextPlain()
{
    return g_text.get();
}

const FileType* FileTypes::pImageJpeg()
{
    return g_jpeg.get();
}

const FileType* FileTypes::pVideoXMsAsx()
{
    return g_asx.get();
}

} // namespace zelvo
