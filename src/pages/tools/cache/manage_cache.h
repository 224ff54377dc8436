// The cache contents page: lists the objects cached in the printer, and prints, locks and deletes them.
#pragma once

#include "comm/renderer_escapes.h"
#include "core/page/prtpage.h"
#include "pages/tools/cache/cache_contents.h"
#include "toolkit/edit.h"
#include "toolkit/list_view.h"
#include "toolkit/menu.h"
#include "toolkit/pop_button.h"

#include <array>
#include <cstdint>
#include <optional>

// The cache is the rendering library's. Commands go to it as escapes, and show once the page has polled it again.
class ppManageCache : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    void Apply() override;
    void OnTimer(UINT id) override;
    void OnSetActive() override;
    [[nodiscard]] bool OnKillActive() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Cache_Contents.html"; }

private:
    // How much has to be redone at the next refresh; each step includes those before it.
    enum class Stale { Nothing, Details, Rows, Order };

    void InitMenus();
    void InitList();
    void InitDetails();

    // A failed read keeps what is known.
    void RefreshContents(bool force);
    void MarkStale(Stale stale);
    // Null when nothing is selected, or the object has left the cache.
    [[nodiscard]] const UTCacheItemInfo* FindSelectedItem() const;

    void ToggleKind(bool& shown, bool& otherShown);
    void ChooseSortMode(CacheSortMode mode);
    void RunObjectJob(const char* jobName, CacheOperation operation);
    void DeleteSelectedObject();
    void ToggleLock();
    void OpenContextMenu();

    void SortItems();
    void FillList();
    void UpdateMenuState(UMenu& menu) const;
    void UpdateDetails();
    [[nodiscard]] bool IsShown(CacheItemKind kind) const;
    [[nodiscard]] OString GetKindName(CacheItemKind kind) const;
    [[nodiscard]] OString FormatRow(const UTCacheItemInfo& item) const;
    [[nodiscard]] OString FormatSize(uint32_t bytes) const;
    [[nodiscard]] OString FormatDetail(unsigned label, const OString& value) const;
    [[nodiscard]] OString DescribeTotals(const CacheContents& contents) const;
    [[nodiscard]] OString DescribeItem(const UTCacheItemInfo& item) const;

    UMenu m_menu;
    UMenu m_contextMenu;
    std::array<UPopButton, 3> m_menuButtons;  // one for each sub-menu of m_menu
    UListView_Data<uint32_t> m_list;          // a row's data is its object's id
    UEdit m_details;

    std::optional<CacheContents> m_contents;  // nothing until a read has worked
    uint32_t m_selectedId = 0;
    Stale m_stale = Stale::Nothing;
    bool m_showGraphics = true;
    bool m_showFormats = true;
    CacheSortMode m_sortMode = CacheSortMode::Object;
    bool m_descending = false;
};
