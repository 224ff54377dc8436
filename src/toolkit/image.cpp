// Shows pictures in a static control.
#include "toolkit/image.h"

#include "services/file.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

WORD StaticStyleFor(unsigned kind)
{
    switch (kind) {
    case IMAGE_BITMAP: return SS_BITMAP;
    case IMAGE_ICON:
    case IMAGE_CURSOR: return SS_ICON;
    default: return 0;
    }
}

// The file ends where its header says, or where the data does.
ByteSpan TrimToStatedSize(ByteSpan bitmapFile)
{
    ByteReader reader(bitmapFile);
    reader.Seek(offsetof(BITMAPFILEHEADER, bfSize));
    return bitmapFile.first(std::min<size_t>(reader.Read<uint32_t>(), bitmapFile.size()));
}

// Windows reads bitmap files only from disk. Nothing when there is no temporary file; a null bitmap when it is damaged.
std::optional<UniqueBitmap> LoadThroughTemporaryFile(ByteSpan bitmapFile)
{
    const OString path = OFile::GetTempFileName(OFile::kTemporaryPrefix);
    const ScopeExit removeFile([&] { OFile::Delete(path); });

    OFile file(path, OFile::kWrite | OFile::kCreate);
    if (!file.IsOpen())
        return std::nullopt;
    file.Write(bitmapFile);
    file.Close();
    return UniqueBitmap(static_cast<HBITMAP>(
        LoadImageW(nullptr, path.WideStr(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

}  // namespace

void UImage::SetImage(HANDLE image, unsigned kind)
{
    SetControlStyle(StaticStyleFor(kind));
    const auto shownBefore = reinterpret_cast<HBITMAP>(Send(STM_SETIMAGE, kind, image));

    // The control shows a copy of a bitmap with transparency, and leaves that copy to us.
    const UniqueBitmap copy(m_ownedBitmap && shownBefore != m_ownedBitmap.Get() ? shownBefore : nullptr);
    m_ownedBitmap.Reset();
}

void UImage::SetIcon(HICON icon)
{
    SetImage(icon, IMAGE_ICON);
}

void UImage::SetSystemIcon(const wchar_t* id)
{
    SetIcon(LoadIconW(nullptr, id));
}

void UImage::SetBitmapFileImage(ByteSpan bitmapFile)
{
    if (bitmapFile.empty())
        return;
    if (auto bitmap = LoadThroughTemporaryFile(TrimToStatedSize(bitmapFile))) {
        SetImage(bitmap->Get(), IMAGE_BITMAP);
        m_ownedBitmap = std::move(*bitmap);
    }
}
