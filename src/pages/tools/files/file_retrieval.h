// Copies files and whole directories from a file system into a folder of this computer.
#pragma once

#include "comm/file_system.h"
#include "core/page/prtpage.h"

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <utility>

// Serves one command. Failures to read are shown over the page.
class FileRetrieval {
public:
    FileRetrieval(const prtpage& page, FileSystem& files) : m_page(page), m_files(files) {}

    // Copies these entries of the source folder. Without `keepNames`, a directory among them gives its contents to the
    // target itself. What cannot be written is left out, and so is an entry that no file here may be named after and
    // a later one that Windows takes for the same file as an earlier one. False when anything was left out, which the
    // caller reports once.
    [[nodiscard]] bool Run(const OString& source, const OString& target, std::span<const FileProperties> entries,
                           bool keepNames);

private:
    // Each gives false when the retrieval is to stop.
    bool RetrieveFiles(const OString& source, const OString& target, std::span<const FileProperties> entries,
                       bool keepNames);
    bool RetrieveFile(const OString& source, const OString& target);
    bool RetrieveDirectory(const OString& source, const OString& target);

    const prtpage& m_page;
    FileSystem& m_files;
    std::set<std::wstring> m_written;  // the folded paths of the files and folders made, lest a twin replace one
    // The volume serial numbers and file indexes of the files written, which no other name reaching one may replace:
    // on a volume with short names, "LONGFI~1.TXT" is "LONGFILENAME.TXT".
    std::set<std::pair<uint32_t, uint64_t>> m_writtenFiles;
    bool m_leftOut = false;
};
