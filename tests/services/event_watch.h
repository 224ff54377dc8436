// Collects what this program writes to the event log, which cannot be read back under Wine.
#pragma once

#include "common/import_redirection.h"
#include "foundation/string.h"

#include <memory>
#include <vector>

struct EventWatch {
    struct Entry {
        WORD Type, Category;
        DWORD Id;
        OString Text;
    };

    std::vector<Entry> Entries;
    std::shared_ptr<void> Redirection = REDIRECT_IMPORT(
        GetModuleHandleW(nullptr), ReportEventW,
        [this](auto, HANDLE, WORD type, WORD category, DWORD id, PSID, WORD, DWORD, LPCWSTR* texts, void*) {
            Entries.push_back({type, category, id, texts[0]});
            return TRUE;
        });
};
