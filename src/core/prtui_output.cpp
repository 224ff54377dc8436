// prtui: files and fonts on their way through the output stream.
#include "core/prtui.h"

#include "services/paths.h"
#include "services/whole_file.h"

void prtui::SendFile(const OString& path)
{
    const std::optional<Bytes> contents = ReadHostFile(path);
    if (!contents)
        return;

    m_stream->StartDoc(GetFileNamePart(path));
    m_stream->Write(*contents);
    m_stream->EndDoc();
}

bool prtui::SupportsBitmapFontOrientation(GlyphOrientation orientation)
{
    return m_model->CanDownloadBitmapAtOrientation(static_cast<int>(orientation));
}

int prtui::GetFontResolution()
{
    return m_stream->GetResolutionY();
}

bool prtui::StartFontDocument(const OString& name)
{
    return m_stream->StartDoc(name) > 0;
}

void prtui::EndFontDocument()
{
    m_stream->EndDoc();
}

int prtui::SendFontEscape(int escape, ByteSpan input)
{
    return m_stream->Escape(escape, input);
}
