// Reading and writing whole files.
#include "services/whole_file.h"

#include "services/file.h"

std::optional<Bytes> ReadHostFile(const OString& path)
{
    OFile file(path, OFile::kRead);
    Bytes data = file.ReadToEnd();
    if (!file.IsOpen() || data.size() != file.GetSize())
        return std::nullopt;
    return data;
}

bool WriteHostFile(const OString& path, ByteSpan data)
{
    OFile file(path, OFile::kWrite | OFile::kCreate);
    file.Write(data);
    return file.Close();
}
