// Copies files and whole directories from a file system into a folder of this computer.
#pragma once

#include "comm/file_system.h"
#include "core/page/prtpage.h"

#include <span>

// Serves one command. Failures are shown over the page.
class FileRetrieval {
public:
    FileRetrieval(const prtpage& page, FileSystem& files) : m_page(page), m_files(files) {}

    // Copies these entries of the source folder. Without `keepNames`, a directory among them gives its contents to the
    // target itself. What cannot be written is left out, and reported once at the end.
    void Run(const OString& source, const OString& target, std::span<const FileProperties> entries, bool keepNames);

private:
    // Each gives false when the retrieval is to stop.
    bool RetrieveFiles(const OString& source, const OString& target, std::span<const FileProperties> entries,
                       bool keepNames);
    bool RetrieveFile(const OString& source, const OString& target);
    bool RetrieveDirectory(const OString& source, const OString& target);

    const prtpage& m_page;
    FileSystem& m_files;
    bool m_writeFailed = false;
};
